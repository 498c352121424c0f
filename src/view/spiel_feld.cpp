/*
 * Builds and tears down the map view and shows its back buffer. The constructor makes and
 * publishes the city and building lists and registers the view's services. erzeugen sets the
 * view's start values before it creates the window, because creating the window runs OnCreate,
 * which builds the control panel and the eight edge zones. OnPaint and rechteck_ausgeben both copy
 * from the back buffer through rechteck_kopieren. The destructor clears each global pointer only
 * while it still points at what this view ends.
 */
#include "view/spiel_feld.h"

#include <algorithm>

#include "app/fenster_anbindung.h"
#include "app/hauptdialog.h"
#include "app/hauptschleife.h"
#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "controls/randscroll.h"
#include "gfx/fenster_kopie.h"
#include "platform/platform.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug_liste.h"
#include "view/ansicht_skript.h"
#include "view/feld_durchlauf.h"

SPIEL_FELD* spiel_feld = nullptr;

namespace {

// Width of the control panel in pixels: the view window starts this far right of fenster_x and is
// this much narrower than the screen.
constexpr int panel_breite = 162;

// Outline corner pixels per slope shape.
constexpr std::array<std::array<int32_t, 3>, 15> umriss_ecken_tabelle{{
    {16, 30, 16}, {16, 38, 24}, {8, 22, 16}, {16, 22, 8}, {24, 38, 16}, {8, 30, 16}, {16, 22, 16}, {16, 30, 8},
    {24, 38, 24}, {16, 30, 24}, {8, 22, 8}, {24, 30, 16}, {16, 38, 16}, {24, 30, 24}, {8, 30, 8},
}};

// Per screen height: columns and rows to the view centre, the field offset of the top-left field and
// the scroll range's far ends.
struct Bildschirmwerte {
    int spalten, zeilen, basis;
    double v_grenze, h_grenze;
};
// Any height other than 768 or 600, for example 480, gets the smallest set of values.
Bildschirmwerte bildschirmwerte(int hoehe) {
    if (hoehe == 768) return {21, 5, 23, 220.0, 123.0};
    if (hoehe == 600) return {16, 4, 21, 224.0, 123.0};
    return {14, 4, 18, 229.0, 123.0};
}

platform::WindowSystem& fenstersystem() { return platform::platform().windows(); }

}  // namespace

SPIEL_FELD::SPIEL_FELD() {
    fenster_dienste_anbinden();
    animationen = nullptr;
    stadt_liste_ = std::make_unique<Stadt_liste>();
    stadt_liste = stadt_liste_.get();
    gebaude_liste_ = std::make_unique<Gebaude_liste>();
    gebaude_liste = gebaude_liste_.get();
    // One timestamp starts both the animation clock and the mouse-move throttle, so both count
    // from the moment the view is constructed.
    const uint32_t jetzt = platform::platform().clock().now_ms();
    if (spieldaten != nullptr) spieldaten->uhr.animation.letzter = jetzt;
    mausbewegung_verarbeitet = jetzt;
    mausbewegung_offen = 0;
    umriss_anzahl.fill(5);
    umriss_ecken = umriss_ecken_tabelle;
    animationsarten = ::animationsarten;
    scroll_v = -12.0;
    aktuelle_sicht = this;
    kartenansicht_anmelden(&dienste_);
    ansicht_skript_anmelden(*this);
}

SPIEL_FELD::~SPIEL_FELD() {
    umrisse_loeschen();
    animationen_loeschen();
    zeichenknoten.leeren();
    fahrzeug_liste.alle_loeschen();
    // The edge zones in the order U, D, L, R, UL, UR, DL, DR.
    for (size_t i : {0u, 1u, 2u, 3u, 6u, 4u, 7u, 5u}) scrollleisten[i].reset();
    // Each global is reset only if it still points at this view's own object, so a list or panel
    // published by someone else is left in place.
    if (stadt_liste == stadt_liste_.get()) stadt_liste = nullptr;
    stadt_liste_.reset();
    if (hauptdialog == panel_.get()) hauptdialog = nullptr;
    panel_.reset();
    if (gebaude_liste == gebaude_liste_.get()) gebaude_liste = nullptr;
    gebaude_liste_.reset();
    ansicht_skript_abmelden();
    if (kartenansicht() == &dienste_) kartenansicht_anmelden(nullptr);
    if (aktuelle_sicht == this) aktuelle_sicht = nullptr;
    if (spiel_feld == this) spiel_feld = nullptr;
}

bool SPIEL_FELD::erzeugen(platform::Window& eltern) {
    Spieldaten& d = *spieldaten;
    const Bildschirmwerte w = bildschirmwerte(d.bildschirm_hoehe);
    // The screen width follows from the height: 768 gives 1024, 600 gives 800, and any other
    // height gives 640.
    const int breite = d.bildschirm_hoehe == 768 ? 1024 : d.bildschirm_hoehe == 600 ? 800 : 640;
    // The start values come first: the window's creation makes the control panel, whose first page
    // may set the tool.
    spalten = w.spalten;
    zeilen = w.zeilen;
    basis = w.basis;
    v_grenze = w.v_grenze;
    h_grenze = w.h_grenze;
    // The horizontal bar runs from -123 to 123 and the vertical one from -12 to v_grenze (220 at
    // height 768); both start positions lie inside these ranges.
    hbereich_setzen(-h_grenze, h_grenze);
    hbalken_pos = 0.0;
    vbereich_setzen(-12.0, v_grenze);
    vbalken_pos = -12.0;
    debug_fenster = nullptr;
    zug_start_x = zug_start_y = -1;
    d.drehung = 0;
    scroll_h = 0.0;
    scroll_v = -12.0;
    feld_x = feld_y = letztes_feld_x = letztes_feld_y = -1;
    zoom = 1;
    werkzeug = WERKZEUG_ZEIGER;
    d.landschaft_neu = 1;
    d.objekte_neu = 1;
    zoom_geaendert();
    // Only the terrain and object buffers are blackened here; the back and bridge buffers keep
    // whatever they already hold.
    puffer_schwaerzen({puffer_gelaende, puffer_objekte});
    // For example, at 800x600 the window is placed at fenster_x + 162 with a size of 638 x 600.
    return fenstersystem().create(
        *this, platform::WindowKind::overlay, eltern.id(),
        platform::Rect::from_size(d.fenster_x + panel_breite, d.fenster_y, breite - panel_breite, d.bildschirm_hoehe),
        platform::window_visible | platform::window_bordered);
}

int SPIEL_FELD::OnCreate() {
    // The panel reaches the view through the global pointers while it creates itself.
    panel_ = std::make_unique<HAUPTDIALOG>();
    hauptdialog = panel_.get();
    scrollleisten[0] = std::make_unique<USCROLLBAR>();
    scrollleisten[1] = std::make_unique<DSCROLLBAR>();
    scrollleisten[2] = std::make_unique<LSCROLLBAR>();
    scrollleisten[3] = std::make_unique<RSCROLLBAR>();
    scrollleisten[4] = std::make_unique<URSCROLLBAR>();
    scrollleisten[5] = std::make_unique<DRSCROLLBAR>();
    scrollleisten[6] = std::make_unique<ULSCROLLBAR>();
    scrollleisten[7] = std::make_unique<DLSCROLLBAR>();
    // Created in the order U, D, L, R, UR, UL, DR, DL.
    for (size_t i : {0u, 1u, 2u, 3u, 4u, 6u, 5u, 7u}) scrollleisten[i]->erzeugen(0, 0, *this);
    // The panel window is redrawn at once only when knoepfe_anordnen returns true.
    if (panel_->knoepfe_anordnen(*this)) fenstersystem().update_now(panel_->id());
    return 0;
}

void SPIEL_FELD::OnPaint() {
    platform::Canvas c = window_system()->begin_paint(id());
    // Copies the whole view area, whatever part of the window was invalidated.
    platform::Rect alles = platform::Rect::from_size(0, 0, spieldaten->sicht_breite, spieldaten->sicht_hoehe);
    rechteck_kopieren(c, alles);
}

void SPIEL_FELD::rechteck_ausgeben(platform::Rect& rechteck) {
    platform::Canvas c = fenstersystem().canvas(id());
    rechteck_kopieren(c, rechteck);
}

void SPIEL_FELD::rechteck_kopieren(platform::Canvas& ziel, platform::Rect& r) const {
    const Spieldaten& d = *spieldaten;
    ziel.use_palette(d.gelaende_grafik.palette);
    // For example, with sicht_breite 640 and a rectangle from 0 to 700: left becomes 1; since 700
    // - 1 + 2 = 701 exceeds 640, right becomes 638; the copy then starts at x 0 and is 638 - 1 + 3
    // = 640 pixels wide.
    r.left = std::max(r.left, 1);
    r.top = std::max(r.top, 1);
    if (r.right - r.left + 2 > d.sicht_breite) r.right = d.sicht_breite - 2;
    if (r.bottom - r.top + 2 > d.sicht_hoehe) r.bottom = d.sicht_hoehe - 2;
    wing_kopieren(ziel, r.left - 1, r.top - 1, r.right - r.left + 3, r.bottom - r.top + 3,
                  d.sicht_puffer[puffer_hinten].surface(), r.left - 1, r.top - 1);
}

void SPIEL_FELD::puffer_schwaerzen(std::initializer_list<int> puffer) {
    Spieldaten& d = *spieldaten;
    // Every pixel over the view size is set to colour index 0.
    for (int p : puffer) d.sicht_puffer[static_cast<size_t>(p)].fuellen(0, 0, d.sicht_breite, d.sicht_hoehe, 0);
}

Felddurchlauf SPIEL_FELD::durchlauf() const {
    // The sweep reads the rotation and screen width at the moment of the call, so it must be built
    // again after either one changes.
    return Felddurchlauf(*this, spieldaten->drehung, spieldaten->bildschirm_breite);
}

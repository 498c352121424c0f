/*
 * Implements the window pattern shared by full-screen pages and pop-ups. Fenster_muster owns the
 * bitmap buttons built from a Knopf table, turns Enter into the default button's command and
 * forwards close messages to the owner. Vollbild_seite centres its page picture on a window that
 * covers the whole screen, and handles the uncovered surroundings according to its Umgebung.
 * Popup_fenster centres a bordered window over the map view and confines the cursor while it is
 * shown. Both paint the same way: set the palette, let inhalt_zeichnen draw into the page picture,
 * then copy that picture into the window.
 */
#include "frontend/fenster_muster.h"

#include <cstddef>

#include "controls/listbox.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/canvas.h"
#include "platform/core/window_system.h"
#include "platform/platform.h"
#include "state/spieldaten.h"

// --- shared ---

Fenster_muster::~Fenster_muster() {
    // Children first, while the window they belong to still exists.
    knoepfe_.clear();
    seite.freigeben();
}

// Searches the buttons in creation order; the first with that command wins, and nullptr comes back
// when none has it.
BUTTONS* Fenster_muster::knopf(uint32_t befehl) const {
    for (const auto& k : knoepfe_)
        if (k->befehl == befehl) return k.get();
    return nullptr;
}

void Fenster_muster::knoepfe_zeichnen() const {
    for (const auto& k : knoepfe_) k->zeichnen();
}

void Fenster_muster::OnChar(uint32_t zeichen) {
    const uint32_t befehl = standardknopf();
    // 13 is carriage return, the Enter key; any other character, or a page whose standardknopf is
    // 0, does nothing.
    if (zeichen != 13 || befehl == 0) return;
    if (BUTTONS* k = knopf(befehl)) {
        // Drawn pressed before the send, because nothing of the window may be touched once the
        // command has gone.
        k->zustand = 1;
        k->zeichnen();
    }
    // The command may end the window: nothing of it is touched afterwards.
    window_system()->send(id(), platform::msg::command, befehl, 0);
}

// Table positions get versatz added because a page window covers the whole screen. Up and down
// images share strip column u: up at row v, down at row v_unten, or at unten_y when v_unten is
// negative. For example, the start menu's load button (u 800, unten_y 32) takes strip (800, 0) for
// up and (800, 32) for down.
void Fenster_muster::knoepfe_erzeugen(std::span<const Knopf> knoepfe, platform::Point versatz, int unten_y,
                                      const Grafik_flaeche& quelle) {
    for (const Knopf& k : knoepfe) {
        auto knopf = std::make_unique<BUTTONS>();
        knopf->erzeugen(0, {versatz.x + k.x, versatz.y + k.y}, *this, k.befehl, k.breite, k.hoehe, k.u, k.v, k.u,
                        k.v_unten < 0 ? unten_y : k.v_unten, quelle);
        knoepfe_.push_back(std::move(knopf));
    }
}

// Table positions are used as window coordinates with no offset; images are chosen as in
// knoepfe_erzeugen, from a Flaeche with the given palette.
void Fenster_muster::knoepfe_erzeugen_flaeche(std::span<const Knopf> knoepfe, int unten_y, const Flaeche& quelle,
                                              const platform::Palette& palette) {
    for (const Knopf& k : knoepfe) {
        auto knopf = std::make_unique<BUTTONS>();
        knopf->erzeugen_flaeche(0, {k.x, k.y}, *this, k.befehl, k.breite, k.hoehe, k.u, k.v, k.u,
                                k.v_unten < 0 ? unten_y : k.v_unten, quelle, palette);
        knoepfe_.push_back(std::move(knopf));
    }
}

void Fenster_muster::melden(platform::WindowId besitzer, uint32_t nachricht, uint32_t w, int32_t l) {
    window_system()->send(besitzer, nachricht, w, l);
}

void Fenster_muster::melden_spaeter(platform::WindowId besitzer, uint32_t nachricht, uint32_t w, int32_t l) {
    window_system()->post(besitzer, nachricht, w, l);
}

// --- full-screen pages ---

platform::Point Vollbild_seite::seitenursprung(int breite, int hoehe) {
    // Integer halves of the spare room: a 640 x 480 page gets (192, 144) on 1024 x 768 and (80,
    // 60) on 800 x 600; a screen smaller than the page gives a negative origin.
    return {(spieldaten->bildschirm_breite - breite) / 2, (spieldaten->bildschirm_hoehe - hoehe) / 2};
}

bool Vollbild_seite::umgebung_frei() const {
    // True when either dimension has room left over; a page exactly the screen's size leaves
    // nothing for the tile to cover.
    return spieldaten->bildschirm_breite > seite_breite || spieldaten->bildschirm_hoehe > seite_hoehe;
}

void Vollbild_seite::bilder_laden(int seite_zeile, std::string_view seite_datei, int leiste_zeile,
                                  std::string_view leiste_datei) {
    seite.laden(spieldaten->pfad(seite_zeile, seite_datei));
    knopfleiste.laden(spieldaten->pfad(leiste_zeile, leiste_datei));
}

bool Vollbild_seite::fenster_erzeugen(platform::Window& besitzer, Umgebung umgebung) {
    umgebung_ = umgebung;
    // The origin is stored before create because OnCreate, which comes with the window, places the
    // buttons at it.
    const platform::Point ursprung = seitenursprung(seite_breite, seite_hoehe);
    seite_x = ursprung.x;
    seite_y = ursprung.y;
    platform::WindowSystem& fenster = platform::platform().windows();
    const platform::Rect rechteck = platform::Rect::from_size(spieldaten->fenster_x, spieldaten->fenster_y,
                                                              spieldaten->bildschirm_breite,
                                                              spieldaten->bildschirm_hoehe);
    // If create fails, the method returns without tiling and without releasing the cursor.
    if (!fenster.create(*this, platform::WindowKind::overlay, besitzer.id(), rechteck, platform::window_visible))
        return false;
    // Only kachel_beim_oeffnen tiles here, once, and only when the page leaves part of the screen
    // uncovered; the tile uses the strip's palette.
    if (umgebung == Umgebung::kachel_beim_oeffnen && umgebung_frei()) {
        platform::Canvas c = fenster.canvas(id());
        c.use_palette(knopfleiste.palette);
        kachel_fuellen(c, spieldaten->bildschirm_breite, spieldaten->bildschirm_hoehe, spieldaten->kachel.surface());
    }
    // FS_BESTENLISTE saves the cursor confinement before this call and restores it afterwards.
    platform::platform().cursor().release();
    return true;
}

int Vollbild_seite::OnCreate() {
    knoepfe_erzeugen(knopftabelle(), {seite_x, seite_y}, unten_y(), knopfleiste);
    return 0;
}

void Vollbild_seite::OnPaint() {
    platform::Canvas c = window_system()->begin_paint(id());
    const int w = spieldaten->bildschirm_breite;
    const int h = spieldaten->bildschirm_hoehe;
    // schwarz clears the screen on every paint and kachel_beim_zeichnen retiles each time;
    // kachel_beim_oeffnen draws nothing here and relies on the tile laid at opening.
    if (umgebung_ == Umgebung::schwarz) {
        c.fill({0, 0, w, h}, 0);
    } else if (umgebung_ == Umgebung::kachel_beim_zeichnen && umgebung_frei()) {
        c.use_palette(knopfleiste.palette);
        kachel_fuellen(c, w, h, spieldaten->kachel.surface());
    }
    // Set again because the black branch sets no palette, so the copy always runs under the
    // strip's palette.
    c.use_palette(knopfleiste.palette);
    inhalt_zeichnen();
    wing_kopieren(c, seite_x, seite_y, seite_breite, seite_hoehe, seite.surface(), 0, 0);
}

void Vollbild_seite::schwaerzen() {
    // Draws through the window's canvas outside any paint cycle, so the black shows before the
    // caller reports its close.
    platform::Canvas c = window_system()->canvas(id());
    c.fill({0, 0, spieldaten->bildschirm_breite, spieldaten->bildschirm_hoehe}, 0);
}

// --- pop-ups ---

platform::Point Popup_fenster::platz(platform::Rect kartenansicht, int breite, int hoehe) {
    // Centres within the map view: a 300 x 200 pop-up over a view at (0, 32) of size 640 x 448
    // goes to (170, 156).
    return {kartenansicht.left + (kartenansicht.width() - breite) / 2,
            kartenansicht.top + (kartenansicht.height() - hoehe) / 2};
}

void Popup_fenster::bilder_laden(int zeile, std::string_view seite_datei, std::string_view leiste_datei) {
    bilder_laden(zeile, seite_datei, zeile, leiste_datei);
}

void Popup_fenster::bilder_laden(int seite_zeile, std::string_view seite_datei, int leiste_zeile,
                                 std::string_view leiste_datei) {
    seite.laden(spieldaten->pfad(seite_zeile, seite_datei));
    knopfleiste.laden(spieldaten->pfad(leiste_zeile, leiste_datei));
    // The height is stored with its sign flipped, so a picture whose hoehe() reports -200 gives
    // hoehe 200.
    breite = seite.breite();
    hoehe = -seite.hoehe();
}

bool Popup_fenster::fenster_erzeugen(platform::Window& besitzer, platform::Rect kartenansicht, bool versteckt) {
    // Placement uses breite and hoehe, so bilder_laden must run first.
    const platform::Point p = platz(kartenansicht, breite, hoehe);
    pos_x = p.x;
    pos_y = p.y;
    platform::WindowSystem& fenster = platform::platform().windows();
    const uint32_t flaggen = platform::window_bordered | (versteckt ? 0u : platform::window_visible);
    // The rectangle is two pixels larger each way, which leaves room for the one-pixel border on
    // every side.
    if (!fenster.create(*this, platform::WindowKind::overlay, besitzer.id(),
                        platform::Rect::from_size(pos_x, pos_y, breite + 2, hoehe + 2), flaggen))
        return false;
    // Buttons are made after create, in window coordinates, with the terrain palette for their
    // images.
    knoepfe_erzeugen_flaeche(knopftabelle(), unten_y(), knopfleiste, spieldaten->gelaende_grafik.palette);
    return true;
}

void Popup_fenster::OnPaint() {
    platform::Canvas c = window_system()->begin_paint(id());
    c.use_palette(spieldaten->gelaende_grafik.palette);
    inhalt_zeichnen();
    wing_kopieren(c, 0, 0, breite, hoehe, seite.surface(), 0, 0);
}

void Popup_fenster::OnShowWindow(bool sichtbar) {
    if (!sichtbar) return;
    platform::Platform& p = platform::platform();
    p.cursor().confine(p.windows().window_rect(id()));
    // Centre in screen coordinates from the stored position: a 300 x 200 pop-up at (170, 156) puts
    // the cursor at (270, 256).
    if (cursor_zur_mitte) p.cursor().move_to({pos_x + breite / 2, pos_y + hoehe / 2});
}

void Popup_fenster::cursor_freigeben() { platform::platform().cursor().release(); }

// --- numbers ---

std::string zahl_text(int64_t wert, Zahlart art, std::string_view beschriftung) {
    // The magnitude is taken in unsigned arithmetic, so even the lowest int64 value negates
    // without overflow.
    const uint64_t betrag = wert < 0 ? 0 - static_cast<uint64_t>(wert) : static_cast<uint64_t>(wert);
    std::string ziffern = std::to_string(betrag);
    // Dots go in from the right every three digits: "1234567" gets one at index 4, then at 1,
    // giving "1.234.567"; with three or fewer digits the loop never runs.
    for (auto i = static_cast<std::ptrdiff_t>(ziffern.size()) - 3; i > 0; i -= 3)
        ziffern.insert(static_cast<size_t>(i), ".");
    // The order is label, sign, digits, ending: -1234 as geld with label "Kasse: " gives "Kasse:
    // -1.234,-".
    std::string text(beschriftung);
    if (wert < 0) text += '-';
    text += ziffern;
    if (art == Zahlart::geld) text += ",-";
    if (art == Zahlart::preis) text += ".-";
    return text;
}

// feld is in page coordinates: shifted by the page origin, it places the list on the screen-wide
// window; unshifted, it picks the list's background out of the page picture.
std::unique_ptr<LISTBOX> Vollbild_seite::seitenliste(platform::Rect feld, int id, int waehlbar, uint32_t nachricht) {
    constexpr int balken_y = 80;  // the strip's light bar
    auto l = std::make_unique<LISTBOX>();
    l->erzeugen(0, feld.offset(seite_x, seite_y), *this, id, &seite.surface(), &knopfleiste, feld.left, feld.top, waehlbar,
                nachricht);
    l->balken_y = balken_y;
    return l;
}

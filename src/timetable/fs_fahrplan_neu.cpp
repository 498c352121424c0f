/*
 * Runs the timetable page for one vehicle. fahrzeug_setzen loads its stops, load plan and
 * checkboxes, pauses the vehicle, builds the panel, minimap and label surfaces, places the row
 * rectangles and draws. OnCreate adds the product picker, and mouse input is split between the
 * minimap and the panel. Button commands and the picker's message are dispatched here, and the
 * minimap scroll steps are kept from 0 to 2. The global fahrplan_fenster and a dump section for
 * the harness live as long as the page; the destructor restores the vehicle's activity and clears
 * both.
 */
#include "timetable/fs_fahrplan_neu.h"

#include <algorithm>
#include <string>

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "buildings/gebaeude_basis.h"
#include "gfx/fenster_kopie.h"
#include "gfx/schrift.h"
#include "platform/core/window_system.h"
#include "platform/headless/script.h"
#include "platform/platform.h"
#include "screens/popup_produkte.h"
#include "state/vorgabedaten.h"
#include "timetable/fahrplan_intern.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"
#include "view/spiel_feld.h"

// The open timetable page, if any. The destructor resets it.
FS_FAHRPLAN_NEU* fahrplan_fenster = nullptr;

namespace {

// Each command in this table has a case in on_command.
constexpr Knopf knoepfe[] = {
    {ID_KARTE_HOCH, 284, 187, 24, 24, 0},
    {ID_KARTE_RUNTER, 284, 219, 24, 24, 24},
    {ID_KARTE_LINKS, 120, 346, 24, 24, 48},
    {ID_KARTE_RECHTS, 152, 346, 24, 24, 72},
    {ID_VERSCHROTTEN, 32, 445, 104, 29, 112},
    {ID_NEUES_FAHRZEUG, 32, 411, 104, 29, 220},
    {ID_FAHRPLAN_ABBRUCH, 176, 445, 104, 29, 328},
    {ID_FAHRPLAN_OK, 176, 411, 104, 29, 436},
    {ID_KNOTEN_LOESCHEN, 68, 377, 160, 20, 544},
};

constexpr int zeile_bilder = 9;
constexpr int schild_breite = 120;
constexpr int schild_hoehe = 10;
constexpr int picker_blatt = 1;
constexpr const char* abschnitt = "fahrplan";

}  // namespace

FS_FAHRPLAN_NEU::FS_FAHRPLAN_NEU() { seite_breite = 640; }

// The vehicle's activity is restored only while it is still in the vehicle list. The paused record
// is cleared only if it names this vehicle.
FS_FAHRPLAN_NEU::~FS_FAHRPLAN_NEU() {
    platform::script::remove_dump_section(abschnitt);
    if (fahrzeug != nullptr && fahrzeug_gelistet()) fahrzeug->aktiv = aktiv_vorher;
    if (angehalten.fahrzeug == fahrzeug) angehalten = {};
    // Also when the page goes without its close message (the program's end).
    if (fahrplan_fenster == this) fahrplan_fenster = nullptr;
    produkte.reset();
    tafel.freigeben();
    karte.freigeben();
    schild.freigeben();
    fahrzeugbilder.freigeben();
    knopfleiste.freigeben();
}

std::span<const Knopf> FS_FAHRPLAN_NEU::knopftabelle() const { return knoepfe; }

uint32_t FS_FAHRPLAN_NEU::standardknopf() const { return ID_FAHRPLAN_OK; }

// Finds the vehicle in the list by pointer identity.
bool FS_FAHRPLAN_NEU::fahrzeug_gelistet() const {
    if (fahrzeug == nullptr) return false;
    for (const auto& f : fahrzeug_liste.fahrzeuge)
        if (f.get() == fahrzeug) return true;
    return false;
}

// A row is in use when its first stop field's x is not empty.
bool FS_FAHRPLAN_NEU::halt_benutzt(int halt) { return fahrplan::halt_x(halt, 0) != fahrplan::leer; }

void FS_FAHRPLAN_NEU::fahrzeug_setzen(platform::Window& eltern, Fahrzeug* v) {
    besitzer_ = eltern.id();
    fahrzeug = v;
    // Loads the stops first, since everything below reads them through halt_x.
    fahrplan::halte_laden(*v);
    int bilder = 20;
    switch (v->art) {
    case Fahrzeug::art_lkw:
        modus = modus_lkw;
        // Trucks load picture set 19 and the other kinds load set 20.
        bilder = 19;
        break;
    case Fahrzeug::art_schiff: modus = modus_schiff; break;
    case Fahrzeug::art_flugzeug: modus = modus_flugzeug; break;
    default: modus = modus_zug; break;
    }
    letzter_ladeplatz = fahrplan::letzter_ladeplatz(*v);
    const std::string n = std::to_string(bilder);
    bilder_laden(zeile_bilder, "scr_" + n + ".zbf", zeile_bilder, "scb_" + n + ".zbf");
    fahrzeugbilder.laden(
        spieldaten->pfad(zeile_bilder, "uefs" + std::to_string(spieldaten->spielerfarbe[0] & 3) + ".zbf"));
    tafel.erzeugen(knopfleiste, tafel_breite, tafel_hoehe);
    karte.erzeugen(knopfleiste, karte_seite, karte_seite);
    schild.erzeugen(knopfleiste, schild_breite, schild_hoehe);
    // The vehicle is paused while the page is open, and its previous state is kept for the
    // destructor.
    aktiv_vorher = v->aktiv;
    v->aktiv = 0;
    angehalten = {v, aktiv_vorher};
    gedaechtnis_uebernehmen();
    // The load plan is kept as row-major rows of 6, so i = 13 is stop 2, slot 1.
    for (size_t i = 0; i < ladeplan.size(); ++i) ladeplan[i] = v->ladeauftraege[i / 6][i % 6].produkt;
    halteanzahl = 0;
    for (int s = 0; s < Fahrzeug::halte_anzahl; ++s) halteanzahl += halt_benutzt(s) ? 1 : 0;
    halt_haken = v->halt_haken;
    halt_wert = v->halt_wert;
    // Opens the minimap near stop 0's first field. A coordinate of 100 gives step 1, and 130 gives
    // step 2.
    const auto schritt = [](int w) { return static_cast<int8_t>(w > 127 ? 2 : w > 64 ? 1 : 0); };
    karte_schritt_x = schritt(fahrplan::halt_x(0, 0));
    karte_schritt_y = schritt(fahrplan::halt_y(0, 0));
    dump_anmelden();
    fenster_erzeugen(eltern, Umgebung::kachel_beim_zeichnen);
    // The rectangles are in page coordinates, and row k lies 66 * k pixels below row 0.
    for (int k = 0; k < seiten_halte; ++k) {
        namen_rect[static_cast<size_t>(k)] = {380, 70 + 66 * k, 628, 87 + 66 * k};
        lade_rect[static_cast<size_t>(k)] = {340, 92 + 66 * k, 556, 124 + 66 * k};
        haken_rect[static_cast<size_t>(k)] = {608, 100 + 66 * k, 624, 116 + 66 * k};
    }
    tafel_zeichnen();
    erreichbar_starten();
    karte_aufbauen();
    platform::platform().cursor().release();
}

// The picker is created and filled before the base page's OnCreate runs.
int FS_FAHRPLAN_NEU::OnCreate() {
    produkte = std::make_unique<POPUP_PRODUKTE>();
    produkte->oeffnen(*this, picker_blatt, knopfleiste.palette);
    produkte_fuellen();
    return Vollbild_seite::OnCreate();
}

platform::Canvas FS_FAHRPLAN_NEU::leinwand() const {
    platform::Canvas c = platform::platform().windows().canvas(id());
    c.use_palette(knopfleiste.palette);
    return c;
}

// Copies a panel region to the screen at the page and panel offset. Nothing is drawn without a
// window system.
void FS_FAHRPLAN_NEU::tafel_zeigen(int x, int y, int w, int h) const {
    if (window_system() == nullptr) return;
    platform::Canvas c = leinwand();
    wing_kopieren(c, seite_x + tafel_pos.x + x, seite_y + tafel_pos.y + y, w, h, tafel.surface(), x, y);
}

// Shows the window-sized part of the map at the scroll offset. Steps (1, 2) read from map point
// (128, 256).
void FS_FAHRPLAN_NEU::karte_ausgeben() {
    if (window_system() == nullptr) return;
    platform::Canvas c = leinwand();
    wing_kopieren(c, seite_x + karte_pos.x, seite_y + karte_pos.y, fenster_seite, fenster_seite, karte.surface(),
                  128 * karte_schritt_x, 128 * karte_schritt_y);
}

// Redraws the panel surface first, then copies page, minimap and panel to the screen, in that
// order, so both sit on top of the page.
void FS_FAHRPLAN_NEU::seite_zeichnen() {
    tafel_zeichnen();
    platform::Canvas c = leinwand();
    wing_kopieren(c, seite_x, seite_y, 640, 480, seite.surface(), 0, 0);
    wing_kopieren(c, seite_x + karte_pos.x, seite_y + karte_pos.y, fenster_seite, fenster_seite, karte.surface(),
                  128 * karte_schritt_x, 128 * karte_schritt_y);
    wing_kopieren(c, seite_x + tafel_pos.x, seite_y + tafel_pos.y, tafel_breite, tafel_hoehe, tafel.surface(), 0, 0);
    if (gewaehlter_halt == picker_offen && produkte) window_system()->show(produkte->id(), true);
}

void FS_FAHRPLAN_NEU::OnPaint() {
    // The tile around the page, then the page with its minimap window and panel.
    Vollbild_seite::OnPaint();
    seite_zeichnen();
}

void FS_FAHRPLAN_NEU::OnLButtonDown(uint32_t /*flags*/, platform::Point punkt) {
    const int px = punkt.x - seite_x, py = punkt.y - seite_y;
    // Only clicks inside the minimap area reach karte_klick, but every click goes to tafel_klick.
    if (px > 20 && px < 277 && py > 85 && py < 343) karte_klick(px, py);
    tafel_klick(px, py);
}

void FS_FAHRPLAN_NEU::OnMouseMove(uint32_t /*flags*/, platform::Point punkt) {
    const int px = punkt.x - seite_x, py = punkt.y - seite_y;
    if (px > 19 && px < 276 && py > 85 && py < 342) {
        karte_hover(px, py);
    } else if (schild_links > 0) {
        schild_loeschen();
        schild_links = -1;
    }
}

// Restores the map pixels under the label.
void FS_FAHRPLAN_NEU::schild_loeschen() {
    if (window_system() == nullptr || schild_rechts <= schild_links) return;
    platform::Canvas c = leinwand();
    wing_kopieren(c, seite_x + karte_pos.x + schild_links, seite_y + karte_pos.y + schild_oben,
                  schild_rechts - schild_links, schild_hoehe, karte.surface(), schild_links + 128 * karte_schritt_x,
                  schild_oben + 128 * karte_schritt_y);
}

void FS_FAHRPLAN_NEU::karte_hover(int px, int py) {
    const int mx = px - karte_pos.x + 128 * karte_schritt_x;
    const int my = py - karte_pos.y + 128 * karte_schritt_y;
    const bool innen = mx >= 0 && mx < karte_seite && my >= 0 && my < karte_seite && karte.existiert();
    // Off the map, or off a hotspot pixel, the label is erased. A hotspot with no pick entry
    // leaves the label as it was.
    if (!innen || !karte_hotspot(karte.surface().row(my)[mx])) {
        schild_loeschen();
        return;
    }
    const int eintrag = station_suchen(px, py);
    if (eintrag < 0) return;
    schild_loeschen();
    stationsname_zeigen(eintrag);
}

// Tests map coordinates against every pick entry, and when entries overlap the last match wins.
int FS_FAHRPLAN_NEU::station_suchen(int px, int py) const {
    const int mx = px + 128 * karte_schritt_x - karte_pos.x;
    const int my = py + 128 * karte_schritt_y - karte_pos.y;
    int gefunden = -1;
    for (int i = 0; i <= auswahl_letzter; ++i) {
        const Auswahl_rechteck& r = auswahlliste[static_cast<size_t>(i)];
        if (r.links <= mx && mx <= r.rechts && r.oben <= my && my <= r.unten) gefunden = i;
    }
    return gefunden;
}

void FS_FAHRPLAN_NEU::stationsname_zeigen(int eintrag) {
    const Auswahl_rechteck& r = auswahlliste[static_cast<size_t>(eintrag)];
    const Gebaude_basis* b = fahrplan::gebaeude_nummer(r.gebaeude);
    // A pick entry whose building is gone shows no label.
    if (b == nullptr || !schild.existiert()) return;
    schild.fuellen(0, 0, schild_breite, schild_hoehe, 0);
    int w = 0;
    if (vorgaben != nullptr)
        w = schild.text_bild(gfx::grossbuchstaben(b->name() != nullptr ? b->name() : ""), vorgaben->breiten_schrift_2,
                             2, 0, spieldaten->schrift_2, 8, 8, 10);
    const int sx = 128 * karte_schritt_x, sy = 128 * karte_schritt_y;
    // The label goes right of the entry when it fits in the window, and otherwise ends at the
    // entry's left edge. Vertically it is clamped into the window.
    if (r.rechts - sx + w < fenster_seite) {
        schild_links = r.rechts - sx;
        schild_rechts = r.rechts - sx + w + 4;
    } else {
        schild_links = r.links - sx - w - 4;
        schild_rechts = r.links - sx;
    }
    schild_oben = std::max(r.oben - sy, 0);
    if (schild_oben + schild_hoehe > fenster_seite) schild_oben = fenster_seite - schild_hoehe;
    schild_unten = schild_oben + schild_hoehe;
    if (window_system() == nullptr) return;
    platform::Canvas c = leinwand();
    wing_kopieren(c, seite_x + karte_pos.x + schild_links, seite_y + karte_pos.y + schild_oben,
                  schild_rechts - schild_links, schild_hoehe, schild.surface(), 0, 0);
}

// The four scroll handlers keep each step from 0 to 2 and show the map only when the step changed.
void FS_FAHRPLAN_NEU::on_hoch() {
    if (karte_schritt_y <= 0) return;
    --karte_schritt_y;
    karte_ausgeben();
}

void FS_FAHRPLAN_NEU::on_runter() {
    if (karte_schritt_y >= 2) return;
    ++karte_schritt_y;
    karte_ausgeben();
}

void FS_FAHRPLAN_NEU::on_links() {
    if (karte_schritt_x <= 0) return;
    --karte_schritt_x;
    karte_ausgeben();
}

void FS_FAHRPLAN_NEU::on_rechts() {
    if (karte_schritt_x >= 2) return;
    ++karte_schritt_x;
    karte_ausgeben();
}

void FS_FAHRPLAN_NEU::on_command(uint32_t id) {
    switch (id) {
    case ID_FAHRPLAN_OK: on_ok(); break;
    case ID_FAHRPLAN_ABBRUCH: on_abbruch(); break;
    case ID_NEUES_FAHRZEUG: on_neues_fahrzeug(); break;
    case ID_VERSCHROTTEN: on_verschrotten(); break;
    case ID_KARTE_HOCH: on_hoch(); break;
    case ID_KARTE_RUNTER: on_runter(); break;
    case ID_KARTE_RECHTS: on_rechts(); break;
    case ID_KARTE_LINKS: on_links(); break;
    case ID_KNOTEN_LOESCHEN: on_knoten_loeschen(); break;
    default: break;
    }
}

// The product picker's message is the only one handled, and all others answer 0.
int32_t FS_FAHRPLAN_NEU::on_message(uint32_t code, uint32_t /*w*/, int32_t /*l*/) {
    return code == UM_PRODUKT_GEWAEHLT ? on_produkt_gewaehlt() : 0;
}

// Dumps one summary line, the load place count and one line per row. For example, "fahrplan halt 1
// 12 34 laden 3,-,-,-,-,- haken 1", where "-" marks an empty slot or an unused row.
void FS_FAHRPLAN_NEU::dump_anmelden() {
    platform::script::set_dump_section(abschnitt, [this] {
        auto zahl = [](int v) { return std::to_string(v); };
        std::vector<std::string> z{"fahrplan modus " + zahl(modus) + " halteanzahl " + zahl(halteanzahl) +
                                   " gewaehlt " + zahl(gewaehlter_halt) + " schritt " + zahl(karte_schritt_x) + " " +
                                   zahl(karte_schritt_y) + " auswahl " + zahl(auswahl_letzter + 1),
                                   "fahrplan ladeplaetze " + zahl(letzter_ladeplatz + 1)};
        for (int s = 0; s < seiten_halte; ++s) {
            std::string zeile = "fahrplan halt " + zahl(s + 1);
            if (halt_benutzt(s)) zeile += " " + zahl(fahrplan::halt_x(s, 0)) + " " + zahl(fahrplan::halt_y(s, 0));
            else zeile += " -";
            zeile += " laden";
            for (int j = 0; j < 6; ++j) {
                const uint8_t p = ladeplan[static_cast<size_t>(s * 6 + j)];
                zeile += j == 0 ? " " : ",";
                zeile += p == fahrplan::leer ? "-" : zahl(p);
            }
            zeile += " haken " + zahl(halt_haken[static_cast<size_t>(s)]);
            z.push_back(zeile);
        }
        if (produkte)
            z.push_back("fahrplan produkte kategorie " + zahl(produkte->kategorie) + " von " +
                        zahl(produkte->kategorien) + " wahl " + zahl(produkte->wahl));
        return z;
    });
}

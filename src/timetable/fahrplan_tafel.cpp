// The panel of the timetable page: stop names, waiting checkboxes, the load grid, their clicks, the
// product picker's contents and choice, and the minimap click that writes a stop.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/hauptdialog.h"
#include "buildings/gebaeude_basis.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/window_system.h"
#include "platform/platform.h"
#include "screens/popup_produkte.h"
#include "state/vorgabedaten.h"
#include "timetable/fahrplan_intern.h"
#include "timetable/fs_fahrplan_neu.h"
#include "vehicles/fahrzeug.h"

namespace {

// Rows are 66 pixels apart, the same step the page's click rectangles use.
constexpr int zeilen_abstand = 66;
constexpr int name_y = 63;      // panel y of row 0's name
constexpr int slot_y = 85;      // panel y of row 0's slots
constexpr int slot_abstand = 36;
constexpr int slot_seite = 32;
// Source x in the info picture for a slot that cannot be loaded.
constexpr int tile_gesperrt = 1888;
constexpr int farbe_text = 10;
constexpr int farbe_markiert = 0;
// Source x of the checkbox image in the button strip. Its y is 0 when unchecked and 40 when
// checked.
constexpr int haken_u = 96;
constexpr int rahmen_u = 704;
// Source y of the highlight bar drawn behind the selected stop's name.
constexpr int balken_v = 80;
constexpr int balken_breite = 248;
constexpr int balken_hoehe = 17;

// One picker category, holding products erstes through letztes inclusive.
struct Gruppe {
    const char* name;
    int erstes, letztes;
};
// After the raw materials, each listed while its first product is available.
constexpr Gruppe gruppen[] = {
    {"Spielwaren", 8, 16}, {"Sportartikel", 17, 25}, {"Elektronik", 35, 43}, {"Holzindustrie", 26, 28},
    {"Schmuck", 29, 31},   {"Autos", 32, 34},        {"Baubedarf", 44, 52},  {"Papier", 53, 57},
};

// A product counts as available only when its flag is exactly 1.
bool verfuegbar(int p) { return spieldaten->produkte[static_cast<size_t>(p)].verfuegbar == 1; }

// Draws in font 1 and draws nothing while the defaults are not loaded.
void text1(Flaeche& ziel, const std::string& text, int x, int y, int farbe) {
    if (vorgaben == nullptr) return;
    ziel.text(text, vorgaben->breiten_schrift_1, x, y, spieldaten->schrift_1, 16, 16, farbe);
}

}  // namespace

// Modes not listed draw no panel.
void FS_FAHRPLAN_NEU::tafel_zeichnen() {
    switch (modus) {
    case modus_lkw: tafel_zeichnen_lkw(); break;
    case modus_zug: tafel_zeichnen_zug(); break;
    case modus_schiff: tafel_zeichnen_schiff(); break;
    case modus_flugzeug: tafel_zeichnen_flugzeug(); break;
    default: break;
    }
}

// Trucks get one load slot, and the other vehicle kinds get six.
void FS_FAHRPLAN_NEU::tafel_zeichnen_lkw() { tafel_variante(1, false); }
void FS_FAHRPLAN_NEU::tafel_zeichnen_zug() { tafel_variante(6, false); }
void FS_FAHRPLAN_NEU::tafel_zeichnen_schiff() { tafel_variante(6, true); }
void FS_FAHRPLAN_NEU::tafel_zeichnen_flugzeug() { tafel_variante(6, false); }

// Row k's name sits at y = 63 + 66 * k, so k = 2 gives 195.
void FS_FAHRPLAN_NEU::halt_zeichnen(int k) {
    const int y = name_y + zeilen_abstand * k;
    const bool markiert = k == gewaehlter_halt;
    if (markiert) tafel.kopieren_grafik(knopfleiste, 44, y, 0, balken_v, balken_breite, balken_hoehe, -1, 1);
    // A stop whose field lost its station shows no name.
    const Gebaude_basis* b = fahrplan::station_des_halts(k);
    if (b != nullptr && b->name() != nullptr) text1(tafel, b->name(), 60, y, markiert ? farbe_markiert : farbe_text);
}

void FS_FAHRPLAN_NEU::tafel_variante(int plaetze, bool sperren) {
    if (!tafel.existiert()) return;
    // The vehicle may have left the list while the page was open: it is not read any more.
    if (fahrzeug != nullptr && !fahrzeug_gelistet()) fahrzeug = nullptr;
    // halteanzahl counts used rows wherever they sit, not only a leading run.
    halteanzahl = 0;
    for (int k = 0; k < seiten_halte; ++k) {
        if (halt_benutzt(k)) ++halteanzahl;
        else std::fill_n(ladeplan.begin() + 6 * k, 6, fahrplan::leer);
    }
    // Restores the page background under the whole panel before anything is drawn on it.
    wing_kopieren(tafel.surface(), 0, 0, tafel_breite, tafel_hoehe, seite.surface(), tafel_pos.x, tafel_pos.y);
    if (fahrzeug != nullptr) fahrzeugangaben();
    for (int k = 0; k < seiten_halte; ++k) {
        const int y = name_y + zeilen_abstand * k;
        tafel.kopieren_grafik(knopfleiste, 272, y + 30, haken_u, 40 * (halt_haken[static_cast<size_t>(k)] != 0), 16, 16,
                              -1, 1);
        halt_zeichnen(k);
        ladezeile(k, plaetze, sperren);
    }
}

void FS_FAHRPLAN_NEU::fahrzeugangaben() {
    const int m = fahrzeug->modell;
    // Models below 10 share one picture per three models, so m = 7 gives column 2. From 10 on the
    // column is m - 6, so m = 10 gives 4.
    const int spalte = m < 10 ? m / 3 : m - 6;
    wing_kopieren(tafel.surface(), 0, 0, 64, 48, fahrzeugbilder.surface(), 64 * spalte, 0);
    const size_t typ = static_cast<size_t>(std::clamp(m, 0, static_cast<int>(spieldaten->fahrzeugtypen.size()) - 1));
    const auto& name = spieldaten->fahrzeugtypen[typ].name;
    // strnlen stops at the array end in case the name fills the array with no terminator.
    text1(tafel, std::string(name, strnlen(name, sizeof name)), 72, -1, farbe_text);
    text1(tafel, "Fahrzeugnummer: " + std::to_string(fahrzeug->nummer), 72, 16, farbe_text);
    const int c = fahrzeug->fahrtkosten;
    char kosten[48];
    // Costs from 1000 get a thousands point, so 12345 prints as "Fahrtkosten: 12.345.-".
    if (c < 1000) std::snprintf(kosten, sizeof kosten, "Fahrtkosten: %d.-", c);
    else std::snprintf(kosten, sizeof kosten, "Fahrtkosten: %d.%03d.-", c / 1000, c % 1000);
    text1(tafel, kosten, 72, 36, farbe_text);
}

void FS_FAHRPLAN_NEU::slot_zeichnen(int zeile, int platz, bool rahmen) {
    const size_t i = static_cast<size_t>(zeile * 6 + platz);
    // On ships, slots past the last load place are locked, and every draw forces their plan entry
    // to empty.
    const bool gesperrt = modus == modus_schiff && platz > letzter_ladeplatz;
    if (gesperrt) ladeplan[i] = fahrplan::leer;
    const int x = 4 + slot_abstand * platz, y = slot_y + zeilen_abstand * zeile;
    if (hauptdialog != nullptr) {
        // Product p is the 32-pixel tile at 32 * (p + 1). The byte is read as signed, so a value
        // of -1 lands on tile 0.
        const int u = gesperrt ? tile_gesperrt : slot_seite * (static_cast<int8_t>(ladeplan[i]) + 1);
        wing_kopieren(tafel.surface(), x, y, slot_seite, slot_seite, hauptdialog->info_bild.surface(), u, 0);
    }
    if (rahmen) tafel.kopieren_grafik(knopfleiste, x, y, rahmen_u, 0, slot_seite, slot_seite, 0, 1);
}

void FS_FAHRPLAN_NEU::ladezeile(int zeile, int plaetze, bool /*sperren*/) {
    for (int j = 0; j < plaetze; ++j)
        slot_zeichnen(zeile, j, zeile == markierte_zeile && j == markierter_platz);
}

// Redraws only the name bars from the page background and shows each on screen at once. It also
// recounts halteanzahl.
void FS_FAHRPLAN_NEU::haltenamen_zeichnen() {
    halteanzahl = 0;
    for (int k = 0; k < seiten_halte; ++k) {
        const int y = name_y + zeilen_abstand * k;
        wing_kopieren(tafel.surface(), 44, y, balken_breite, balken_hoehe, seite.surface(), 380, y + 7);
        if (halt_benutzt(k)) ++halteanzahl;
        halt_zeichnen(k);
        tafel_zeigen(44, y, balken_breite, balken_hoehe);
    }
}

// Redraws only the row last clicked, as 216 pixels of six slots 36 apart or one truck slot, and
// shows it at once.
void FS_FAHRPLAN_NEU::ladezeile_zeichnen() {
    if (klick_zeile < 0) return;
    const int y = slot_y + zeilen_abstand * klick_zeile;
    const int breite = modus == modus_lkw ? slot_seite : 216;
    wing_kopieren(tafel.surface(), 4, y, breite, slot_seite, seite.surface(), 340, y + 7);
    ladezeile(klick_zeile, modus == modus_lkw ? 1 : 6, modus == modus_schiff);
    tafel_zeigen(4, y, breite, slot_seite);
}

void FS_FAHRPLAN_NEU::ladezeile_zeichnen_lkw() { ladezeile_zeichnen(); }
void FS_FAHRPLAN_NEU::ladezeile_zeichnen_schiff() { ladezeile_zeichnen(); }

// Unframes the previously marked slot, frames the new one, and remembers the new one for the next
// call.
void FS_FAHRPLAN_NEU::ladeplatz_markieren() {
    const auto zeigen = [this](int zeile, int platz, bool rahmen) {
        slot_zeichnen(zeile, platz, rahmen);
        tafel_zeigen(4 + slot_abstand * platz, slot_y + zeilen_abstand * zeile, slot_seite, slot_seite);
    };
    if (voriger_platz != -1 && vorige_zeile != -1) zeigen(vorige_zeile, voriger_platz, false);
    if (markierte_zeile != -1) zeigen(markierte_zeile, markierter_platz, true);
    vorige_zeile = markierte_zeile;
    voriger_platz = markierter_platz;
}

void FS_FAHRPLAN_NEU::haken_umschalten(int k) {
    int32_t& h = halt_haken[static_cast<size_t>(k)];
    h = h == 0 ? 1 : 0;
    // 93 = 63 + 30, the same checkbox y that tafel_variante draws for row k.
    const int y = 93 + zeilen_abstand * k;
    tafel.kopieren_grafik(knopfleiste, 272, y, haken_u, 40 * h, 16, 16, -1, 1);
    tafel_zeigen(272, y, 16, 16);
}

// The three passes test names, checkboxes and load slots independently, with p in page
// coordinates.
void FS_FAHRPLAN_NEU::tafel_klick(int px, int py) {
    const platform::Point p{px, py};
    for (int k = 0; k < seiten_halte; ++k) {
        if (!namen_rect[static_cast<size_t>(k)].contains(p)) continue;
        // A row past the used ones selects the first free row instead. With 2 stops, a click on
        // row 4 selects row 2.
        gewaehlter_halt = k == 0 || halteanzahl >= k ? k : halteanzahl;
        markierte_zeile = markierter_platz = -1;
        ladeplatz_markieren();
        haltenamen_zeichnen();
        if (produkte) platform::platform().windows().show(produkte->id(), false);
    }
    for (int k = 0; k < seiten_halte; ++k)
        if (haken_rect[static_cast<size_t>(k)].contains(p) && (k == 0 || halteanzahl > k)) haken_umschalten(k);
    for (int k = 0; k < seiten_halte; ++k) {
        // Load slots open only on row 0 and on rows below halteanzahl.
        if (!lade_rect[static_cast<size_t>(k)].contains(p) || (k != 0 && halteanzahl <= k)) continue;
        // The slot index comes from the offset past the grid's left edge 340. For example, x = 400
        // gives 60 / 36 = 1.
        klick_platz = (px - 340) / slot_abstand;
        klick_zeile = k;
        // A slot past the last load place is recorded as clicked, but it is neither marked nor
        // offered in the picker.
        if (klick_platz > letzter_ladeplatz) continue;
        markierter_platz = klick_platz;
        markierte_zeile = k;
        ladeplatz_markieren();
        // picker_offen marks the picker as showing, so seite_zeichnen shows it again on repaint.
        gewaehlter_halt = picker_offen;
        haltenamen_zeichnen();
        if (produkte) {
            // The picker opens preset to the slot's current product.
            produkte->produkt_waehlen(static_cast<int8_t>(ladeplan[static_cast<size_t>(k * 6 + klick_platz)]));
            platform::platform().windows().show(produkte->id(), true);
        }
    }
}

// Turns the click into a map pixel, then accepts it only on a hotspot pixel that lies on a pick
// entry. It writes the entry's stop fields into the selected row, then refreshes the pick list,
// the minimap and the names.
void FS_FAHRPLAN_NEU::karte_klick(int px, int py) {
    const int mx = px - karte_pos.x + 128 * karte_schritt_x;
    const int my = py - karte_pos.y + 128 * karte_schritt_y;
    if (mx < 0 || mx >= karte_seite || my < 0 || my >= karte_seite || !karte.existiert()) return;
    if (!karte_hotspot(karte.surface().row(my)[mx])) return;
    const int eintrag = station_suchen(px, py);
    if (eintrag < 0) return;
    Gebaude_basis* b = fahrplan::gebaeude_nummer(auswahlliste[static_cast<size_t>(eintrag)].gebaeude);
    const int s = gewaehlter_halt;
    // Only player-owned buildings, with a selected row in range, are written.
    if (b != nullptr && b->besitzer == besitzer_spieler && s >= 0 && s < seiten_halte) {
        const int c = fahrplan::code_von(*b);
        if (c >= 0 && (c <= 3 || (c >= 6 && c <= 9) || (c >= 32 && c <= 36))) {
            const Haltepunkt h = fahrplan::stopfelder(*b);
            // A stop is stored as four fields, each with its own x and y.
            for (int i = 0; i < 4; ++i) {
                fahrplan::halt_x(s, i) = h.x[static_cast<size_t>(i)];
                fahrplan::halt_y(s, i) = h.y[static_cast<size_t>(i)];
            }
        }
    }
    auswahl_aktualisieren();
    karte_ausgeben();
    haltenamen_zeichnen();
}

// Category 0, raw materials 0 to 7, is always listed. Each group follows in table order, only when
// its first product is available, and then with only its available products.
void FS_FAHRPLAN_NEU::produkte_fuellen() {
    if (!produkte) return;
    POPUP_PRODUKTE& p = *produkte;
    p.leeren();
    int k = 0;
    p.kategorie_hinzufuegen(k, "Rohstoffe");
    for (int n = 0; n <= 7; ++n) p.produkt_hinzufuegen(k, n);
    for (const Gruppe& g : gruppen) {
        if (!verfuegbar(g.erstes)) continue;
        p.kategorie_hinzufuegen(++k, g.name);
        for (int n = g.erstes; n <= g.letztes; ++n)
            if (verfuegbar(n)) p.produkt_hinzufuegen(k, n);
    }
    // Allows the no-product choice in the picker.
    p.ohne_erlaubt = 1;
    if (p.window_system() != nullptr) p.window_system()->move(p.id(), {seite_x + 12, seite_y + 55}, false);
}

// Writes the picker's choice into the clicked slot, where a negative choice means empty, and
// redraws. It always returns 0.
int32_t FS_FAHRPLAN_NEU::on_produkt_gewaehlt() {
    if (!produkte || klick_zeile < 0 || klick_platz < 0) return 0;
    const uint8_t wahl = produkte->wahl < 0 ? fahrplan::leer : static_cast<uint8_t>(produkte->wahl);
    const size_t zeile = static_cast<size_t>(klick_zeile) * 6;
    ladeplan[zeile + static_cast<size_t>(klick_platz)] = wahl;
    if (modus == modus_lkw) {
        ladezeile_zeichnen_lkw();
        return 0;
    }
    // When auf_folgende is 1, the choice also fills later slots through the last load place.
    // Clicking slot 1 with last place 3 sets slots 1, 2 and 3.
    if (auf_folgende == 1)
        for (int j = klick_platz + 1; j <= letzter_ladeplatz; ++j) ladeplan[zeile + static_cast<size_t>(j)] = wahl;
    if (modus == modus_schiff) ladezeile_zeichnen_schiff();
    else ladezeile_zeichnen();
    haltenamen_zeichnen();
    return 0;
}

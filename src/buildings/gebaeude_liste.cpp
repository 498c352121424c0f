/*
 * Owns the buildings by number and builds one from the type and orientation chosen in the game
 * data. It demolishes each kind with its own landscape, map, road-network and booking steps. When
 * a station goes, it removes the timetable stops keyed on that station from every vehicle, and it
 * rewrites those stops when a rail terminal grows. Numbers run from 1 to hoechste_nummer, an empty
 * slot is a null entry, and the building section's hooks are registered at static initialisation.
 */
#include "buildings/gebaeude_liste.h"

#include <algorithm>
#include <array>

#include "buildings/gebaeude_skript.h"
#include "buildings/gebaeudeklassen.h"
#include "buildings/terminal.h"
#include "land/karte.h"
#include "land/landschaft.h"
#include "land/wegenetz.h"
#include "state/abschnitt_hooks.h"
#include "state/fenster_dienste.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "vehicles/fahrzeug_liste.h"

Gebaude_liste* gebaude_liste = nullptr;

namespace {

constexpr int schluesselfelder = 4;  // the fields of a stop the list rewrites
// A rail terminal with 3 tracks is charged 2 x 200 = 400 on top of the base demolition cost.
constexpr int preis_je_weitere_spur = 200;

void animation_abmelden(int x, int y) {
    fenster::animation_entfernen(x, y);
}

// The element of Spieldaten::industrien that counts the player's factories of a code; -1 for none.
int industrie_element(int code) {
    // Code 15 maps to element 0 and code 14 to element 5; any code outside 14..19 gives -1.
    constexpr std::array<int, 6> elemente{5, 0, 4, 1, 2, 3};  // codes 14..19
    return code >= 14 && code <= 19 ? elemente[static_cast<size_t>(code - 14)] : -1;
}

// Indexes without a check, so the code must lie inside the type table.
const Gebaude_typ& katalog(int code) { return spieldaten->gebaeudetypen[static_cast<size_t>(code)]; }

void abdruck_entfernen(int x, int y, int breite, int hoehe) {
    if (landschaft != nullptr) landschaft->gebaude_entfernen(x, y, breite, hoehe);
}

void neu_zeichnen(int x, int y, int breite, int hoehe) {
    for (int fx = x; fx < x + breite; ++fx)
        for (int fy = y; fy < y + hoehe; ++fy)
            if (Feld* f = karte_feld(fx, fy)) f->feldchange_setzen(1);
}

// A stop is keyed by its first field alone; the other three are not compared.
bool schluessel(const Haltepunkt& h, int x, int y) { return h.x[0] == x && h.y[0] == y; }

void schluessel_leeren(Haltepunkt& h) {
    std::fill_n(h.x.begin(), schluesselfelder, Haltepunkt::leer);
    std::fill_n(h.y.begin(), schluesselfelder, Haltepunkt::leer);
}

// Removes every stop keyed on (x, y) from the vehicle's timetable; the later stops move up with their
// load orders and per-stop values, as the timetable's own deletion moves them.
void halte_entfernen(Fahrzeug& f, int x, int y) {
    // Tracing stops A, B, C with the current stop C (2) and removing A: the count becomes 2 and
    // the current index becomes 1, still C. The current stop was not A, so it is kept.
    constexpr int letzter = Fahrzeug::halte_anzahl - 1;
    const bool ziel = f.aktueller_halt >= 0 && f.aktueller_halt <= letzter &&
                      schluessel(f.halte[static_cast<size_t>(f.aktueller_halt)], x, y);
    if (ziel) f.halt_geaendert = 1;
    // `n` is not advanced after a removal, so the stop that moved up into slot `n` is tested
    // again.
    for (int n = 0; n <= letzter;) {
        if (!schluessel(f.halte[static_cast<size_t>(n)], x, y)) {
            ++n;
            continue;
        }
        schluessel_leeren(f.halte[static_cast<size_t>(n)]);
        --f.halteanzahl;
        if (f.aktueller_halt >= n) {
            f.halt_geaendert = 1;
            if (--f.aktueller_halt < 0) f.aktueller_halt = f.halteanzahl - 1;
        }
        for (size_t k = static_cast<size_t>(n); k < letzter; ++k) {
            std::copy_n(f.halte[k + 1].x.begin(), schluesselfelder, f.halte[k].x.begin());
            std::copy_n(f.halte[k + 1].y.begin(), schluesselfelder, f.halte[k].y.begin());
            f.ladeauftraege[k] = f.ladeauftraege[k + 1];
            f.halt_haken[k] = f.halt_haken[k + 1];
            f.halt_wert[k] = f.halt_wert[k + 1];
        }
        schluessel_leeren(f.halte[letzter]);
        f.ladeauftraege[letzter].fill({0, 0});
        f.halt_haken[letzter] = 0;
        f.halt_wert[letzter] = 0;
    }
    // A vehicle whose current stop was the removed station, or that has one stop left, restarts at
    // its first stop.
    if (ziel) f.aktueller_halt = 0;
    if (f.halteanzahl == 1) f.aktueller_halt = 0;
}

}  // namespace

Gebaude_liste::Gebaude_liste() { gebaeude_skript_anmelden(); }

Gebaude_liste::~Gebaude_liste() {
    alle_loeschen();
    gebaeude_skript_abmelden();
}

int Gebaude_liste::bauen(int x, int y) {
    Spieldaten& s = *spieldaten;
    int nummer = 1;
    while (nummer <= hoechste_nummer && gebaeude[static_cast<size_t>(nummer)]) ++nummer;
    const int code = s.bau_typ + s.bau_drehung;
    const bool gewaehlt = s.bau_typ >= 0 && s.bau_typ < gebaude_typ_anzahl;
    const Gebaeudeklasse* klasse = gewaehlt ? gebaeudeklasse(code) : nullptr;
    if (nummer > hoechste_nummer || klasse == nullptr) return 0;

    // The price comes from the base type, so all four orientations cost the same.
    const int64_t preis = katalog(s.bau_typ).preis;
    // A rail terminal's origin lies on its station row, beside the track clicked.
    const int ox = code == 9 ? x + 1 : x;
    const int oy = code == 6 ? y + 1 : y;
    std::unique_ptr<Gebaude_basis> g = klasse->anlegen(ox, oy);
    g->typ = code;
    g->besitzer = ist_einrichtung(code) ? besitzer_stadt : ist_rohstoff(code) ? besitzer_niemand : besitzer_spieler;
    if (ist_lkw_terminal(code)) s.landschaft_neu = 1;
    // Only player-owned buildings change the building count and company value. The expense below
    // is booked whatever the owner.
    if (g->besitzer == besitzer_spieler) {
        gebaeudezahl_buchen(0, +1);
        firmenwert_buchen(0, preis);
    }
    if (const int e = industrie_element(code); e >= 0) ++s.industrien[static_cast<size_t>(e)];
    if (klasse->neu != nullptr) klasse->neu(*g);
    // The animation is registered at the clicked field. For codes 6 and 9 this differs from the
    // origin.
    gebaeude_animation_anmelden(code, x, y);
    ausgabe_buchen(0, preis, Bilanzzeile::gebaeude);
    gebaeude[static_cast<size_t>(nummer)] = std::move(g);
    return nummer;
}

void Gebaude_liste::loeschen(int nummer) {
    auto& eintrag = gebaeude[static_cast<size_t>(nummer)];
    if (eintrag) fenster::gebaeude_entfernt(*eintrag);
    eintrag.reset();
}

// The slot is emptied first. With price 5000 and extra 400, the expense is 500 + 400 = 900 and the
// company value drops by 5000 + 4000 = 9000.
void Gebaude_liste::bezahlen(int nummer, int code, int extra) {
    loeschen(nummer);
    const int64_t preis = katalog(code).preis;
    ausgabe_buchen(0, preis / 10 + extra, Bilanzzeile::abriss);
    gebaeudezahl_buchen(0, -1);
    firmenwert_buchen(0, -(preis + 10 * static_cast<int64_t>(extra)));
}

void Gebaude_liste::abreissen(int nummer) {
    Gebaude_basis* g = bei(nummer);
    if (g == nullptr) return;
    // The kind is read from the origin field. When that field reports no building code, none of
    // the branches match and the building stays.
    const int t = gebaeudecode(*g);
    const int x = g->x, y = g->y;
    if (ist_lkw_terminal(t)) {
        haltestelle_entfernen(x, y, 4, nummer);
        abdruck_entfernen(x, y, 1, 1);
        // The 3 x 3 square is the 1 x 1 terminal plus one field on each side, redrawn so
        // neighbouring roads show the change.
        neu_zeichnen(x - 1, y - 1, 3, 3);
        Feld& f = feld_an(x, y);
        // The road-network node goes before the field's way data is zeroed, because its number is
        // read from that data.
        if (f.knotennummer() != 0 && wegenetz != nullptr) wegenetz->knoten_loeschen(f.knotennummer());
        f.wegteil_setzen(0);
        f.wegart_setzen(Wegart::keine);
        f.richtung_setzen(0);
        f.gleisr_setzen(0);
        f.knoten_setzen(0);
        f.knotennummer_setzen(0);
        f.belegt_setzen(0);
        bezahlen(nummer, t, 0);
    } else if (ist_bahnterminal(t)) {
        const int spuren = bahnterminal_abbauen(nummer, 0);
        bezahlen(nummer, t, preis_je_weitere_spur * (spuren - 1));
    } else if (ist_rohstoff(t)) {
        // Only the editor's regenerate pulls them down, at no cost.
        abdruck_entfernen(x, y, katalog(t).breite, katalog(t).hoehe);
        // Code 10 (the mine) has no animation to unregister here.
        if (t != 10) animation_abmelden(x, y);
        loeschen(nummer);
    } else if ((t >= 14 && t <= 26) || (t >= 37 && t <= 41)) {
        abdruck_entfernen(x, y, katalog(t).breite, katalog(t).hoehe);
        animation_abmelden(x, y);
        if (const int e = industrie_element(t); e >= 0) --spieldaten->industrien[static_cast<size_t>(e)];
        bezahlen(nummer, t, 0);
    } else if (t == code_flughafen) {
        haltestelle_entfernen(x, y, 4, nummer);
        // The redraw takes a 7 x 7 square, one field around the 5 x 5 footprint, while the
        // footprint removal covers only the 5 x 5.
        neu_zeichnen(x - 1, y - 1, 7, 7);
        abdruck_entfernen(x, y, 5, 5);
        bezahlen(nummer, t, 0);
    } else if (ist_hafen(t)) {
        haltestelle_entfernen(x, y, 4, nummer);
        abdruck_entfernen(x, y, 3, 3);
        bezahlen(nummer, t, 0);
    }
    // Amenities, and anything whose origin no longer reports a building, stay.
}

int Gebaude_liste::bahnterminal_abbauen(int nummer, int firma) {
    Gebaude_basis* g = bei(nummer);
    if (g == nullptr) return 0;
    const int t = gebaeudecode(*g);
    const int x = g->x, y = g->y;
    const Terminal::Feldpaar erstes = Terminal::spurfeld(t, x, y, 0);
    // Stops are keyed on the first track's field, so removing those removes every stop at this
    // terminal.
    haltestelle_entfernen(erstes.x, erstes.y, 5, nummer);
    // The count is clamped so a terminal reporting 0 tracks still clears one, and no more than
    // four are ever walked.
    const int spuren = std::clamp(g->anzahl(), 1, Terminal::hoechste_spuren);
    for (int i = 0; i < spuren; ++i) {
        const Terminal::Feldpaar p = Terminal::spurfeld(t, x, y, i);
        const Feld* f = karte_feld(p.x, p.y);
        if (f != nullptr && f->wegteil() != 0 && wegenetz != nullptr) wegenetz->weg_entfernen_terminal(p.x, p.y, firma);
    }
    const Terminal::Rechteck r = Terminal::abdruck(t, x, y, spuren);
    // The rectangle grows by one field on each side so adjacent fields redraw.
    neu_zeichnen(r.x - 1, r.y - 1, r.breite + 2, r.hoehe + 2);
    abdruck_entfernen(r.x, r.y, r.breite, r.hoehe);
    return spuren;
}

void Gebaude_liste::alle_abreissen() {
    for (int nummer = 1; nummer <= hoechste_nummer; ++nummer) {
        const Gebaude_basis* g = bei(nummer);
        if (g == nullptr) continue;
        const int code = gebaeudecode(*g);
        // An amenity's footprint would otherwise name an empty slot once the list is cleared.
        if (ist_einrichtung(code))
            abdruck_entfernen(g->x, g->y, katalog(code).breite, katalog(code).hoehe);
        else
            abreissen(nummer);
    }
    // This empties the amenities' slots and any that the branches in abreissen left occupied.
    alle_loeschen();
}

void Gebaude_liste::haltestelle_entfernen(int x, int y, int /*art*/, int /*nummer*/) {
    // 255 marks an empty field of a stop: no stop names a station in that column.
    if (x == Haltepunkt::leer) return;
    // The remembered timetable is tested on all four fields of each stop, unlike vehicle stops,
    // which match on the first field only. A match sets its remembered field to -1.
    Fahrplan_gedaechtnis& gemerkt = spieldaten->fahrplan_gemerkt;
    for (size_t n = 0; n < Fahrzeug::halte_anzahl; ++n)
        for (size_t i = 0; i < schluesselfelder; ++i)
            if (gemerkt.halte[n].x[i] == x && gemerkt.halte[n].y[i] == y) gemerkt.feld_x = gemerkt.feld_y = -1;
    for (const auto& f : fahrzeug_liste.fahrzeuge) halte_entfernen(*f, x, y);
}

int Gebaude_liste::terminal_verlaengert(int x, int y, int typ, int nummer) {
    Gebaude_basis* g = bei(nummer);
    if (g == nullptr) return 0;
    const int spuren = g->anzahl();
    if (!ist_bahnterminal(typ) || x == Haltepunkt::leer) return spuren;
    for (const auto& f : fahrzeug_liste.fahrzeuge)
        for (Haltepunkt& h : f->halte) {
            if (!schluessel(h, x, y)) continue;
            schluessel_leeren(h);
            // A terminal with 3 tracks fills key fields 0..2 with its track fields, and field 3
            // stays empty.
            for (int j = 0; j < std::min(spuren, schluesselfelder); ++j) {
                const Terminal::Feldpaar p = Terminal::spurfeld(typ, g->x, g->y, j);
                h.x[static_cast<size_t>(j)] = static_cast<uint8_t>(p.x);
                h.y[static_cast<size_t>(j)] = static_cast<uint8_t>(p.y);
            }
        }
    return spuren;
}

int Gebaude_liste::stationsbesitzer(int x, int y) const {
    const Feld* f = karte_feld(x, y);
    const Gebaude_basis* g = f != nullptr ? bei(f->gebaeude_nummer()) : nullptr;
    // Off the map, on no building or on a non-station this gives 0, the same value as player
    // ownership.
    return g != nullptr && ist_station(g->typ) ? g->besitzer : 0;
}

void Gebaude_liste::rohstoffe_takt() {
    // Only raw-material producers tick here, in ascending number.
    for (int nummer = 1; nummer <= hoechste_nummer; ++nummer)
        if (Gebaude_basis* g = bei(nummer); g != nullptr && ist_rohstoff(gebaeudecode(*g))) g->takt();
}

void Gebaude_liste::nach_laden() {
    // Runs on every building; those without production keep the base version, which does nothing.
    for (auto& g : gebaeude)
        if (g) g->foerdermenge_berechnen();
}

void Gebaude_liste::alle_loeschen() {
    for (int nummer = 1; nummer <= hoechste_nummer; ++nummer) loeschen(nummer);
}

void Gebaude_liste::zaehlmarken_loeschen() {
    // Must run before a pass that sets the marks, or buildings taken up by an earlier pass would
    // count as already seen.
    for (auto& g : gebaeude)
        if (g) g->gezaehlt = 0;
}

// The building section is the building list's own; without a list an empty list is written, and a
// load walks over the section. Loading empties the list before anything is read; the producers'
// output follows the calendar.
namespace {
[[maybe_unused]] const bool gebaeudeabschnitt_angemeldet = [] {
    Abschnitt_hook h = listenabschnitt(gebaude_liste, leere_liste_schreiben);
    // The check hook hands over the caller's details so station origins are recorded as the
    // section is checked.
    h.pruefen = [](BinaryReader& ein, Pruefangaben& angaben) {
        return Gebaude_liste::abschnitt_pruefen(ein, &angaben);
    };
    h.leeren = [] {
        if (gebaude_liste != nullptr) gebaude_liste->alle_loeschen();
    };
    h.nach_laden = [] {
        if (gebaude_liste != nullptr) gebaude_liste->nach_laden();
    };
    abschnitt_eigen_anmelden(Abschnitt_eigner::gebaeude, std::move(h));
    return true;
}();
}  // namespace

/*
 * Rail terminal behaviour on top of Stationsanteil: reading and checking the 39-byte record (the
 * 35-byte name record, then the track count), the track and footprint geometry per orientation
 * code, and the catchment window derived from that footprint. Track reservation goes to the global
 * way network as three edges per track, found from the junctions at the two ends of the track's
 * row or column. Without a network, every reservation call does nothing and reports free. The
 * demolition preview prices the station row or one track per call, and its abrissmarken, cleared
 * by abriss_zuruecksetzen, keep each track from being charged twice.
 */
#include "buildings/terminal.h"

#include "land/karte.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "land/wegpreise.h"
#include "state/abschnitt_hooks.h"
#include "state/binary_stream.h"
#include "state/spieldaten.h"
#include "state/statistik.h"

namespace {

// The catchment reaches this many fields past every side of the footprint.
constexpr int reichweite = 5;
// Index of the building type whose price verlaengern halves.
constexpr int grundtyp = 6;
constexpr int preis_je_spur = 200;  // the station row and every track, in the demolition preview

// The four orientation codes of a rail terminal; einzugsfenster gives no window for a building
// that reports any other code.
bool eigener_code(int code) { return code >= 6 && code <= 9; }

}  // namespace

Pruefung Terminal::satz_pruefen(BinaryReader& ein) {
    // Skips the 35-byte name record (39 - 4) to reach the track count, which is stored last.
    if (!bytes_ueberspringen(ein, satzlaenge - 4)) return Pruefung::kurz;
    const int32_t s = ein.read_i32();
    if (ein.short_read()) return Pruefung::kurz;
    return s >= 1 && s <= hoechste_spuren ? Pruefung::gut : Pruefung::kaputt;
}

void Terminal::laden(BinaryReader& ein) {
    name_lesen(ein);
    spuren = ein.read_i32(spuren);
}

void Terminal::speichern(BinaryWriter& aus) const {
    name_schreiben(aus);
    aus.write_i32(spuren);
}

void Terminal::verlaengern() {
    ++spuren;
    // Each extension costs half the base type's price, booked both as a building expense and as
    // company value.
    const int64_t haelfte = spieldaten->gebaeudetypen[grundtyp].preis / 2;
    ausgabe_buchen(besitzer, haelfte, Bilanzzeile::gebaeude);
    firmenwert_buchen(besitzer, haelfte);
}

Terminal::Feldpaar Terminal::spurfeld(int code, int x, int y, int i) {
    switch (code) {
    // Track i starts i + 1 fields from the origin in the growth direction: code 6 with origin (10,
    // 20) puts track 0 at (10, 19) and track 3 at (10, 16). Code 8 and any unlisted code grow
    // toward +y.
    case 6: return {x, y - 1 - i};
    case 7: return {x + 1 + i, y};
    case 9: return {x - 1 - i, y};
    default: return {x, y + 1 + i};
    }
}

Terminal::Rechteck Terminal::abdruck(int code, int x, int y, int spuren) {
    switch (code) {
    // Code 6 grows toward -y, so the rectangle starts spuren rows above the origin: 2 tracks at
    // origin (10, 20) cover x 10..13, y 18..20.
    case 6: return {x, y - spuren, reihenlaenge, spuren + 1};
    case 7: return {x, y, spuren + 1, reihenlaenge};
    case 9: return {x - spuren, y, spuren + 1, reihenlaenge};
    default: return {x, y, reihenlaenge, spuren + 1};
    }
}

std::optional<Stationsanteil::Fenster> Terminal::einzugsfenster() const {
    if (!eigener_code(gebaeudecode(*this))) return std::nullopt;
    const Rechteck r = abdruck();
    // Inclusive bounds: code 8, origin (10, 20) and one track give a footprint of x 10..13, y
    // 20..21 and a window of x 5..18, y 15..26.
    return Fenster{r.x - reichweite, r.y - reichweite, r.x + r.breite - 1 + reichweite, r.y + r.hoehe - 1 + reichweite};
}

std::array<int, 2> Terminal::spurknoten(int xp, int yp) const {
    const auto knoten = [](int fx, int fy) {
        const Feld* f = karte_feld(fx, fy);
        return f != nullptr ? f->knotennummer() : 0;
    };
    const int letztes = reihenlaenge - 1;
    // A row track (codes 6, 8) ends at its first and fourth field in x, a column track in y; a
    // field off the map gives junction 0.
    if (entlang_x()) return {knoten(x, yp), knoten(x + letztes, yp)};
    return {knoten(xp, y), knoten(xp, y + letztes)};
}

std::array<std::array<int, 2>, 3> Terminal::spurkanten(int xp, int yp) const {
    const auto [j1, j2] = spurknoten(xp, yp);
    if (entlang_x()) return {{{j1, OSTEN}, {j1, WESTEN}, {j2, OSTEN}}};
    return {{{j1, NORDEN}, {j1, SUEDEN}, {j2, SUEDEN}}};
}

void Terminal::belegen(int xp, int yp) {
    if (wegenetz == nullptr) return;
    for (const auto& [k, d] : spurkanten(xp, yp)) wegenetz->kante_belegen(k, d);
}

void Terminal::freigeben(int xp, int yp) {
    if (wegenetz == nullptr) return;
    for (const auto& [k, d] : spurkanten(xp, yp)) wegenetz->kante_freigeben(k, d);
}

int Terminal::ist_belegt(int xp, int yp) {
    if (wegenetz == nullptr) return 0;
    const auto kanten = spurkanten(xp, yp);
    // The track's own edge is read at the first end's slot for its direction.
    const Knoten* j1 = wegenetz->knoten_bei(kanten[0][0]);
    if (j1 == nullptr) return 0;
    if (j1->belegt[static_cast<size_t>(slot_von(kanten[0][1]))] != 0) return 1;
    // The edges onto the track are read at their far ends.
    for (size_t i = 1; i < kanten.size(); ++i) {
        const Knoten* k = wegenetz->knoten_bei(kanten[i][0]);
        if (k == nullptr) continue;
        const auto s = static_cast<size_t>(slot_von(kanten[i][1]));
        const Knoten* fern = wegenetz->knoten_bei(k->ziel[s]);
        // rueckslot names the slot at the far junction that holds the same edge; a slot outside
        // the junction's range is not read.
        const uint8_t t = k->rueckslot[s];
        if (fern != nullptr && t < knoten_slots && fern->belegt[t] != 0) return 1;
    }
    return 0;
}

int Terminal::spurpreis(int fx, int fy) {
    // What the network charges for removing the way of each of the track's fields.
    const Feld* f = karte_feld(fx, fy);
    // A field off the map is priced as having no way.
    return reihenlaenge * static_cast<int>(entfernpreis(f != nullptr ? f->wegart() : Wegart::keine));
}

void Terminal::spur_markieren(int i) const {
    abriss_markieren(spur_x(i), spur_y(i), entlang_x() ? reihenlaenge : 1, entlang_x() ? 1 : reihenlaenge);
}

int Terminal::abrisskosten(int a, int b) {
    // Anything the player does not own refuses demolition with -1.
    if (besitzer != besitzer_spieler) return -1;
    // d is the field's distance from the station row in the growth direction: 0 is the row itself
    // and 1..spuren are the tracks.
    const int d = typ == 6 ? y - b : typ == 7 ? a - x : typ == 8 ? b - y : x - a;
    if (d == 0) {
        // The row costs 200 for itself and for each track, plus the removal price of every track
        // not yet counted: 2 tracks give 600 plus both track prices.
        int kosten = preis_je_spur * (spuren + 1);
        for (int i = 0; i < spuren && i < hoechste_spuren; ++i) {
            if (abrissmarken[static_cast<size_t>(i)] != 0) continue;
            abrissmarken[static_cast<size_t>(i)] = 1;
            // An occupied track makes the whole terminal unremovable; the tracks after it stay
            // unmarked.
            if (ist_belegt(spur_x(i), spur_y(i)) != 0) {
                kosten = -1;
                break;
            }
            kosten += spurpreis(spur_x(i), spur_y(i));
        }
        const Rechteck r = abdruck();
        // The whole footprint is marked even when the answer is -1.
        abriss_markieren(r.x, r.y, r.breite, r.hoehe);
        return kosten;
    }
    // A field beyond the tracks, or a track already counted in this preview, adds nothing.
    if (d < 1 || d > spuren || d > hoechste_spuren || abrissmarken[static_cast<size_t>(d - 1)] != 0) return 0;
    abrissmarken[static_cast<size_t>(d - 1)] = 1;
    const int kosten = ist_belegt(a, b) != 0 ? -1 : spurpreis(a, b);
    spur_markieren(d - 1);
    return kosten;
}

/*
 * Keeps the company statistics in the two global blocks statistik and statistik_zusatz, and books
 * every money event into them. Each booking first checks the company, then adds the amount,
 * clamped to int32, to the running element 12 of the matching series and to this year's pairs.
 * When game data is loaded it also changes Spieldaten::geld. monatswechsel and jahreswechsel shift
 * each series one place, restart flows at zero while stocks carry on, and derive company value and
 * points. The schreiben and lesen of each block must share one fixed field order.
 */
#include "state/statistik.h"

#include <algorithm>
#include <limits>

#include "state/binary_stream.h"
#include "state/spieldaten.h"

Statistik statistik;
Statistik_zusatz statistik_zusatz;

namespace {

constexpr int32_t punkte_teiler = 2'000'000;
constexpr int punkte_je_uebernahme = 100;

bool firma_gueltig(int firma) { return firma >= 0 && firma < firmen_anzahl; }

// Writes company by company, each as 13 int32 values from oldest to running, so one series takes 4
// x 13 x 4 = 208 bytes.
void schreiben_reihe(BinaryWriter& out, const Reihe& r) {
    for (const auto& firma : r)
        for (int32_t v : firma) out.write_i32(v);
}

void lesen_reihe(BinaryReader& in, Reihe& r) {
    for (auto& firma : r)
        for (int32_t& v : firma) v = in.read_i32();
}

void schreiben_paare(BinaryWriter& out, const Jahrespaare& p) {
    for (const Jahrespaar& j : p) {
        out.write_i32(j.letztes_jahr);
        out.write_i32(j.dieses_jahr);
    }
}

void lesen_paare(BinaryReader& in, Jahrespaare& p) {
    for (Jahrespaar& j : p) {
        j.letztes_jahr = in.read_i32();
        j.dieses_jahr = in.read_i32();
    }
}

void schreiben_umsatz(BinaryWriter& out, const Umsatzreihe& u) {
    schreiben_reihe(out, u.monat);
    schreiben_reihe(out, u.jahr);
}

void lesen_umsatz(BinaryReader& in, Umsatzreihe& u) {
    lesen_reihe(in, u.monat);
    lesen_reihe(in, u.jahr);
}

// Elements 1..12 move down one place; the running element keeps its value until the caller resets it.
void verschieben(Reihe& r, int firma) {
    auto& werte = r[static_cast<size_t>(firma)];
    // Example: elements 0..12 holding 1..13 become 2..13 followed by 13. The caller then zeroes
    // element 12 for flows or leaves it for stocks.
    std::copy(werte.begin() + 1, werte.end(), werte.begin());
}

void laufend_addieren(Reihe& r, int firma, int64_t betrag) {
    zelle_addieren(r[static_cast<size_t>(firma)][laufend], betrag);
}

int32_t& laufend_zelle(Reihe& r, int firma) { return r[static_cast<size_t>(firma)][laufend]; }

// The profit and cash figures: both year pairs and the running month and year.
void ergebnis_buchen(int firma, int64_t betrag) {
    const auto f = static_cast<size_t>(firma);
    // Profit and cash move together here. They differ only in that jahreswechsel clears
    // gewinn_summe but keeps kasse_summe, and the month change restarts gewinn but not kasse.
    zelle_addieren(statistik.kasse_summe[f].dieses_jahr, betrag);
    zelle_addieren(statistik.gewinn_summe[f].dieses_jahr, betrag);
    laufend_addieren(statistik.kasse_monat, firma, betrag);
    laufend_addieren(statistik.kasse_jahr, firma, betrag);
    laufend_addieren(statistik.gewinn_monat, firma, betrag);
    laufend_addieren(statistik.gewinn_jahr, firma, betrag);
}

void geld_addieren(int firma, int64_t betrag) {
    if (spieldaten != nullptr) spieldaten->geld[static_cast<size_t>(firma)] += betrag;
}

// Fall by `betrag` but stop at 0; a cell already below 0 is left alone.
void laufend_senken_bis_null(Reihe& r, int firma, int64_t betrag) {
    int32_t& zelle = laufend_zelle(r, firma);
    // Example: a cell of 5 lowered by 8 becomes 0, while a cell at -3 stays -3.
    if (zelle < 0) return;
    zelle = auf_int32(std::max<int64_t>(0, static_cast<int64_t>(zelle) - betrag));
}

void anzahl_buchen(int firma, int zeile, int stueck) {
    // Only vehicles, buildings and ways keep counts; any other row books no count.
    switch (zeile) {
    case Bilanzzeile::fahrzeuge:
        laufend_addieren(statistik.fahrzeuge_monat, firma, stueck);
        laufend_addieren(statistik.fahrzeuge_jahr, firma, stueck);
        break;
    case Bilanzzeile::gebaeude:
        laufend_addieren(statistik.gebaeude_monat, firma, stueck);
        laufend_addieren(statistik.gebaeude_jahr, firma, stueck);
        break;
    case Bilanzzeile::wege:
        laufend_addieren(statistik.wege_monat, firma, stueck);
        laufend_addieren(statistik.wege_jahr, firma, stueck);
        break;
    default:
        break;
    }
}

// Integer division truncates toward zero. Example: a value of 5,000,000 for company 0 with one
// rival taken over gives 2 + 100 = 102; for a rival, the same value gives 2.
int32_t punkte(int32_t wert, int firma) {
    int64_t p = wert / punkte_teiler;
    if (firma == 0) p += static_cast<int64_t>(punkte_je_uebernahme) * statistik.uebernommene_gegner();
    return auf_int32(p);
}

}  // namespace

int32_t auf_int32(int64_t wert) {
    return static_cast<int32_t>(std::clamp<int64_t>(wert, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The sum is formed in int64, so it cannot overflow before auf_int32 clamps it; 2,147,483,000 plus
// 1,000 gives 2,147,483,647.
void zelle_addieren(int32_t& zelle, int64_t betrag) { zelle = auf_int32(static_cast<int64_t>(zelle) + betrag); }

// Six shop kinds live in Statistik and types 40 and 41 in Statistik_zusatz, so the pointer may
// lead into either block.
Umsatzreihe* umsatzreihe_fuer_laden(int laden_typ) {
    switch (laden_typ) {
    case 21: return &statistik.umsatz_spiel;
    case 22: return &statistik.umsatz_sport;
    case 23: return &statistik.umsatz_holz;
    case 24: return &statistik.umsatz_luxus;
    case 25: return &statistik.umsatz_elektronik;
    case 26: return &statistik.umsatz_auto;
    case 40: return &statistik_zusatz.umsatz_bau;
    case 41: return &statistik_zusatz.umsatz_papier;
    default: return nullptr;
    }
}

namespace {

// The order follows the page numbers 0..15; a sales entry's laden_typ is how statistik_reihe finds
// its series.
constexpr Statistikreihe reihen[statistik_anzahl] = {
    {"gewinn", -1},      {"kasse", -1},       {"umsatz", -1},     {"umsatz_holz", 23},
    {"umsatz_luxus", 24}, {"umsatz_spiel", 21}, {"umsatz_sport", 22}, {"umsatz_elektronik", 25},
    {"umsatz_auto", 26},  {"umsatz_bau", 40},  {"umsatz_papier", 41}, {"fahrzeuge", -1},
    {"wege", -1},        {"ausgaben", -1},    {"wert", -1},       {"punkte", -1},
};

}  // namespace

const Statistikreihe& statistikreihe(int nummer) {
    // Out-of-range numbers are clamped: -1 gives gewinn and 20 gives punkte.
    return reihen[std::clamp(nummer, 0, statistik_anzahl - 1)];
}

Reihe& statistik_reihe(int nummer, bool monate) {
    Statistik& s = statistik;
    auto waehle = [monate](Reihe& m, Reihe& j) -> Reihe& { return monate ? m : j; };
    // Sales statistics 3..10 are found through their shop type, so the switch handles only the
    // others. Any number outside 0..15 ends in the default, punkte.
    if (Umsatzreihe* u = umsatzreihe_fuer_laden(statistikreihe(nummer).laden_typ)) return waehle(u->monat, u->jahr);
    switch (nummer) {
    case 0: return waehle(s.gewinn_monat, s.gewinn_jahr);
    case 1: return waehle(s.kasse_monat, s.kasse_jahr);
    case 2: return waehle(s.umsatz_monat, s.umsatz_jahr);
    case 11: return waehle(s.fahrzeuge_monat, s.fahrzeuge_jahr);
    case 12: return waehle(s.wege_monat, s.wege_jahr);
    case 13: return waehle(s.ausgaben_monat, s.ausgaben_jahr);
    case 14: return waehle(s.wert_monat, s.wert_jahr);
    default: return waehle(s.punkte_monat, s.punkte_jahr);
    }
}

int Statistik::uebernommene_gegner() const {
    return static_cast<int>(std::count_if(uebernommen.begin(), uebernommen.end(), [](int32_t f) { return f != 0; }));
}

// This order is the file layout: sales kinds go auto, holz, sport, spiel, luxus, elektronik, and
// punkte_jahr comes before punkte_monat. The sizes are 256 bytes of balance, 3 x 32 of year pairs,
// 30 series x 208, then 4 for the loan and 12 for take-overs, 6608 in all.
void Statistik::schreiben(BinaryWriter& out) const {
    for (const Jahrespaare& zeile : bilanz) schreiben_paare(out, zeile);
    schreiben_reihe(out, ausgaben_monat);
    schreiben_reihe(out, ausgaben_jahr);
    schreiben_paare(out, umsatz_summe);
    schreiben_reihe(out, umsatz_monat);
    schreiben_reihe(out, umsatz_jahr);
    for (const Umsatzreihe* u :
         {&umsatz_auto, &umsatz_holz, &umsatz_sport, &umsatz_spiel, &umsatz_luxus, &umsatz_elektronik})
        schreiben_umsatz(out, *u);
    schreiben_paare(out, gewinn_summe);
    schreiben_reihe(out, gewinn_monat);
    schreiben_reihe(out, gewinn_jahr);
    schreiben_paare(out, kasse_summe);
    schreiben_reihe(out, kasse_monat);
    schreiben_reihe(out, kasse_jahr);
    for (const Reihe* r : {&wert_monat, &wert_jahr, &fahrzeuge_monat, &fahrzeuge_jahr, &gebaeude_monat,
                           &gebaeude_jahr, &wege_monat, &wege_jahr, &punkte_jahr, &punkte_monat})
        schreiben_reihe(out, *r);
    out.write_i32(kredit);
    for (int32_t f : uebernommen) out.write_i32(f);
}

// Reads exactly what schreiben wrote, in the same order, so a change to one must be made to the
// other.
void Statistik::lesen(BinaryReader& in) {
    for (Jahrespaare& zeile : bilanz) lesen_paare(in, zeile);
    lesen_reihe(in, ausgaben_monat);
    lesen_reihe(in, ausgaben_jahr);
    lesen_paare(in, umsatz_summe);
    lesen_reihe(in, umsatz_monat);
    lesen_reihe(in, umsatz_jahr);
    for (Umsatzreihe* u : {&umsatz_auto, &umsatz_holz, &umsatz_sport, &umsatz_spiel, &umsatz_luxus, &umsatz_elektronik})
        lesen_umsatz(in, *u);
    lesen_paare(in, gewinn_summe);
    lesen_reihe(in, gewinn_monat);
    lesen_reihe(in, gewinn_jahr);
    lesen_paare(in, kasse_summe);
    lesen_reihe(in, kasse_monat);
    lesen_reihe(in, kasse_jahr);
    for (Reihe* r : {&wert_monat, &wert_jahr, &fahrzeuge_monat, &fahrzeuge_jahr, &gebaeude_monat, &gebaeude_jahr,
                     &wege_monat, &wege_jahr, &punkte_jahr, &punkte_monat})
        lesen_reihe(in, *r);
    kredit = in.read_i32();
    for (int32_t& f : uebernommen) f = in.read_i32();
}

// Two sales kinds, four series of 208 bytes each, make the 832 bytes stored apart from Statistik.
void Statistik_zusatz::schreiben(BinaryWriter& out) const {
    schreiben_umsatz(out, umsatz_bau);
    schreiben_umsatz(out, umsatz_papier);
}

void Statistik_zusatz::lesen(BinaryReader& in) {
    lesen_umsatz(in, umsatz_bau);
    lesen_umsatz(in, umsatz_papier);
}

void ausgabe_buchen(int firma, int64_t betrag, int zeile) {
    // Both the company and the balance row are checked first, so an invalid call changes nothing.
    if (!firma_gueltig(firma) || zeile < 0 || zeile >= Bilanzzeile::anzahl) return;
    geld_addieren(firma, -betrag);
    // A cost of 500 takes 500 off money, profit and cash, and adds 500 to the expenses and to the
    // balance row.
    ergebnis_buchen(firma, -betrag);
    laufend_addieren(statistik.ausgaben_monat, firma, betrag);
    laufend_addieren(statistik.ausgaben_jahr, firma, betrag);
    zelle_addieren(statistik.bilanz[static_cast<size_t>(zeile)][static_cast<size_t>(firma)].dieses_jahr, betrag);
}

void kauf_buchen(int firma, int64_t preis, int zeile, int stueck) {
    if (!firma_gueltig(firma) || zeile < 0 || zeile >= Bilanzzeile::anzahl) return;
    // The checks repeat those of ausgabe_buchen, so value and counts are never booked for a
    // refused expense.
    ausgabe_buchen(firma, preis, zeile);
    firmenwert_buchen(firma, preis);
    anzahl_buchen(firma, zeile, stueck);
}

void einnahme_buchen(int firma, int64_t betrag, int laden_typ) {
    if (!firma_gueltig(firma)) return;
    geld_addieren(firma, betrag);
    ergebnis_buchen(firma, betrag);
    // Total sales rise for any shop type; only types 21..26, 40 and 41 also add to a kind's
    // series.
    zelle_addieren(statistik.umsatz_summe[static_cast<size_t>(firma)].dieses_jahr, betrag);
    laufend_addieren(statistik.umsatz_monat, firma, betrag);
    laufend_addieren(statistik.umsatz_jahr, firma, betrag);
    if (Umsatzreihe* art = umsatzreihe_fuer_laden(laden_typ)) {
        laufend_addieren(art->monat, firma, betrag);
        laufend_addieren(art->jahr, firma, betrag);
    }
}

void firmenwert_buchen(int firma, int64_t betrag) {
    if (!firma_gueltig(firma)) return;
    laufend_addieren(statistik.wert_monat, firma, betrag);
    laufend_addieren(statistik.wert_jahr, firma, betrag);
}

void gebaeudezahl_buchen(int firma, int anzahl) {
    if (!firma_gueltig(firma)) return;
    anzahl_buchen(firma, Bilanzzeile::gebaeude, anzahl);
}

void baukosten_buchen(int firma, int64_t preis, int felder) { kauf_buchen(firma, preis, Bilanzzeile::wege, felder); }

void abrisskosten_buchen(int firma, int64_t kosten, int felder, int faktor) {
    if (!firma_gueltig(firma)) return;
    ausgabe_buchen(firma, kosten, Bilanzzeile::abriss);
    // Example: costs of 500 with faktor 2 lower the asset value by 1,000, and 4 fields shorten the
    // network by 3. Plain addition is used here, so unlike netzlaenge_kuerzen the length can go
    // below 0.
    firmenwert_buchen(firma, -static_cast<int64_t>(faktor) * kosten);
    anzahl_buchen(firma, Bilanzzeile::wege, -(felder - 1));
}

void netzlaenge_kuerzen(int firma) {
    if (!firma_gueltig(firma)) return;
    laufend_senken_bis_null(statistik.wege_monat, firma, 1);
    laufend_senken_bis_null(statistik.wege_jahr, firma, 1);
}

void gelaende_buchen(int firma, int64_t betrag) { ausgabe_buchen(firma, betrag, Bilanzzeile::gelaende); }

void erstattung_buchen(int firma, int64_t preis) {
    if (!firma_gueltig(firma)) return;
    geld_addieren(firma, preis);
    ergebnis_buchen(firma, preis);
    // The building count falls by exactly one per call through plain addition, while the asset
    // value and expenses below stop at 0.
    laufend_addieren(statistik.gebaeude_monat, firma, -1);
    laufend_addieren(statistik.gebaeude_jahr, firma, -1);
    for (Reihe* r : {&statistik.wert_monat, &statistik.wert_jahr, &statistik.ausgaben_monat, &statistik.ausgaben_jahr})
        laufend_senken_bis_null(*r, firma, preis);
}

int32_t zinsen_buchen() {
    // A zero or negative loan books nothing and returns 0.
    if (statistik.kredit <= 0) return 0;
    // Integer division: a loan of 150,000 costs 1,500, and a loan of 99 costs 0.
    const int32_t zinsen = statistik.kredit / 100;
    // Booked by hand for company 0 rather than through ausgabe_buchen, so the expense series
    // leaves interest out while profit, cash and money include it.
    zelle_addieren(statistik.bilanz[Bilanzzeile::zinsen][0].dieses_jahr, zinsen);
    ergebnis_buchen(0, -zinsen);
    geld_addieren(0, -zinsen);
    return zinsen;
}

void Spieldaten::statistik_loeschen() {
    statistik = Statistik{};
    statistik_zusatz = Statistik_zusatz{};
}

void Spieldaten::monatswechsel() {
    for (int c = 0; c < firmen_anzahl; ++c) {
        // Flow series count within one month, so after the shift their running element restarts at
        // 0.
        Reihe* fluss[] = {&statistik.ausgaben_monat,
                          &statistik.umsatz_monat,
                          &statistik.umsatz_auto.monat,
                          &statistik.umsatz_holz.monat,
                          &statistik.umsatz_sport.monat,
                          &statistik.umsatz_spiel.monat,
                          &statistik.umsatz_luxus.monat,
                          &statistik.umsatz_elektronik.monat,
                          &statistik_zusatz.umsatz_bau.monat,
                          &statistik_zusatz.umsatz_papier.monat,
                          &statistik.gewinn_monat};
        for (Reihe* r : fluss) {
            verschieben(*r, c);
            laufend_zelle(*r, c) = 0;
        }
        // Stock series keep their running value across the month, so cash, counts, invested value
        // and points carry on.
        for (Reihe* r : {&statistik.kasse_monat, &statistik.fahrzeuge_monat, &statistik.gebaeude_monat,
                         &statistik.wege_monat, &statistik.wert_monat, &statistik.punkte_monat})
            verschieben(*r, c);

        const auto f = static_cast<size_t>(c);
        const int64_t kredit = c == 0 ? statistik.kredit : 0;
        auto& wert = statistik.wert_monat[f];
        // The closed month's value is the invested value plus money, less the loan for the player
        // only. For example, 3,000,000 invested, 2,000,000 money and a 1,000,000 loan give
        // 4,000,000.
        wert[11] = auf_int32(static_cast<int64_t>(wert[laufend]) + geld[f] - kredit);
        // Points are taken for both the running and the just-closed month. The 4,000,000 above
        // gives 2, plus 100 per rival the player took over.
        statistik.punkte_monat[f][laufend] = punkte(wert[laufend], c);
        statistik.punkte_monat[f][11] = punkte(wert[11], c);
    }
}

void Spieldaten::jahreswechsel() {
    for (int c = 0; c < firmen_anzahl; ++c) {
        const auto f = static_cast<size_t>(c);
        for (Jahrespaare& zeile : statistik.bilanz) {
            // Every balance row rolls this year into last year and restarts at 0.
            zeile[f].letztes_jahr = zeile[f].dieses_jahr;
            zeile[f].dieses_jahr = 0;
        }
        for (Jahrespaare* p : {&statistik.umsatz_summe, &statistik.gewinn_summe}) {
            (*p)[f].letztes_jahr = (*p)[f].dieses_jahr;
            (*p)[f].dieses_jahr = 0;
        }
        // Cash is carried over: last year gets this year's total, but the running total is not
        // cleared.
        statistik.kasse_summe[f].letztes_jahr = statistik.kasse_summe[f].dieses_jahr;

        Reihe* fluss[] = {&statistik.ausgaben_jahr,
                          &statistik.umsatz_jahr,
                          &statistik.umsatz_auto.jahr,
                          &statistik.umsatz_holz.jahr,
                          &statistik.umsatz_sport.jahr,
                          &statistik.umsatz_spiel.jahr,
                          &statistik.umsatz_luxus.jahr,
                          &statistik.umsatz_elektronik.jahr,
                          &statistik_zusatz.umsatz_bau.jahr,
                          &statistik_zusatz.umsatz_papier.jahr,
                          &statistik.gewinn_jahr};
        // The same split as in monatswechsel: yearly flows restart at 0, and the stocks below keep
        // their running value.
        for (Reihe* r : fluss) {
            verschieben(*r, c);
            laufend_zelle(*r, c) = 0;
        }
        for (Reihe* r : {&statistik.kasse_jahr, &statistik.fahrzeuge_jahr, &statistik.gebaeude_jahr,
                         &statistik.wege_jahr, &statistik.wert_jahr, &statistik.punkte_jahr})
            verschieben(*r, c);

        const auto& wert_monat = statistik.wert_monat[f];
        // The yearly value and points are copied from the monthly series as the last monatswechsel
        // left them, not recomputed from money and loan.
        statistik.wert_jahr[f][11] = wert_monat[11];
        statistik.wert_jahr[f][laufend] = wert_monat[laufend];
        statistik.punkte_jahr[f][11] = punkte(wert_monat[11], c);
        statistik.punkte_jahr[f][laufend] = punkte(wert_monat[laufend], c);
    }
}

/*
 * Implements the factory classes. A fixed table gives each factory code its row, and one Fabrik
 * object uses the first `eintraege` of its 15 Bestand entries. Stations feed inputs in through
 * ware_annehmen. takt turns whole input units into a batch of output and books the cost to the
 * owner, and ware_abgeben lets any stocked product leave except an input of the current product. A
 * record is the used entries followed by the current product; satz_pruefen checks that layout and
 * laden reads it.
 */
#include "buildings/fabrik.h"

#include <algorithm>

#include "land/karte.h"
#include "state/abschnitt_hooks.h"
#include "state/binary_stream.h"
#include "state/spieldaten.h"
#include "state/statistik.h"

namespace {

// Columns are code, footprint side, stock entries, first and last product, and demolition price.
// For example, code 14 is 5 by 5, uses 8 entries and may make products 32 to 34.
constexpr std::array<Fabrikart, 9> arten{{
    {14, 5, 8, 32, 34, 113000},   // cars
    {15, 4, 4, 26, 28, 13600},    // wood goods
    {16, 4, 13, 35, 43, 64200},   // electronics
    {17, 4, 13, 17, 25, 19000},   // sports goods
    {18, 4, 15, 8, 16, 14200},    // toys
    {19, 3, 6, 29, 31, 27500},    // jewellery
    {37, 4, 15, 44, 52, 21000},   // building supplies
    {38, 4, 3, 53, 54, 17000},    // paper and cardboard
    {39, 4, 5, 55, 57, 21500},    // printed goods
}};

// menge is the input units used per output unit; takt takes menge times the batch size.
struct Eingang {
    int produkt;
    int menge;
};

// The three input slots of a product; -1 where a slot is empty (255 read as a signed byte).
std::array<Eingang, 3> eingaenge(int produkt) {
    std::array<Eingang, 3> e{{{-1, 0}, {-1, 0}, {-1, 0}}};
    // A product outside the table yields three empty slots, so nimmt_an answers 0 for it.
    if (produkt < 0 || produkt >= produkt_anzahl) return e;
    const Produkt& p = spieldaten->produkte[static_cast<size_t>(produkt)];
    for (size_t i = 0; i < 3; ++i) e[i] = {static_cast<int8_t>(p.eingaenge[i]), p.eingangsmengen[i]};
    return e;
}

}  // namespace

const Fabrikart* fabrikart(int code) {
    for (const Fabrikart& a : arten)
        if (a.code == code) return &a;
    return nullptr;
}

// The owner is not part of the record. It is taken from the map field under x, y and stays
// unchanged when there is no field.
void Fabrik::laden(BinaryReader& ein) {
    for (Bestand& b : bestaende()) b.lesen(ein);
    aktuelles_produkt = ein.read_i32();
    if (const Feld* f = karte_feld(x, y)) besitzer = static_cast<uint8_t>(f->spieler());
}

void Fabrik::speichern(BinaryWriter& aus) const {
    for (const Bestand& b : bestaende()) b.schreiben(aus);
    aus.write_i32(aktuelles_produkt);
}

// Every entry is read even after a bad one, so the reader reaches the product. The first failing
// entry's result is kept, but a short read of the product overrides it.
Pruefung Fabrik::satz_pruefen(const Fabrikart& art, BinaryReader& ein) {
    Pruefung ergebnis = Pruefung::gut;
    for (int i = 0; i < art.eintraege; ++i)
        if (const Pruefung p = Bestand::pruefen(ein); p != Pruefung::gut && ergebnis == Pruefung::gut) ergebnis = p;
    const int32_t produkt = ein.read_i32();
    if (ein.short_read()) return Pruefung::kurz;
    if (produkt != -1 && (produkt < art.erstes_produkt || produkt > art.letztes_produkt)) return Pruefung::kaputt;
    return ergebnis;
}

// Returns the first entry holding the product. Searching for -1 finds a free entry, which is how
// freier_platz works.
int Fabrik::produkt_platz(int produkt) {
    const auto b = bestaende();
    const auto it = std::find_if(b.begin(), b.end(), [produkt](const Bestand& e) { return e.produkt == produkt; });
    return it == b.end() ? -1 : static_cast<int>(it - b.begin());
}

// Example: inputs needing 2 and 1 units, stocked at 7 and 10, give charge = min(5000, 7/2, 10/1) =
// 3. That takes 6 and 3 units and adds 3 output units. The output entry is claimed before the
// inputs are checked, so it can stay claimed with no batch made.
void Fabrik::takt() {
    if (aktuelles_produkt == -1) return;
    int ausgang = produkt_platz(aktuelles_produkt);
    if (ausgang < 0) {
        ausgang = freier_platz();
        // No room for the output (only the wood factory can run out): no batch.
        if (ausgang < 0) return;
        bestaende()[static_cast<size_t>(ausgang)] = {aktuelles_produkt, 0, 1};
    }
    const auto ein = eingaenge(aktuelles_produkt);
    int64_t charge = chargengrenze;
    for (const Eingang& e : ein) {
        if (e.produkt == -1) continue;
        const int platz = produkt_platz(e.produkt);
        // Only whole units count, so stock that is only fractional blocks the batch.
        if (platz < 0 || e.menge < 1) return;
        charge = std::min<int64_t>(charge, bestaende()[static_cast<size_t>(platz)].einheiten() / e.menge);
        if (charge < 1) return;
    }
    for (const Eingang& e : ein) {
        if (e.produkt == -1) continue;
        // Every input was found in the first loop, so this index is valid.
        bestaende()[static_cast<size_t>(produkt_platz(e.produkt))].abgang(e.menge * charge, 1);
    }
    bestaende()[static_cast<size_t>(ausgang)].zugang(charge, 1);
    const int64_t kosten = spieldaten->produkte[static_cast<size_t>(aktuelles_produkt)].herstellkosten * charge;
    ausgabe_buchen(besitzer, kosten, Bilanzzeile::produktion);
}

// A product that fills several input slots returns the sum of their quantities.
int Fabrik::nimmt_an(int produkt) {
    int summe = 0;
    if (aktuelles_produkt == -1) return 0;
    for (const Eingang& e : eingaenge(aktuelles_produkt))
        if (e.produkt == produkt && produkt != -1) summe += e.menge;
    return summe;
}

// Adds menge / teile units but returns menge. It returns 0 only when the product has no entry and
// none is free.
int Fabrik::ware_annehmen(int produkt, int menge, int teile) {
    int platz = produkt_platz(produkt);
    if (platz < 0) {
        platz = freier_platz();
        if (platz < 0) return 0;
        bestaende()[static_cast<size_t>(platz)] = {produkt, 0, 1};
    }
    bestaende()[static_cast<size_t>(platz)].zugang(menge, teile);
    return menge;
}

// Returns menge whatever the stock holds; abgang stops at zero and frees the entry it empties.
int Fabrik::ware_abgeben(int produkt, int menge, int teile, int /*zahler*/) {
    const int platz = produkt == -1 ? -1 : produkt_platz(produkt);
    if (platz < 0 || nimmt_an(produkt) != 0) return 0;
    bestaende()[static_cast<size_t>(platz)].abgang(menge, teile);
    return menge;
}

int Fabrik::bestand(int produkt, int32_t& zaehler, int32_t& nenner) {
    const int platz = produkt == -1 ? -1 : produkt_platz(produkt);
    if (platz < 0) return 0;
    const Bestand& b = bestaende()[static_cast<size_t>(platz)];
    return b.melden(zaehler, nenner);
}

// The factory lowers its surroundings: ring 1 gets -3 times the factor and ring 2 gets -2 times
// the factor.
void Fabrik::stadt_anmelden(int stadt, int faktor) {
    einflussring(stadt, x, y, art_.seite, art_.seite, 1, -3 * faktor);
    einflussring(stadt, x, y, art_.seite, art_.seite, 2, -2 * faktor);
}

// The footprint is marked first. Only a factory owned by besitzer_spieler has a price; any other
// owner gets -1.
int Fabrik::abrisskosten(int, int) {
    abdruck_markieren(x, y, art_.seite, art_.seite);
    return besitzer == besitzer_spieler ? art_.abrisspreis : -1;
}

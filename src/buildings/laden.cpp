/*
 * A shop sells the consecutive products of its Ladenart row, one line each, from stock kept as
 * fractions. At each month start, takt recounts customers through the build rules, turns them into
 * demand per line and sells what stock and open demand allow. A delivery adds stock and sells at
 * once. The template felder walks the record in one fixed order for reading, writing and the load
 * check, through Leser or Schreiber, so the three stay in step. Profits go into int32-bounded
 * sums.
 */
#include "buildings/laden.h"

#include <algorithm>

#include "cities/stadt_liste.h"
#include "land/karte.h"
#include "sites/bauregeln.h"
#include "state/abschnitt_hooks.h"
#include "state/binary_stream.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "state/vorgabedaten.h"
#include "vehicles/fahrzeug.h"

namespace {

constexpr std::array<Ladenart, 8> arten{{
    {21, 9, 8, 2, 24},   // toys
    {22, 9, 17, 2, 25},  // sports goods
    {23, 3, 26, 2, 26},  // furniture
    {24, 3, 29, 2, 27},  // jewellery
    {25, 9, 35, 2, 29},  // electronics, with a line for the components no shop sells
    {26, 3, 32, 2, 28},  // cars
    {40, 9, 44, 3, 33},  // building supplies
    {41, 5, 53, 2, 34},  // paper and books
}};

constexpr int hoechste_preisstufe = 5;
constexpr int hoechste_werbestufe = 3;

// Schreiber and Leser offer the same three calls, so felder serves both directions.
struct Schreiber {
    BinaryWriter& aus;
    void i32(int32_t v) { aus.write_i32(v); }
    void i8(int8_t v) { aus.write_i8(v); }
    void u8(uint8_t v) { aus.write_u8(v); }
};

struct Leser {
    BinaryReader& ein;
    void i32(int32_t& v) { v = ein.read_i32(); }
    void i8(int8_t& v) { v = ein.read_i8(); }
    void u8(uint8_t& v) { v = ein.read_u8(); }
};

const Produkt& produkt_von(int p) { return spieldaten->produkte[static_cast<size_t>(p)]; }

}  // namespace

const Ladenart* ladenart(int code) {
    for (const Ladenart& a : arten)
        if (a.code == code) return &a;
    return nullptr;
}

template <typename Strom, typename Felder>
void Ladenfelder::felder(Strom& s, Felder& f, int linien) {
    const auto zeile = [&](auto& werte) {
        for (int i = 0; i < linien; ++i) s.i32(werte[static_cast<size_t>(i)]);
    };
    const auto verlauf = [&](auto& reihen) {
        for (auto& r : reihen) zeile(r);
    };
    const auto bruch = [&](auto& b) {
        s.i32(b.zaehler);
        s.i32(b.nenner);
    };
    zeile(f.verkauft_monat);
    zeile(f.gewinn_linie);
    verlauf(f.lieferverlauf);
    verlauf(f.gewinnverlauf);
    s.i32(f.kunden);
    s.i32(f.gewinn_seit_bau);
    s.i32(f.gewinn_monat);
    s.i32(f.gewaehltes_produkt);
    for (int i = 0; i < linien; ++i) {
        auto& b = f.lager[static_cast<size_t>(i)];
        s.i32(b.produkt);
        bruch(b);
    }
    for (int i = 0; i < linien; ++i) s.i8(f.preisstufe[static_cast<size_t>(i)]);
    s.u8(f.werbestufe);
    verlauf(f.bedarfsverlauf);
    for (auto& monat : f.lieferung)
        for (int i = 0; i < linien; ++i) bruch(monat[static_cast<size_t>(i)]);
}

Laden::Laden(int x, int y, const Ladenart& art) : Gebaude_basis(x, y), art_(art) {
    // Each line's stock starts as its own product at 0 / 1.
    for (int i = 0; i < linien(); ++i) lager[static_cast<size_t>(i)] = {art.erstes_produkt + i, 0, 1};
    gewaehltes_produkt = art.erstes_produkt;
    const int stadt = spieldaten->stadt_am_bauplatz;
    // Customers are counted only when the building site's city exists in the list; otherwise only
    // the demand is set.
    if (Stadt* s = stadt_liste != nullptr ? stadt_liste->stadt_nummer(stadt) : nullptr) {
        // A rival builds without a site check: the grid may belong to another city or type.
        s->versorgung_aufbauen(art.code);
        if (bauregeln != nullptr) kunden = bauregeln->kundenpotential(x, y, stadt, art.code, 1);
    }
    bedarf_setzen();
}

void Laden::laden(BinaryReader& ein) {
    Leser l{ein};
    felder(l, static_cast<Ladenfelder&>(*this), linien());
    // The owner is not in the record; it comes from the origin field's player after reading.
    if (const Feld* f = karte_feld(x, y)) besitzer = static_cast<uint8_t>(f->spieler());
}

void Laden::speichern(BinaryWriter& aus) const {
    Schreiber s{aus};
    felder(s, static_cast<const Ladenfelder&>(*this), linien());
}

Pruefung Laden::satz_pruefen(const Ladenart& art, BinaryReader& ein) {
    // The record is read into a scratch copy, so a refused record changes nothing.
    Ladenfelder f;
    Leser l{ein};
    felder(l, f, art.linien);
    if (ein.short_read()) return Pruefung::kurz;
    // Bounds: advertising 0..3, price levels -5..5, products -1..highest, every denominator at
    // least 1 and every numerator at least 0, in stock and in each delivery month.
    bool gut = f.werbestufe <= hoechste_werbestufe;
    for (size_t i = 0; i < static_cast<size_t>(art.linien); ++i) {
        const Bestand& b = f.lager[i];
        gut = gut && f.preisstufe[i] >= -hoechste_preisstufe && f.preisstufe[i] <= hoechste_preisstufe;
        gut = gut && b.produkt >= -1 && b.produkt <= produkt_hoechstes && b.nenner >= 1 && b.zaehler >= 0;
        for (const auto& monat : f.lieferung) gut = gut && monat[i].nenner >= 1 && monat[i].zaehler >= 0;
    }
    return gut ? Pruefung::gut : Pruefung::kaputt;
}

int Laden::produkt_platz(int produkt) {
    const int linie = produkt - art_.erstes_produkt;
    return linie >= 0 && linie < linien() ? linie : -1;
}

int Laden::stadtnummer() const {
    const Feld* f = karte_feld(x, y);
    const int n = f != nullptr ? f->stadtnum() : 0;
    // Returns 0 when the origin is off the map or its city number has no city in the list.
    return stadt_liste != nullptr && stadt_liste->stadt_nummer(n) != nullptr ? n : 0;
}

int Laden::bedarf(int linie) const {
    return bedarf_aus(kunden, preisstufe[static_cast<size_t>(linie)], werbestufe,
                      produkt_von(art_.erstes_produkt + linie).einwohner_je_einheit);
}

int Laden::bedarf_aus(int64_t kunden, int stufe, int werbung, int einwohner_je_einheit) {
    // No customers, no demand: a shop the loader makes before its record is read needs no tables.
    if (kunden <= 0 || vorgaben == nullptr) return 0;
    const auto& v = *vorgaben;
    stufe = std::clamp(stufe, -hoechste_preisstufe, hoechste_preisstufe);
    werbung = std::clamp(werbung, 0, hoechste_werbestufe);
    // The price level -5..5 indexes its table from 0, and the two table shares plus 100 form a
    // percentage. Say they total 120 and a unit needs 50 residents: d = 60, so 600 customers
    // demand 10.
    const int64_t s = v.preisstufen[static_cast<size_t>(stufe + hoechste_preisstufe)] +
                      v.werbestufen[static_cast<size_t>(werbung)] + 100;
    const int64_t d = s * einwohner_je_einheit / 100;
    // Below 1 the divisor would be 0, so there is no demand.
    if (d < 1) return 0;
    return static_cast<int>(kunden / d);
}

void Laden::bedarf_setzen() {
    for (int i = 0; i < linien(); ++i) bedarfsverlauf[laufender_monat][static_cast<size_t>(i)] = bedarf(i);
}

int64_t Laden::erloes(int linie, int64_t u) const {
    const Produkt& p = produkt_von(art_.erstes_produkt + linie);
    const int64_t preis = p.preis;
    // Each price level moves the unit price by 5 percent: price 200 gives 220 at level 2 and 180
    // at -2.
    const int64_t stueck = preis + preisstufe[static_cast<size_t>(linie)] * preis * 5 / 100;
    int64_t e = u * stueck;
    const int jahr = spieldaten->jahr;
    const auto [j1, j2] = p.abschlag_jahr;
    // From the first year up to the second, the first discount applies; from the second year on,
    // only the second applies. A year of 0 switches its step off.
    if (j1 != 0 && jahr >= j1 && (j2 == 0 || jahr < j2)) e = e * p.abschlag_prozent[0] / 100;
    if (j2 != 0 && jahr >= j2) e = e * p.abschlag_prozent[1] / 100;
    return e;
}

void Laden::verkaufen(int linie) {
    const auto i = static_cast<size_t>(linie);
    Bestand& b = lager[i];
    // Only whole units sell, up to the demand not yet met this month.
    const int64_t offen = std::max<int64_t>(0, int64_t{bedarfsverlauf[laufender_monat][i]} - verkauft_monat[i]);
    const int64_t u = std::min<int64_t>(offen, b.einheiten());
    if (u <= 0) return;
    const int64_t e = erloes(linie, u);
    einnahme_buchen(besitzer, e, art_.code);
    const int64_t gewinn = e - u * produkt_von(art_.erstes_produkt + linie).stueckkosten;
    // Sums held to the int32 range.
    zelle_addieren(gewinn_seit_bau, gewinn);
    zelle_addieren(gewinn_monat, gewinn);
    zelle_addieren(gewinnverlauf[laufender_monat][i], gewinn);
    zelle_addieren(gewinn_linie[i], gewinn);
    zelle_addieren(verkauft_monat[i], u);
    // Sold out exactly, the entry stays the line's with 0 / 1.
    b.zaehler -= static_cast<int32_t>(u * b.nenner);
    const int32_t g = ggt(b.nenner, b.zaehler);
    b.zaehler /= g;
    b.nenner /= g;
}

void Laden::takt() {
    // Only the first week of a month runs the shop.
    if (spieldaten->woche != 0) return;
    gewinn_monat = 0;
    // The history rolls and the month's sales reset before the new demand is written into the
    // current month's row.
    verlauf_rollen();
    verkauft_monat.fill(0);
    if (werbestufe > 0) ausgabe_buchen(besitzer, int64_t{werbestufe} * werbekosten_je_stufe, Bilanzzeile::gelaende);
    // The city's walk has built the grid of this type: the same count as the demand query's.
    bedarf_berechnen();
    for (int i = 0; i < linien(); ++i) verkaufen(i);
}

int Laden::bedarf_berechnen() {
    const int stadt = stadtnummer();
    kunden = stadt != 0 && bauregeln != nullptr ? bauregeln->kundenpotential(x, y, stadt, art_.code, 0) : 0;
    bedarf_setzen();
    return kunden;
}

int Laden::nimmt_an(int produkt) {
    if (produkt < 0 || produkt >= produkt_anzahl) return 0;
    // Accepted when the product's shop type equals this shop's code.
    return produkt_von(produkt).laden_typ == art_.code ? 1 : 0;
}

int Laden::ware_annehmen(int produkt, int menge, int teile) {
    const int linie = produkt_platz(produkt);
    // With no line or no parts, nothing is taken.
    if (linie < 0 || teile < 1) return 0;
    const auto i = static_cast<size_t>(linie);
    bedarf_setzen();
    Bestand& geliefert = lieferung[1][i];
    // The delivery is logged in lieferung[1] and its whole units in this month's delivery history,
    // then added to stock and sold at once.
    geliefert.zugang(menge, teile);
    lieferverlauf[laufender_monat][i] = geliefert.einheiten();
    lager[i].zugang(menge, teile);
    verkaufen(linie);
    auffrischen(art_.info_art);
    // A rival's train that has filled the month's demand stays at its first stop.
    const bool gegner = besitzer >= 1 && besitzer <= 3;
    if (gegner && liefernder_zug != nullptr && lieferverlauf[laufender_monat][i] >= bedarfsverlauf[laufender_monat][i])
        liefernder_zug->halt_wert[0] = 1;
    // The whole amount counts as taken.
    return menge;
}

int Laden::ware_abgeben(int produkt, int menge, int teile, int /*zahler*/) {
    const int linie = produkt_platz(produkt);
    if (linie < 0) return 0;
    // Returns the amount asked for, whatever the stock held.
    lager[static_cast<size_t>(linie)].abgang(menge, teile);
    return menge;
}

int Laden::bestand(int produkt, int32_t& zaehler, int32_t& nenner) {
    const int linie = produkt_platz(produkt);
    // For another product the pair stays as the caller set it, and 0 is returned.
    return linie < 0 ? 0 : lager[static_cast<size_t>(linie)].melden(zaehler, nenner);
}

int Laden::verkauft(int produkt) {
    const int linie = produkt_platz(produkt);
    return linie < 0 ? 0 : verkauft_monat[static_cast<size_t>(linie)];
}

int Laden::gewinn(int produkt) {
    const int linie = produkt_platz(produkt);
    return linie < 0 ? 0 : gewinn_linie[static_cast<size_t>(linie)];
}

int Laden::preis(int produkt) {
    const int linie = produkt_platz(produkt);
    return linie < 0 ? 0 : preisstufe[static_cast<size_t>(linie)];
}

void Laden::preis_setzen(int produkt, int stufe) {
    const int linie = produkt_platz(produkt);
    if (linie >= 0) preisstufe[static_cast<size_t>(linie)] = static_cast<int8_t>(stufe);
}

int Laden::abrisskosten(int, int) {
    // The footprint is marked before the owner check, so a rival's refused shop still marks its
    // fields.
    abdruck_markieren(x, y, art_.seite, art_.seite);
    return besitzer == besitzer_spieler ? abrisspreis : -1;
}

/*
 * Runs four raw-material works, each with a stock it refills at the month step: the mine (products
 * 5..7), the sawmill (wood from trees it fells nearby), the chemical works and the steel works
 * (three metals). Each kind reaches its stock through eintrag, so the shared ware_abgeben and
 * bestand serve every kind, charging the buyer per piece. neu sets up a fresh building and laden
 * restores a saved one; the takt of the sawmill, chemical and steel works first recomputes the
 * output from the year with jahresmenge.
 */
#include "buildings/rohstoffwerke.h"

#include <algorithm>

#include "land/karte.h"
#include "sound/sound_verwaltung.h"
#include "state/abschnitt_hooks.h"
#include "state/binary_stream.h"
#include "state/fenster_dienste.h"
#include "state/spieldaten.h"
#include "state/statistik.h"

namespace {

constexpr int info_chemie = 4, info_stahl = 5, info_saegewerk = 6;
constexpr int effekt_chemie = 23, kanal_chemie = 3;
constexpr int holz = 0, kunststoff = 1, erstes_metall = 2;
constexpr std::array<int, 3> metall_grundmengen{30, 36, 40};

int herstellkosten(int produkt) { return spieldaten->produkte[static_cast<size_t>(produkt)].herstellkosten; }

// Caps an entry to the output, keeping its denominator.
void kappen(Bestand& b, int monatsmenge) {
    // Example: with output 34, an entry over it with denominator 3 gets numerator 102, exactly 34
    // units; a denominator below 1 is taken as 1.
    if (b.einheiten() > monatsmenge) b.zaehler = monatsmenge * std::max(b.nenner, 1);
}

// Walks records of entries and int32 words; the entries must pass.
Pruefung saetze_pruefen(BinaryReader& ein, int eintraege, int64_t danach) {
    Pruefung ergebnis = Pruefung::gut;
    for (int i = 0; i < eintraege; ++i)
        if (const Pruefung p = Bestand::pruefen(ein); p != Pruefung::gut && ergebnis == Pruefung::gut) ergebnis = p;
    // The trailing words are only skipped, and a short record wins over a damaged entry.
    if (!bytes_ueberspringen(ein, danach)) return Pruefung::kurz;
    return ergebnis;
}

}  // namespace

// The output grows by 5 for every full decade after 1960, by integer division: for 1985 and base
// 24, (1985 - 1960) / 10 = 2, so 2 * 5 + 24 = 34.
int jahresmenge(int grundmenge, int jahr) { return (jahr - 1960) / 10 * 5 + grundmenge; }

// --- shared ---

void Rohstoffwerk::stadt_anmelden(int stadt, int faktor) {
    // These rings count against the city, the opposite sign of a shop's: three times the factor at
    // ring 1 and twice at ring 2.
    einflussring(stadt, x, y, seite_, seite_, 1, -3 * faktor);
    einflussring(stadt, x, y, seite_, seite_, 2, -2 * faktor);
}

int Rohstoffwerk::abrisskosten(int, int) {
    abdruck_markieren(x, y, seite_, seite_);
    // Always -1, after the footprint is marked.
    return -1;
}

int Rohstoffwerk::ware_abgeben(int produkt, int menge, int teile, int zahler) {
    Bestand* b = eintrag(produkt);
    // For a product the works do not make there is no entry, so nothing is sold and the info panel
    // is not refreshed.
    if (b == nullptr) return 0;
    // Returns the amount sold, or 0 for an empty stock or teile below 1. Example charge: price 100
    // and teile 3 give 33 per piece, so 2 pieces cost 66.
    int r = 0;
    // Nothing in stock is nothing to sell or charge.
    if (b->zaehler > 0 && teile >= 1) {
        // The price before the sale: an entry sold empty may be free afterwards, and priced 0.
        const int stueckpreis = preis(produkt);
        b->abgang(menge, teile);
        // With leer_behalten_ set, an entry that the sale frees is reset to this product at 0 over
        // 1, so it stays bound to the product.
        if (leer_behalten_ && b->frei()) *b = {produkt, 0, 1};
        // Per piece of 1/teile unit, truncated: k pieces at once cost what k single ones do.
        ausgabe_buchen(zahler, static_cast<int64_t>(menge) * (stueckpreis / teile), Bilanzzeile::produktion);
        r = menge;
    }
    auffrischen(info_art());
    return r;
}

int Rohstoffwerk::bestand(int produkt, int32_t& zaehler, int32_t& nenner) {
    const Bestand* b = eintrag(produkt);
    return b == nullptr ? 0 : b->melden(zaehler, nenner);
}

// --- mine ---

void Goldmine::neu() {
    // The mine's products are 5..7, and satz_pruefen refuses any other.
    rohstoff = spieldaten->minen_art + 5;
    stueckpreis = herstellkosten(rohstoff);
    bestaende = {rohstoff, monatsmenge, 1};
}

void Goldmine::laden(BinaryReader& ein) {
    bestaende.lesen(ein);
    rohstoff = ein.read_i32();
    monatsmenge = ein.read_i32();
    stueckpreis = ein.read_i32();
    schalter_wert = ein.read_i32();
}

void Goldmine::speichern(BinaryWriter& aus) const {
    bestaende.schreiben(aus);
    for (const int32_t w : {rohstoff, monatsmenge, stueckpreis, schalter_wert}) aus.write_i32(w);
}

Pruefung Goldmine::satz_pruefen(BinaryReader& ein) {
    const Pruefung p = Bestand::pruefen(ein);
    const int32_t rohstoff = ein.read_i32();
    // The three words after the product (output, price, switch value) are skipped, and a short
    // record is reported before the product's range is checked.
    if (!bytes_ueberspringen(ein, 12)) return Pruefung::kurz;
    if (rohstoff < 5 || rohstoff > 7) return Pruefung::kaputt;
    return p;
}

void Goldmine::takt() {
    // The stock is reset to a full output every month, replacing whatever went unsold.
    bestaende = {rohstoff, monatsmenge, 1};
    auffrischen(info_art());
}

Bestand* Goldmine::eintrag(int produkt) { return produkt == rohstoff ? &bestaende : nullptr; }

// Gold, silver and diamonds have pages 1..3.
int Goldmine::info_art() const { return rohstoff - 4; }

// --- sawmill ---

void Saegewerk::neu() {
    monatsmenge = jahresmenge(24, spieldaten->jahr);
    bestaende = {holz, 0, 1};
    holzvorrat = 0;
    stueckpreis = herstellkosten(holz);
    // Fells one tree from the nearby forest without refreshing the view; a raster with no forest
    // leaves faellfeld_x at -1 and the sawmill with no output.
    baeume_faellen(0);
    if (faellfeld_x == -1) {
        monatsmenge = 0;
        return;
    }
    // The start stock is at most one month's output, taken from the wood just felled; the rest
    // stays in holzvorrat.
    const int start = std::min(monatsmenge, holzvorrat);
    bestaende = {holz, start, 1};
    holzvorrat -= start;
}

void Saegewerk::laden(BinaryReader& ein) {
    faellfeld_x = ein.read_i32();
    faellfeld_y = ein.read_i32();
    for (uint8_t& b : baumbits) b = ein.read_u8();
    holzvorrat = ein.read_i32();
    for (int32_t& w : waldraster) w = ein.read_i32();
    bestaende.lesen(ein);
    monatsmenge = ein.read_i32();
    stueckpreis = ein.read_i32();
    schalter_wert = ein.read_i32();
    // This makes the next foerdermenge_berechnen recompute the output even when the saved output
    // is 0.
    geladen_ = true;
}

void Saegewerk::speichern(BinaryWriter& aus) const {
    aus.write_i32(faellfeld_x);
    aus.write_i32(faellfeld_y);
    for (const uint8_t b : baumbits) aus.write_u8(b);
    aus.write_i32(holzvorrat);
    for (const int32_t w : waldraster) aus.write_i32(w);
    bestaende.schreiben(aus);
    for (const int32_t w : {monatsmenge, stueckpreis, schalter_wert}) aus.write_i32(w);
}

Pruefung Saegewerk::satz_pruefen(BinaryReader& ein) {
    // The 15 header bytes are two int32 coordinates, three tree bytes and the int32 reserve,
    // followed by the raster's int32 words. After the one entry come output, price and switch
    // value, 12 bytes.
    if (!bytes_ueberspringen(ein, 15 + 4 * rasterseite * rasterseite)) return Pruefung::kurz;
    return saetze_pruefen(ein, 1, 12);
}

void Saegewerk::waldraster_aufbauen() {
    for (int i = 0; i < rasterseite; ++i)
        for (int j = 0; j < rasterseite; ++j) {
            // Cell i * rasterseite + j is field (x - 4 + i, y - 4 + j); a field off the map counts
            // as no forest.
            const Feld* f = karte_feld(x - 4 + i, y - 4 + j);
            waldraster[static_cast<size_t>(i * rasterseite + j)] = f != nullptr && f->wald() ? 1 : 0;
        }
}

void Saegewerk::baeume_faellen(int modus) {
    waldraster_aufbauen();
    faellfeld_x = faellfeld_y = -1;
    // Takes the first forest cell in raster order: the smallest x offset first, then the smallest
    // y offset.
    const auto it = std::find(waldraster.begin(), waldraster.end(), 1);
    if (it == waldraster.end()) return;
    const int zelle = static_cast<int>(it - waldraster.begin());
    faellfeld_x = x - 4 + zelle / rasterseite;
    faellfeld_y = y - 4 + zelle % rasterseite;
    Feld& f = feld_an(faellfeld_x, faellfeld_y);
    const int baum1 = f.baum1(), baum2 = f.baum2();
    // A forest field without either tree yields no wood, but faellfeld stays set to it.
    if (baum1 == 0 && baum2 == 0) return;
    baumbits = {static_cast<uint8_t>(f.baum_versatzreihe()), static_cast<uint8_t>(baum2), static_cast<uint8_t>(baum1)};
    // One tree per call: with a second tree present, the field keeps the first tree's value and
    // stays forest unless that value is 0; otherwise it loses its forest.
    if (baum2 != 0) {
        f.wort8_setzen(baum1);
        if (baum1 == 0) f.wald_setzen(0);
    } else {
        f.wort8_setzen(0);
        f.wald_setzen(0);
    }
    f.feldchange_setzen(1);
    // Each call adds holz_je_baum once, whichever branch ran.
    holzvorrat += holz_je_baum;
    spieldaten->objekte_neu = 1;
    if (modus == 1) fenster::ansicht_aktualisieren();
}

void Saegewerk::foerdermenge_berechnen() {
    // An exhausted sawmill keeps output 0 in later months; only a load, through geladen_, brings
    // back the yearly figure.
    if (monatsmenge == 0 && !geladen_) return;
    geladen_ = false;
    monatsmenge = jahresmenge(24, spieldaten->jahr);
    kappen(bestaende, monatsmenge);
}

void Saegewerk::takt() {
    const int a = bestaende.einheiten();
    foerdermenge_berechnen();
    const int m = monatsmenge;
    // With enough in stock, nothing is felled and the panel is not refreshed.
    if (a >= m) return;
    // At most one tree is felled a month. Example: with stock 10, output 34 and reserve 20, 24
    // units are wanted, more than 20, so a tree is felled first.
    if (m - a > holzvorrat) baeume_faellen(1);
    if (m - a <= holzvorrat) {
        bestaende = {holz, m, 1};
        holzvorrat -= m - a;
    } else {
        // The forest is exhausted: what is left goes into stock and production stops.
        bestaende = {holz, a + holzvorrat, 1};
        holzvorrat = 0;
        // With output 0, later months return early here.
        monatsmenge = 0;
    }
    auffrischen(info_art());
}

Bestand* Saegewerk::eintrag(int produkt) { return produkt == holz ? &bestaende : nullptr; }

int Saegewerk::info_art() const { return info_saegewerk; }

// The result is not a profit but the wood still available: the reserve plus holz_je_baum for each
// tree slot set on every forest field in the raster.
int Saegewerk::gewinn_gesamt() {
    waldraster_aufbauen();
    int summe = holzvorrat;
    for (int i = 0; i < rasterseite; ++i)
        for (int j = 0; j < rasterseite; ++j) {
            if (waldraster[static_cast<size_t>(i * rasterseite + j)] == 0) continue;
            const Feld& f = feld_an(x - 4 + i, y - 4 + j);
            summe += (f.baum1() != 0 ? holz_je_baum : 0) + (f.baum2() != 0 ? holz_je_baum : 0);
        }
    return summe;
}

// --- chemical works ---

void Chemie_gross::neu() {
    monatsmenge = jahresmenge(40, spieldaten->jahr);
    stueckpreis = herstellkosten(kunststoff);
    bestaende = {kunststoff, monatsmenge, 1};
}

void Chemie_gross::laden(BinaryReader& ein) {
    bestaende.lesen(ein);
    monatsmenge = ein.read_i32();
    stueckpreis = ein.read_i32();
    schalter_wert = ein.read_i32();
}

void Chemie_gross::speichern(BinaryWriter& aus) const {
    bestaende.schreiben(aus);
    for (const int32_t w : {monatsmenge, stueckpreis, schalter_wert}) aus.write_i32(w);
}

Pruefung Chemie_gross::satz_pruefen(BinaryReader& ein) { return saetze_pruefen(ein, 1, 12); }

void Chemie_gross::foerdermenge_berechnen() {
    monatsmenge = jahresmenge(40, spieldaten->jahr);
    kappen(bestaende, monatsmenge);
}

void Chemie_gross::takt() {
    foerdermenge_berechnen();
    // As at the mine, each month refills to the full output, replacing whatever was left.
    bestaende = {kunststoff, monatsmenge, 1};
    // The effect plays only for a visible field and only when a stereo balance comes back for it.
    if (spieldaten->feld_sichtbar(x, y) != 0 && sound_verwaltung != nullptr)
        if (const std::optional<int> balance = fenster::stereo_balance(x, y))
            sound_verwaltung->abspielen(effekt_chemie, kanal_chemie, *balance);
    auffrischen(info_art());
}

Bestand* Chemie_gross::eintrag(int produkt) { return produkt == kunststoff ? &bestaende : nullptr; }

int Chemie_gross::info_art() const { return info_chemie; }

// --- steel works ---

void Stahlwerk_gross::neu() {
    // Line i makes product erstes_metall + i from base metall_grundmengen[i]: products 2, 3 and 4
    // from bases 30, 36 and 40.
    for (size_t i = 0; i < 3; ++i) {
        const int produkt = erstes_metall + static_cast<int>(i);
        monatsmenge[i] = jahresmenge(metall_grundmengen[i], spieldaten->jahr);
        stueckpreis[i] = herstellkosten(produkt);
        bestaende[i] = {produkt, monatsmenge[i], 1};
    }
}

void Stahlwerk_gross::laden(BinaryReader& ein) {
    for (Bestand& b : bestaende) b.lesen(ein);
    for (int32_t& w : monatsmenge) w = ein.read_i32();
    for (int32_t& w : stueckpreis) w = ein.read_i32();
    schalter_wert = ein.read_i32();
}

void Stahlwerk_gross::speichern(BinaryWriter& aus) const {
    for (const Bestand& b : bestaende) b.schreiben(aus);
    for (const int32_t w : monatsmenge) aus.write_i32(w);
    for (const int32_t w : stueckpreis) aus.write_i32(w);
    aus.write_i32(schalter_wert);
}

// Three entries are followed by three outputs, three prices and the switch value: seven int32
// words, 28 bytes.
Pruefung Stahlwerk_gross::satz_pruefen(BinaryReader& ein) { return saetze_pruefen(ein, 3, 28); }

int Stahlwerk_gross::produkt_platz(int produkt) {
    if (produkt == -1) return -1;
    for (size_t i = 0; i < 3; ++i)
        if (bestaende[i].produkt == produkt) return static_cast<int>(i);
    return -1;
}

void Stahlwerk_gross::foerdermenge_berechnen() {
    for (size_t i = 0; i < 3; ++i) {
        monatsmenge[i] = jahresmenge(metall_grundmengen[i], spieldaten->jahr);
        kappen(bestaende[i], monatsmenge[i]);
    }
}

void Stahlwerk_gross::takt() {
    foerdermenge_berechnen();
    for (size_t i = 0; i < 3; ++i) bestaende[i] = {erstes_metall + static_cast<int>(i), monatsmenge[i], 1};
    auffrischen(info_art());
}

Bestand* Stahlwerk_gross::eintrag(int produkt) {
    const int platz = produkt_platz(produkt);
    return platz < 0 ? nullptr : &bestaende[static_cast<size_t>(platz)];
}

int Stahlwerk_gross::info_art() const { return info_stahl; }

int Stahlwerk_gross::foerdermenge(int index) {
    return index >= 0 && index < 3 ? monatsmenge[static_cast<size_t>(index)] : 0;
}

// Returns the price of the product's line, or 0 for a product the works do not make.
int Stahlwerk_gross::preis(int produkt) {
    const int platz = produkt_platz(produkt);
    return platz < 0 ? 0 : stueckpreis[static_cast<size_t>(platz)];
}

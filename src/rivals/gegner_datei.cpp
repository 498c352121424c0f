// The rival's record in the level file: its own values, the job and line lists (99 bytes a record),
// the route and dead-end stacks (28 bytes a node), the conversion pairs and the four cursors as record
// numbers. A record is first read whole into a scratch copy; the check throws the copy away, the load
// takes it over, so a damaged record never reaches the running rival.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "buildings/gebaeude_liste.h"
#include "land/feld.h"
#include "rivals/gegner.h"
#include "state/abschnitt_hooks.h"
#include "state/binary_stream.h"
#include "state/produkt.h"
#include "state/satz_bytes.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

constexpr size_t linien_satz = 99;
constexpr int64_t knoten_satz = 28;
constexpr int64_t paar_satz = 8;
constexpr int32_t keine_nummer = -1;
constexpr int32_t stadtplaetze = 63;
constexpr int32_t plotzeilen = 27;

bool im(int32_t v, int32_t von, int32_t bis) { return v >= von && v <= bis; }
bool feld_oder_keins(int32_t x, int32_t y) { return (x == -1 && y == -1) || auf_der_karte(x, y); }
bool angabe(uint8_t v, int32_t bis) { return v == gegner_keine_angabe || v <= bis; }

bool zustand_gueltig(int32_t z) {
    if (im(z, 0, 10) || im(z, 20, 25) || im(z, 180, 184) || im(z, 190, 194) || im(z, 200, 203) || im(z, 210, 213))
        return true;
    if (z == Gegner::zustand_entscheiden || z == 270 || z == 280 || z == 290) return true;
    return z >= 30 && z <= 250 && z % 10 == 0;
}

// The shop types a rival builds; 0 before the first choice.
bool ladencode_gueltig(int32_t c) { return c == 0 || c == 21 || c == 22 || c == 24 || c == 40 || c == 41; }
bool fabrikcode_gueltig(uint8_t c) {
    return c == gegner_keine_angabe || c == 15 || c == 17 || c == 18 || c == 19 || c == 37 || c == 38;
}

// ---------------------------------------------------------------- line records

void linie_schreiben(std::span<uint8_t> b, const Gegner_linie& l) {
    namespace sb = satz_bytes;
    sb::u8(b, 0, l.ladencode);
    sb::i32(b, 1, l.fabrik_x);
    sb::i32(b, 5, l.fabrik_y);
    sb::u8(b, 9, l.fabrikcode);
    sb::i16(b, 10, l.art);
    sb::u8(b, 12, l.produkt);
    sb::u8(b, 13, l.quelle);
    for (size_t i = 0; i < l.quellen.size(); ++i) {
        sb::i32(b, 14 + 8 * i, l.quellen[i][0]);
        sb::i32(b, 18 + 8 * i, l.quellen[i][1]);
    }
    sb::i16(b, 46, l.wert);
    for (size_t i = 0; i < 3; ++i) {
        sb::i32(b, 48 + 8 * i, l.terminal_x[i]);
        sb::i32(b, 52 + 8 * i, l.terminal_y[i]);
        sb::u8(b, 72 + i, l.terminal_richtung[i]);
        sb::i32(b, 75 + 4 * i, l.gelaende[i]);
    }
    sb::i16(b, 87, l.laden_x);
    sb::i32(b, 89, l.zug != nullptr ? l.zug->nummer : keine_nummer);
    sb::i16(b, 93, l.laden_y);
    sb::i32(b, 95, l.nummer);
}

// Fills the record from the file's bytes, all but the train, whose number goes to `zug`; false when a
// value lies outside its range.
bool linie_lesen(std::span<const uint8_t> b, Gegner_linie& l, int32_t& zug) {
    namespace sb = satz_bytes;
    l.ladencode = sb::u8(b, 0);
    l.fabrik_x = sb::i32(b, 1);
    l.fabrik_y = sb::i32(b, 5);
    l.fabrikcode = sb::u8(b, 9);
    l.art = sb::i16(b, 10);
    l.produkt = sb::u8(b, 12);
    l.quelle = sb::u8(b, 13);
    bool gut = ladencode_gueltig(l.ladencode) && feld_oder_keins(l.fabrik_x, l.fabrik_y) &&
               fabrikcode_gueltig(l.fabrikcode) && im(l.art, 0, 2) && angabe(l.produkt, produkt_anzahl - 1) &&
               angabe(l.quelle, 3);
    for (size_t i = 0; i < l.quellen.size(); ++i) {
        l.quellen[i] = {sb::i32(b, 14 + 8 * i), sb::i32(b, 18 + 8 * i)};
        gut = gut && feld_oder_keins(l.quellen[i][0], l.quellen[i][1]);
    }
    l.wert = sb::i16(b, 46);
    for (size_t i = 0; i < 3; ++i) {
        l.terminal_x[i] = sb::i32(b, 48 + 8 * i);
        l.terminal_y[i] = sb::i32(b, 52 + 8 * i);
        l.terminal_richtung[i] = sb::u8(b, 72 + i);
        l.gelaende[i] = sb::i32(b, 75 + 4 * i);
        gut = gut && feld_oder_keins(l.terminal_x[i], l.terminal_y[i]) && angabe(l.terminal_richtung[i], 3) &&
              im(l.gelaende[i], 0, 1);
    }
    l.laden_x = sb::i16(b, 87);
    l.laden_y = sb::i16(b, 93);
    l.nummer = sb::i32(b, 95);
    zug = sb::i32(b, 89);
    return gut && auf_der_karte(l.laden_x, l.laden_y);
}

void linien_schreiben(BinaryWriter& aus, const Linienliste& liste) {
    int32_t n = 0;
    for (const Gegner_linie* l = liste.erster; l != nullptr; l = l->naechste) ++n;
    aus.write_i32(n);
    aus.write_i32(liste.anzahl);
    std::array<uint8_t, linien_satz> satz{};
    for (const Gegner_linie* l = liste.erster; l != nullptr; l = l->naechste) {
        linie_schreiben(satz, *l);
        aus.write_bytes(satz);
    }
}

// Whether the records of a count follow. A negative count is damaged, and so is one whose records the
// rest of the file cannot hold while the file goes on after it: taken as the file's end, it would drop
// every later record and section without a word. A file that ends at the count ends the record short.
bool zahl_passt(BinaryReader& ein, int32_t n, int64_t groesse, bool& kaputt) {
    if (ein.short_read()) return false;
    const bool passt = static_cast<int64_t>(n) * groesse <= ein.remaining();
    if (n < 0 || (!passt && ein.remaining() > 0)) {
        kaputt = true;
        return false;
    }
    if (!passt) ein.mark_short();
    return passt;
}

// A record that names a train, with the train's number.
using Zugnummern = std::vector<std::pair<Gegner_linie*, int32_t>>;

// Appends the records in file order, and those that name a train to `zuege`.
void linien_lesen(BinaryReader& ein, Linienliste& liste, Zugnummern& zuege, bool& kaputt) {
    const int32_t n = ein.read_i32();
    const int32_t kopfzahl = ein.read_i32();
    if (!zahl_passt(ein, n, static_cast<int64_t>(linien_satz), kaputt)) return;
    // Record numbers are drawn from the header count; one above the records would point past the list.
    if (kopfzahl < 0 || kopfzahl > n) kaputt = true;
    Gegner_linie* ende = liste.erster;
    while (ende != nullptr && ende->naechste != nullptr) ende = ende->naechste;
    std::array<uint8_t, linien_satz> satz{};
    for (int32_t i = 0; i < n && !kaputt; ++i) {
        if (ein.read_bytes(satz) != satz.size()) return;
        auto* l = new Gegner_linie;
        (ende != nullptr ? ende->naechste : liste.erster) = l;
        ende = l;
        int32_t zug = keine_nummer;
        if (!linie_lesen(satz, *l, zug)) kaputt = true;
        if (zug != keine_nummer) zuege.emplace_back(l, zug);
    }
    liste.anzahl += kopfzahl;
}

// ---------------------------------------------------------------- stacks

void stapel_schreiben(BinaryWriter& aus, const Knotenstapel& stapel) {
    int32_t n = 0;
    for (const Gegner_knoten* k = stapel.kopf; k != nullptr; k = k->naechster) ++n;
    aus.write_i32(n);
    for (const Gegner_knoten* k = stapel.kopf; k != nullptr; k = k->naechster) {
        aus.write_i32(k->richtung);
        for (int32_t v : k->versucht) aus.write_i32(v);
        aus.write_i32(k->x);
        aus.write_i32(k->y);
    }
}

// The nodes from the top down, each below the one before.
void stapel_lesen(BinaryReader& ein, Knotenstapel& stapel, bool& kaputt) {
    const int32_t n = ein.read_i32();
    if (!zahl_passt(ein, n, knoten_satz, kaputt)) return;
    Gegner_knoten* unten = stapel.kopf;
    while (unten != nullptr && unten->naechster != nullptr) unten = unten->naechster;
    for (int32_t i = 0; i < n && !kaputt; ++i) {
        auto* k = new Gegner_knoten;
        (unten != nullptr ? unten->naechster : stapel.kopf) = k;
        unten = k;
        k->richtung = ein.read_i32();
        for (int32_t& v : k->versucht) v = ein.read_i32();
        k->x = ein.read_i32();
        k->y = ein.read_i32();
        if (ein.short_read()) return;
        if (!im(k->richtung, 0, 3) || !auf_der_karte(k->x, k->y) ||
            std::any_of(k->versucht.begin(), k->versucht.end(), [](int32_t v) { return !im(v, 0, 1); }))
            kaputt = true;
    }
}

void paare_lesen(BinaryReader& ein, Paarliste& paare, bool& kaputt) {
    platform::File& datei = ein.file();
    const int64_t anfang = datei.tell();
    if (!zahl_passt(ein, ein.read_i32(), paar_satz, kaputt)) return;
    datei.seek(anfang);
    if (!paare.laden(ein)) return;
    // The conversion collects map fields.
    for (const Paarliste::Paar* p = paare.kopf; p != nullptr; p = p->naechstes)
        if (!auf_der_karte(p->a, p->b)) kaputt = true;
}

// ---------------------------------------------------------------- the record

// A record read whole before anyone uses it.
struct Satz {
    std::array<int32_t, 8> kopf{};  // zustand, ladencode, stadt, terminal_nr, wartezaehler, spieler, profil, denkpause
    Linienliste auftraege;
    Linienliste linien;
    Zugnummern auftragszuege;
    Zugnummern linienzuege;
    std::array<Knotenstapel, 2> strecke;
    Knotenstapel sackgassen;
    Paarliste paare;
    int32_t schritt = 0;
    std::array<int32_t, 4> plan{};
    uint8_t versuch = 0;
    int32_t kandidaten_anzahl = 0;
    std::array<uint8_t, stadtplaetze> kandidaten{};
    int32_t stadt_index = 0;
    std::array<uint8_t, 12> reserviert{};
    // streckenlaenge, such_x, such_y, rueckschritte, ziel_x, ziel_y, letzte_richtung, start_x, start_y, generation
    std::array<int32_t, 10> route{};
    std::array<int32_t, 4> bezuege{};  // auftrag, pruef_auftrag, vorgaenger, linie
};

template <size_t N>
void zahlen_lesen(BinaryReader& ein, std::array<int32_t, N>& z) {
    for (int32_t& v : z) v = ein.read_i32();
}

bool kopf_gueltig(const Satz& s, int32_t firma) {
    const auto& k = s.kopf;
    return zustand_gueltig(k[0]) && ladencode_gueltig(k[1]) && im(k[2], -1, stadtplaetze - 1) && im(k[3], 0, 2) &&
           k[5] == firma && im(k[6], 0, gegner_profil_anzahl - 1);
}

bool rest_gueltig(const Satz& s) {
    const auto& r = s.route;
    const bool kandidaten_gut = std::all_of(s.kandidaten.begin(), s.kandidaten.end(),
                                            [](uint8_t k) { return angabe(k, stadtplaetze - 1); });
    return im(s.schritt, 0, plotzeilen) &&
           std::all_of(s.plan.begin(), s.plan.end(), [](int32_t p) { return im(p, 0, 255); }) && s.versuch <= 2 &&
           im(s.kandidaten_anzahl, 0, stadtplaetze) && kandidaten_gut && im(s.stadt_index, 0, stadtplaetze - 1) &&
           auf_der_karte(r[1], r[2]) && auf_der_karte(r[4], r[5]) && im(r[6], -1, 3) && auf_der_karte(r[7], r[8]) &&
           im(r[9], 3, 5);
}

// Reads a record into `s`, stopping at the first short read or value out of range.
Pruefung satz_lesen(BinaryReader& ein, int32_t firma, Satz& s) {
    bool kaputt = false;
    auto stand = [&] { return ein.short_read() ? Pruefung::kurz : kaputt ? Pruefung::kaputt : Pruefung::gut; };
    zahlen_lesen(ein, s.kopf);
    if (!ein.short_read() && !kopf_gueltig(s, firma)) kaputt = true;
    if (stand() != Pruefung::gut) return stand();
    linien_lesen(ein, s.auftraege, s.auftragszuege, kaputt);
    for (Knotenstapel& st : s.strecke)
        if (stand() == Pruefung::gut) stapel_lesen(ein, st, kaputt);
    if (stand() == Pruefung::gut) linien_lesen(ein, s.linien, s.linienzuege, kaputt);
    if (stand() != Pruefung::gut) return stand();
    s.schritt = ein.read_i32();
    s.plan[1] = ein.read_i32();
    s.plan[0] = ein.read_i32();
    stapel_lesen(ein, s.sackgassen, kaputt);
    if (stand() != Pruefung::gut) return stand();
    s.plan[2] = ein.read_i32();
    s.versuch = ein.read_u8();
    s.plan[3] = ein.read_i32();
    s.kandidaten_anzahl = ein.read_i32();
    ein.read_bytes(s.kandidaten);
    s.stadt_index = ein.read_i32();
    ein.read_bytes(s.reserviert);
    paare_lesen(ein, s.paare, kaputt);
    if (stand() != Pruefung::gut) return stand();
    zahlen_lesen(ein, s.route);
    zahlen_lesen(ein, s.bezuege);
    if (!ein.short_read() && !rest_gueltig(s)) kaputt = true;
    return stand();
}

template <class Liste>
void tauschen(Liste& a, Liste& b) {
    std::swap(a.erster, b.erster);
    std::swap(a.anzahl, b.anzahl);
}

}  // namespace

void Gegner::speichern(BinaryWriter& aus) const {
    for (int32_t v : {zustand, ladencode, stadt, terminal_nr, wartezaehler, spieler, profil, denkpause}) aus.write_i32(v);
    linien_schreiben(aus, auftraege);
    for (const Knotenstapel& s : strecke) stapel_schreiben(aus, s);
    linien_schreiben(aus, linien);
    for (int32_t v : {schritt, plan[1], plan[0]}) aus.write_i32(v);
    stapel_schreiben(aus, sackgassen);
    aus.write_i32(plan[2]);
    aus.write_u8(versuch);
    aus.write_i32(plan[3]);
    aus.write_i32(kandidaten_anzahl);
    aus.write_bytes(kandidaten);
    aus.write_i32(stadt_index);
    aus.write_bytes(reserviert);
    paare.speichern(aus);
    for (int32_t v : {streckenlaenge, such_x, such_y, rueckschritte, ziel_x, ziel_y, letzte_richtung, start_x, start_y,
                      generation})
        aus.write_i32(v);
    aus.write_i32(auftrag != nullptr ? auftrag->nummer : keine_nummer);
    aus.write_i32(pruef_auftrag != nullptr ? pruef_auftrag->nummer : keine_nummer);
    aus.write_i32(vorgaenger != nullptr ? vorgaenger->nummer : keine_nummer);
    aus.write_i32(linie != nullptr ? linie->nummer : keine_nummer);
}

Pruefung Gegner::pruefen(BinaryReader& ein, int32_t firma, Gegner_zuege& zuege) {
    Satz s;
    const Pruefung p = satz_lesen(ein, firma, s);
    if (p != Pruefung::gut) return p;
    for (const auto& [l, nummer] : s.auftragszuege) zuege.auftraege.push_back(nummer);
    for (const auto& [l, nummer] : s.linienzuege) zuege.linien.push_back(nummer);
    return p;
}

void Gegner::laden(BinaryReader& ein) {
    Satz s;
    if (satz_lesen(ein, spieler, s) != Pruefung::gut) {
        zustand = -1;
        return;
    }
    cursor_loeschen();
    tauschen(auftraege, s.auftraege);
    tauschen(linien, s.linien);
    for (size_t i = 0; i < strecke.size(); ++i) std::swap(strecke[i].kopf, s.strecke[i].kopf);
    std::swap(sackgassen.kopf, s.sackgassen.kopf);
    std::swap(paare.kopf, s.paare.kopf);
    std::swap(paare.ende, s.paare.ende);
    std::swap(paare.anzahl, s.paare.anzahl);
    zustand = s.kopf[0];
    ladencode = s.kopf[1];
    stadt = s.kopf[2];
    terminal_nr = s.kopf[3];
    wartezaehler = s.kopf[4];
    profil = s.kopf[6];
    denkpause = s.kopf[7];
    schritt = s.schritt;
    plan = s.plan;
    versuch = s.versuch;
    kandidaten_anzahl = s.kandidaten_anzahl;
    kandidaten = s.kandidaten;
    stadt_index = s.stadt_index;
    reserviert = s.reserviert;
    const std::array<int32_t*, 10> route{&streckenlaenge, &such_x, &such_y, &rueckschritte, &ziel_x, &ziel_y,
                                         &letzte_richtung, &start_x, &start_y, &generation};
    for (size_t i = 0; i < route.size(); ++i) *route[i] = s.route[i];
    auto suchen = [](const Linienliste& l, int32_t nummer) { return nummer == keine_nummer ? nullptr : l.suchen(nummer); };
    auftrag = suchen(auftraege, s.bezuege[0]);
    pruef_auftrag = suchen(auftraege, s.bezuege[1]);
    vorgaenger = suchen(auftraege, s.bezuege[2]);
    linie = suchen(linien, s.bezuege[3]);
    // A train that is gone, or no vehicle list at all, leaves the line without a train. All numbers are
    // looked up in one walk of the list, not in one walk for every line.
    Zugnummern& mit_zug = s.auftragszuege;
    mit_zug.insert(mit_zug.end(), s.linienzuege.begin(), s.linienzuege.end());
    std::vector<int32_t> nummern;
    for (const auto& [l, nummer] : mit_zug) nummern.push_back(nummer);
    const std::vector<Fahrzeug*> zuege = fahrzeug_liste.finde_nummern(nummern);
    for (size_t i = 0; i < zuege.size(); ++i) mit_zug[i].first->zug = zuege[i];
    for (Gegner_linie* l = linien.erster; l != nullptr; l = l->naechste)
        if (l->zug != nullptr) l->zug->besitzer = spieler;
}

void Gegner::stationszuege_zuordnen() {
    if (spieldaten == nullptr || gebaude_liste == nullptr) return;
    const auto stationsbesitzer = [](int x, int y) { return gebaude_liste->stationsbesitzer(x, y); };
    for (const auto& f : fahrzeug_liste.fahrzeuge) {
        if (!f->ist_zug() || f->besitzer != 0) continue;
        if (const int besitzer = haltebesitzer(f->halte, stationsbesitzer); besitzer > 0) f->besitzer = besitzer;
    }
}

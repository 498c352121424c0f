// The vehicle record of trucks and trains, how every kind writes and reads its own, what every kind does
// after reading, and the record check.
#include <algorithm>
#include <vector>

#include "land/wegenetz.h"
#include "state/binary_stream.h"
#include "state/produkt.h"
#include "vehicles/basissatz.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/feldmarken.h"

namespace {

// Upper bound that paare_gueltig applies to a route pair's first value on routes that are not
// field lists; the second value must lie in -1..3.
constexpr int32_t hoechster_knoten = 4095;
// Highest valid product index. ladung_produkt may also be -1, and load orders may also be
// kein_produkt; both are checked separately.
constexpr int32_t letztes_produkt = produkt_anzahl - 1;

// Inclusive on both ends. A range with von > bis, such as the {0, -1} below, accepts no value.
bool in(int32_t v, int32_t von, int32_t bis) { return v >= von && v <= bis; }

// Trucks and trains: the head, the one load they carry themselves, the tail.
constexpr auto felder = [](auto& s, auto& f) {
    // The carried load's amount and product sit at offsets 321 and 325, between the shared head
    // and the truck tail. The same field list is used for writing and for reading.
    basissatz::kopf(s, f);
    s.i32(321, f.ladung_menge);
    s.i32(325, f.ladung_produkt);
    basissatz::schluss(s, f, basissatz::schluss_lkw);
};

// Inclusive range of model numbers for one kind.
struct Modellbereich {
    int32_t von, bis;
};

// Kinds without a case, kind 7 among them, get the empty range {0, -1}, so modell_passt rejects
// every model. Example: kind 3 gives {10, 18}, so model 12 passes and model 19 fails.
Modellbereich modellbereich(int32_t art) {
    switch (art) {
    case 1: return {0, 9};
    case 2:
    case 3:
    case 4: return {10, 18};
    case 5: return {19, 21};
    case 6: return {22, 24};
    case 8: return {25, 29};
    default: return {0, -1};
    }
}

}  // namespace

// Answers 0 for kinds without a range, the same as for kind 1.
int erstes_modell(int32_t art) { return modellbereich(art).von; }

bool modell_passt(int32_t art, int32_t modell) {
    const Modellbereich b = modellbereich(art);
    return in(modell, b.von, b.bis);
}

// Trucks and city cars use way kind 1. Kinds 2..4 are shifted up by two, so kind 3 gives 5. Every
// other kind gets 7.
int32_t wegart_der_art(int32_t art) {
    if (art == Fahrzeug::art_lkw || art == Fahrzeug::art_stadtauto) return 1;
    if (art >= 2 && art <= 4) return art + 2;
    return 7;
}

Angehalten angehalten;

// While `angehalten` points at this vehicle, the run flag kept there is saved instead of the live
// one.
int32_t lauf_zum_speichern(const Fahrzeug& f) { return angehalten.fahrzeug == &f ? angehalten.aktiv : f.aktiv; }

// The first bad pair ends the walk with false, and an empty list is valid. Field routes need every
// pair on the map; the other routes need a in 0..hoechster_knoten and b in -1..3.
bool paare_gueltig(const Paarliste& liste, bool felder) {
    for (const Paarliste::Paar* p = liste.kopf; p != nullptr; p = p->naechstes) {
        const bool gut = felder ? auf_der_karte(p->a, p->b) : in(p->a, 0, hoechster_knoten) && in(p->b, -1, 3);
        if (!gut) return false;
    }
    return true;
}

// Built once, from the base record length and the truck and train field list.
const Fahrzeug::Satzform& Fahrzeug::satzform() const {
    static constexpr Satzform form = basissatz::satzform<Fahrzeug>(Fahrzeug::basissatz, felder);
    return form;
}

// Only kinds below art_schiff write wagons: at most waggon_plaetze slots, each non-null one as a
// fixed-length record. The route follows for every kind.
void Fahrzeug::listen_schreiben(BinaryWriter& aus) const {
    if (art < art_schiff) {
        std::array<uint8_t, Waggon::satzlaenge> b{};
        for (int i = 0; i < std::clamp(waggon_anzahl, 0, waggon_plaetze); ++i) {
            const Waggon* w = waggons[static_cast<size_t>(i)].get();
            if (w == nullptr) continue;
            w->satz_schreiben(b);
            aus.write_bytes(b);
        }
    }
    route.speichern(aus);
}

void Fahrzeug::listen_lesen(BinaryReader& ein) {
    // Every slot is emptied first, so no wagon from before the read stays attached.
    for (auto& w : waggons) w.reset();
    if (art < art_schiff) {
        std::array<uint8_t, Waggon::satzlaenge> b{};
        for (int i = 0; i < std::clamp(waggon_anzahl, 0, waggon_plaetze); ++i) {
            auto w = std::make_unique<Waggon>(0, 0, 0, i);
            // The buffer is pre-filled from the fresh wagon, the same way satz_lesen pre-fills its
            // record.
            w->satz_schreiben(b);
            ein.read_bytes(b);
            w->satz_lesen(b);
            waggons[static_cast<size_t>(i)] = std::move(w);
        }
    }
    // Emptied first, so the loaded pairs make up the whole route.
    route.leeren();
    route.laden(ein);
}

// The fixed record comes first, then the wagons and the route. satz_lesen reads them in the same
// order.
void Fahrzeug::speichern(BinaryWriter& aus) const {
    const Satzform& form = satzform();
    std::vector<uint8_t> b(form.laenge);
    form.schreiben(*this, b);
    aus.write_bytes(b);
    listen_schreiben(aus);
}

// The record must come before the lists, because listen_lesen uses the art and waggon_anzahl just
// read.
void Fahrzeug::satz_lesen(BinaryReader& ein) {
    const Satzform& form = satzform();
    std::vector<uint8_t> b(form.laenge);
    form.schreiben(*this, b);  // what the file does not reach keeps its value
    ein.read_bytes(b);
    form.lesen(*this, b);
    listen_lesen(ein);
}

// nach_dem_lesen is virtual, so each kind then restores its own marks and reservations.
void Fahrzeug::laden(BinaryReader& ein) {
    satz_lesen(ein);
    nach_dem_lesen();
}

void Fahrzeug::gemeinsam_nach_dem_lesen() {
    // The counter never ends below the number of any loaded vehicle.
    fahrzeug_zaehler = std::max(fahrzeug_zaehler, nummer);
    besitzer = 0;  // the rivals' section gives their trains back
}

// The train's reading: its field and each wagon's taken whole where they stand on open track.
void Fahrzeug::nach_dem_lesen() {
    gemeinsam_nach_dem_lesen();
    // Value 3 is written only where the whole field may be marked. Each wagon then marks its own
    // field.
    if (ganz_markierbar(im_tunnel, auf_bruecke, feld_x, feld_y)) feld_belegen(feld_x, feld_y, 3);
    for (const auto& w : waggons)
        if (w) w->feld_markieren();
    // A loaded vehicle starts with no screen rectangle and no pending removal.
    bild_rect = {};
    entfernen = 0;
}

void Fahrzeug::strassenmarken(bool jeder_knoten) {
    haelt_marke = true;
    const int x = feld_x, y = feld_y;
    const bool terminal = wegenetz != nullptr && wegenetz->terminal_art(x, y) == 1;
    // On a node field, every node counts when jeder_knoten is set; otherwise terminal fields of
    // kind 1 are excluded. Outside tunnels and bridges the occupation value counts up mod 4, for
    // example 3 becomes 0.
    if (feldbit(x, y, &Feld::knoten) && (jeder_knoten || !terminal)) {
        if (im_tunnel == 0 && auf_bruecke == 0) feld_belegen(x, y, (feldwert(x, y, &Feld::belegt) + 1) & 3);
        return;
    }
    const bool portal = feldbit(x, y, &Feld::tportal);
    if (im_tunnel == 0 && !portal) {
        // On open road, or on a bridge end, the lane's two bits are OR-ed into the occupation
        // value.
        if (auf_bruecke == 0 || feldbit(x, y, &Feld::brueckenende))
            feld_belegen(x, y, feldwert(x, y, &Feld::belegt) | (spur & 3));
        return;
    }
    int s = spur;
    // Inside a tunnel the lane comes from the heading in the upper bits of richtung: north or west
    // means lane 2, else lane 1. Lane 1 sets the geb_change mark and lane 2 the tunnel_belegt
    // mark.
    if (im_tunnel == 1) {
        const int kurs = richtung >> 4;
        s = kurs == NORDEN || kurs == WESTEN ? 2 : 1;
    }
    if (s == 1) feldmarke_setzen(x, y, &Feld::geb_change_setzen, 1);
    if (s == 2) feldmarke_setzen(x, y, &Feld::tunnel_belegt_setzen, 1);
}

// Checks run in order and the first failure answers false. City cars skip the number check. Road
// vehicles need tempo_modell 0..24 and no wagons. From art_schiff on, routes are checked as map
// fields.
bool Fahrzeug::satz_gueltig() const {
    const bool strasse = art == art_lkw || art == art_stadtauto;
    if (!modell_passt(art, modell) || wegart != wegart_der_art(art)) return false;
    if (art != art_stadtauto && nummer < 1) return false;
    if (strasse && (!in(tempo_modell, 0, 24) || waggon_anzahl != 0)) return false;
    if (!in(schritt, 0, 31) || !in(schritte_je_takt, 1, 32) || !in(tempo_stufe, 1, 32)) return false;
    if (!in(aktueller_halt, -1, halte_anzahl - 1) || !in(letzter_halt, -1, halte_anzahl - 1)) return false;
    if (!in(halteanzahl, 0, halte_anzahl) || !in(ladung_produkt, -1, letztes_produkt)) return false;
    for (const auto& halt : ladeauftraege)
        for (const Ladeauftrag& a : halt)
            if (a.produkt > letztes_produkt && a.produkt != Ladeauftrag::kein_produkt) return false;
    if (!paare_gueltig(route, art >= art_schiff)) return false;
    // Only trains go on to the wagon checks: every counted slot must hold a wagon with order 0..5
    // and a real product.
    if (!ist_zug()) return true;
    if (!in(waggon_anzahl, 0, waggon_plaetze)) return false;
    for (int i = 0; i < waggon_anzahl; ++i) {
        const Waggon* w = waggons[static_cast<size_t>(i)].get();
        if (w == nullptr || !in(w->auftrag(), 0, 5) || !in(w->produkt, 0, letztes_produkt)) return false;
    }
    return true;
}

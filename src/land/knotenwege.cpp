// The walks that keep the junction graph in step with the ways: from a field along one stretch of
// way, through tunnels and over bridges, to the next junction. Linking writes the edge on both ends,
// re-linking links every direction of the junction found, unlinking clears the far end's slot.
#include <optional>

#include "land/karte.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "land/wegregeln.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

enum class Gang { verbinden, neu_verbinden, trennen };
enum class Ebene { strasse, schiene };

// A level crossing belongs to both layers, with disjoint masks.
bool nimmt_teil(const Feld& f, Ebene e) { return e == Ebene::strasse ? f.wegart() < Wegart::schiene : traegt_schiene(f); }

int ebenenmaske(const Feld& f, Ebene e) { return e == Ebene::strasse ? f.richtung() : f.gleisr(); }

bool ebene_gilt(const Feld& f, Ebene e, int d) { return nimmt_teil(f, e) && (ebenenmaske(f, e) & d) != 0; }

// The piece for the piece test, minus one, read in the layer's column.
int teilindex(const Feld& f, Ebene e) { return (e == Ebene::schiene ? schienenstueck(f.wegteil()) : f.wegteil()) - 1; }

struct Wegende {
    int x = 0;
    int y = 0;
    int schritte = 1;
    int ankunft_slot = 0;     // the slot facing the walk
    bool zug_gesehen = false; // a field taken by a train, where the walk followed the mask
};

// The shared walk on one layer from S in direction d. Nothing when the first step leaves the map or,
// for linking and re-linking, the two pieces do not join.
std::optional<Wegende> gehen(int sx, int sy, int d, Ebene ebene, Gang gang) {
    const Feld& s = *karte_feld(sx, sy);
    int x = sx + schritt_x(d);
    int y = sy + schritt_y(d);
    const Feld* f = karte_feld(x, y);
    if (f == nullptr) return std::nullopt;
    bool im_tunnel = s.tportal() && !f->tportal() && f->tunnel() && f->tunnelhoehe() == s.tunnelhoehe();
    bool auf_bruecke = s.brueckenende() && !f->brueckenende() && f->bridge();
    if (gang != Gang::trennen && Wegenetz::richtung_passt(d, teilindex(s, ebene), teilindex(*f, ebene)) == 0)
        return std::nullopt;

    Wegende ende;
    int kurs = d;
    int eintritt = gegenrichtung(d);
    // Only a damaged map could keep a walk going for longer.
    for (int n = 0; n < feld_anzahl; ++n) {
        const bool frei = !im_tunnel && !auf_bruecke;
        if (f->knoten()) {
            const bool verdeckt = (im_tunnel && !f->tportal()) || (auf_bruecke && !f->brueckenende());
            if (gang == Gang::verbinden ? !verdeckt : frei) break;
        }
        const int maske = ebenenmaske(*f, ebene);
        if (frei && ((maske & eintritt) == 0 || (maske & ~eintritt) == 0)) break;
        if (gang != Gang::verbinden && frei && x == sx && y == sy) break;

        if (f->tportal()) {
            im_tunnel = !im_tunnel;
            if (im_tunnel) kurs = rampenrichtung(f->teile_diff());
        }
        if (f->brueckenende() && !im_tunnel) {
            auf_bruecke = !auf_bruecke;
            if (auf_bruecke) kurs = brueckenrichtung(f->bridgeteil());
        }
        if (!im_tunnel && !auf_bruecke) {
            kurs = maske & ~eintritt;
            if (ebene == Ebene::schiene && f->belegt() == 3) ende.zug_gesehen = true;
        }
        const Feld* naechstes = einzelrichtung(kurs) ? karte_feld(x + schritt_x(kurs), y + schritt_y(kurs)) : nullptr;
        if (naechstes == nullptr) break;
        x += schritt_x(kurs);
        y += schritt_y(kurs);
        f = naechstes;
        eintritt = gegenrichtung(kurs);
        ++ende.schritte;
    }
    ende.x = x;
    ende.y = y;
    ende.ankunft_slot = slot_von(eintritt);
    return ende;
}

bool ist_start(const Wegende& e, int sx, int sy) { return e.x == sx && e.y == sy; }

// A train standing on a platform field holds the edge ahead of it.
void bahnsteig_belegen(Wegenetz& netz, int x, int y) {
    const Feld& f = *karte_feld(x, y);
    if (netz.terminal_art(x, y) != 4 || f.belegt() != 3) return;
    const Fahrzeug* zug = fahrzeug_liste.fahrzeug_auf_feld(x, y);
    if (zug != nullptr && zug->ist_zug()) netz.kante_belegen(f.knotennummer(), zug->richtung >> 4);
}

// The linking walk on one layer: creates the junctions it needs and writes the edge, or clears the
// start slot's target and length at a dead end without a junction.
void auf_ebene_verbinden(Wegenetz& netz, int sx, int sy, int d, Ebene ebene) {
    const Feld& s = *karte_feld(sx, sy);
    if (!ebene_gilt(s, ebene, d)) return;
    int a = s.knotennummer();
    if (a == 0 && (a = netz.knoten_anlegen(sx, sy)) == 0) return;
    const std::optional<Wegende> ende = gehen(sx, sy, d, ebene, Gang::verbinden);
    if (!ende) return;
    const Feld& e = *karte_feld(ende->x, ende->y);
    const auto slot = static_cast<size_t>(slot_von(d));
    if (richtungen_zaehlen(ebenenmaske(e, ebene)) <= 1 && !e.knoten()) {
        if (Knoten* k = netz.knoten_bei(a)) {
            k->ziel[slot] = 0;
            k->laenge[slot] = 0;
            // Re-linking drops a hold on a stretch into the open as on an edge, unless a train is still on it.
            if (netz.neu_verbinden == 1) k->belegt[slot] = ende->zug_gesehen ? 1 : 0;
        }
        if (netz.neu_verbinden == 1 && ebene == Ebene::schiene) bahnsteig_belegen(netz, sx, sy);
        return;
    }
    int b = e.knotennummer();
    if (b == 0 && (b = netz.knoten_anlegen(ende->x, ende->y)) == 0) return;
    const int belegt = ebene == Ebene::schiene && ende->zug_gesehen ? 1 : 0;
    netz.knoten_verbinden(a, static_cast<int>(slot), b, ende->ankunft_slot, ende->schritte, belegt);
    if (ebene == Ebene::schiene) {
        bahnsteig_belegen(netz, sx, sy);
        bahnsteig_belegen(netz, ende->x, ende->y);
    }
}

void auf_ebene_neu_verbinden(Wegenetz& netz, int sx, int sy, int d, Ebene ebene) {
    if (!ebene_gilt(*karte_feld(sx, sy), ebene, d)) return;
    const std::optional<Wegende> ende = gehen(sx, sy, d, ebene, Gang::neu_verbinden);
    if (!ende || ist_start(*ende, sx, sy)) return;
    const Feld& e = *karte_feld(ende->x, ende->y);
    const int maske = ebenenmaske(e, ebene);
    if (richtungen_zaehlen(maske) <= 1 && !e.knoten()) {
        // No junction at the far end to re-link from: re-link the start's own slot when it has one.
        if (netz.neu_verbinden == 1 && karte_feld(sx, sy)->knoten()) auf_ebene_verbinden(netz, sx, sy, d, ebene);
        return;
    }
    for (int r : {NORDEN, OSTEN, SUEDEN, WESTEN})
        if ((maske & r) != 0) auf_ebene_verbinden(netz, ende->x, ende->y, r, ebene);
}

}  // namespace

void Wegenetz::verfolgen_und_verbinden(int x, int y, int d) {
    if (!auf_der_karte(x, y)) return;
    auf_ebene_verbinden(*this, x, y, d, Ebene::strasse);
    auf_ebene_verbinden(*this, x, y, d, Ebene::schiene);
}

void Wegenetz::von_feld_verbinden(int x, int y, int d) {
    if (!auf_der_karte(x, y)) return;
    auf_ebene_neu_verbinden(*this, x, y, d, Ebene::strasse);
    auf_ebene_neu_verbinden(*this, x, y, d, Ebene::schiene);
}

void Wegenetz::verfolgen_und_trennen(int x, int y, int d) {
    const Feld* s = karte_feld(x, y);
    if (s == nullptr) return;
    if (ebene_gilt(*s, Ebene::strasse, d)) {
        if (const std::optional<Wegende> ende = gehen(x, y, d, Ebene::strasse, Gang::trennen)) {
            if (ist_start(*ende, x, y)) return;
            kante_loeschen(karte_feld(ende->x, ende->y)->knotennummer(), ende->ankunft_slot);
        }
    }
    if (ebene_gilt(*s, Ebene::schiene, d)) {
        if (const std::optional<Wegende> ende = gehen(x, y, d, Ebene::schiene, Gang::trennen)) {
            const Feld& e = *karte_feld(ende->x, ende->y);
            if (!ist_start(*ende, x, y) && !e.ende()) kante_loeschen(e.knotennummer(), ende->ankunft_slot);
        }
    }
}

// The wagons of a train: attaching, detaching, lining up, following the locomotive sub-step by
// sub-step, and the reversal of the whole train in place.
#include <algorithm>

#include "buildings/gebaeude_basis.h"
#include "buildings/gebaeude_liste.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "sites/bauregeln.h"
#include "state/spieldaten.h"
#include "vehicles/feldmarken.h"
#include "vehicles/zug.h"

namespace {

// Moves a train's wagons as a chain behind the locomotive. The waggons array is kept packed from
// index 0 and ordered by load-order slot. Attaching and detaching shift it and then call
// waggons_platzieren, which lines the wagons up straight behind the locomotive, two to a field,
// wagon j being j/2 + 1 fields back. waggons_setzen advances every wagon one of 32 sub-steps per
// call through waggon_ziehen, passing a leader position down the chain so a wagon crossing into a
// new field at sub-step 16 takes over the heading of the part ahead. umkehren writes all parts'
// positions into the verlauf history and hands them back in reverse order; feld_belegen marks
// fields with 3 and frees them with 0.
bool bit(int x, int y, int (Feld::*b)() const) { return feldbit(x, y, b); }

// richtung packs the heading in its high four bits and a second direction in the low four;
// swapping the halves turns 0x12 into 0x21.
uint8_t tauschen(uint8_t v) { return static_cast<uint8_t>((v >> 4) | (v << 4)); }

// The field one step from (x, y) in direction d; (x, y) itself when that leaves the map.
std::pair<int, int> nachbar(int x, int y, int d) {
    const int nx = x + schritt_x(d), ny = y + schritt_y(d);
    return auf_der_karte(nx, ny) ? std::pair{nx, ny} : std::pair{x, y};
}

// The direction from field a to field b on one column or row.
int richtung_nach(int ax, int ay, int bx, int by) {
    // Equal fields give NORDEN.
    if (ax == bx) return by > ay ? SUEDEN : NORDEN;
    return bx > ax ? OSTEN : WESTEN;
}

// A part leaving a tunnel mouth whose ramp faces its heading comes out into the open.
void tunnel_ausgang(const Fahrposition& p, int kurs, int32_t& im_tunnel, int32_t& versteckt) {
    static constexpr int rampe[9] = {0, 3, 4, 0, 1, 0, 0, 0, 2};  // slope shape by heading bit
    if (!einzelrichtung(kurs) || !bit(p.feld_x, p.feld_y, &Feld::tportal)) return;
    if (feldwert(p.feld_x, p.feld_y, &Feld::teile_diff) != rampe[kurs]) return;
    // The mouth counts as an exit only when the next field along the heading is not a portal too.
    if (bit(p.feld_x + schritt_x(kurs), p.feld_y + schritt_y(kurs), &Feld::tportal)) return;
    im_tunnel = 0;
    versteckt = 0;
}

// On a tunnel mouth the part is inside and hidden, on a bridge end on the bridge and drawn with it.
void enden_setzen(const Fahrposition& p, int32_t& im_tunnel, int32_t& auf_bruecke, int32_t& versteckt) {
    if (bit(p.feld_x, p.feld_y, &Feld::tportal)) {
        im_tunnel = 1;
        versteckt = 1;
    }
    // A field that is both ends up with versteckt 2 because the bridge test runs last; neither
    // test ever clears a flag.
    if (bit(p.feld_x, p.feld_y, &Feld::brueckenende)) {
        auf_bruecke = 1;
        versteckt = 2;
    }
}

}  // namespace

void Zug::waggons_platzieren(int gerade) {
    const int zurueck = gegenrichtung(richtung >> 4);
    const int n = std::clamp(waggon_anzahl, 0, waggon_plaetze);
    // All old fields are freed before any new one is marked, so a wagon moved onto a field another
    // wagon left keeps its mark.
    for (int j = 0; j < n; ++j)
        if (const Waggon* w = waggons[static_cast<size_t>(j)].get()) feld_belegen(w->feld_x, w->feld_y, 0);
    for (int start : {0, 1})
        for (int j = start; j < n; j += 2) {
            Waggon* w = waggons[static_cast<size_t>(j)].get();
            if (w == nullptr) continue;
            // In a straight line behind, stopping at the map's edge.
            int x = feld_x, y = feld_y;
            // Wagons j and j + 1 (j even) share a field: j = 3 steps back twice, the same field as
            // wagon 2.
            for (int k = 0; k < j / 2 + 1; ++k) std::tie(x, y) = nachbar(x, y, zurueck);
            w->feld_x = w->bild_x = static_cast<uint8_t>(x);
            w->feld_y = w->bild_y = static_cast<uint8_t>(y);
            w->richtung_neu = richtung_neu;
            w->richtung = richtung;
            w->richtung_alt = richtung_alt;
            w->alt_x = w->feld_x;
            w->alt_y = w->feld_y;
            // With 16 the pair stands half of the 32-step cycle apart, even wagon at 16 and odd at
            // 0; otherwise at 15 and 31, and the even wagon's previous field lies one further
            // back.
            if (gerade == 16) {
                w->schritt = j % 2 == 0 ? 16 : 0;
            } else {
                w->schritt = j % 2 == 0 ? 15 : 31;
                if (j % 2 == 0) {
                    const auto [ax, ay] = nachbar(x, y, zurueck);
                    w->alt_x = static_cast<uint8_t>(ax);
                    w->alt_y = static_cast<uint8_t>(ay);
                }
            }
            feld_belegen(x, y, 3);
        }
}

void Zug::waggon_anhaengen(int produkt, int auftrag, int /*menge*/) {
    // A full train or a negative count attaches nothing.
    if (waggon_anzahl < 0 || waggon_anzahl >= waggon_plaetze) return;
    int i = 0;
    // i counts the wagons of lower slots, so the new one goes after them and ahead of any already
    // in its slot; with slots 0, 1, 1, 3 a wagon for slot 1 lands at index 1.
    for (int k = 0; k < waggon_anzahl; ++k)
        if (const Waggon* w = waggons[static_cast<size_t>(k)].get(); w != nullptr && w->auftrag() < auftrag) ++i;
    // The count is below waggon_plaetze, so in a packed array the last entry is empty and the
    // shift loses no wagon.
    for (int k = waggon_plaetze - 1; k > i; --k) waggons[static_cast<size_t>(k)] = std::move(waggons[static_cast<size_t>(k - 1)]);
    const auto [x, y] = nachbar(feld_x, feld_y, gegenrichtung(richtung >> 4));
    // The start field is provisional; waggons_platzieren below re-places every wagon.
    waggons[static_cast<size_t>(i)] = std::make_unique<Waggon>(x, y, produkt, auftrag);
    ++waggon_anzahl;
    waggons_platzieren(16);
}

void Zug::waggon_abhaengen(int index) {
    const int n = std::clamp(waggon_anzahl, 0, waggon_plaetze);
    if (index < 0 || index >= n) return;
    // The field must be freed here because the re-placement frees only fields of wagons still in
    // the array.
    if (Waggon* w = waggons[static_cast<size_t>(index)].get()) w->feld_freigeben();
    waggons[static_cast<size_t>(index)].reset();
    // Every later wagon moves down one index, so a caller walking the array finds the next wagon
    // at the detached index.
    for (int k = index; k + 1 < n; ++k) waggons[static_cast<size_t>(k)] = std::move(waggons[static_cast<size_t>(k + 1)]);
    waggons[static_cast<size_t>(n - 1)].reset();
    waggon_anzahl = n - 1;
    waggons_platzieren(16);
}

void Zug::waggons_aufreihen() { waggons_platzieren(15); }

void Zug::waggon_kante_freigeben(const Waggon& w) const {
    const int x = w.feld_x, y = w.feld_y;
    const int n = feldwert(x, y, &Feld::knotennummer);
    // Without a path node on the wagon's field there is no edge to release.
    if (wegenetz == nullptr || n == 0) return;
    // Inside a tunnel and on a deck at once the edge is not the wagon's to release.
    const bool frei = !(w.im_tunnel == 1 && !bit(x, y, &Feld::tportal) && w.auf_bruecke == 1 && !bit(x, y, &Feld::brueckenende));
    // The edge is chosen by the low four bits of the wagon's richtung.
    const auto freigeben = [&] { wegenetz->kante_freigeben(n, w.richtung & 0x0F); };
    // Off any terminal the edge is released whenever frei holds.
    if (wegenetz->terminal_art(x, y) == 0) {
        if (frei) freigeben();
        return;
    }
    const int g = feldwert(x, y, &Feld::geb_num);
    // On the current stop's building, while it is not the stop just served, the edge is released
    // as on open track.
    if (g == halt_gebaeude(aktueller_halt) && aktueller_halt != letzter_halt) {
        if (frei) freigeben();
        return;
    }
    const Gebaude_basis* b = gebaude_liste != nullptr ? gebaude_liste->bei(g) : nullptr;
    if (b == nullptr) return;
    // Only at a platform's end, and on the stop just served only heading along the platform.
    const int kurs = w.richtung >> 4;
    const bool fremd = halt_gebaeude(letzter_halt) != g;
    // Example with the building at y = 20: only fields at y = 20 and y = 23 are ends, and there
    // the edge is released when heading north or south, or whenever the building is not the last
    // stop's; these two branches do not check frei.
    if (bauregeln != nullptr && bauregeln->feld_gebaude_typ(x, y) == 4) {
        if ((y == b->y || y == b->y + 3) && (kurs == NORDEN || kurs == SUEDEN || fremd)) freigeben();
    } else if ((x == b->x || x == b->x + 3) && (kurs == OSTEN || kurs == WESTEN || fremd)) {
        freigeben();
    }
}

// The field changes at sub-step 16 and the drawn field follows at 0, so for 16 sub-steps the wagon
// is drawn on the field it left.
void Zug::waggon_ziehen(Waggon& w, int index, Fahrposition& fuehrer) {
    const bool letzter = index == waggon_anzahl - 1;
    w.schritt = (w.schritt + 1) % 32;
    const int kurs = w.richtung >> 4;
    const int a = w.feld_x + schritt_x(kurs), b = w.feld_y + schritt_y(kurs);
    // No crossing when the heading is not a single direction or the next field is off the map; the
    // sub-step still advances.
    if (w.schritt == 16 && einzelrichtung(kurs) && auf_der_karte(a, b)) {
        const int x = w.feld_x, y = w.feld_y;
        // Only the last wagon releases the node edge, after every part of the train has passed
        // over it.
        if (letzter && bit(x, y, &Feld::knoten)) waggon_kante_freigeben(w);
        w.richtung_neu = fuehrer.richtung;
        const int vorher_tunnel = w.im_tunnel;
        // Crossing onto a portal field toggles the tunnel state, entering or leaving.
        if (bit(a, b, &Feld::tportal)) w.im_tunnel ^= 1;
        if (bit(a, b, &Feld::brueckenende) && !bit(x, y, &Feld::bridge) && w.im_tunnel == 0) w.auf_bruecke = 1;
        if (bit(x, y, &Feld::brueckenende) && !bit(a, b, &Feld::bridge) && (w.im_tunnel == 0 || vorher_tunnel == 0))
            w.auf_bruecke = 0;
        // Only the tail frees the field it leaves, since every field ahead of it is still under
        // the train.
        if (letzter) {
            const bool tunnel = (w.im_tunnel == 0 && !bit(x, y, &Feld::tportal) && !bit(a, b, &Feld::tportal)) ||
                                (w.im_tunnel == 1 && (!bit(x, y, &Feld::tunnel) || vorher_tunnel == 0));
            const bool bruecke = (w.auf_bruecke == 0 && !bit(x, y, &Feld::brueckenende) && !bit(a, b, &Feld::brueckenende)) ||
                                 (w.auf_bruecke == 1 && !bit(x, y, &Feld::bridge));
            if (tunnel && bruecke) feld_belegen(x, y, 0);
        }
        w.alt_x = static_cast<uint8_t>(x);
        w.alt_y = static_cast<uint8_t>(y);
        w.feld_x = static_cast<uint8_t>(a);
        w.feld_y = static_cast<uint8_t>(b);
        // The new field is marked only when ganz_markierbar allows it for the wagon's tunnel and
        // bridge state.
        if (ganz_markierbar(w.im_tunnel, w.auf_bruecke, a, b)) feld_belegen(a, b, 3);
        // fuehrer changes only when a wagon crosses, so a later wagon crossing in the same call
        // takes the heading of the nearest part ahead that crossed, or the locomotive's.
        fuehrer = w.position();
    }
    if (w.schritt == 0) {
        w.richtung_alt = w.richtung;
        w.bild_x = w.feld_x;
        w.bild_y = w.feld_y;
        w.richtung = w.richtung_neu;
    }
    // On a portal field the wagon reappears at sub-step 16 once out of the tunnel, visible or
    // drawn with the bridge, and is hidden from sub-step 10 on while inside.
    if (bit(w.bild_x, w.bild_y, &Feld::tportal)) {
        if (w.versteckt == 1) {
            if (w.schritt == 16 && w.im_tunnel == 0 && w.auf_bruecke == 0) w.versteckt = 0;
            if (w.schritt == 16 && w.im_tunnel == 0 && w.auf_bruecke == 1) w.versteckt = 2;
        } else if (w.schritt >= 10 && w.im_tunnel == 1) {
            w.versteckt = 1;
        }
    }
    bruecke_zeichenstand(w, w.auf_bruecke, w.versteckt);
}

void Zug::waggons_setzen() {
    // The leader starts as the locomotive, so wagon 0 always follows it.
    Fahrposition fuehrer = position();
    for (int i = 0; i < std::clamp(waggon_anzahl, 0, waggon_plaetze); ++i)
        if (Waggon* w = waggons[static_cast<size_t>(i)].get()) waggon_ziehen(*w, i, fuehrer);
}

void Zug::umkehren(int /*egal*/) {
    const int n = std::clamp(waggon_anzahl, 0, waggon_plaetze);
    // A locomotive without wagons turns in place, whatever gewendet holds: the halves of its
    // directions are swapped and it restarts at sub-step 15.
    if (n == 0) {
        ankunft = 0;
        schritt = 15;
        ++umkehrungen;
        spur = 0;
        route.leeren();
        richtung = tauschen(richtung);
        richtung_neu = tauschen(richtung_neu);
        // The field it stands on keeps its mark (a train reversed where it was bought has no other).
        if (alt_x != feld_x || alt_y != feld_y) feld_belegen(alt_x, alt_y, 0);
        wartezeit = 0;
        if (bit(feld_x, feld_y, &Feld::tportal)) im_tunnel = 1;
        if (bit(feld_x, feld_y, &Feld::brueckenende)) auf_bruecke = 1;
        // The exit test uses the new heading, so a locomotive turned on a mouth that now faces out
        // comes into the open.
        tunnel_ausgang(*this, richtung_neu >> 4, im_tunnel, versteckt);
        return;
    }
    // With wagons, gewendet 1 blocks the reversal entirely, and umkehrungen is not counted.
    if (gewendet == 1) return;
    ++umkehrungen;
    spur = 0;
    // The working list in the history: the locomotive, its rear half, then the wagons.
    const int32_t hinten_tunnel = verlauf_tunnel[1], hinten_bruecke = verlauf_bruecke[1], hinten_versteckt = verlauf_versteckt[1];
    Fahrposition hinten = position();
    // At sub-step 15 or 16 the rear half stands on the locomotive's field with only its drawn
    // field and heading behind; otherwise it stands on the previous field, with its own previous
    // field one step further along richtung's low four bits.
    if (schritt == 15 || schritt == 16) {
        hinten.bild_x = alt_x;
        hinten.bild_y = alt_y;
        hinten.richtung = richtung_alt;
    } else {
        hinten.feld_x = hinten.bild_x = alt_x;
        hinten.feld_y = hinten.bild_y = alt_y;
        hinten.richtung = richtung_alt;
        hinten.richtung_neu = richtung;
        const auto [ax, ay] = nachbar(alt_x, alt_y, richtung & 0x0F);
        hinten.alt_x = static_cast<uint8_t>(ax);
        hinten.alt_y = static_cast<uint8_t>(ay);
    }
    verlauf[0] = position();
    verlauf_tunnel[0] = im_tunnel;
    verlauf_bruecke[0] = auf_bruecke;
    verlauf_versteckt[0] = versteckt;
    verlauf[1] = hinten;
    verlauf_tunnel[1] = hinten_tunnel;
    verlauf_bruecke[1] = hinten_bruecke;
    verlauf_versteckt[1] = hinten_versteckt;
    for (int i = 0; i < n; ++i) {
        const Waggon& w = *waggons[static_cast<size_t>(i)];
        const auto e = static_cast<size_t>(i + 2);
        verlauf[e] = w.position();
        verlauf_tunnel[e] = w.im_tunnel;
        verlauf_bruecke[e] = w.auf_bruecke;
        verlauf_versteckt[e] = w.versteckt;
    }
    // When the locomotive and the first wagon are both in a tunnel, the rear half takes the
    // locomotive's tunnel and hidden state instead of its stored one.
    if (verlauf_tunnel[0] == 1 && verlauf_tunnel[2] == 1) {
        verlauf_tunnel[1] = im_tunnel;
        verlauf_versteckt[1] = versteckt;
    }
    const bool ungerade = n % 2 == 1;
    // With an odd count the even wagons go to sub-step 31 and the odd ones to 15; with an even
    // count the sub-steps stay.
    if (ungerade)
        for (int i = 0; i < n; ++i) waggons[static_cast<size_t>(i)]->schritt = i % 2 == 0 ? 31 : 15;

    const auto ziel = [](const Fahrposition& r) { return nachbar(r.feld_x, r.feld_y, r.richtung_neu >> 4); };
    // Wagon i takes entry n - 1 - i: with n = 3, wagons 2, 1 and 0 take entries 0, 1 and 2, and
    // the locomotive below takes entry 4.
    for (int i = n - 1; i >= 0; --i) {
        Waggon& w = *waggons[static_cast<size_t>(i)];
        const auto k = static_cast<size_t>(n - 1 - i);
        const Fahrposition r = verlauf[k];
        const auto [tx, ty] = ziel(r);
        w.feld_x = r.feld_x;
        w.feld_y = r.feld_y;
        // At sub-step 15 the wagon is drawn on its own field with the recorded heading swapped; at
        // 31 it is drawn on the field ahead, facing back toward its own field.
        if (w.schritt == 15) {
            w.bild_x = r.feld_x;
            w.bild_y = r.feld_y;
            w.richtung = w.richtung_neu = tauschen(r.richtung_neu);
        }
        // The field the recorded part was heading into becomes the previous field, so after the
        // turn it lies behind.
        w.alt_x = static_cast<uint8_t>(tx);
        w.alt_y = static_cast<uint8_t>(ty);
        w.richtung_alt = tauschen(r.richtung_alt);
        if (w.schritt == 31) {
            w.richtung_neu = tauschen(r.richtung_neu);
            w.bild_x = static_cast<uint8_t>(tx);
            w.bild_y = static_cast<uint8_t>(ty);
            w.richtung = static_cast<uint8_t>((richtung_nach(tx, ty, w.feld_x, w.feld_y) << 4) | (w.richtung & 0x0F));
        }
        w.im_tunnel = verlauf_tunnel[k];
        w.auf_bruecke = verlauf_bruecke[k];
        w.versteckt = verlauf_versteckt[k];
        // Mouths and bridge ends force the tunnel or bridge flags on, then a mouth facing out
        // along the new heading clears the tunnel again.
        enden_setzen(w, w.im_tunnel, w.auf_bruecke, w.versteckt);
        tunnel_ausgang(w, w.richtung >> 4, w.im_tunnel, w.versteckt);
    }

    const auto letzt = static_cast<size_t>(n + 1);
    const Fahrposition e = verlauf[letzt];
    const auto [tx, ty] = ziel(e);
    feld_x = e.feld_x;
    feld_y = e.feld_y;
    alt_x = static_cast<uint8_t>(tx);
    alt_y = static_cast<uint8_t>(ty);
    richtung_alt = tauschen(e.richtung_alt);
    // An even count leaves the locomotive at sub-step 15 on its own field; an odd one at 31, drawn
    // on the target field with headings taken from entry n.
    if (!ungerade) {
        bild_x = e.feld_x;
        bild_y = e.feld_y;
        richtung = richtung_neu = tauschen(e.richtung_neu);
        schritt = alter_schritt = 15;
    } else {
        const Fahrposition& vor_letzt = verlauf[static_cast<size_t>(n)];
        bild_x = static_cast<uint8_t>(tx);
        bild_y = static_cast<uint8_t>(ty);
        richtung = tauschen(vor_letzt.richtung_neu);
        richtung_neu = tauschen(vor_letzt.richtung);
        schritt = alter_schritt = 31;
    }
    im_tunnel = verlauf_tunnel[letzt];
    auf_bruecke = verlauf_bruecke[letzt];
    versteckt = verlauf_versteckt[letzt];
    enden_setzen(*this, im_tunnel, auf_bruecke, versteckt);
    tunnel_ausgang(*this, richtung_neu >> 4, im_tunnel, versteckt);

    // Wagons standing at sub-step 31 enter from the side away from the part ahead of them.
    int vorder_x = feld_x, vorder_y = feld_y, gesetzt = 0;
    for (int i = ungerade ? 0 : 1; i < n; i += 2) {
        Waggon& w = *waggons[static_cast<size_t>(i)];
        int seite = 0;
        // Only the first two such wagons get their side from the part ahead, which starts as the
        // locomotive; later ones use the side opposite their own heading.
        if (gesetzt < 2) {
            seite = gegenrichtung(richtung_nach(w.feld_x, w.feld_y, vorder_x, vorder_y));
            vorder_x = w.feld_x;
            vorder_y = w.feld_y;
        } else {
            seite = gegenrichtung(w.richtung >> 4);
        }
        // Only the low four bits change; the heading in the high four stays.
        w.richtung = static_cast<uint8_t>((w.richtung & 0xF0) | seite);
        ++gesetzt;
    }

    route.leeren();
    wartezeit = ankunft = 0;
    // ankunft counts the locomotive and the even wagons standing on a field whose terminal_art is
    // 4 and which belongs to the last stop's building; building number 0 matches nothing.
    if (gewendet == 0) {
        const int l = halt_gebaeude(letzter_halt);
        const auto auf_l = [l](int x, int y) {
            return l != 0 && wegenetz != nullptr && wegenetz->terminal_art(x, y) == 4 && feldwert(x, y, &Feld::geb_num) == l;
        };
        if (auf_l(feld_x, feld_y)) ankunft = 1;
        for (int i = 0; i < n; i += 2)
            if (auf_l(waggons[static_cast<size_t>(i)]->feld_x, waggons[static_cast<size_t>(i)]->feld_y)) ++ankunft;
        // Any such part makes the last stop current again.
        if (ankunft > 0) aktueller_halt = letzter_halt;
    }
}

// What way a field carries and which directions it connects, as vehicles, timetables, rivals, the
// site rules and the map view ask it.
#include "land/karte.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "land/wegregeln.h"
#include "sites/bauregeln.h"
#include "state/vorgabedaten.h"

namespace {

// Connection mask of a piece minus one; -1 (no piece) joins every direction, anything off the
// table none.
int teilmaske(int index) {
    // Pieces are numbered from 1 in the table, so a field with piece 0 arrives here as -1 and
    // counts as joining all four directions (mask 15).
    if (index == -1) return 15;
    if (index < 0 || index >= Vorgabedaten::wegstueck_anzahl) return 0;
    return vorgaben->maske_aus_stueck[static_cast<size_t>(index)];
}

// A T-piece or the crossing narrowed by the road mask: only what the road really joins.
int eingeengt(int teil, int richtung) {
    switch (teil) {
    // For example, piece 3 with road mask 8 or 2 gives 10 (east and west only), and with road mask
    // 4 it gives 6. Any mask not listed for a piece gives 0.
    case 3: return richtung == 14 ? 14 : (richtung == 8 || richtung == 2) ? 10 : richtung == 4 ? 6 : 0;
    case 4: return richtung == 7 ? 7 : (richtung == 4 || richtung == 1) ? 5 : richtung == 2 ? 6 : 0;
    case 5: return richtung == 13 ? 13 : (richtung == 1 || richtung == 4) ? 5 : richtung == 8 ? 12 : 0;
    case 6: return richtung == 11 ? 11 : (richtung == 2 || richtung == 8) ? 10 : richtung == 1 ? 3 : 0;
    default: return (richtung == 1 || richtung == 4) ? 5 : (richtung == 2 || richtung == 8) ? 10 : 15;
    }
}

}  // namespace

// 1 only when a's piece joins r and b's piece joins the opposite side. For example, r = OSTEN (2)
// needs bit 2 in a's mask and bit 8 (WESTEN) in b's mask. Any r that is not a single direction
// gives 0.
int Wegenetz::richtung_passt(int r, int a, int b) {
    if (!einzelrichtung(r)) return 0;
    return (teilmaske(a) & r) != 0 && (teilmaske(b) & gegenrichtung(r)) != 0 ? 1 : 0;
}

int Wegenetz::wegmaske(int x, int y, int k) const {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr) return 0;
    // On the ship and flight level the field's own way plays no part: a direction is open when
    // that neighbour is on the map and its teile_diff is 0.
    if (k == ebene_schiff_flug) {
        int maske = 0;
        for (int r : {NORDEN, SUEDEN, WESTEN, OSTEN}) {
            const Feld* n = karte_feld(x + schritt_x(r), y + schritt_y(r));
            if (n != nullptr && n->teile_diff() == 0) maske |= r;
        }
        return maske;
    }
    // A tunnel mouth on slope 1 or 3 opens north and south (5), and one on slope 2 or 4 opens east
    // and west (10). Any other slope falls through to the way bits.
    if (f->tportal()) {
        const int hang = f->teile_diff();
        if (hang == 1 || hang == 3) return 5;
        if (hang == 2 || hang == 4) return 10;
    }
    const int teil = f->wegteil();
    // Pieces 16 and 17 carry road and rail at right angles. Piece 17 is north-south (5) for rail
    // but east-west (10) for road, and piece 16 is the reverse.
    if (k >= Wegart::schiene) return teil == 17 ? 5 : teil == 16 ? 10 : f->gleisr();
    return teil == 17 ? 10 : teil == 16 ? 5 : f->richtung();
}

int Wegenetz::verbindungsmaske(int x, int y, int k) const {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr) return 0;
    const int teil = f->wegteil();
    const int art = f->wegart();
    // Road kinds are answered only on fields whose way kind is below rail.
    if (k >= Wegart::stadtstrasse && k <= Wegart::asphalt && art < Wegart::schiene) {
        if (teil == 0) return 0;
        if ((teil >= 3 && teil <= 6) || teil == 11) return eingeengt(teil, f->richtung());
        return teilmaske(teil - 1);
    }
    // Rail is answered on rail fields and on level crossings.
    if (k == Wegart::schiene && (art == Wegart::schiene || bahnuebergang(teil))) {
        if (teil == 16) return 10;
        if (teil == 17) return 5;
        return teilmaske(teil - 1);
    }
    // Monorail and the kinds above it need the field's exact kind, and a level-crossing piece
    // gives them 0.
    if (k >= Wegart::monorail && art == k) return bahnuebergang(teil) ? 0 : teilmaske(teil - 1);
    return 0;
}

int Wegenetz::terminal_art(int x, int y) const {
    const Feld* f = karte_feld(x, y);
    // Only a building's field has a type; the map view asks for every field it draws.
    if (f == nullptr || f->gebaude() == 0) return 0;
    // Without site rules the type is -2, which maps to 0. Types 0..3 give 1, 4..5 give 4, and 6..9
    // give 5.
    const int typ = bauregeln != nullptr ? bauregeln->feld_gebaude_typ(x, y) : -2;
    if (typ >= 0 && typ <= 3) return 1;
    if (typ == 4 || typ == 5) return 4;
    if (typ >= 6 && typ <= 9) return 5;
    return 0;
}

// The reference direction comes from the piece, or, for a field without a listed piece, from its
// road mask. The result is 2 when r equals it, 1 when it does not, and 0 for rail or for no
// reference. For example, piece 9 gives SUEDEN, so r = 4 returns 2.
int Wegenetz::bezugsrichtung_passt(int x, int y, int r) const {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr || f->wegart() >= Wegart::schiene) return 0;
    int bezug = 0;
    switch (f->wegteil()) {
    case 1: case 7: case 12: case 15: case 16: bezug = NORDEN; break;
    case 2: case 8: case 10: case 13: case 14: case 17: bezug = WESTEN; break;
    case 9: bezug = SUEDEN; break;
    default:
        switch (f->richtung()) {
        case 1: case 3: case 4: case 5: bezug = NORDEN; break;
        case 2: case 8: case 9: case 10: case 12: bezug = WESTEN; break;
        case 6: bezug = SUEDEN; break;
        default: return 0;
        }
    }
    return r == bezug ? 2 : 1;
}

int Wegenetz::tunnelspur_belegt(int x, int y, int spur) const {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr) return 0;
    // Track 1 reads the field's geb_change bit, track 2 its tunnel_belegt bit, and any other track
    // gives 0.
    if (spur == 1) return f->geb_change();
    if (spur == 2) return f->tunnel_belegt();
    return 0;
}

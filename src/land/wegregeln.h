#pragma once
// Readings of a way field shared by the layers, the piece shapes, the joins and the walks: which
// family of way a field carries, a piece read in the road or the rail column, and the directions of
// ramps, tunnel mouths and bridge ends.
#include "land/feld.h"
#include "land/richtungen.h"
#include "state/vorgabedaten.h"

constexpr bool strassenart(int art) { return art >= Wegart::stadtstrasse && art <= Wegart::asphalt; }
constexpr bool schienenart(int art) { return art >= Wegart::schiene && art <= Wegart::supraleiter; }
// Pieces 16 (road along y, rail along x) and 17 (road along x, rail along y).
constexpr bool bahnuebergang(int teil) { return teil == 16 || teil == 17; }

// A road: a road kind with a piece, a level crossing included.
inline bool traegt_strasse(const Feld& f) { return strassenart(f.wegart()) && f.wegteil() != 0; }
// Rail: a rail kind, or a level crossing.
inline bool traegt_schiene(const Feld& f) { return f.wegart() >= Wegart::schiene || bahnuebergang(f.wegteil()); }

// A piece read in the rail column: a level crossing is the straight piece along its rail.
constexpr int schienenstueck(int teil) { return teil == 16 ? 2 : teil == 17 ? 1 : teil; }
// The level crossing whose rail runs toward a field lying in direction d from it.
constexpr int kreuzung_zu(int d) { return d == NORDEN || d == SUEDEN ? 17 : 16; }
// The rail kind of a field; a level crossing is rail of kind 4.
inline int schienenart_von(const Feld& f) { return bahnuebergang(f.wegteil()) ? Wegart::schiene : f.wegart(); }
// A neighbour lying in direction d, showing way kind k, is rail that joins rail of kind `art`: the
// same kind, or, for plain rail, the level crossing whose rail runs toward the field.
inline bool schiene_verbindet(const Feld& n, int art, int k, int d) {
    return schienenart(art) && (k == art || (art == Wegart::schiene && strassenart(k) && n.wegteil() == kreuzung_zu(d)));
}

// The directions piece 1..17 leaves its field in, read in the road column; 0 for no piece.
inline int stueckmaske(int teil) {
    if (teil < 1 || teil > Vorgabedaten::wegstueck_anzahl) return 0;
    return vorgaben->maske_aus_stueck[static_cast<size_t>(teil - 1)];
}
// The piece of a mask of directions (a straight piece for none or one).
inline int stueck_aus(int maske) { return vorgaben->stueck_aus_maske[static_cast<size_t>(maske & 15)] + 1; }

// The slope of a ramp rising toward a direction (1 north, 2 east, 3 south, 4 west), and back; 0 for
// anything else. A tunnel mouth's ramp rises into its hill.
constexpr int rampe_zu(int richtung) {
    switch (richtung) {
    case NORDEN: return 1;
    case OSTEN: return 2;
    case SUEDEN: return 3;
    case WESTEN: return 4;
    default: return 0;
    }
}
constexpr int rampenrichtung(int hang) { return hang >= 1 && hang <= 4 ? 1 << (hang - 1) : 0; }
// The way piece of a ramp of slope 1..4 (12 rising north, 14 east, 15 south, 13 west); 0 otherwise.
constexpr int rampenstueck(int hang) {
    constexpr int stueck[] = {0, 12, 14, 15, 13};
    return hang >= 1 && hang <= 4 ? stueck[hang] : 0;
}

// Onto the deck from a bridge end, by its piece: 1 and 3 north, 2 and 4 south, 5 and 7 east, 6 and 8
// west; 0 for any other piece.
constexpr int brueckenrichtung(int teil) {
    switch (teil) {
    case 1: case 3: return NORDEN;
    case 2: case 4: return SUEDEN;
    case 5: case 7: return OSTEN;
    case 6: case 8: return WESTEN;
    default: return 0;
    }
}

// Writes the connection mask of a way of kind `art`: the rail mask for rail kinds, else the road mask.
inline void verbindungen_setzen(Feld& f, int art, int maske) {
    if (schienenart(art))
        f.gleisr_setzen(maske);
    else
        f.richtung_setzen(maske);
}

// A neighbour lying in direction d that is a tunnel mouth joins only when its tunnel leads away.
inline bool portal_passt(const Feld& nachbar, int d) { return !nachbar.tportal() || nachbar.teile_diff() == rampe_zu(d); }

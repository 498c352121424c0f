#pragma once
// A wagon of a train: its field and its tunnel and bridge state. Movement, cargo and drawing come with
// the vehicle subsystem; until then it holds what the map code reads.
#include <cstdint>

// A sprite's screen rectangle of the last vehicle pass (right and bottom exclusive); all -1 while the
// vehicle is not shown, which holds no point.
struct Bildrechteck {
    int32_t links = -1, rechts = -1, oben = -1, unten = -1;
    bool enthaelt(int x, int y) const { return x >= links && x < rechts && y >= oben && y < unten; }
};

class Waggon {
public:
    uint8_t feld_x = 0;  // logical field
    uint8_t feld_y = 0;
    uint8_t alt_x = 0;  // the field left at the last field change
    uint8_t alt_y = 0;
    int32_t im_tunnel = 0;    // 1 inside a tunnel
    int32_t auf_bruecke = 0;  // 1 on a bridge
    Bildrechteck bild_rect;   // written by the vehicle pass
};

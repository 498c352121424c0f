#pragma once
// A wagon of a train: its field and its tunnel and bridge state. Movement, cargo and drawing come with
// the vehicle subsystem; until then it holds what the map code reads.
#include <cstdint>

class Waggon {
public:
    uint8_t feld_x = 0;  // logical field
    uint8_t feld_y = 0;
    uint8_t alt_x = 0;  // the field left at the last field change
    uint8_t alt_y = 0;
    int32_t im_tunnel = 0;    // 1 inside a tunnel
    int32_t auf_bruecke = 0;  // 1 on a bridge
};

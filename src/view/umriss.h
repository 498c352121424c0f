#pragma once
// One outline of a marked field, a node of the view's outline list (creation order).
#include <cstdint>

// Kinds of Umriss::art.
inline constexpr int32_t umriss_feld = 0;      // the field's diamond, in its colour group
inline constexpr int32_t umriss_pfeil = 1;     // a building's orientation arrow
inline constexpr int32_t umriss_ecke = 2;      // the square at a raised or lowered corner
inline constexpr int32_t umriss_pinsel = 3;    // a thick brush outline

// Colour groups of the field outlines.
inline constexpr int32_t umriss_weiss = 0;
inline constexpr int32_t umriss_gelb = 1;
inline constexpr int32_t umriss_rot = 2;

struct Umriss {
    int32_t x1 = 0;      // left edge of the field's tile (of the square, for a corner) in view pixels
    int32_t x2 = 0;
    int32_t y1 = 0;      // top of the tile
    int32_t y2 = 0;
    int32_t gruppe = 0;  // field outline: colour group; arrow: direction 0..3
    int32_t hang = 0;    // field and brush outline: the field's slope column
    int32_t a = 0;
    int32_t b = 0;
    int32_t art = 0;
    int32_t flag = 0;
    Umriss* naechster = nullptr;
};

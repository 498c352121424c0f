#pragma once
// One animated map field: a record of the view's tile-animation list, newest first. The view owns the
// records; the kinds' frame data are the table of gfx/animationsarten.h.
#include <cstdint>

struct Feld_animation {
    uint8_t x = 0;
    uint8_t y = 0;
    uint8_t bild = 0;          // current frame; a one-shot kind at rest holds its frame count
    uint8_t letztes_bild = 0;  // the frame before the latest step
    uint8_t zaehler = 0;       // looping kinds: steps to the next frame; one-shot kinds: passes left
    uint8_t art = 0;           // kind 0..14
    uint8_t sichtbar = 0;      // the field lies in the visible part of the view
    Feld_animation* naechste = nullptr;
};

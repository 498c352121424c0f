#pragma once
// Arithmetic of the direction bits NORDEN 1, OSTEN 2, SUEDEN 4, WESTEN 8.
#include "land/feld.h"

// Slot of a direction bit (1 -> 0, 2 -> 1, 4 -> 2, 8 -> 3), -1 for anything else.
constexpr int slot_von(int richtung) {
    switch (richtung) {
    case NORDEN: return 0;
    case OSTEN: return 1;
    case SUEDEN: return 2;
    case WESTEN: return 3;
    default: return -1;
    }
}
constexpr int richtung_von_slot(int slot) { return 1 << slot; }
constexpr bool einzelrichtung(int r) { return slot_von(r) >= 0; }

// North against south, east against west; 0 for anything that is not one direction.
constexpr int gegenrichtung(int richtung) {
    switch (richtung) {
    case NORDEN: return SUEDEN;
    case OSTEN: return WESTEN;
    case SUEDEN: return NORDEN;
    case WESTEN: return OSTEN;
    default: return 0;
    }
}

// The neighbour's offset in a direction; 0 for anything that is not one direction.
constexpr int schritt_x(int richtung) { return richtung == OSTEN ? 1 : richtung == WESTEN ? -1 : 0; }
constexpr int schritt_y(int richtung) { return richtung == SUEDEN ? 1 : richtung == NORDEN ? -1 : 0; }

// How many directions a mask holds.
constexpr int richtungen_zaehlen(int maske) {
    return (maske & 1) + ((maske >> 1) & 1) + ((maske >> 2) & 1) + ((maske >> 3) & 1);
}

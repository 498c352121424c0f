/*
 * Fills and drains the ring of coordinate pairs; slot i holds x at 2i and y at 2i+1, and both
 * indices wrap through weiter.
 */
#include "state/feldschlange.h"

bool Feldschlange::anhaengen(int x, int y) {
    const int32_t naechster = weiter(schreiben_);
    // Stopping one short of the read index keeps full apart from empty: with lesen_ at 0, writing
    // stops at 16283.
    if (naechster == lesen_) return false;
    felder_[2 * static_cast<size_t>(schreiben_)] = static_cast<uint8_t>(x);
    felder_[2 * static_cast<size_t>(schreiben_) + 1] = static_cast<uint8_t>(y);
    schreiben_ = naechster;
    return true;
}

bool Feldschlange::entnehmen(uint8_t& x, uint8_t& y) {
    if (ist_leer()) return false;
    x = felder_[2 * static_cast<size_t>(lesen_)];
    y = felder_[2 * static_cast<size_t>(lesen_) + 1];
    lesen_ = weiter(lesen_);
    return true;
}

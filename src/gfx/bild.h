#pragma once
// A bare 8-bit pixel block (sprite sheets, the small font): the file's raw palette indices, no colours of its own.
#include <cstdint>
#include <string_view>

#include "platform/core/surface.h"

class Bild {
public:
    Bild() = default;

    // Loads a picture file into an empty block; stays empty when the picture cannot be read.
    void laden(std::string_view pfad);
    void freigeben() { speicher_.clear(); }

    int breite() const { return speicher_.width(); }
    // Negative, the top-down convention: the number of rows is -hoehe().
    int hoehe() const { return -speicher_.height(); }
    // First pixel of the top row; null while empty.
    const uint8_t* pixel() const { return speicher_.empty() ? nullptr : speicher_.pixels(); }
    uint8_t* pixel() { return speicher_.empty() ? nullptr : speicher_.pixels(); }
    bool existiert() const { return !speicher_.empty(); }

    const platform::Surface& surface() const { return speicher_; }
    platform::Surface& surface() { return speicher_; }

private:
    platform::Surface speicher_;
};

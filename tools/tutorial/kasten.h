#pragma once
// The tutorial's text boxes: a frame in the colours of the control panel, the title in its head row and
// the paragraphs wrapped to the box in the game's large font, 17-pixel rows.
#include <span>
#include <string>
#include <vector>

#include "folien.h"
#include "platform/core/surface.h"

// The large font picture with the advances the game draws it with.
struct Kastenschrift {
    platform::Surface bild;
    std::span<const uint8_t> breiten;
};

inline constexpr int kasten_zeilenhoehe = 17;

// The paragraphs in font codes, wrapped at blanks to `breite` pixels. Refused (Folienfehler at the slide's
// line): a character the font does not show (ß: write ss), a word wider than the box.
std::vector<std::string> kasten_zeilen(const Folienangabe& f, std::span<const uint8_t> breiten, int breite);

// The box of w x h pixels in the game palette; refused when its rows do not fit.
platform::Surface kasten_zeichnen(const Folienangabe& f, int w, int h, const Kastenschrift& schrift);

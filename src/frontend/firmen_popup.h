#pragma once
// What the company pop-ups (balance sheet, goal, market news) share beyond the pop-up pattern.
#include <cstdint>
#include <string_view>

class Flaeche;

namespace firmen_popup {

// The CD goes on unless another window is open while an in-game track plays (and, where asked, unless
// the first news after a level's start holds the music).
void musik_fortsetzen(bool sperre_beachten);
// One line in font 1, palette colour 10, ending at x `rechts` or starting at x `links`.
void text_rechts(Flaeche& ziel, std::string_view text, int rechts, int y);
void text_links(Flaeche& ziel, std::string_view text, int links, int y);

}  // namespace firmen_popup

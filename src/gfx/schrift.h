#pragma once
// The two bitmap fonts: glyph cells stacked in one column, the cell of code ch at y = cell height x (ch - 26).
// Codes 26..31 are the accented letters, 32..122 as in ASCII, codes above 122 the symbols of font 1.
// Advances come from a width table: entry ch - 26 for code ch, entry 97 the advance of one symbol.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/surface.h"

namespace gfx {

inline constexpr int erster_code = 26;
inline constexpr int letzter_code = 122;
inline constexpr int symbol_breite_eintrag = 97;
inline constexpr int symbol_groesse = 16;

// Stencils each glyph in one colour and returns the advance. Text ends at its first zero byte.
int text_zeichnen(platform::Surface& ziel, std::string_view text, std::span<const uint8_t> breiten, int x, int y,
                  const platform::Surface& schrift, int zellen_hoehe, int zellen_breite, int farbe);
// Copies the symbol cells (codes above 122) in their own colours; returns the distance from x to the right
// edge of the last symbol.
int symbole_zeichnen(platform::Surface& ziel, std::string_view text, std::span<const uint8_t> breiten, int x, int y,
                     const platform::Surface& schrift);

// The first cell row in which a glyph of the text has ink; the cell height when none has. Fonts differ in
// how high they set the accents of the capitals: a caller that cuts text off at the top asks this.
int oberste_zeile(std::string_view text, const platform::Surface& schrift, int zellen_hoehe, int zellen_breite);

// A text as font 2, which has capitals only, can show it: a..z and the umlauts 29..31 become their
// capitals.
std::string grossbuchstaben(std::string_view text);

}  // namespace gfx

// The advance of a text without drawing it.
int textbreite(std::string_view text, std::span<const uint8_t> breiten);

// Advance widths of the two bitmap fonts.
#include <algorithm>
#include <iterator>

#include "state/vorgabedaten.h"

namespace {

// Both width tables start at this code, so code c reads entry c - 26.
constexpr int erster_code = 26;

// Large font, codes 26..122, then the symbol advance.
constexpr uint8_t breiten_schrift_1_tabelle[] = {
    9, 10, 10, 8, 8, 8,                                                                     // 26..31 accented letters
    6, 3, 7, 7, 7, 12, 0, 0, 4, 4, 7, 7, 6, 5, 4, 5,                                        // 32..47, space first
    8, 8, 8, 8, 8, 8, 8, 8, 8, 8,                                                           // 48..57 digits
    4, 6, 8, 8, 8, 8, 13,                                                                   // 58..64
    9, 10, 9, 10, 9, 8, 10, 10, 4, 8, 9, 8, 12, 10, 10, 9, 10, 10, 8, 9, 10, 9, 15, 10, 11, 10,  // 65..90 capitals
    4, 5, 4, 0, 9, 0,                                                                       // 91..96
    8, 8, 7, 8, 7, 5, 8, 8, 4, 5, 7, 4, 12, 8, 8, 8, 8, 5, 7, 5, 8, 9, 11, 9, 9, 7,         // 97..122 small letters
    16,                                                                                     // symbol advance
};
// Small font, codes 26..95.
constexpr uint8_t breiten_schrift_2_tabelle[] = {
    5, 5, 5, 0, 0, 0,                                                     // 26..31 accented letters
    3, 2, 4, 0, 6, 5, 0, 0, 3, 3, 6, 6, 3, 6, 2, 5,                       // 32..47, space first
    5, 5, 5, 5, 5, 5, 5, 5, 5, 5,                                         // 48..57 digits
    2, 0, 5, 5, 5, 5, 0,                                                  // 58..64
    5, 5, 5, 5, 5, 5, 5, 5, 2, 5, 5, 4, 6, 5, 5, 5, 5, 5, 5, 4, 5, 6, 6, 6, 6, 6,  // 65..90 capitals
    3, 5, 3, 0, 5,                                                        // 91..95
};
// 98 entries: the 97 codes 26..122 plus the trailing symbol-advance entry.
static_assert(std::size(breiten_schrift_1_tabelle) == 98);
// 70 entries, for the codes 26..95.
static_assert(std::size(breiten_schrift_2_tabelle) == 70);

// Upper bound passed to breite_in for the large font; codes 123 and up return 0 from it.
constexpr int letzter_code_1 = 122;  // codes above are symbols

// Returns 0 for any code outside erster_code..letzter_code, so bytes below 26 and codes past the
// bound add nothing to a text width. For example, code 65 in the large font reads entry 65 - 26 =
// 39, which holds width 9.
int breite_in(const uint8_t* tabelle, int letzter_code, uint8_t code) {
    if (code < erster_code || code > letzter_code) return 0;
    return tabelle[code - erster_code];
}

}  // namespace

// Must run before any width query, because the queries read these member copies rather than the
// constexpr tables.
void Vorgabedaten::schriftbreiten_anlegen() {
    std::copy(std::begin(breiten_schrift_1_tabelle), std::end(breiten_schrift_1_tabelle), breiten_schrift_1.begin());
    std::copy(std::begin(breiten_schrift_2_tabelle), std::end(breiten_schrift_2_tabelle), breiten_schrift_2.begin());
}

int Vorgabedaten::zeichenbreite_1(uint8_t code) const {
    return breite_in(breiten_schrift_1.data(), letzter_code_1, code);
}

// The small font has glyphs up to code 95 only; codes past its table advance 0.
int Vorgabedaten::zeichenbreite_2(uint8_t code) const {
    // The bound comes from the table size: 26 + 70 - 1 = 95.
    return breite_in(breiten_schrift_2.data(), erster_code + static_cast<int>(breiten_schrift_2.size()) - 1, code);
}

// Sums the per-byte advances. Each char is read as unsigned, so bytes above 127 become 128..255,
// fall outside the range and add 0.
int Vorgabedaten::textbreite_1(std::string_view text) const {
    int summe = 0;
    for (char c : text) summe += zeichenbreite_1(static_cast<uint8_t>(c));
    return summe;
}

// Same summation with the small-font bounds, so every code above 95 adds 0.
int Vorgabedaten::textbreite_2(std::string_view text) const {
    int summe = 0;
    for (char c : text) summe += zeichenbreite_2(static_cast<uint8_t>(c));
    return summe;
}

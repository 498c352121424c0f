#pragma once
// The Windows code page 1252 that the game's texts are written in, its letter classification, and
// the six accented letters that the game's fonts keep at codes 26..31.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::text_codes {

// The Unicode character of a code-page byte. The five bytes the code page leaves undefined
// (129, 141, 143, 144, 157) stand for the control characters of the same number.
char32_t to_unicode(uint8_t byte);
// The code-page byte of a character, if the code page has one.
std::optional<uint8_t> from_unicode(char32_t character);

// Game text to UTF-8 for host boxes: code-page bytes, and the font codes 26..31 as Ä Ö Ü ä ö ü.
std::string to_utf8(std::string_view game_text);
// UTF-8 from the host (typed text) to code-page bytes; characters the code page lacks and
// malformed bytes are dropped.
std::string from_utf8(std::string_view utf8);

// The font code of a code-page byte as the text readers convert it: Ä Ö Ü ä ö ü become 26..31,
// every other byte stays as it is.
uint8_t font_code(uint8_t byte);

// The system's letter and letter-or-digit classification for the code page.
bool is_alpha(uint8_t byte);
bool is_alpha_numeric(uint8_t byte);

// Names the way the system compares file names, ini sections and keys: A..Z and a..z alike,
// every other byte as it is.
constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string ascii_lower(std::string_view text);
bool same_ignoring_case(std::string_view a, std::string_view b);

}  // namespace platform::text_codes

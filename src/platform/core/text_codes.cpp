/*
 * Converts text between the game's single-byte code page and Unicode or UTF-8, and classifies and
 * case-folds the raw bytes. to_unicode reads the table for bytes 0x80..0x9F, and from_unicode
 * searches the same table. to_utf8 and from_utf8 build on these with a local UTF-8 encoder and a
 * strict decoder. On the way out, to_utf8 also replaces the font codes 26..31 with their code-page
 * letters; font_code turns those letters back into font codes.
 */
#include "platform/core/text_codes.h"

#include <algorithm>
#include <array>

namespace platform::text_codes {

namespace {

// 128..159, where the code page differs from Latin-1.
constexpr std::array<char32_t, 32> high_controls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The font's accented letters in code order 26..31, as code-page bytes.
constexpr std::array<uint8_t, 6> font_letters = {196, 214, 220, 228, 246, 252};  // Ä Ö Ü ä ö ü

// Encodes one code point in one to three bytes, which is enough because to_unicode yields values
// below 0x10000; e.g. 0xE4 gives 0xC3 0xA4.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {  // the code page reaches no further than three bytes
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The next character of UTF-8 text, or nothing for a malformed sequence; `at` moves past what was read
// (one byte for a malformed start).
std::optional<char32_t> next_utf8(std::string_view text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    // The lead byte is consumed before any checks, so a malformed start always costs exactly one
    // byte and the caller's loop always moves on.
    const uint8_t lead = byte(at++);
    if (lead < 0x80) return lead;
    int length;
    char32_t c;
    // Leads 0xC0 and 0xC1 could only start overlong two-byte forms, and 0xF5 and above would start
    // code points past 0x10FFFF. Both fall to the malformed branch, as do stray continuation bytes
    // 0x80..0xBF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 1;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 2;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 3;
        c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is malformed, and `at` is left just past the lead.
    if (at + static_cast<size_t>(length) > text.size()) return std::nullopt;
    for (int i = 0; i < length; ++i) {
        const uint8_t b = byte(at + static_cast<size_t>(i));
        // A byte that is not a continuation ends the sequence as malformed without being consumed,
        // so it is read again as the next lead.
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    const char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, values past 0x10FFFF and surrogates; e.g. E0 80 80 decodes to 0,
    // which is below the 0x800 a three-byte form needs.
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    // Continuation bytes are consumed only when the whole sequence is valid.
    at += static_cast<size_t>(length);
    return c;
}

}  // namespace

// Only 0x80..0x9F differ from Latin-1, and every other byte is its own code point.
char32_t to_unicode(uint8_t byte) { return (byte >= 0x80 && byte < 0xA0) ? high_controls[byte - 0x80] : byte; }

std::optional<uint8_t> from_unicode(char32_t character) {
    // ASCII and 0xA0..0xFF map to themselves. Code points 0x80..0x9F are not mapped directly,
    // because those bytes carry the table's characters, so such a code point is found only if the
    // table holds it.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<uint8_t>(character);
    for (size_t i = 0; i < high_controls.size(); ++i)
        if (high_controls[i] == character) return static_cast<uint8_t>(0x80 + i);
    return std::nullopt;
}

std::string to_utf8(std::string_view game_text) {
    std::string out;
    // One output byte per input byte is the least; non-ASCII bytes grow to two or three.
    out.reserve(game_text.size());
    for (char ch : game_text) {
        auto byte = static_cast<uint8_t>(ch);
        // Font codes 26..31 are replaced by their code-page letters before conversion; e.g. 28
        // becomes font_letters[2].
        if (byte >= 26 && byte <= 31) byte = font_letters[byte - 26];
        append_utf8(out, to_unicode(byte));
    }
    return out;
}

std::string from_utf8(std::string_view utf8) {
    std::string out;
    for (size_t at = 0; at < utf8.size();) {
        const auto character = next_utf8(utf8, at);
        // Malformed input yields nothing, and next_utf8 has already advanced `at`, so the loop
        // still makes progress.
        if (!character) continue;
        // Characters with no code-page byte are dropped. No font-code conversion happens here;
        // that is left to font_code.
        if (const auto byte = from_unicode(*character)) out += static_cast<char>(*byte);
    }
    return out;
}

// Reverses the replacement in to_utf8: a byte found in font_letters becomes 26 plus its index.
// Other bytes pass unchanged, including bytes that are already 26..31.
uint8_t font_code(uint8_t byte) {
    for (size_t i = 0; i < font_letters.size(); ++i)
        if (font_letters[i] == byte) return static_cast<uint8_t>(26 + i);
    return byte;
}

bool is_alpha(uint8_t byte) {
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) return true;
    switch (byte) {
        case 131: case 138: case 140: case 142: case 154: case 156: case 158: case 159:  // ƒ Š Œ Ž š œ ž Ÿ
        case 170: case 181: case 186:                                                      // ª µ º
            return true;
        default:
            // Every byte from 192 up counts as a letter except the two excluded.
            return byte >= 192 && byte != 215 && byte != 247;  // À..ÿ without × and ÷
    }
}

bool is_alpha_numeric(uint8_t byte) { return is_alpha(byte) || (byte >= '0' && byte <= '9'); }

std::string ascii_lower(std::string_view text) {
    std::string out(text);
    // Only A..Z are folded, so bytes 128 and up keep their case and compare exactly.
    for (char& c : out) c = ascii_lower(c);
    return out;
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    // The sizes are compared first because the three-iterator std::equal reads as many elements of
    // b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

}  // namespace platform::text_codes

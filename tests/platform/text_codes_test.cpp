/*
 * Tests `text_codes`, which converts the game's single-byte code page to and from Unicode and
 * UTF-8. It also covers the font codes 26..31 that stand for six umlaut letters, letter
 * classification over all 256 bytes, and case folding that touches ASCII letters only. In the
 * UTF-8 direction, `to_utf8` shows font codes as their letters. In the other direction,
 * `from_utf8` silently drops anything the code page cannot hold, along with malformed input.
 */
#include "platform/core/text_codes.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(TextCodes, EveryCodePageByteRoundTripsThroughUnicodeAndUtf8) {
    for (int b = 1; b < 256; ++b) {
        const auto byte = static_cast<uint8_t>(b);
        // These bytes cannot round-trip because `to_utf8` turns \x1A into Ä, and `from_utf8`
        // brings Ä back as the code-page byte \xC4 rather than as 26.
        if (b >= 26 && b <= 31) continue;  // font codes, checked below
        EXPECT_EQ(text_codes::from_unicode(text_codes::to_unicode(byte)), byte) << b;
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(text_codes::from_utf8(text_codes::to_utf8(one)), one) << b;
    }
    EXPECT_EQ(text_codes::to_unicode(0x80), U'\u20AC');
    EXPECT_EQ(text_codes::to_unicode(0x9F), U'\u0178');
    EXPECT_EQ(text_codes::to_unicode(0xDF), U'\u00DF');
}

TEST(TextCodes, GameTextToUtf8ShowsFontLetters) {
    // "Prüfen" with the code-page ü, and "Größe" / "Übersicht" with the font codes.
    EXPECT_EQ(text_codes::to_utf8("Pr\xFC" "fen Sie"), "Pr\u00FCfen Sie");
    // Traced: \x1E becomes ö, \xDF stays ß through the code page, and \x1C becomes Ü, giving
    // "Größe Übersicht".
    EXPECT_EQ(text_codes::to_utf8("Gr\x1E\xDF" "e \x1C" "bersicht"), "Gr\u00F6\u00DFe \u00DCbersicht");
    EXPECT_EQ(text_codes::to_utf8("\x1A\x1B\x1C\x1D\x1E\x1F"), "\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC");
    EXPECT_EQ(text_codes::to_utf8("Zeile\n\x80"), "Zeile\n\u20AC");
}

TEST(TextCodes, TypedUtf8KeepsWhatTheCodePageHolds) {
    struct Case {
        const char* utf8;
        const char* expected;
    } cases[] = {
        {"Stra\u00DFe", "Stra\xDF" "e"},
        {"\u00E4\u00F6\u00FC\u20AC", "\xE4\xF6\xFC\x80"},
        {"a\u65E5b\U0001F600c", "abc"},       // no such characters in the code page
        {"x\xC0\xAFy", "xy"},                  // overlong form
        {"x\xED\xA0\x80y", "xy"},              // surrogate
        {"x\xC3", "x"},                        // cut short
        {"\xFF\xFEok", "ok"},                  // not UTF-8 at all
    };
    // Bad or unmappable sequences are removed whole, not replaced: "x\xC3" loses its cut-short
    // tail and yields just "x".
    for (const Case& c : cases) EXPECT_EQ(text_codes::from_utf8(c.utf8), c.expected) << c.utf8;
}

TEST(TextCodes, FontCodesOfTheSixLetters) {
    // `font_code` maps the six code-page letters in the order Ä Ö Ü ä ö ü onto 26..31. Every other
    // byte, such as 223 or '\n', comes back unchanged.
    EXPECT_EQ(text_codes::font_code(196), 26);  // Ä
    EXPECT_EQ(text_codes::font_code(214), 27);  // Ö
    EXPECT_EQ(text_codes::font_code(220), 28);  // Ü
    EXPECT_EQ(text_codes::font_code(228), 29);  // ä
    EXPECT_EQ(text_codes::font_code(246), 30);  // ö
    EXPECT_EQ(text_codes::font_code(252), 31);  // ü
    EXPECT_EQ(text_codes::font_code(223), 223);  // ß has no glyph and stays
    EXPECT_EQ(text_codes::font_code('\n'), '\n');
}

TEST(TextCodes, LetterClassificationOfTheCodePage) {
    int letters = 0;
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<uint8_t>(b);
        // `is_alpha` yields a bool, so each byte adds 0 or 1 to the count checked below.
        letters += text_codes::is_alpha(byte);
        // No byte other than the ASCII digits may count as alphanumeric without also being a
        // letter; 178 is checked explicitly below.
        EXPECT_EQ(text_codes::is_alpha_numeric(byte), text_codes::is_alpha(byte) || (b >= '0' && b <= '9')) << b;
    }
    EXPECT_EQ(letters, 52 + 11 + 23 + 31 + 8);
    for (int b : {int{'A'}, int{'z'}, 131, 138, 159, 170, 181, 186, 192, 214, 216, 223, 228, 246, 248, 252, 255})
        EXPECT_TRUE(text_codes::is_alpha(static_cast<uint8_t>(b))) << b;
    for (int b : {int{'0'}, int{' '}, int{'_'}, 26, 128, 152, 178, 185, 215, 247, 191})
        EXPECT_FALSE(text_codes::is_alpha(static_cast<uint8_t>(b))) << b;
    EXPECT_TRUE(text_codes::is_alpha_numeric('7'));
    EXPECT_FALSE(text_codes::is_alpha_numeric(178));  // ² is no digit here
}

TEST(TextCodes, NamesCompareWithoutRegardToTheCaseOfAsciiLettersOnly) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"ZARNOVEK.INI", "zarnovek.ini", true},
        {"Fx_2_1.WAV", "fx_2_1.wav", true},
        {"save", "saves", false},
        {"\xC4rger", "\xE4rger", false},  // Ä and ä are other bytes, not letters to fold
        {"[", "{", false},                // neighbours of the letters stay apart
        {"@", "`", false},
        {"", "", true},
    };
    // Only A–Z and a–z are folded. '[' and '{', '@' and '`', and \xC4 and \xE4 also differ by
    // 0x20, yet they must still compare unequal.
    for (const Case& c : cases) EXPECT_EQ(text_codes::same_ignoring_case(c.a, c.b), c.same) << c.a << " " << c.b;
    // Only 'C' and 'Z' are lowered here; \xC4 and the other non-letters pass through untouched.
    EXPECT_EQ(text_codes::ascii_lower("Cursor_151 \xC4Z"), "cursor_151 \xC4z");
}

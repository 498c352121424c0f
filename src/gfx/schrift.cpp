/*
 * Draws and measures text from a font sheet whose glyph cells sit one under another. Each function
 * cuts the text at its first zero byte and turns a code into a cell top and a width-table entry by
 * subtracting erster_code. A cell is drawn only when it lies wholly inside the sheet. textbreite
 * adds the same advances as text_zeichnen without drawing anything.
 */
#include "gfx/schrift.h"

#include <algorithm>

#include "gfx/blitter.h"

namespace gfx {
namespace {

// Without a zero byte, find gives npos and the whole text is kept.
std::string_view bis_null(std::string_view text) { return text.substr(0, text.find('\0')); }

// A negative entry or one past the table's end advances by 0 instead of reading beyond the table.
int breite_von(std::span<const uint8_t> breiten, int eintrag) {
    return eintrag >= 0 && static_cast<size_t>(eintrag) < breiten.size() ? breiten[static_cast<size_t>(eintrag)] : 0;
}

// A cell that does not lie wholly inside the sheet is not drawn.
bool zelle_im_blatt(const platform::Surface& schrift, int oben, int zellen_hoehe, int zellen_breite) {
    return oben >= 0 && zellen_breite <= schrift.width() && oben + zellen_hoehe <= schrift.height();
}

}  // namespace

int text_zeichnen(platform::Surface& ziel, std::string_view text, std::span<const uint8_t> breiten, int x, int y,
                  const platform::Surface& schrift, int zellen_hoehe, int zellen_breite, int farbe) {
    int summe = 0;
    for (const char c : bis_null(text)) {
        const int ch = static_cast<uint8_t>(c);
        if (ch < erster_code || ch > letzter_code) continue;
        // With a cell height of 12, code 65 has its cell top at 12 x 39 = 468.
        const int oben = zellen_hoehe * (ch - erster_code);
        if (zelle_im_blatt(schrift, oben, zellen_hoehe, zellen_breite))
            schablone(ziel, schrift, {x + summe, y, 0, oben, zellen_breite, zellen_hoehe, 0, 1}, farbe);
        // The advance is added even for a cell that was not drawn, so later glyphs keep their
        // places.
        summe += breite_von(breiten, ch - erster_code);
    }
    return summe;
}

int symbole_zeichnen(platform::Surface& ziel, std::string_view text, std::span<const uint8_t> breiten, int x, int y,
                     const platform::Surface& schrift) {
    const int vorschub = breite_von(breiten, symbol_breite_eintrag);
    int summe = 0;
    for (const char c : bis_null(text)) {
        const int ch = static_cast<uint8_t>(c);
        if (ch <= letzter_code) continue;
        const int oben = symbol_groesse * (ch - erster_code);
        if (zelle_im_blatt(schrift, oben, symbol_groesse, symbol_groesse))
            kopieren(ziel, schrift, {x + summe, y, 0, oben, symbol_groesse, symbol_groesse, 0, 1});
        summe += vorschub;
    }
    // The last advance gives way to the symbol size. With an advance of 18 and two symbols this is
    // 36 - 18 + 16 = 34, the right edge of the second symbol drawn at x + 18.
    return summe - vorschub + symbol_groesse;
}

int oberste_zeile(std::string_view text, const platform::Surface& schrift, int zellen_hoehe, int zellen_breite) {
    int oberste = zellen_hoehe;
    for (const char c : bis_null(text)) {
        const int ch = static_cast<uint8_t>(c);
        if (ch < erster_code || ch > letzter_code) continue;
        const int oben = zellen_hoehe * (ch - erster_code);
        if (!zelle_im_blatt(schrift, oben, zellen_hoehe, zellen_breite)) continue;
        // Only rows above the best found so far are scanned. Two glyphs inked from rows 3 and 1
        // end at 1, and the second glyph searches only rows 0..2.
        for (int y = 0; y < oberste; ++y) {
            const uint8_t* zeile = schrift.row(oben + y);
            if (std::any_of(zeile, zeile + zellen_breite, [](uint8_t p) { return p != 0; })) {
                oberste = y;
                break;
            }
        }
    }
    return oberste;
}

std::string grossbuchstaben(std::string_view text) {
    std::string s(text);
    for (char& c : s) {
        const auto u = static_cast<uint8_t>(c);
        if (u >= 'a' && u <= 'z')
            c = static_cast<char>(u - 'a' + 'A');
        else if (u >= 29 && u <= 31)
            c = static_cast<char>(u - 3);
    }
    return s;
}

}  // namespace gfx

int textbreite(std::string_view text, std::span<const uint8_t> breiten) {
    int summe = 0;
    for (const char c : gfx::bis_null(text)) {
        const int ch = static_cast<uint8_t>(c);
        if (ch >= gfx::erster_code && ch <= gfx::letzter_code) summe += gfx::breite_von(breiten, ch - gfx::erster_code);
    }
    return summe;
}

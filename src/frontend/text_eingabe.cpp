/*
 * Codes arrive one at a time through zeichen and are filtered down to what font 1 can draw. A kept
 * code is inserted just before the trailing "_" cursor, and Backspace removes the character before
 * it. Every change is then held to 30 characters and to the pixel width measured with font 1's
 * advances. zeichnen paints the line onto the page, and zeigen also copies that strip to the
 * pop-up's window.
 */
#include "frontend/text_eingabe.h"

#include "frontend/fenster_muster.h"
#include "gfx/fenster_kopie.h"
#include "gfx/schrift.h"
#include "platform/core/canvas.h"
#include "platform/core/text_codes.h"
#include "platform/core/window_system.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace {

constexpr uint32_t enter = 13;
constexpr uint32_t backspace = 8;
constexpr uint32_t scharfes_s = 223;
constexpr int grund = 10;
constexpr int schriftfarbe = 0;

// Only what the font can draw: the host's idea of a letter would let in codes without glyphs. The
// typed umlauts become the font's own codes; 0 refuses the code.
char gespeichert(uint32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ')
        return static_cast<char>(c);
    // Codes wider than a byte cannot go through the byte-wide font lookup and are refused.
    if (c > 0xFF) return 0;
    const uint8_t code = platform::text_codes::font_code(static_cast<uint8_t>(c));
    // A code that font_code returns unchanged has no glyph of the font's own and is refused, so
    // only translated codes are kept.
    return code != c ? static_cast<char>(code) : 0;
}

}  // namespace

std::span<const uint8_t> schrift_1_breiten() {
    // While this is empty, the width checks in setzen and zeichen are skipped and only the
    // 30-character limit holds.
    if (vorgaben == nullptr) return {};
    return vorgaben->breiten_schrift_1;
}

void Text_eingabe::anhaengen(char c) {
    if (laenge >= hoechstlaenge) return;
    // Inserting at laenge keeps the cursor last: "AB_" with laenge 2 plus 'C' gives "ABC_" with
    // laenge 3.
    text.insert(static_cast<size_t>(laenge), 1, c);
    ++laenge;
}

void Text_eingabe::entfernen() {
    if (laenge <= 0) return;
    --laenge;
    text.erase(static_cast<size_t>(laenge), 1);
}

void Text_eingabe::setzen(std::string_view anfang, std::span<const uint8_t> breiten) {
    text = std::string(anfang.substr(0, hoechstlaenge)) + "_";
    laenge = static_cast<int>(text.size()) - 1;
    while (laenge > 0 && !breiten.empty() && textbreite(text, breiten) > grenze) entfernen();
}

bool Text_eingabe::zeichen(uint32_t code, std::span<const uint8_t> breiten) {
    if (code == enter) return true;
    if (code == scharfes_s) {  // the fonts have no glyph for it
        zeichen('s', breiten);
        // The first result is ignored because 's' is never Enter. Each 's' is width-checked on its
        // own, so at the limit only one may remain.
        return zeichen('s', breiten);
    }
    if (code == backspace)
        entfernen();
    else if (const char c = gespeichert(code); c != 0)
        anhaengen(c);
    // The check removes at most one character, which is enough because each code adds at most one.
    if (!breiten.empty() && textbreite(text, breiten) > grenze) entfernen();
    return false;
}

void Text_eingabe::zeichnen(Flaeche& seite, int x, int y, int breite) const {
    if (!seite.existiert()) return;
    seite.fuellen(x, y, breite, zeilenhoehe, grund);
    if (spieldaten->schrift_1.existiert() && vorgaben != nullptr)
        seite.text(text, vorgaben->breiten_schrift_1, x, y, spieldaten->schrift_1, 16, 16, schriftfarbe);
}

void Text_eingabe::zeigen(Popup_fenster& fenster, int x, int y, int breite) const {
    zeichnen(fenster.seite, x, y, breite);
    // Without a window system the line is updated on the page only.
    if (fenster.window_system() == nullptr || !fenster.seite.existiert()) return;
    platform::Canvas c = fenster.window_system()->canvas(fenster.id());
    c.use_palette(spieldaten->gelaende_grafik.palette);
    wing_kopieren(c, x, y, breite, zeilenhoehe, fenster.seite.surface(), x, y);
}

#pragma once
// The one rule for every typed text of the game (the three names and the save description): letters,
// digits, umlauts and spaces up to 30 characters and a pixel width of the large font, Backspace, Enter.
// The text keeps its cursor "_" after the typed characters, as the line shows it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "gfx/flaeche.h"

class Popup_fenster;

struct Text_eingabe {
    static constexpr int hoechstlaenge = 30;
    static constexpr int grenze_name = 192;
    static constexpr int grenze_beschreibung = 289;
    static constexpr int zeilenhoehe = 17;

    std::string text = "_";  // the typed characters and the cursor
    int laenge = 0;          // typed characters, the cursor not counted
    int grenze = grenze_name;

    // The starting text cut to 30 characters (and, like a typed one, held to the width).
    void setzen(std::string_view anfang, std::span<const uint8_t> breiten);
    // One code-page character: true for Enter, which only asks for OK. Any other code either appends
    // (ASCII letters, digits, space; Ä Ö Ü ä ö ü as the font's codes 26..31, ß as "ss"), removes the
    // last character (Backspace) or does nothing; then a text wider than the limit with its cursor
    // loses its last character.
    bool zeichen(uint32_t code, std::span<const uint8_t> breiten);
    // The typed characters without the cursor.
    std::string_view ohne_cursor() const { return std::string_view(text).substr(0, static_cast<size_t>(laenge)); }

    // The line at `ort` of the page: filled with colour 10, the text in font 1 in colour 0.
    void zeichnen(Flaeche& seite, int x, int y, int breite) const;
    // The same, then that piece of the page to the pop-up's window.
    void zeigen(Popup_fenster& fenster, int x, int y, int breite) const;

private:
    void anhaengen(char c);
    void entfernen();
};

// The advances of font 1, empty while the game data is not loaded.
std::span<const uint8_t> schrift_1_breiten();

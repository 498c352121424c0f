#pragma once
// Where things lie on the control panel: its 32 hit rectangles, the category block, the sub-button
// rows, the lines of the date and the money, the legend, and the cells of the button picture. The
// panel and the generated panel pictures both take them from here.
#include <array>

#include "platform/core/geometry.h"

namespace panel {

inline constexpr int breite = 160;         // the drawing area; the window adds a 1-pixel border each side
inline constexpr int fenster_breite = 162;
inline constexpr int seiten = 25;          // 0..14 the game's pages, 15..24 the editor's
inline constexpr int spielseiten = 15;
inline constexpr int erste_editorseite = 15;
inline constexpr int zeilen = 7;           // sub-button rows
inline constexpr int knopf = 32;           // category buttons are 32 x 32
inline constexpr int zeilen_hoehe = 20;

// The category block (y 39..134) and the area of the bar and the info area from y 136 down.
inline constexpr platform::Rect kategorien_block{0, 39, breite, 135};
inline constexpr int unterer_bereich_y = 136;
inline constexpr int unterleiste_y = 142;

// Top-left corners of the editor's category buttons 15..24.
inline constexpr std::array<platform::Point, 10> editor_knoepfe{{
    {0, 39}, {32, 39}, {96, 39}, {128, 71}, {0, 103}, {128, 103}, {32, 103}, {96, 103}, {64, 103}, {64, 71}}};

// Category button k = 0..24.
constexpr platform::Rect kategorie_rechteck(int k) {
    if (k < spielseiten) return platform::Rect::from_size(knopf * (k % 5), 39 + knopf * (k / 5), knopf, knopf);
    const platform::Point p = editor_knoepfe[static_cast<size_t>(k - erste_editorseite)];
    return platform::Rect::from_size(p.x, p.y, knopf, knopf);
}
// Sub-button row r = 0..6.
constexpr platform::Rect zeile_rechteck(int r) {
    return platform::Rect::from_size(0, unterleiste_y + zeilen_hoehe * r, breite, zeilen_hoehe);
}
// The 32 hit rectangles: 0..24 the category buttons, 25..31 the sub-button rows.
constexpr platform::Rect knopf_rechteck(int i) {
    return i < seiten ? kategorie_rechteck(i) : zeile_rechteck(i - seiten);
}

// The button picture: the pressed category button k at (its x, its top - 39); row r released at
// (0, 96 + 20 r), pressed at (0, 236 + 20 r).
inline constexpr int knopfbild_hoehe = 376;
constexpr platform::Point gedrueckt_quelle(int k) {
    const platform::Rect r = kategorie_rechteck(k);
    return {r.left, r.top - kategorien_block.top};
}
constexpr int zeile_quelle_y(int r, bool gedrueckt) { return (gedrueckt ? 236 : 96) + zeilen_hoehe * r; }

// The date and money lines: erased strip, text position.
inline constexpr int text_x = 8;
inline constexpr int datum_y = 2;
inline constexpr int geld_y = 19;
inline constexpr int zeilen_text_hoehe = 16;

// The overview legend: the header at y 252, then rows of 10 pixels from y 270. The legend picture holds
// the header (18 rows), the lit rows from y 18 and the dimmed rows from y 238.
inline constexpr int legende_y = 252;
inline constexpr int legende_kopf = 18;
inline constexpr int legende_zeile = 10;
inline constexpr int legende_eintraege = 20;
inline constexpr int legende_hell_y = legende_kopf;
inline constexpr int legende_dunkel_y = 238;
inline constexpr int legendenbild_hoehe = 438;

// The product icons of "inf_ps.zbf": 32 x 32 cells in one row; the empty place first, product p at
// 32 (p + 1), the place a vehicle cannot use at 1888.
inline constexpr int symbol = 32;
inline constexpr int symbolbild_breite = 1920;
inline constexpr int gesperrt_x = 1888;
constexpr int produkt_x(int p) { return symbol * (p + 1); }

}  // namespace panel

/*
 * Composes whole screens from the seiten_kunst primitives: 640 x 480 pages with a metal gradient,
 * a doubled title, group panels, sunken fields and captions; option pages that add columns of
 * option fields; button strips ending in a list bar; and popups. Each picture gets the game
 * palette, and text is drawn after panels and fields so it lands on top.
 */
#include "seitenlayout.h"

#include "gfx/palette_entries.h"

namespace seitenlayout {

namespace {

namespace kunst = seiten_kunst;
namespace farbe = gfx::palette_index;

constexpr uint8_t metall = farbe::chrome_first;
constexpr uint8_t ueberschrift = 255;
constexpr uint8_t feldgrund = farbe::grey_first + 2;  // dark, so the light list text reads

}  // namespace

platform::Surface seite(const kunst::Schrift& schrift, const Seite& s) {
    platform::Surface bild(640, 480);
    bild.colours = gfx::game_palette();
    kunst::verlauf(bild, {0, 0, 640, 480}, metall + 1, 6);
    kunst::text_gross(bild, schrift, s.titel, 16, 10, 2, ueberschrift);
    for (const platform::Rect& r : s.rahmen) kunst::gruppenkasten(bild, r);
    for (const platform::Rect& r : s.felder) {
        kunst::fuellen(bild, r, feldgrund);
        // The bevel lies 2 pixels outside r, so the field's inside keeps r's full size.
        kunst::relief(bild, {r.left - 2, r.top - 2, r.right + 2, r.bottom + 2}, metall + 12, metall, 2, true);
    }
    for (const Beschriftung& b : s.texte) kunst::text(bild, schrift, b.text, b.x, b.y, ueberschrift);
    return bild;
}

platform::Surface optionsseite(const kunst::Schrift& schrift, std::string_view titel, std::string_view hinweis,
                               std::span<const Spalte> spalten) {
    platform::Surface bild = seite(schrift, {titel, {}, {}, {}});
    kunst::text(bild, schrift, hinweis, 16, 394, farbe::text);
    for (const Spalte& sp : spalten) {
        const int n = static_cast<int>(sp.felder.size());
        // The panel reaches 4 pixels left of the boxes, 26 above the first box for the column
        // title, and 22 below the last field's top; with n = 3 at y 100 it spans 74 to 170.
        kunst::gruppenkasten(bild, {sp.x - 4, sp.y - 26, sp.x + 112, sp.y + 24 * (n - 1) + 22});
        kunst::text(bild, schrift, sp.titel, sp.x, sp.y - 22, ueberschrift);
        for (int k = 0; k < n; ++k)
            kunst::optionsfeld(bild, schrift, sp.x, sp.y + 24 * k, sp.felder[static_cast<size_t>(k)]);
    }
    return bild;
}

platform::Surface leiste(const kunst::Schrift& schrift, int breite, std::span<const Zelle> zellen) {
    platform::Surface bild(breite, balken_y + balken_hoehe);
    bild.colours = gfx::game_palette();
    // Buttons are drawn first with their default 108 x 40 up and pressed images, and the list bar
    // comes last.
    for (const Zelle& z : zellen) kunst::knopf(bild, schrift, z.u, z.text);
    listenbalken(bild, balken_y);
    return bild;
}

platform::Surface popup_seite(int breite, int hoehe, std::string_view titel, const kunst::Schrift& schrift) {
    platform::Surface s(breite, hoehe);
    s.colours = gfx::game_palette();
    kunst::verlauf(s, {0, 0, breite, hoehe}, metall + 4, 6);
    kunst::relief(s, {0, 0, breite, hoehe}, metall + 14, metall, 3, false);
    kunst::text(s, schrift, titel, (breite - kunst::textbreite(schrift, titel)) / 2, 18, ueberschrift);
    // A one-pixel light rule under the centred title, 16 pixels in from each side.
    kunst::fuellen(s, {16, 38, breite - 16, 39}, metall + 12);
    return s;
}

void feld(platform::Surface& s, platform::Rect r, uint8_t grund) {
    kunst::fuellen(s, r, grund);
    kunst::relief(s, {r.left - 2, r.top - 2, r.right + 2, r.bottom + 2}, metall + 12, metall, 2, true);
}

void listenbalken(platform::Surface& leiste, int y) {
    const platform::Rect balken{0, y, leiste.width(), y + balken_hoehe};
    kunst::verlauf(leiste, balken, farbe::grey_first + 11, 4);
    // The bar's top row is then overwritten with grey_last as a one-pixel line.
    kunst::fuellen(leiste, {0, y, leiste.width(), y + 1}, farbe::grey_last);
}

}  // namespace seitenlayout

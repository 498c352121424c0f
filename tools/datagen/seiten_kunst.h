#pragma once
// Drawing helpers for the front-end pictures: text in the game's large font, gradients, bevels, filled
// polygons, and the title landscape that the logos and the start menu share.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "datagen.h"
#include "platform/core/geometry.h"
#include "platform/core/surface.h"

namespace seiten_kunst {

// The large font as the fonts step wrote it, with the game's advance table.
struct Schrift {
    platform::Surface bild;
    std::array<uint8_t, 98> breiten{};
};
// Reads font_1.zbf from the data folder (the fonts step runs before the front-end steps).
Schrift schrift_laden(const datagen::Output& out);

int textbreite(const Schrift& schrift, std::string_view text);
// One line in one colour; returns the advance.
int text(platform::Surface& ziel, const Schrift& schrift, std::string_view text, int x, int y, uint8_t farbe);
// The same, every pixel blown up to faktor x faktor.
void text_gross(platform::Surface& ziel, const Schrift& schrift, std::string_view text, int x, int y, int faktor,
                uint8_t farbe);

void fuellen(platform::Surface& ziel, platform::Rect r, uint8_t farbe);
// Filled disc, and the ring between two radii (pixel centres).
void kreis(platform::Surface& ziel, double mx, double my, double radius, uint8_t farbe);
void ring(platform::Surface& ziel, double mx, double my, double aussen, double innen, uint8_t farbe);
// A stroke of the given thickness with round ends.
void linie(platform::Surface& ziel, double x0, double y0, double x1, double y1, double dicke, uint8_t farbe);
// Inside r, every transparent pixel next to a drawn one (other than the rim colour) takes the rim colour.
void umranden(platform::Surface& ziel, platform::Rect r, uint8_t rand);
// Top to bottom through `stufen` palette entries from `erste`, with an ordered dither between them.
void verlauf(platform::Surface& ziel, platform::Rect r, uint8_t erste, int stufen);
// A raised (or, with eingedrueckt, sunken) frame of the given thickness.
void relief(platform::Surface& ziel, platform::Rect r, uint8_t hell, uint8_t dunkel, int dicke, bool eingedrueckt);
// Fills the polygon (even-odd rule, pixel centres).
void polygon(platform::Surface& ziel, std::span<const platform::Point> punkte, uint8_t farbe);

// A 108 x 40 button of a strip at strip x `u`: the up image at y 0, the pressed one below it at y 40.
void knopf(platform::Surface& leiste, const Schrift& schrift, int u, std::string_view beschriftung);
// The same for a button of breite x hoehe (its pressed image at y 40 all the same), with a label and/or
// an arrow (pfeil 0 up, 1 down, 2 left, 3 right; -1 none).
void knopf(platform::Surface& leiste, const Schrift& schrift, int u, int breite, int hoehe,
           std::string_view beschriftung, int pfeil = -1);
// The same with the up image at strip y `v` and the pressed one at `v_unten`.
void knopf_bei(platform::Surface& leiste, const Schrift& schrift, int u, int v, int v_unten, int breite, int hoehe,
               std::string_view beschriftung, int pfeil = -1);
// The 16 x 16 tick that pages draw as their mark, at (x, y) on a transparent ground.
void haken(platform::Surface& leiste, int x, int y, uint8_t farbe);
// An option field: an empty sunken 16 x 16 box at (x, y), on which the program draws its mark, and its
// caption to the right.
void optionsfeld(platform::Surface& ziel, const Schrift& schrift, int x, int y, std::string_view text);
// A 16 x 16 option image of a strip at (x, 0), opaque so that it replaces whichever was drawn before:
// the empty box, with the red tick when chosen.
void optionsbild(platform::Surface& leiste, int x, bool gewaehlt);
// The metal panel with a raised edge behind a group of option fields.
void gruppenkasten(platform::Surface& ziel, platform::Rect kasten);
// The 312 x 80 strip of a page with option fields: the red tick at (32, 0), buttons at strip x 96 and 204.
platform::Surface optionsleiste(const Schrift& schrift, std::string_view knopf_96, std::string_view knopf_204);
// The button strip of a page whose only button is OK: 108 x 40, up image above the pressed one.
platform::Surface ok_leiste(const Schrift& schrift);

// The title landscape over the rectangle: sky, hills in the ramp of `boden` (a ground ramp's first
// entry), a rail line with a train, a factory with a smoking chimney. `variante` moves and tints it.
void landschaft(platform::Surface& ziel, platform::Rect r, uint8_t boden, int variante);

}  // namespace seiten_kunst

#pragma once
// The surfaces of the six way kinds, shared by the way pieces and the bridge decks, and the bridge sheet.
#include <cstdint>

#include "iso.h"
#include "platform/core/surface.h"

namespace wege {

// Half width of a way kind's band across the field (1 city street .. 6 superconductor), in field sides.
double breite(int art);
// The entry of a way kind at a point `t` across (from the centre line) and `s` along, lit by `hell`;
// the junction square of a T or crossing carries no markings. 0 off the way.
int farbe(int art, double t, double s, bool kreuzung, double hell, int x, int y);
// The rails of a level crossing over the road (0 between them).
int schienen_ueber_strasse(int art, double t, double s, double hell);

// Patterns: masonry of quarried stone, and paving setts.
iso::Musterwert mauer(double u, double v);
iso::Musterwert pflastermuster(double u, double v);

// bridge.zbf: 12 cells of 64 x 64 per way kind 2..6.
platform::Surface brueckenblatt();

}  // namespace wege

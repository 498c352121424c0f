#pragma once
// The control panel's symbols: the pictures on the 25 category buttons and the 32 x 32 product icons of
// "inf_ps.zbf". Each is drawn on a transparent ground with a dark rim, so it reads on any button face.
#include <cstdint>
#include <initializer_list>

#include "gfx/palette_entries.h"
#include "platform/core/geometry.h"
#include "platform/core/surface.h"

namespace panel_symbole {

// The ramps of the shared colour table the symbols draw with; n counts from the darkest shade.
namespace farben {
namespace farbe = gfx::palette_index;
constexpr uint8_t rand_farbe = farbe::opaque_black;
constexpr uint8_t weiss = farbe::white;
constexpr uint8_t rot = farbe::red;
constexpr uint8_t gelb = farbe::yellow;
constexpr uint8_t grau(int n) { return static_cast<uint8_t>(farbe::grey_first + n); }      // 0..15
constexpr uint8_t rot_t(int n) { return static_cast<uint8_t>(142 + n); }                    // 0..7
constexpr uint8_t gruen_t(int n) { return static_cast<uint8_t>(150 + n); }                  // 0..7
constexpr uint8_t blau_t(int n) { return static_cast<uint8_t>(158 + n); }                   // 0..7
constexpr uint8_t gelb_t(int n) { return static_cast<uint8_t>(166 + n); }                   // 0..7
constexpr uint8_t ziegel(int n) { return static_cast<uint8_t>(102 + n); }                   // 0..7
constexpr uint8_t beton(int n) { return static_cast<uint8_t>(110 + n); }                    // 0..7
constexpr uint8_t dach(int n) { return static_cast<uint8_t>(118 + n); }                     // 0..7
constexpr uint8_t glas(int n) { return static_cast<uint8_t>(126 + n); }                     // 0..5
constexpr uint8_t holz(int n) { return static_cast<uint8_t>(132 + n); }                     // 0..6
constexpr uint8_t laub(int n) { return static_cast<uint8_t>(farbe::vegetation_first + n); }  // 0..8
constexpr uint8_t stamm(int n) { return static_cast<uint8_t>(183 + n); }                    // 0..5
constexpr uint8_t bluete(int n) { return static_cast<uint8_t>(189 + n); }                   // 0..5
constexpr uint8_t metall(int n) { return static_cast<uint8_t>(farbe::chrome_first + n); }    // 0..15
constexpr uint8_t papier(int n) { return static_cast<uint8_t>(218 + n); }                   // 0..7
constexpr uint8_t brett(int n) { return static_cast<uint8_t>(226 + n); }                    // 0..7
constexpr uint8_t boden(int n) { return static_cast<uint8_t>(farbe::ground_first + n); }     // spring 0..15
constexpr uint8_t himmel(int n) { return static_cast<uint8_t>(242 + n); }                   // 0..3
}  // namespace farben

// Shapes in coordinates of one 32 x 32 cell whose top-left corner lies at (x, y) of the surface, every
// length times `massstab` (the large product pictures draw the same shapes at 6 x).
class Stift {
public:
    Stift(platform::Surface& ziel, int x, int y, int massstab = 1) : ziel_(ziel), x_(x), y_(y), m_(massstab) {}
    void rechteck(int x0, int y0, int x1, int y1, uint8_t farbe);  // x0..x1-1, y0..y1-1
    void kreis(double mx, double my, double r, uint8_t farbe);
    void ring(double mx, double my, double aussen, double innen, uint8_t farbe);
    void linie(double x0, double y0, double x1, double y1, double dicke, uint8_t farbe);
    void vieleck(std::initializer_list<platform::Point> punkte, uint8_t farbe);
    void punkt(int x, int y, uint8_t farbe);
    // The dark rim around what is drawn in the cell.
    void umranden();

private:
    platform::Surface& ziel_;
    int x_, y_;
    int m_;
};

// The symbol of category page 0..24 in the cell at (x, y).
void kategorie(platform::Surface& ziel, int seite, int x, int y);
// Product 0..57 on its slot plate; -1 the empty slot, -2 the slot a vehicle cannot use.
void produkt(platform::Surface& ziel, int produkt, int x, int y);

// The product's own picture on the transparent cell (produkt_symbole.cpp).
void produkt_zeichnen(Stift& s, int produkt);

inline constexpr int leerer_platz = -1;
inline constexpr int gesperrter_platz = -2;

}  // namespace panel_symbole

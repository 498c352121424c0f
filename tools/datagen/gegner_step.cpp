// The rival choice: the five rival portraits (gegner.zbf, 60 x 700: rival k chosen at y 140 k, not
// chosen in greys at y 140 k + 70), the page (scr_45.zbf) with a place for each portrait and the rival's
// name and figures beside it, and the strip with OK (scb_45.zbf).
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "seiten_kunst.h"

namespace {

namespace kunst = seiten_kunst;
namespace farbe = gfx::palette_index;

constexpr uint8_t metall = farbe::chrome_first;
constexpr uint8_t papier = 218;
constexpr uint8_t haut = 222;
constexpr uint8_t haut_schatten = 137;
constexpr uint8_t dunkel = farbe::grey_first + 1;
constexpr uint8_t weiss = farbe::grey_last;
// Size of one portrait cell. oval scans exactly this area, so every shape is cut off at the cell's
// edges.
constexpr int breite = 60;
constexpr int hoehe = 70;

// Paints every pixel of the cell whose centre lies inside the ellipse around (mx, my). For the
// face (30, 32, 13, 16), row 32 runs from x 17, since (17.5 - 30) / 13 = -0.96, to x 42, while x
// 16 gives -1.04.
void oval(platform::Surface& s, int y0, double mx, double my, double rx, double ry, uint8_t f) {
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            const double dx = (x + 0.5 - mx) / rx;
            const double dy = (y + 0.5 - my) / ry;
            if (dx * dx + dy * dy <= 1.0) s.row(y0 + y)[x] = f;
        }
}

// Coordinates are relative to the cell's top, and y0 selects which cell of the strip is drawn.
void rechteck(platform::Surface& s, int y0, int x1, int y1, int x2, int y2, uint8_t f) {
    kunst::fuellen(s, {x1, y0 + y1, x2, y0 + y2}, f);
}

// Copies the points with y moved down by y0 before handing them to the polygon fill.
void vieleck(platform::Surface& s, int y0, std::initializer_list<platform::Point> punkte, uint8_t f) {
    std::vector<platform::Point> verschoben;
    for (platform::Point p : punkte) verschoben.push_back({p.x, p.y + y0});
    kunst::polygon(s, verschoben, f);
}

// Drawing choices for one rival. anzug and haare are palette entries for suit and hair, brille
// adds glasses frames, and bart is drawn only with frisur 2 or 4.
struct Aussehen {
    uint8_t anzug;
    uint8_t haare;
    int frisur;  // 0 short, 1 long, 2 bald with beard, 3 bob, 4 top hat with side hair
    bool brille;
    bool bart;
};

// Dr. Kai Morand, Marisol Pell, Dr. Ivo Santel, Ulla Brettin, Sir Ansgar Pell.
constexpr std::array<Aussehen, 5> aussehen{{
    {212, farbe::grey_first + 10, 0, true, false},
    {farbe::company_ramps_first + 8 + 4, 184, 1, false, false},
    {farbe::company_ramps_first + 16 + 3, 183, 2, true, true},
    {farbe::company_ramps_first + 4, farbe::company_ramps_first + 24 + 6, 3, false, false},
    {133, weiss, 4, false, true},
}};

// Later shapes paint over earlier ones, so the order runs back to front: ground, long hair, suit,
// collar, tie, neck, face, hair, eyes, glasses, beard and mouth.
void portraet(platform::Surface& s, int y0, const Aussehen& a) {
    kunst::verlauf(s, {0, y0, breite, y0 + hoehe}, papier + 2, 6);
    if (a.frisur == 1) oval(s, y0, 30, 40, 17, 26, a.haare);  // hair falling behind the shoulders
    vieleck(s, y0, {{2, 70}, {9, 55}, {51, 55}, {58, 70}}, a.anzug);
    vieleck(s, y0, {{24, 55}, {36, 55}, {30, 66}}, weiss);  // collar
    // Only styles 0 and 2 wear a tie.
    if (a.frisur == 0 || a.frisur == 2) vieleck(s, y0, {{28, 57}, {32, 57}, {31, 68}, {29, 68}}, farbe::red);
    rechteck(s, y0, 25, 44, 35, 56, haut_schatten);
    // The face oval comes after the neck block, so the neck shows only below the chin.
    oval(s, y0, 30, 32, 13, 16, haut);
    switch (a.frisur) {
    case 0:
        oval(s, y0, 30, 22, 14, 8, a.haare);
        rechteck(s, y0, 16, 22, 19, 32, a.haare);
        rechteck(s, y0, 41, 22, 44, 32, a.haare);
        break;
    case 1:
        oval(s, y0, 30, 20, 14, 9, a.haare);
        rechteck(s, y0, 16, 20, 20, 46, a.haare);
        rechteck(s, y0, 40, 20, 44, 46, a.haare);
        break;
    case 2: rechteck(s, y0, 17, 27, 19, 33, a.haare); rechteck(s, y0, 41, 27, 43, 33, a.haare); break;
    case 3:
        oval(s, y0, 30, 22, 16, 10, a.haare);
        rechteck(s, y0, 14, 22, 20, 40, a.haare);
        rechteck(s, y0, 40, 22, 46, 40, a.haare);
        break;
    // Style 4, and any value above 3, gets the hat.
    default:
        rechteck(s, y0, 16, 26, 19, 36, a.haare);
        rechteck(s, y0, 41, 26, 44, 36, a.haare);
        rechteck(s, y0, 14, 15, 46, 19, dunkel);  // brim
        rechteck(s, y0, 19, 1, 41, 16, dunkel);
        rechteck(s, y0, 19, 12, 41, 14, farbe::red);
        break;
    }
    rechteck(s, y0, 23, 31, 26, 34, dunkel);
    rechteck(s, y0, 34, 31, 37, 34, dunkel);
    if (a.brille) {
        kunst::relief(s, {21, y0 + 29, 28, y0 + 36}, dunkel, dunkel, 1, false);
        kunst::relief(s, {32, y0 + 29, 39, y0 + 36}, dunkel, dunkel, 1, false);
        rechteck(s, y0, 28, 31, 32, 32, dunkel);
    }
    // The beard covers the chin, and the mouth drawn afterwards stays visible on top of it.
    if (a.bart && a.frisur == 2) oval(s, y0, 30, 44, 11, 6, a.haare);
    if (a.bart && a.frisur == 4) vieleck(s, y0, {{22, 40}, {38, 40}, {36, 43}, {24, 43}}, a.haare);
    rechteck(s, y0, 26, 42, 34, 43, farbe::red);
}

// The unchosen picture: the same drawing in darkened greys.
void ergrauen(platform::Surface& s, int von_y, int nach_y) {
    // Reads the finished coloured cell through the palette, so it must run after portraet has
    // drawn that cell.
    const platform::Palette& p = s.colours;
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            const platform::Rgb c = p[s.row(von_y + y)[x]];
            // Brightness uses weights of 30, 59 and 11 percent.
            const int hell = (30 * c.r + 59 * c.g + 11 * c.b) / 100;
            // Scaling by 12 rather than 15 leaves the top of the grey ramp unused and darkens the
            // copy: 255 gives step 12, and 128 gives step 6.
            const int stufe = std::clamp(hell * 12 / 255, 0, 15);
            s.row(nach_y + y)[x] = static_cast<uint8_t>(farbe::grey_first + stufe);
        }
}

platform::Surface portraets_zeichnen() {
    // Ten 70-row cells: rival k's colour picture starts at row 140 k, and its grey twin sits 70
    // rows lower.
    platform::Surface s(breite, 10 * hoehe);
    s.colours = gfx::game_palette();
    for (size_t k = 0; k < aussehen.size(); ++k) {
        const int y0 = 140 * static_cast<int>(k);
        portraet(s, y0, aussehen[k]);
        ergrauen(s, y0, y0 + hoehe);
    }
    return s;
}

// The three text lines for each rival, listed in the same order as aussehen.
struct Beschreibung {
    std::string_view name;
    std::string_view kapital;
    std::string_view tempo;
};
constexpr std::array<Beschreibung, 5> beschreibungen{{
    {"Dr. Kai Morand", "Kapital 1.000.000,-", "sehr schnell"},
    {"Marisol Pell", "Kapital 850.000,-", "schnell"},
    {"Dr. Ivo Santel", "Kapital 700.000,-", "bed\x1d" "chtig"},
    {"Ulla Brettin", "Kapital 550.000,-", "langsam"},
    {"Sir Ansgar Pell", "Kapital 400.000,-", "gem\x1d" "chlich"},
}};

// A full 640 x 480 page, with hint text on the left and five framed boxes on the right.
platform::Surface seite_zeichnen(const kunst::Schrift& schrift) {
    platform::Surface s(640, 480);
    s.colours = gfx::game_palette();
    kunst::verlauf(s, {0, 0, 640, 480}, metall + 1, 6);
    kunst::text_gross(s, schrift, "Ihre Gegner", 16, 10, 2, 255);
    const std::string_view hinweis[] = {
        "Klicken Sie auf bis", "zu drei Bilder, um", "Ihre Mitbewerber zu", "w\x1d" "hlen. Ein zweiter",
        "Klick nimmt die",     "Wahl zur\x1f" "ck.",
    };
    for (size_t i = 0; i < std::size(hinweis); ++i)
        kunst::text(s, schrift, hinweis[i], 16, 80 + 22 * static_cast<int>(i), farbe::text);
    for (size_t k = 0; k < beschreibungen.size(); ++k) {
        // The boxes are 80 pixels apart; the last, k = 4, spans y 376 to 454.
        const int y = 60 + 80 * static_cast<int>(k);
        const platform::Rect feld{236, y - 4, 464, y + 74};
        kunst::verlauf(s, feld, metall + 4, 4);
        kunst::relief(s, feld, metall + 12, metall, 2, false);
        // A dark place the size of one portrait cell, at x 400 inside the box.
        kunst::fuellen(s, platform::Rect::from_size(400, y, breite, hoehe), dunkel);
        const Beschreibung& b = beschreibungen[k];
        kunst::text(s, schrift, b.name, 246, y + 6, 255);
        kunst::text(s, schrift, b.kapital, 246, y + 28, farbe::text);
        kunst::text(s, schrift, b.tempo, 246, y + 48, farbe::text);
    }
    return s;
}

}  // namespace

DATAGEN_STEP("seite_gegner") {
    // The font is loaded once for the page and the strip; the portrait strip draws no text.
    const kunst::Schrift schrift = kunst::schrift_laden(out);
    out.write("gegner.zbf", gfx::encode_dib(portraets_zeichnen()));
    out.write("scr_45.zbf", gfx::encode_dib(seite_zeichnen(schrift)));
    out.write("scb_45.zbf", gfx::encode_dib(kunst::ok_leiste(schrift)));
}

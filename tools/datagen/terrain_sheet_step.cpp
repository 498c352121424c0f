// The terrain sheets of every landscape set, <set>/tilesg.zbf (grid shown) and <set>/tiles.zbf (grid hidden),
// 960 x 480: column = slope shape 0..14, row = ground variant 0..11, cells of 64 x 40. Their colour table
// is the game palette every surface is shown in. Also t_mask.zbf, the hit mask of the same cells.
//
// Row 0 is the coast of every shape (water below the waterline, a beach, then grass), rows 1..3, 5..7 and
// 9..11 low, middle and high ground in three looks each, rows 4 and 8 the rock steps between the levels.
// Faces are lit by their slope with an exaggerated height so relief reads at every zoom; the pixels the
// overview samples (every 16th of every 16th row) carry the plain lit ground colour.
#include <algorithm>
#include <cmath>
#include <string>

#include "datagen.h"
#include "gelaende.h"
#include "gfx/dib_writer.h"
#include "iso.h"
#include "karte.h"

namespace {

namespace pi = gfx::palette_index;

constexpr int varianten = 12;

// Lightness of the set's ground ramp per level (low, middle, high). Summer's ramp runs from green into
// straw with a jump of hue between its halves: there low ground keeps to the green half and the levels
// above to the straw half, so that shade on a slope never flips a field's colour.
struct Satzfarben {
    double niedrig, mittel, hoch;
    bool haelften;
};
constexpr Satzfarben satzfarben[4] = {
    {0.42, 0.55, 0.66, false}, {0.3, 0.52, 0.68, true}, {0.40, 0.55, 0.70, false}, {0.40, 0.55, 0.68, false}};

bool probe(int x, int y) { return x % 16 == 0 && y % 16 == 0; }

uint8_t wiese(int satz, double stufe, double hell, int x, int y, int variante, bool glatt) {
    const iso::Rampe r{static_cast<uint8_t>(pi::ground_first + 16 * satz), 16};
    double t = stufe + (hell - 0.72) * 1.3;
    if (!glatt) {
        const double grob = iso::rauschen(x / 3, y / 2, variante * 11 + satz) - 0.5;
        const double fein = iso::rauschen(x, y, variante * 5 + 1) - 0.5;
        t += 0.07 * grob + 0.05 * fein;
        // Each look has its own detail: plain, tufts and shrubs, dots of flowers or stones.
        const int art = (variante - 1) % 4;
        const double n = iso::rauschen(x / 2, y, variante * 97 + satz);
        if (art == 1 && n > 0.93) t -= 0.22;
        if (art == 2 && n > 0.95) {
            if (satz == 3) return iso::ton(iso::grau, 0.6 + 0.2 * (hell - 0.72));
            return iso::ton(satz == 2 ? iso::holz : iso::bluete, 0.6);
        }
    }
    if (satzfarben[satz].haelften) t = stufe < 0.5 ? std::min(t, 0.49) : std::max(t, 0.5);
    return iso::ton(r, t);
}

// The rock of a set: its ramp and lightness, and what grows in its cracks (a ground ramp, how often).
struct Felsart {
    iso::Rampe rampe;
    double ton;
    iso::Rampe bewuchs;
    double bewuchs_ton, bewuchs_anteil;
};
// Spring grey stone with moss, summer warm limestone with dry grass, autumn darker stone under fallen
// leaves, the south red sandstone with bare cracks.
constexpr Felsart felsarten[4] = {
    {iso::grau, 0.44, {pi::ground_first, 8}, 0.55, 0.55},
    {iso::beton, 0.5, {pi::ground_first + 24, 8}, 0.45, 0.45},
    {iso::beton, 0.4, {pi::ground_first + 40, 8}, 0.6, 0.5},
    {iso::holz, 0.62, {pi::ground_first + 56, 8}, 0.4, 0.0},
};

// Rock lit like the terrain: broad patches of lighter and darker stone, ledges that run roughly along
// the slope's contour with a lit brow and a shadow under it, broken cracks down the face, a little green
// or leaves in the shadows. `h` is the height in the cell (0 foot, 1 brow). Features are a few pixels
// large, so they still read when the view samples every 4th pixel.
uint8_t fels(int satz, double hell, double h, int x, int y, bool glatt) {
    const Felsart& a = felsarten[satz];
    // The brow catches the light, the foot lies in the face's own shadow.
    double t = a.ton + (hell - 0.72) * 1.1 + 0.24 * (h - 0.5);
    if (glatt) return iso::ton(a.rampe, t);
    t += 0.22 * (iso::weich(x / 9.0, y / 6.0, 401 + satz) - 0.5);
    // Ledges: the contour bent by noise, three to a unit of height.
    const double q = h * 3 + 0.9 * iso::weich(x / 7.0, y / 4.0, 409 + satz);
    const double lage = q - std::floor(q);
    bool schatten = false;
    if (lage < 0.16) t += 0.14;
    else if (lage > 0.8) t -= 0.2, schatten = true;
    // Cracks: every other cell boundary of a coarse jittered grid, a pixel wide.
    const double rx = x / 10.0 + 0.6 * iso::weich(x / 5.0, y / 5.0, 419), ry = y / 7.0;
    const double kx = rx - std::floor(rx);
    if (kx < 0.1 && iso::rauschen(static_cast<int>(std::floor(rx)), static_cast<int>(std::floor(ry)), 421 + satz) > 0.4)
        t -= 0.24, schatten = true;
    if (schatten && iso::rauschen(x, y, 431 + satz) < a.bewuchs_anteil * 0.6)
        return iso::ton(a.bewuchs, a.bewuchs_ton + (hell - 0.72) * 1.3);
    t += 0.07 * (iso::rauschen(x, y, 433 + satz) - 0.5);
    return iso::ton(a.rampe, t);
}

uint8_t kueste(int satz, int form, double u, double v, double hell, int x, int y, bool glatt) {
    // Heights of the coast cell: its low corners lie at the waterline, raised corners one unit above.
    const double h = iso::form_hoehe(form, u, v) + (iso::erhoben[static_cast<size_t>(form)][0] == 1 ? 1 : 0);
    if (h < 0.28) {
        if (glatt) return pi::water_first + 1;
        const double welle = std::sin((x * 0.5 + y * 1.0) * 0.9 + 3 * iso::rauschen(x / 8, y / 4, 5));
        if (welle > 0.85) return pi::water_first;
        return h > 0.22 ? pi::water_first : static_cast<uint8_t>(pi::water_first + 1 + (welle < -0.6 ? 1 : 0));
    }
    if (h < 0.5) {
        const iso::Rampe sand{85, 8};
        return iso::ton(sand, 0.45 + (hell - 0.72) * 1.2 + (glatt ? 0 : 0.08 * (iso::rauschen(x, y, 9) - 0.5)));
    }
    return wiese(satz, satzfarben[satz].niedrig, hell, x, y, 1, glatt);
}

// A rock step between two levels (rows 4 and 8): the face of rock, with the grass of the level below
// reaching up its foot and the grass of the level above over its brow, ragged, so that the step reads as a
// rocky part of the hillside.
uint8_t felsstufe(int satz, int variante, int form, double u, double v, double hell, int x, int y, bool glatt) {
    const Satzfarben& f = satzfarben[satz];
    const double h = iso::form_hoehe(form, u, v) + iso::erhoben[static_cast<size_t>(form)][0];
    if (form != 0 && !glatt) {
        const double rand = 0.1 * iso::rauschen(x / 2, y / 2, 441 + variante) + 0.04 * iso::rauschen(x, y, 443);
        if (h < 0.02 + rand) return wiese(satz, (variante == 4 ? f.niedrig : f.mittel) - 0.08, hell, x, y, 1, false);
        if (h > 0.96 - rand) return wiese(satz, variante == 4 ? f.mittel : f.hoch, hell, x, y, 5, false);
    }
    return fels(satz, hell, h, x, y, glatt);
}

uint8_t boden(int satz, int variante, int form, int x, int y) {
    double u, v;
    gelaende::feldpunkt(form, x + 0.5, y + 0.5, u, v);
    u = std::clamp(u, 0.0, 1.0);
    v = std::clamp(v, 0.0, 1.0);
    const double hell = gelaende::hangslicht(form, u, v);
    const bool glatt = probe(x, y);
    if (variante == 0) return kueste(satz, form, u, v, hell, x, y, glatt);
    if (variante == 4 || variante == 8) return felsstufe(satz, variante, form, u, v, hell, x, y, glatt);
    const Satzfarben& f = satzfarben[satz];
    const double stufe = variante < 4 ? f.niedrig : variante < 8 ? f.mittel : f.hoch;
    // High ground breaks into rock here and there: one of its three looks carries a boulder, lit from the
    // upper left, its shadow on the grass to its lower right.
    if (variante == 11 && !glatt) {
        constexpr double cx = 36, cy = 15, rx = 6.5;
        const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / (rx * 0.6);
        const double rand = 1 + 0.5 * (iso::weich(x / 3.0, y / 2.0, variante) - 0.5);
        const double r = std::sqrt(dx * dx + dy * dy);
        if (r < rand) return fels(satz, hell + 0.08 * (-dx - dy), 0.45 + 0.4 * (1 - r / rand), x, y, false);
        if (std::hypot(dx - 0.3, dy - 0.4) < rand) return wiese(satz, stufe - 0.12, hell, x, y, 9, false);
    }
    return wiese(satz, stufe, hell, x, y, variante, glatt);
}

platform::Surface gelaendeblatt(int satz, bool gitter) {
    platform::Surface blatt = iso::blatt(iso::formen * iso::feld_breite, varianten * iso::zelle_hoehe);
    for (int variante = 0; variante < varianten; ++variante)
        for (int form = 0; form < iso::formen; ++form)
            for (int y = 0; y < iso::zelle_hoehe; ++y)
                for (int x = 0; x < iso::feld_breite; ++x) {
                    if (!gelaende::bedeckt(form, x, y)) continue;
                    uint8_t farbe = boden(satz, variante, form, x, y);
                    // The grid: the two upper edges; the neighbours' cells complete it.
                    if (gitter && !probe(x, y) && (y == 0 || !gelaende::bedeckt(form, x, y - 1)))
                        farbe = variante == 0 && farbe >= pi::water_first ? pi::dark_water
                                                                          : iso::dunkler(farbe, 3);
                    blatt.row(variante * iso::zelle_hoehe + y)[form * iso::feld_breite + x] = farbe;
                }
    return blatt;
}

// The hit mask: 1 where a point of the cell's left half belongs to (x - 1, y), 3 where to (x, y + 1).
platform::Surface trefferbild() {
    platform::Surface maske = iso::blatt(iso::formen * iso::feld_breite, iso::zelle_hoehe);
    for (int form = 0; form < iso::formen; ++form)
        for (int y = 0; y < iso::zelle_hoehe; ++y)
            for (int x = 0; x < iso::feld_breite / 2; ++x)
                if (!gelaende::bedeckt(form, x, y))
                    maske.row(y)[form * iso::feld_breite + x] = gelaende::ueber_ca(form, x, y) ? 1 : 3;
    return maske;
}

}  // namespace

namespace karte {

void gelaende_schreiben(const datagen::Output& out, Auftraege& auftraege) {
    for (int satz = 0; satz < 4; ++satz)
        for (bool gitter : {true, false})
            auftraege.push_back([&out, satz, gitter] {
                const std::string datei = std::string(satz_ordner[static_cast<size_t>(satz)]) + (gitter ? "/tilesg.zbf" : "/tiles.zbf");
                out.write(datei, gfx::encode_dib(gelaendeblatt(satz, gitter)));
            });
    auftraege.push_back([&out] { out.write("t_mask.zbf", gfx::encode_dib(trefferbild())); });
}

}  // namespace karte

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

// Lightness of the set's ground ramp per level (low, middle, high) and the set's rock tint.
struct Satzfarben {
    double niedrig, mittel, hoch;
};
constexpr Satzfarben satzfarben[4] = {{0.42, 0.55, 0.66}, {0.38, 0.52, 0.68}, {0.40, 0.55, 0.70}, {0.40, 0.55, 0.68}};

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
    return iso::ton(r, t);
}

uint8_t fels(double hell, double h, int x, int y, bool glatt) {
    double t = 0.5 + (hell - 0.72) * 0.9;
    if (!glatt) {
        // Strata follow the height, so the layers run across the slope like a rock step.
        const double schicht = std::fmod(h * 4 + 8, 1.0);
        if (schicht < 0.16) t -= 0.16;
        t += 0.1 * (iso::rauschen(x / 2, y / 2, 33) - 0.5);
    }
    return iso::ton(iso::grau, t);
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

uint8_t boden(int satz, int variante, int form, int x, int y) {
    double u, v;
    gelaende::feldpunkt(form, x + 0.5, y + 0.5, u, v);
    u = std::clamp(u, 0.0, 1.0);
    v = std::clamp(v, 0.0, 1.0);
    const double hell = gelaende::hangslicht(form, u, v);
    const bool glatt = probe(x, y);
    if (variante == 0) return kueste(satz, form, u, v, hell, x, y, glatt);
    if (variante == 4 || variante == 8) return fels(hell, iso::form_hoehe(form, u, v), x, y, glatt);
    const Satzfarben& f = satzfarben[satz];
    const double stufe = variante < 4 ? f.niedrig : variante < 8 ? f.mittel : f.hoch;
    // High ground breaks into rock here and there.
    if (variante > 8 && !glatt && iso::rauschen(x / 4, y / 3, variante) > 0.86) return fels(hell, 0.3, x, y, false);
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

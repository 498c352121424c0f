// Vehicle sheets in the four company colours: lk (trucks), lo (locomotives), wa (wagons), expand/sh (ships),
// expand/fl (aircraft), and sf (city cars, one sheet). Frame rectangles come from the built-in table
// Vorgabedaten::fahrzeugbilder: eight columns, the headings up, up-right, right, down-right, down, down-left,
// left, up-left; model row n of a column lies at y = n x that column's frame height.
//
// Each vehicle is a small 3-D model turned to the heading (a diagonal of the screen is travel along a map
// axis) and scaled once per row so that its largest heading fills its frame; every heading of a row then
// shows the same vehicle at the same size.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/grafiksatz.h"
#include "fahrzeug_modell.h"
#include "iso.h"
#include "karte.h"
#include "state/vorgabedaten.h"

namespace {

using fahrzeug_modell::Fahrzeug;
using fahrzeug_modell::lastwagen;
using fahrzeug_modell::Modell;

constexpr int spalten = 8;
// Map direction of each screen heading (rotation-0 terms).
constexpr double wurzel = 0.70710678;
constexpr std::array<std::array<double, 2>, spalten> richtung{
    {{-wurzel, -wurzel}, {0, -1}, {wurzel, -wurzel}, {1, 0}, {wurzel, wurzel}, {0, 1}, {-wurzel, wurzel}, {-1, 0}}};

// One heading of a model at a scale, drawn on a scratch picture and cut to its drawn pixels.
platform::Surface probebild(const Modell& modell, int spalte, double massstab, bool umriss) {
    constexpr int seite = 400;
    platform::Surface probe = iso::blatt(seite, seite);
    {
        iso::Szene s(probe);
        iso::Blick b;
        b.ox = seite / 2;
        b.oy = seite / 2;
        s.blick_setzen(b);
        modell(Fahrzeug(s, richtung[static_cast<size_t>(spalte)], massstab));
        if (umriss) s.umriss(0.25);
    }
    int x0 = seite, x1 = -1, y0 = seite, y1 = -1;
    for (int y = 0; y < seite; ++y)
        for (int x = 0; x < seite; ++x)
            if (probe.at(x, y) != 0) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    platform::Surface ausschnitt(std::max(0, x1 - x0 + 1), std::max(0, y1 - y0 + 1));
    if (!ausschnitt.empty()) ausschnitt.copy(probe, platform::Rect::from_size(x0, y0, ausschnitt.width(), ausschnitt.height()), {0, 0});
    return ausschnitt;
}

// Renders one model in every heading into a sheet row, scaled so its largest heading fills its frame, each
// heading centred in its frame.
void zeile_zeichnen(platform::Surface& blatt, const Vorgabedaten& v, int gruppe, int zeile, const Modell& modell) {
    double massstab = 10;
    for (int c = 0; c < spalten; ++c) {
        const Fahrzeugbild r = karte::fahrzeugrahmen(v, gruppe, c);
        const platform::Surface probe = probebild(modell, c, 1.0, false);
        if (probe.empty()) continue;
        massstab = std::min({massstab, (r.breite - 1.0) / probe.width(), (r.hoehe - 1.0) / probe.height()});
    }
    for (int c = 0; c < spalten; ++c) {
        const Fahrzeugbild r = karte::fahrzeugrahmen(v, gruppe, c);
        const platform::Surface probe = probebild(modell, c, massstab, true);
        const int top = zeile * r.hoehe;
        const int zx = r.x + (r.breite - probe.width()) / 2, zy = top + (r.hoehe - probe.height()) / 2;
        for (int y = 0; y < probe.height(); ++y)
            for (int x = 0; x < probe.width(); ++x) {
                const uint8_t f = probe.at(x, y);
                if (f != 0 && zx + x >= r.x && zx + x < r.x + r.breite && zy + y >= top && zy + y < top + r.hoehe)
                    blatt.row(zy + y)[zx + x] = f;
            }
    }
}

int blatthoehe(const Vorgabedaten& v, int gruppe, int zeilen) {
    int h = 0;
    for (int c = 0; c < spalten; ++c) h = std::max(h, zeilen * karte::fahrzeugrahmen(v, gruppe, c).hoehe);
    return h;
}
int blattbreite(const Vorgabedaten& v, int gruppe) {
    int w = 0;
    for (int c = 0; c < spalten; ++c) w = std::max<int>(w, karte::fahrzeugrahmen(v, gruppe, c).x + karte::fahrzeugrahmen(v, gruppe, c).breite);
    return w;
}

platform::Surface blatt_fuer(const Vorgabedaten& v, int gruppe, int zeilen, const std::function<Modell(int)>& modell_der_zeile) {
    platform::Surface blatt = iso::blatt(blattbreite(v, gruppe), blatthoehe(v, gruppe, zeilen));
    for (int z = 0; z < zeilen; ++z) zeile_zeichnen(blatt, v, gruppe, z, modell_der_zeile(z));
    return blatt;
}

// Truck rows: loaded model + body, empty model + 11; rows no model uses show the nearest one's empty truck.
Modell lkw_zeile(int z) {
    if (z < 9) return lastwagen(z / 3 * 3, z % 3);
    if (z == 9) return lastwagen(9, 0);
    if (z == 19) return lastwagen(9, -1);
    const int modell = std::min(6, (z - 11) / 3 * 3);
    return lastwagen(z == 10 ? 0 : modell, -1);
}

Modell wagen_zeile(int z) { return fahrzeug_modell::wagen(z % 3, (z / 3) % 2 == 0, z >= 6); }

}  // namespace

namespace karte {

Fahrzeugbild fahrzeugrahmen(const Vorgabedaten& v, int gruppe, int spalte) {
    // The group's twelve entries share eight cells; sorted by x they are the headings in order.
    std::array<int, 12> xs{};
    for (int i = 0; i < 12; ++i) xs[static_cast<size_t>(i)] = v.fahrzeugbilder[static_cast<size_t>(12 * gruppe + i)].x;
    std::sort(xs.begin(), xs.end());
    const auto ende = std::unique(xs.begin(), xs.end());
    const int x = *(xs.begin() + std::min<long>(spalte, ende - xs.begin() - 1));
    for (int i = 0; i < 12; ++i) {
        const Fahrzeugbild& b = v.fahrzeugbilder[static_cast<size_t>(12 * gruppe + i)];
        if (b.x == x) return b;
    }
    return {};
}

void fahrzeuge_schreiben(const datagen::Output& out, Auftraege& auftraege) {
    struct Art {
        const char* ordner;
        const char* praefix;
        int gruppe, zeilen;
        std::function<Modell(int)> zeile;
    };
    static const std::array<Art, 5> arten{{
        {"", "lk", 0, 20, lkw_zeile},
        {"", "lo", 1, 9, [](int z) { return fahrzeug_modell::lok(10 + z); }},
        {"expand/", "sh", 2, 3, [](int z) { return fahrzeug_modell::schiff(19 + z); }},
        {"expand/", "fl", 3, 3, [](int z) { return fahrzeug_modell::flugzeug(22 + z); }},
        {"", "wa", 4, 12, wagen_zeile},
    }};
    for (const Art& art : arten)
        auftraege.push_back([&out, &art] {
            const Vorgabedaten v;
            const platform::Surface blatt = blatt_fuer(v, art.gruppe, art.zeilen, art.zeile);
            for (int f = 0; f < 4; ++f) {
                platform::Surface bunt = blatt;
                iso::firmenfarbe(bunt, f);
                out.write(std::string(art.ordner) + art.praefix + std::to_string(f) + ".zbf", gfx::encode_dib(bunt));
            }
        });
    auftraege.push_back([&out] {
        const Vorgabedaten v;
        out.write(std::string(grafiksatz::stadtauto_datei), gfx::encode_dib(blatt_fuer(v, 0, 5, fahrzeug_modell::stadtauto)));
    });
}

}  // namespace karte

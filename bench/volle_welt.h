#pragma once
// A full map for the rivals' benchmarks: 63 cities, the building list full.
#include <memory>

#include "buildings/gebaeude_errichten.h"
#include "cities/stadt_liste.h"
#include "flache_welt.h"
#include "land/karte.h"
#include "rivals/gegner.h"

// 63 cities on a 9 x 7 grid 28 fields apart. City 1 (at 4, 4) has streets every fourth row and houses on
// every other field between them, a third of class 0 and two thirds of class 2, with every other block
// of 6 fields an empty lot (a checkerboard): the lots are the free shop plots, and the houses around
// them bring a customer potential above 800. The other cities have a street row and a few houses.
// Sawmills fill the building list up to `frei` free numbers (1,022 buildings with one), one of them
// south-west of city 1, in reach of the plots of its lower rows and with room for the line's factory
// and terminals between.
struct Volle_welt : Flache_welt {
    explicit Volle_welt(int frei = 1) {
        for (int i = 0; i < 63; ++i) {
            const int ox = 4 + 28 * (i % 9), oy = 4 + 28 * (i / 9);
            auto& platz = staedte().staedte[static_cast<size_t>(i)];
            platz = std::make_unique<Stadt>(i + 1, ox, oy);
            for (int x = ox; x < ox + 27; ++x)
                for (int y = oy; y < oy + 27; ++y) {
                    Feld& f = feld_an(x, y);
                    f.stadtnum_setzen(i + 1);
                    const bool strasse = i == 0 ? (y - oy) % 4 == 0 : y == oy + 13;
                    const bool klasse_0 = (x + y) % 3 == 0;
                    if (strasse) {
                        f.wegart_setzen(Wegart::stadtstrasse);
                        f.wegteil_setzen(2);
                    } else if (i == 0 && (x - ox) % 2 == 0 && !((x - ox) / 6 % 2 == 1 && (y - oy) / 4 % 2 == 1)) {
                        f.wort8_setzen((klasse_0 ? 2 : 22) + 512 * (i + 1));
                    } else if (i != 0 && y == oy + 12 && (x - ox) % 3 == 0) {
                        f.wort8_setzen((klasse_0 ? 2 : 12) + 512 * (i + 1));
                    }
                }
            platz->einwohner_zaehlen();
        }
        // The sawmill of city 1's line; the rest far off.
        gebaeude_errichten(11, 2, 38, -1);
        for (int n = 2; n <= Gebaude_liste::hoechste_nummer - frei; ++n)
            if (gebaeude_errichten(11, 2 + (n % 40) * 6, 196 + (n / 40) % 9 * 6, -1) == 0) break;
    }
    Gegner& g() { return *spiel().gegner[0]; }
};

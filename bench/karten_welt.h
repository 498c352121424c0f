#pragma once
// The game state, the built-in tables and the landscape with its way network, published for a
// benchmark's run; and a map of open flat land.
#include <memory>

#include "land/landschaft.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

struct Kartenwelt_bench {
    Kartenwelt_bench() {
        spieldaten = daten.get();
        vorgaben = &tabellen;
    }
    std::unique_ptr<Spieldaten> daten = std::make_unique<Spieldaten>();
    Vorgabedaten tabellen;
    Landschaft landschaft;
};

inline void offenes_land() {
    for (Feld& f : spieldaten->felder) {
        f = Feld{};
        f.teile_art_setzen(1);
    }
}

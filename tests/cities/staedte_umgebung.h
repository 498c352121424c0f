#pragma once
// The map objects of a game without a window with helpers for cities: bare city records in their
// slots, houses and streets written as the city writes them, foundings with a seed, and the map's
// bytes to compare.
#include <memory>
#include <vector>

#include "buildings/gebaeude_umgebung.h"
#include "cities/stadt_liste.h"
#include "platform/core/game_random.h"

class MitStaedten : public MitGebaeuden {
protected:
    Stadt_liste& staedte() { return welt().staedte(); }

    // A record of city `nummer` whose area starts at (x, y), nothing founded.
    Stadt& stadt(int nummer, int x, int y) {
        auto& platz = staedte().staedte[static_cast<size_t>(nummer - 1)];
        platz = std::make_unique<Stadt>(nummer, x, y);
        return *platz;
    }
    // A house of a type on a field of city `nummer`.
    void haus(int x, int y, int typ, int nummer) {
        feld(x, y).wort8_setzen(typ + nummer * 512);
        feld(x, y).gebaude_setzen(0);
        feld(x, y).stadtnum_setzen(nummer);
    }
    // A street piece of city `nummer`.
    void strasse(int x, int y, int teil, int nummer) {
        feld(x, y).wegart_setzen(Wegart::stadtstrasse);
        feld(x, y).wegteil_setzen(teil);
        feld(x, y).stadtnum_setzen(nummer);
    }
    // A founding of the size centred on (x, y) after seeding the generator.
    int gruenden(int x, int y, int groesse, uint32_t saat = 1) {
        platform::zufall_start(saat);
        spiel().stadt_groesse_wahl = groesse;
        return staedte().stadt_gruenden(x, y);
    }
    std::vector<uint8_t> kartenbytes() {
        std::vector<uint8_t> b;
        for (const Feld& f : spiel().felder) b.insert(b.end(), f.bytes.begin(), f.bytes.end());
        return b;
    }
};

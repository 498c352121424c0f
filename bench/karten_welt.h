#pragma once
// The game state, the built-in tables and the landscape with its way network, published for a
// benchmark's run and taken back at its end; and a map of open flat land.
#include <memory>

#include "land/landschaft.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

struct Kartenwelt_bench {
    std::unique_ptr<Spieldaten> daten = std::make_unique<Spieldaten>();
    Vorgabedaten tabellen;
    // Published before the landscape is made (it clears the published map) and taken back after it is
    // gone: nothing later, such as a main window that deletes the published tables, finds them dangling.
    struct Anmeldung {
        Anmeldung(Spieldaten* d, Vorgabedaten* v) {
            spieldaten = d;
            vorgaben = v;
        }
        ~Anmeldung() {
            spieldaten = nullptr;
            vorgaben = nullptr;
        }
        Anmeldung(const Anmeldung&) = delete;
        Anmeldung& operator=(const Anmeldung&) = delete;
    } anmeldung{daten.get(), &tabellen};
    Landschaft landschaft;
};

inline void offenes_land() {
    for (Feld& f : spieldaten->felder) {
        f = Feld{};
        f.teile_art_setzen(1);
    }
}

#pragma once
// The map lab's world on flat land at height 4, the player rich, the New Year's autosave off: only its
// own benchmark writes one, to a folder of its own, where others would write through whatever game
// files an earlier benchmark left installed (the map view's, the data set).
#include "kartenwelt.h"
#include "land/karte.h"

class Flache_welt : public Kartenwelt {
public:
    Flache_welt() {
        for (Feld& f : spiel().felder) {
            f.hoehe_setzen(4);
            f.teile_art_setzen(1);
        }
        spiel().geld[0] = 100'000'000;
        spiel().opt_autosave = 0;
    }
};

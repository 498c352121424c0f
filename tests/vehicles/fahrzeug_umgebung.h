#pragma once
// Vehicles on a map with buildings: the vehicle list emptied before and after, stations of a building
// class stamped on their footprint, and stops set by their first fields.
#include <memory>

#include "buildings/gebaeude_umgebung.h"

class MitFahrzeugen : public MitGebaeuden {
protected:
    void SetUp() override {
        MitGebaeuden::SetUp();
        fahrzeug_liste.alle_loeschen();
        fahrzeug_zaehler = 0;
    }
    void TearDown() override {
        fahrzeug_liste.alle_loeschen();
        fahrzeug_zaehler = 0;
        MitGebaeuden::TearDown();
    }
    // A station of class K and code under a number at origin (x, y), its seite x seite footprint stamped.
    template <class K>
    K& station(int nummer, int code, int x, int y) {
        auto g = std::make_unique<K>(x, y);
        g->typ = code;
        K& k = *g;
        liste().gebaeude[static_cast<size_t>(nummer)] = std::move(g);
        for (int fx = x; fx < x + K::seite; ++fx)
            for (int fy = y; fy < y + K::seite; ++fy) {
                feld(fx, fy).gebaude_setzen(1);
                feld(fx, fy).wort8_setzen(code * 1024 + nummer);
            }
        return k;
    }
    // Stop i's first field; the stop count grows to cover it.
    static void halt(Fahrzeug& f, int i, int x, int y) {
        f.halte[static_cast<size_t>(i)].x[0] = static_cast<uint8_t>(x);
        f.halte[static_cast<size_t>(i)].y[0] = static_cast<uint8_t>(y);
        f.halteanzahl = std::max(f.halteanzahl, i + 1);
    }
};

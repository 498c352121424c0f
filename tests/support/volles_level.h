#pragma once
// The full level: a map with something on every field, the junction table full, a large fleet and
// three rivals in the middle of their work with long lists. Built once, behind the process-wide
// pointers, and kept to the end of the process. The level benchmarks and the test of the saved bytes
// use it.
#include <memory>
#include <utility>

#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "land/wegenetz.h"
#include "rivals/gegner.h"
#include "state/spieldaten.h"
#include "support/gegner_fuellen.h"
#include "vehicles/fahrzeug_abschnitt.h"
#include "vehicles/fahrzeug_liste.h"

namespace volles_level {

// Each rival: 50 lines with their trains, 700 jobs, 1,000 nodes in each route stack, 500 dead ends and
// 2,000 pairs.
inline void gegner_anlegen() {
    for (const auto& g : spieldaten->gegner) gegner_fuellen(*g, {50, 700, 1000, 500, 2000});
}

// 1,000 trucks, 100 trains of six wagons with a route, 200 city cars, 50 ships and 50 aircraft; the
// rivals' lines get trains of their own.
inline void flotte_anlegen() {
    fahrzeug_liste.alle_loeschen();
    fahrzeug_zaehler = 0;
    const auto ort = [](int i) { return std::pair{i % 250, i / 250}; };
    for (int i = 0; i < 1000; ++i) fahrzeug_hinstellen(1, ort(i).first, ort(i).second);
    for (int i = 0; i < 100; ++i) {
        Fahrzeug& z = fahrzeug_hinstellen(2 + i % 3, i, 100);
        for (int w = 0; w < Fahrzeug::waggon_plaetze; ++w) z.waggons[static_cast<size_t>(w)] = std::make_unique<Waggon>(i, 101 + w / 2, w, w);
        z.waggon_anzahl = Fahrzeug::waggon_plaetze;
        for (int k = 0; k < 10; ++k) z.route.vorne_einfuegen(1 + k, k % 4);
    }
    for (int i = 0; i < 200; ++i) fahrzeug_hinstellen(8, i, 120);
    for (int i = 0; i < 50; ++i) fahrzeug_hinstellen(5, i, 130).route.vorne_einfuegen(i, 131);
    for (int i = 0; i < 50; ++i) fahrzeug_hinstellen(6, i, 140);
    gegner_anlegen();
}

// All 4095 junctions, every slot with an edge, some of them reserved.
inline Wegenetz& netz() {
    static Wegenetz netz;
    return netz;
}

inline Spieldaten& spiel() {
    static const auto daten = [] {
        auto d = spiel_mit_gegnern();
        d->spielart = Spielart::frei;
        // Every field holds something: hills, ways with junctions, forest, bridges, buildings, houses.
        for (int x = 0; x < karten_groesse; ++x)
            for (int y = 0; y < karten_groesse; ++y) {
                Feld& f = d->felder[static_cast<size_t>(x * karten_groesse + y)];
                f.hoehe_setzen((x / 8 + y / 8) % 15);
                f.teile_art_setzen((x + y) % 12);
                f.teile_diff_setzen((x * 3 + y) % 15);
                f.wegart_setzen(x % 7);
                f.wegteil_setzen(y % 18);
                f.knotennummer_setzen((x * 17 + y) % 4096);
                f.stadtnum_setzen(y % 64);
                switch ((x + 2 * y) % 4) {
                case 0: f.wald_setzen(1), f.baum1_setzen(x % 34), f.baum2_setzen(y % 34); break;
                case 1: f.bridge_setzen(1), f.bridgeteil_setzen(1 + x % 9), f.brueckentyp_setzen(2 + y % 5); break;
                case 2: f.gebaude_setzen(1), f.geb_num_setzen(1 + x), f.geb_typ_setzen(y % 44); break;
                default: f.stadtb_setzen(x % 54), f.hausstadt_setzen(y % 64); break;
                }
            }
        Wegenetz& netz = volles_level::netz();
        wegenetz = &netz;
        for (int n = 1; n <= knoten_hoechstzahl; ++n) netz.knoten[static_cast<size_t>(n)] = std::make_unique<Knoten>();
        for (int n = 1; n <= knoten_hoechstzahl; ++n)
            for (int s = 0; s < knoten_slots; ++s)
                netz.knoten_verbinden(n, s, 1 + (n * 7 + s) % knoten_hoechstzahl, (s + 2) % knoten_slots, 1 + n % 100, n % 5 == 0);
        flotte_anlegen();
        return d;
    }();
    return *daten;
}

// For a run in a process that holds other worlds too: the full level and its junctions published, and
// no building or city list (it has none; another world's list would be saved with this map's codes);
// what was published before is put back at the end.
class Veroeffentlichung {
public:
    Veroeffentlichung() {
        Spieldaten& s = spiel();
        spieldaten = &s;
        wegenetz = &netz();
        gebaude_liste = nullptr;
        stadt_liste = nullptr;
    }
    ~Veroeffentlichung() {
        spieldaten = spiel_;
        wegenetz = netz_;
        gebaude_liste = gebaeude_;
        stadt_liste = staedte_;
    }
    Veroeffentlichung(const Veroeffentlichung&) = delete;
    Veroeffentlichung& operator=(const Veroeffentlichung&) = delete;

private:
    Spieldaten* spiel_ = spieldaten;
    Wegenetz* netz_ = wegenetz;
    Gebaude_liste* gebaeude_ = gebaude_liste;
    Stadt_liste* staedte_ = stadt_liste;
};

}  // namespace volles_level

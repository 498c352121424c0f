#pragma once
// The map objects of a game without a window with helpers for buildings: the game's own placement,
// test buildings that take and hold goods, vehicles with stops, and the player's bookings.
#include <memory>

#include "buildings/gebaeude_errichten.h"
#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "land/karte.h"
#include "land/karten_umgebung.h"
#include "support/testgebaeude.h"
#include "vehicles/fahrzeug_liste.h"

class MitGebaeuden : public MitKarte {
protected:
    Gebaude_liste& liste() { return welt().gebaeude(); }

    // A building of the game, placed as the building click places it.
    int bauen(int code, int x, int y, int stadt = -1) { return gebaeude_errichten(code, x, y, stadt); }
    template <typename Klasse>
    Klasse& gebaeude(int nummer) {
        return dynamic_cast<Klasse&>(*liste().bei(nummer));
    }

    // A test building of a code under a number, its footprint of w x h fields at (x, y) stamped.
    Testgebaeude& test(int nummer, int code, int x, int y, int w = 1, int h = 1, uint8_t besitzer = besitzer_spieler) {
        auto g = std::make_unique<Testgebaeude>(x, y);
        g->typ = code;
        g->besitzer = besitzer;
        Testgebaeude& t = *g;
        liste().gebaeude[static_cast<size_t>(nummer)] = std::move(g);
        for (int fx = x; fx < x + w; ++fx)
            for (int fy = y; fy < y + h; ++fy) {
                feld(fx, fy).gebaude_setzen(1);
                feld(fx, fy).wort8_setzen(code * 1024 + nummer);
            }
        return t;
    }

    // A vehicle at the front of the list whose stops begin at the fields given, each stop's first load
    // order naming its index and its per-stop value the index + 1, so moves can be followed.
    Fahrzeug& fahrzeug(std::initializer_list<std::pair<int, int>> halte, int aktuell) {
        auto f = std::make_unique<Fahrzeug>();
        size_t n = 0;
        for (const auto& [x, y] : halte) {
            f->halte[n].x.fill(static_cast<uint8_t>(x));
            f->halte[n].y.fill(static_cast<uint8_t>(y));
            f->ladeauftraege[n][0].produkt = static_cast<uint8_t>(n);
            f->halt_wert[n] = static_cast<int32_t>(n + 1);
            f->halt_haken[n] = static_cast<int32_t>(10 * (n + 1));
            ++n;
        }
        f->halteanzahl = static_cast<int32_t>(n);
        f->aktueller_halt = aktuell;
        return fahrzeug_liste.einfuegen(std::move(f));
    }

    // A city in slot `index` with its area's origin at (x, y).
    Stadt& stadt(int index, int x, int y) {
        auto s = std::make_unique<Stadt>();
        s->nummer = index + 1;
        s->ursprung_x = x;
        s->ursprung_y = y;
        Stadt& r = *s;
        welt().staedte().staedte[static_cast<size_t>(index)] = std::move(s);
        return r;
    }

    int64_t geld() { return spiel().geld[0]; }
    static int32_t firmenwert() { return statistik.wert_monat[0][laufend]; }
    static int32_t gebaeudezahl() { return statistik.gebaeude_monat[0][laufend]; }
    static int32_t bilanz(int zeile) { return statistik.bilanz[static_cast<size_t>(zeile)][0].dieses_jahr; }
};

#pragma once
// The map objects of a game without a window, and helpers that lay ways, tunnels and bridges field by
// field.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "karten_umgebung.h"
#include "land/karte.h"
#include "land/wegenetz.h"

class MitWegenetz : public MitKarte {
protected:
    Wegenetz& netz() { return *wegenetz; }
    Feld& f(int x, int y) { return feld(x, y); }

    // Flat low ground on the rectangle, corners included.
    void land(int x0, int y0, int x1, int y1) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) f(x, y).teile_art_setzen(1);
    }

    // A way on one field: road kinds connect through richtung, rail kinds through gleisr.
    void weg(int x, int y, int art, int teil, int maske) {
        f(x, y).wegart_setzen(art);
        f(x, y).wegteil_setzen(teil);
        if (art < Wegart::schiene)
            f(x, y).richtung_setzen(maske);
        else
            f(x, y).gleisr_setzen(maske);
    }

    // A network drawn as rows of characters from (x0, y0): '#' is a way of the kind, anything else
    // none. Each way field joins its way neighbours; the piece is the one of that mask (a dead end
    // the straight piece along it).
    void wegeplan(int x0, int y0, int art, std::initializer_list<std::string> zeilen) {
        std::vector<std::string> plan(zeilen);
        const auto ist_weg = [&](int zx, int zy) {
            return zy >= 0 && zy < static_cast<int>(plan.size()) && zx >= 0 &&
                   zx < static_cast<int>(plan[static_cast<size_t>(zy)].size()) &&
                   plan[static_cast<size_t>(zy)][static_cast<size_t>(zx)] == '#';
        };
        for (int zy = 0; zy < static_cast<int>(plan.size()); ++zy)
            for (int zx = 0; zx < static_cast<int>(plan[static_cast<size_t>(zy)].size()); ++zx) {
                if (!ist_weg(zx, zy)) continue;
                const int maske = (ist_weg(zx, zy - 1) ? NORDEN : 0) | (ist_weg(zx + 1, zy) ? OSTEN : 0) |
                                  (ist_weg(zx, zy + 1) ? SUEDEN : 0) | (ist_weg(zx - 1, zy) ? WESTEN : 0);
                weg(x0 + zx, y0 + zy, art, teil_aus_maske(maske), maske);
            }
    }

    static int teil_aus_maske(int maske) {
        switch (maske) {
        case 1: case 4: case 5: return 1;
        case 2: case 8: case 10: return 2;
        case 14: return 3;
        case 7: return 4;
        case 13: return 5;
        case 11: return 6;
        case 3: return 7;
        case 12: return 8;
        case 6: return 9;
        case 9: return 10;
        case 15: return 11;
        default: return 0;
        }
    }

    // A placed building of a code on a field, with its list entry when the origin is given.
    void gebaeude(int x, int y, int typ, int nummer = 1) {
        f(x, y).gebaude_setzen(1);
        f(x, y).geb_num_setzen(nummer);
        f(x, y).geb_typ_setzen(typ);
    }
    void gebaeude_eintragen(int nummer, int typ, int ox, int oy) {
        auto g = std::make_unique<Gebaude_basis>(ox, oy);
        g->typ = typ;
        gebaude_liste->gebaeude[static_cast<size_t>(nummer)] = std::move(g);
    }

    int knoten_auf(int x, int y) { return f(x, y).knotennummer(); }
    const Knoten& k(int n) { return *netz().knoten_bei(n); }
};

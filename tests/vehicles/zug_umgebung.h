#pragma once
// Trains on a flat map: rails laid by the drag, rail terminals built by the building click, and a
// station that stands in for a terminal's catchment: it hands out what it holds and notes what it takes.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "buildings/gebaeude_umgebung.h"
#include "land/wegenetz.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/zug.h"

// A terminal's stand-in: the same origin, code and tracks, goods by the unit.
class Testbahnhof : public Gebaude_basis {
public:
    using Gebaude_basis::Gebaude_basis;
    int anzahl() override { return spuren; }
    int ware_abgeben(int produkt, int menge, int /*teile*/, int /*zahler*/) override {
        const int n = std::min(menge, vorrat[produkt]);
        vorrat[produkt] -= n;
        return n;
    }
    int ware_annehmen(int produkt, int menge, int /*teile*/) override {
        angenommen.emplace_back(produkt, menge);
        return menge;
    }
    void takt() override { ++takte; }

    int spuren = 1;
    std::map<int, int> vorrat;
    std::vector<std::pair<int, int>> angenommen;  // each delivery as (product, units)
    int takte = 0;
};

class MitZuegen : public MitGebaeuden {
protected:
    void SetUp() override {
        MitGebaeuden::SetUp();
        vorlage("alle hoehe 4");
        spiel().geld[0] = 100'000'000;
        fahrzeug_liste.alle_loeschen();
        fahrzeug_zaehler = 0;
        wegenetz->bauart_setzen(3);
    }
    void TearDown() override {
        fahrzeug_liste.alle_loeschen();
        fahrzeug_zaehler = 0;
        MitGebaeuden::TearDown();
    }
    void schiene(int x1, int y1, int x2, int y2) {
        ASSERT_NE(wegenetz->schienenweg_suchen(x1, y1, x2, y2), 0) << x1 << " " << y1 << " " << x2 << " " << y2;
        wegenetz->schiene_bauen(x1, y1, x2, y2);
    }
    // A terminal of code 6 whose one platform runs east from (x, y) on laid rail; its number.
    int terminal(int x, int y) {
        const int n = bauen(6, x, y);
        EXPECT_GT(n, 0) << x << " " << y;
        return n;
    }
    // The terminal's building swapped for a stand-in with the same place, code and tracks.
    Testbahnhof& bahnhof(int nummer) {
        auto& platz = liste().gebaeude[static_cast<size_t>(nummer)];
        auto b = std::make_unique<Testbahnhof>(platz->x, platz->y);
        b->typ = platz->typ;
        b->besitzer = platz->besitzer;
        b->spuren = platz->anzahl();
        Testbahnhof& t = *b;
        platz = std::move(b);
        return t;
    }
    static int knotenbelegt(int n, int slot) {
        const Knoten* k = wegenetz->knoten_bei(n);
        return k != nullptr ? k->belegt[static_cast<size_t>(slot)] : -1;
    }
    static int reservierte_slots() {
        int n = 0;
        for (int k = 1; k <= knoten_hoechstzahl; ++k)
            if (const Knoten* kn = wegenetz->knoten_bei(k))
                for (uint8_t b : kn->belegt) n += b;
        return n;
    }
    int knotennummer(int x, int y) { return feld(x, y).knotennummer(); }
};

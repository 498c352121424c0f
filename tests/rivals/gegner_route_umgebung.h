#pragma once
// A map of flat land at height 2 with the rival of slot 0 (company 1), and helpers that place its
// line's terminals and give it a job.
#include "buildings/gebaeude_errichten.h"
#include "buildings/gebaude_liste.h"
#include "land/wegenetz_umgebung.h"
#include "rivals/gegner.h"
#include "state/statistik.h"

class MitGegnerroute : public MitWegenetz {
protected:
    void SetUp() override {
        MitWegenetz::SetUp();
        vorlage("alle hoehe 2");
        rivale().generation = 3;
    }

    Gegner& rivale() { return *spiel().gegner[0]; }
    int64_t geld() { return spiel().geld[1]; }

    // Terminal i of the rival's job at entrance (x, y) with orientation r, built as the rival's.
    int terminal(int i, int x, int y, int r) {
        Gegner& g = rivale();
        if (g.auftrag == nullptr) g.auftrag = g.auftraege.hinzufuegen(0, 0);
        const auto k = static_cast<size_t>(i);
        g.auftrag->terminal_x[k] = x;
        g.auftrag->terminal_y[k] = y;
        g.auftrag->terminal_richtung[k] = static_cast<uint8_t>(r);
        const int n = gebaeude_errichten(6 + r, x, y, -1);
        gebaude_liste->bei(n)->besitzer = static_cast<uint8_t>(g.spieler);
        // The rival's erection stamps its company on the footprint.
        const bool quer = r == 0 || r == 2;
        for (int dx = 0; dx < (quer ? 4 : 2); ++dx)
            for (int dy = 0; dy < (quer ? 2 : 4); ++dy) f(x + dx, y + dy).spieler_setzen(g.spieler);
        return n;
    }

    // Money the rival spent on ways, terrain and demolition this year.
    static int64_t zeilen(int firma) {
        const auto f = static_cast<size_t>(firma);
        return statistik.bilanz[Bilanzzeile::wege][f].dieses_jahr + statistik.bilanz[Bilanzzeile::gelaende][f].dieses_jahr +
               statistik.bilanz[Bilanzzeile::abriss][f].dieses_jahr;
    }

    // Rail of the rival's kind and company on the field.
    bool eigene_schiene(int x, int y) {
        return f(x, y).wegteil() != 0 && f(x, y).wegart() == rivale().schienenart() && f(x, y).spieler() == rivale().spieler;
    }
    uint8_t maske(int x, int y) {
        rivale().richtungen_berechnen(x, y);
        return spiel().wegmasken[feld_index(x, y)];
    }
};

#pragma once
// A map of flat land at height 2 with the rival of slot 0 (company 1), and helpers that place its
// line's terminals and give it a job.
#include "buildings/gebaeude_errichten.h"
#include "gegner_routenlauf.h"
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
    int terminal(int i, int x, int y, int r) { return gegner_routenlauf::terminal_setzen(rivale(), i, x, y, r); }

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

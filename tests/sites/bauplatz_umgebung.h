#pragma once
// Flat land at height 4 with the player rich, cities and buildings at hand, and the site check of a
// building code run as the map view runs it (its base type and orientation chosen, the catalogue size).
#include "buildings/gebaeudeklassen.h"
#include "cities/staedte_umgebung.h"
#include "sites/bauregeln.h"

class MitBauplatz : public MitStaedten {
protected:
    void SetUp() override {
        MitStaedten::SetUp();
        vorlage("alle hoehe 4");
        spiel().geld[0] = 10'000'000;
    }
    // A fresh map for the next case of a table.
    void neu_anfangen() {
        TearDown();
        SetUp();
    }
    void waehlen(int code) {
        spiel().bau_typ = ist_lkw_terminal(code) ? 0 : ist_bahnterminal(code) ? 6 : ist_hafen(code) ? 33 : code;
        spiel().bau_drehung = code - spiel().bau_typ;
    }
    int pruefen(int code, int x, int y) {
        waehlen(code);
        const Gebaude_typ& t = spiel().gebaeudetypen[static_cast<size_t>(code)];
        return bauregeln->bauplatz_pruefen(x, y, t.breite, t.hoehe);
    }
    int stadt_am_bauplatz() { return spiel().stadt_am_bauplatz; }
};

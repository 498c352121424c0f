#pragma once
// Rival 0 with a job whose three rail terminals stand: shop terminal 0 at (40, 40) facing north,
// raw-material terminal 1 at (60, 40) east, factory terminal 2 at (80, 40) south; product 8; 1970.
#include "rivals/gegner.h"
#include "sites/bauplatz_umgebung.h"
#include "vehicles/fahrzeug_liste.h"

class MitGegnerlinie : public MitBauplatz {
protected:
    void SetUp() override {
        MitBauplatz::SetUp();
        spiel().jahr = 1970;
        spiel().monat = 0;
        g().auftrag = g().auftraege.hinzufuegen(20, 20);
        // Shop terminal 0 facing north, raw-material terminal 1 east, factory terminal 2 south.
        const int ex[3] = {40, 60, 80};
        for (int i = 0; i < 3; ++i) {
            job().terminal_x[static_cast<size_t>(i)] = ex[i];
            job().terminal_y[static_cast<size_t>(i)] = 40;
            job().terminal_richtung[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
            g().terminal_nr = i;
            ASSERT_TRUE(g().gebaude_errichten(6 + i));
        }
        job().produkt = 8;
    }
    void TearDown() override {
        fahrzeug_liste.alle_loeschen();
        MitBauplatz::TearDown();
    }
    Gegner& g() { return *spiel().gegner[0]; }
    Gegner_linie& job() { return *g().auftrag; }
    void jahre(std::initializer_list<int> j) {
        int m = 10;
        for (int jahr : j) spiel().fahrzeugtypen[static_cast<size_t>(m++)].jahr = jahr;
    }
};

/*
 * Builds the default data set. The plain constructor fills the lookup tables that Vorgabedaten
 * holds itself. The constructor taking a Spieldaten runs that first, then seeds the game state
 * with default settings and the building, product, event and vehicle catalogues. Two helpers map
 * house types to size classes and size classes to inhabitants.
 */
#include "state/vorgabedaten.h"

#include "state/katalog.h"
#include "state/spieldaten.h"

// Global instance pointer; it starts null and is not assigned in this file.
Vorgabedaten* vorgaben = nullptr;

Vorgabedaten::Vorgabedaten() {
    preisstufen = {-30, -25, -20, -15, -10, 0, 10, 20, 30, 40, 50};
    werbestufen = {0, -10, -35, -50};
    bergzahlen_anlegen();
    neigungstabellen_anlegen();
    wegtabellen_anlegen();
    schriftbreiten_anlegen();
    fahrwege_anlegen();
    fahrzeugbilder_anlegen();
    tabellen_anlegen();
}

// Delegates first, so Vorgabedaten's own tables exist before the game state is seeded.
Vorgabedaten::Vorgabedaten(Spieldaten& spiel) : Vorgabedaten() {
    spieldaten_vorbelegen(spiel);
    gebaeudetypen_anlegen(spiel);
    produkte_anlegen(spiel);
    ereignisse_anlegen(spiel);
    fahrzeugtypen_anlegen(spiel);
}

void Vorgabedaten::spieldaten_vorbelegen(Spieldaten& spiel) {
    spiel.jahreszeit_ordner = {"\\spring", "\\summer", "\\autumn", "\\south"};
    spiel.drehung = 0;
    spiel.spielerfarbe = {0, 1, 2, 3};  // company c has colour c

    spiel.stadt_groesse_wahl = 0;
    spiel.wald_art = 0;
    spiel.wald_dichte = 0;
    spiel.weg_art = 2;
    spiel.gen_berge = 2;
    spiel.gen_hoehe = 2;
    spiel.gen_wald = 2;
    spiel.gen_staedte = 2;
    spiel.gen_industrie = 2;
    spiel.gen_namen = 0;
    spiel.gen_neu = {1, 1, 1, 1};
    spiel.bau_typ = -1;
    spiel.abriss_modus = 0;
    spiel.kauf_wahl = {};

    // Population thresholds of the city sizes, and per size class the share in percent of the
    // house classes 1..6 among new houses.
    spiel.stadtgroesse = {400, 1500, 3000, 6000};
    // Five rows of six shares against four thresholds; each row sums to 100.
    spiel.hausanteile = {{
        {40, 60, 0, 0, 0, 0},
        {40, 40, 20, 0, 0, 0},
        {35, 35, 20, 10, 0, 0},
        {30, 25, 30, 10, 5, 0},
        {22, 20, 30, 15, 10, 3},
    }};
    // One entry per class 0..6 that stadtgebaeude_klasse can return before running past its last
    // bound.
    spiel.einwohner_je_klasse = {9, 40, 80, 160, 320, 640, 20};

    spiel.sicht_breite = 620;
    spiel.sicht_hoehe = 438;
}

void Vorgabedaten::gebaeudetypen_anlegen(Spieldaten& spiel) const { katalog::gebaeudetypen_anlegen(spiel.gebaeudetypen); }
void Vorgabedaten::produkte_anlegen(Spieldaten& spiel) const { katalog::produkte_anlegen(spiel.produkte); }
void Vorgabedaten::ereignisse_anlegen(Spieldaten& spiel) const { katalog::ereignisse_anlegen(spiel.ereignisse); }
void Vorgabedaten::fahrzeugtypen_anlegen(Spieldaten& spiel) const { katalog::fahrzeugtypen_anlegen(spiel.fahrzeugtypen); }

// Returns the index of the first bound with hausart - 1 <= bound. For example, hausart 25 gives
// 24, which is above 19 and within 27, so class 2. Any hausart of 48 or more passes all bounds and
// returns 7, and values of 10 or less, including zero and negatives, give 0.
int Vorgabedaten::stadtgebaeude_klasse(int hausart) {
    // Upper bound of (house type - 1) for the classes 0..6; above them a house under construction.
    constexpr int klassen_grenzen[] = {9, 19, 27, 33, 37, 40, 46};
    int klasse = 0;
    for (int grenze : klassen_grenzen) {
        if (hausart - 1 <= grenze) return klasse;
        ++klasse;
    }
    return klasse;
}

int einwohner_der_klasse(const Spieldaten& spiel, int klasse) {
    // Indexes outside the table, including the 7 that stadtgebaeude_klasse returns past its last
    // bound, yield einwohner_baustelle.
    if (klasse < 0 || klasse >= static_cast<int>(spiel.einwohner_je_klasse.size())) return einwohner_baustelle;
    return spiel.einwohner_je_klasse[klasse];
}

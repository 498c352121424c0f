#include "state/vorgabedaten.h"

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

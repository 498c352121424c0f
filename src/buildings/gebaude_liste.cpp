#include "buildings/gebaude_liste.h"

Gebaude_liste* gebaude_liste = nullptr;

// The producers' output, building and demolishing come with the building subsystem.
void Gebaude_liste::rohstoffe_takt() {}

int Gebaude_liste::bauen(int /*x*/, int /*y*/) { return 0; }

void Gebaude_liste::abreissen(int /*nummer*/) {}

void Gebaude_liste::alle_loeschen() {
    for (auto& g : gebaeude) g.reset();
}

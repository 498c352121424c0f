#include "buildings/gebaude_liste.h"

Gebaude_liste* gebaude_liste = nullptr;

// The producers' output comes with the building subsystem.
void Gebaude_liste::rohstoffe_takt() {}

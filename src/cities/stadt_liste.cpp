#include "cities/stadt_liste.h"

Stadt_liste* stadt_liste = nullptr;

// Growth and the monthly update come with the city subsystem.
void Stadt_liste::takt() {}

void Stadt_liste::monatstakt() {}

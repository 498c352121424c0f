#include "cities/stadt_liste.h"

Stadt_liste* stadt_liste = nullptr;

// Growth, the monthly update and founding come with the city subsystem.
void Stadt_liste::takt() {}

void Stadt_liste::monatstakt() {}

int Stadt_liste::stadt_gruenden(int /*x*/, int /*y*/) { return -1; }

void Stadt_liste::stadt_loeschen(int index) {
    if (index < 0 || index >= plaetze) return;
    std::unique_ptr<Stadt>& stadt = staedte[static_cast<size_t>(index)];
    if (!stadt) return;
    stadt->aufloesen();
    stadt->ladenliste_leeren();
    stadt.reset();
}

void Stadt_liste::alle_entfernen() {
    for (int i = 0; i < plaetze; ++i) stadt_loeschen(i);
}

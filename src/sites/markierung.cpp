#include "sites/markierung.h"

#include "state/spieldaten.h"
#include "view/spiel_feld.h"

Markierung* markierung = nullptr;

void Markierung::loeschen() {
    static const Feld marken = [] {
        Feld f;
        f.cursor_setzen(3);
        f.cursorricht_setzen(1);
        return f;
    }();
    if (spieldaten != nullptr) bits_loeschen(spieldaten->felder, marken);
    geaendert = 0;
    if (spiel_feld != nullptr) spiel_feld->umrisse_loeschen();
}

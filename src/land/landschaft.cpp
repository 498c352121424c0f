#include "land/landschaft.h"

#include "land/wegenetz.h"
#include "sites/bauregeln.h"
#include "sites/markierung.h"
#include "state/spieldaten.h"

Landschaft* landschaft = nullptr;

Landschaft::Landschaft() {
    wegenetz = new Wegenetz;
    markierung = new Markierung;
    bauregeln = new Bauregeln;
    landschaft = this;
}

Landschaft::~Landschaft() {
    hilfsobjekte_loeschen();
    if (landschaft == this) landschaft = nullptr;
}

void Landschaft::hilfsobjekte_loeschen() {
    delete markierung;
    markierung = nullptr;
    delete wegenetz;
    wegenetz = nullptr;
    delete bauregeln;
    bauregeln = nullptr;
}

void Landschaft::karte_loeschen() {
    if (spieldaten == nullptr) return;
    for (Feld& feld : spieldaten->felder) {
        feld = Feld{};
        feld.feldchange_setzen(1);
    }
    spieldaten->landschaft_neu = 1;
    spieldaten->objekte_neu = 1;
}

void Landschaft::alles_neu_zeichnen() {
    if (spieldaten == nullptr) return;
    for (Feld& feld : spieldaten->felder) feld.feldchange_setzen(1);
}

#include "rivals/gegner_linie.h"

Gegner_linie* Linienliste::hinzufuegen(int16_t x, int16_t y) {
    auto* neu = new Gegner_linie;
    neu->laden_x = x;
    neu->laden_y = y;
    neu->nummer = anzahl;
    neu->naechste = erster;
    erster = neu;
    ++anzahl;
    return neu;
}

void Linienliste::entfernen(int16_t x, int16_t y) {
    Gegner_linie** stelle = &erster;
    while (*stelle != nullptr && ((*stelle)->laden_x != x || (*stelle)->laden_y != y))
        stelle = &(*stelle)->naechste;
    if (*stelle == nullptr) return;
    Gegner_linie* weg = *stelle;
    *stelle = weg->naechste;
    delete weg;
    --anzahl;
}

Gegner_linie* Linienliste::suchen(int32_t nummer) const {
    for (Gegner_linie* l = erster; l != nullptr; l = l->naechste)
        if (l->nummer == nummer) return l;
    return nullptr;
}

void Linienliste::leeren() {
    while (erster != nullptr) {
        Gegner_linie* weiter = erster->naechste;
        delete erster;
        erster = weiter;
    }
    anzahl = 0;
}

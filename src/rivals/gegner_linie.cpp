/*
 * Keeps the records in a singly linked list headed by erster: hinzufuegen pushes in front,
 * entfernen finds a shop site and leaves the unlinking to ausketten, which frees the record and
 * lowers anzahl.
 */
#include "rivals/gegner_linie.h"

Gegner_linie* Linienliste::hinzufuegen(int16_t x, int16_t y) {
    auto* neu = new Gegner_linie;
    neu->laden_x = x;
    neu->laden_y = y;
    // The number is the count before the push, so an empty list's first record gets 0; after a
    // removal the next push can repeat a number still in use.
    neu->nummer = anzahl;
    neu->naechste = erster;
    erster = neu;
    ++anzahl;
    return neu;
}

void Linienliste::entfernen(int16_t x, int16_t y) {
    Gegner_linie* vor = nullptr;
    for (Gegner_linie* l = erster; l != nullptr; vor = l, l = l->naechste)
        if (l->laden_x == x && l->laden_y == y) {
            ausketten(vor, l);
            return;
        }
}

Gegner_linie* Linienliste::ausketten(Gegner_linie* vor, Gegner_linie* satz) {
    Gegner_linie* danach = satz->naechste;
    (vor != nullptr ? vor->naechste : erster) = danach;
    delete satz;
    --anzahl;
    return danach;
}

Gegner_linie* Linienliste::suchen(int32_t nummer) const {
    for (Gegner_linie* l = erster; l != nullptr; l = l->naechste)
        if (l->nummer == nummer) return l;
    return nullptr;
}

int Linienliste::stelle(const Gegner_linie* satz) const {
    int i = 0;
    for (const Gegner_linie* l = erster; l != nullptr; l = l->naechste, ++i)
        if (l == satz) return i;
    return -1;
}

void Linienliste::leeren() {
    while (erster != nullptr) {
        Gegner_linie* weiter = erster->naechste;
        delete erster;
        erster = weiter;
    }
    anzahl = 0;
}

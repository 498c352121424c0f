// Stand-ins until the rivals erect buildings, buy trains and keep their lines up: nothing is erected,
// nothing bought, and extending or improving finds no line to work on and ends the turn.
#include "rivals/gegner.h"

bool Gegner::gebaude_errichten(int /*typ*/) { return false; }

void Gegner::zuege_kaufen() {}

void Gegner::linie_erweitern() { zug_abgeben(); }

void Gegner::modernisieren() { zug_abgeben(); }

void Gegner::verbinden() {}

void Gegner::fahrzeuge_kaufen() { zug_abgeben(); }

/*
 * Holds the one registered map view in a file-level pointer; the zoom falls back to 1 while none
 * is registered.
 */
#include "controls/kartenansicht_dienste.h"

namespace {
Kartenansicht_dienste* angemeldet = nullptr;
}  // namespace

Kartenansicht_dienste* kartenansicht() { return angemeldet; }

void kartenansicht_anmelden(Kartenansicht_dienste* ansicht) { angemeldet = ansicht; }

int kartenansicht_zoom() { return angemeldet ? angemeldet->zoom() : 1; }

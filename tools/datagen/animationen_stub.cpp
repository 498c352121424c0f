/*
 * Leaves animationen_schreiben empty, adding no jobs to auftraege.
 */
#include "karte.h"
namespace karte {
void animationen_schreiben(const datagen::Output&, Auftraege&) {}
}

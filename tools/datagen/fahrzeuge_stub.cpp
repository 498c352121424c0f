/*
 * Supplies a vehicle-sheet writer that queues no jobs.
 */
#include "karte.h"
namespace karte {
// Both arguments are ignored, so no vehicle files get written.
void fahrzeuge_schreiben(const datagen::Output&, Auftraege&) {}
}

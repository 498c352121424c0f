/*
 * Defines haeuser_schreiben as a function that queues no jobs and writes no house files.
 */
#include "karte.h"
namespace karte {
void haeuser_schreiben(const datagen::Output&, Auftraege&) {}
}

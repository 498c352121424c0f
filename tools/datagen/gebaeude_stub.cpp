/*
 * Defines the building-sheet writer as doing nothing: it queues no jobs and writes no files.
 */
#include "karte.h"
namespace karte {
// The output and job list are left untouched.
void gebaeude_schreiben(const datagen::Output&, Auftraege&) {}
}

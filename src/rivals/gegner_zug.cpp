/*
 * Hands the rivals their turns from the main loop and writes their state for the harness dump.
 * gegner_schritt fills Spieldaten::gegner_am_zug through gegner_zug_waehlen only while it stands
 * at -1, then runs one denken step of the holder. The countdowns that gegner_takt lowers decide
 * each new pick. gegner_monatsanfang wears down the take-over percent, and the two dump functions
 * walk the same slots.
 */
#include "rivals/gegner_zug.h"

#include <limits>

#include "state/spieldaten.h"

namespace {

// Taken off once a month while the percent is above 0, so 5 goes 3, 1, -1 and then stays, since -1
// is not above 0.
constexpr int32_t prozent_je_monat = 2;

// A missing slot and a rival in zustand_inaktiv, as the take-over leaves it, both count as
// inactive, so the tick and month functions pass over them.
bool aktiv(const Gegner* g) { return g != nullptr && g->zustand != Gegner::zustand_inaktiv; }

}  // namespace

std::string gegner_planzeile(int slot, const Gegner& g) {
    // Each cursor is written as its place in a list: auftrag, pruef_auftrag and vorgaenger are
    // looked up in the job list, linie in the line list.
    return "gegnerplan " + std::to_string(slot) + " stadt " + std::to_string(g.stadt) + " auftraege " +
           std::to_string(g.auftraege.anzahl) + " linien " + std::to_string(g.linien.anzahl) + " auftrag " +
           std::to_string(g.auftraege.stelle(g.auftrag)) + " pruef " + std::to_string(g.auftraege.stelle(g.pruef_auftrag)) +
           " vorgaenger " + std::to_string(g.auftraege.stelle(g.vorgaenger)) + " linie " +
           std::to_string(g.linien.stelle(g.linie)) + " schritt " + std::to_string(g.schritt) + " stadt_index " +
           std::to_string(g.stadt_index);
}

bool gegner_schritt_moeglich() {
    if (spieldaten == nullptr) return false;
    const Spieldaten& d = *spieldaten;
    return d.spielart != Spielart::editor && d.spiel_beendet == 0 && d.dialog_offen == 0 && d.pause == 0;
}

int gegner_zug_waehlen() {
    if (spieldaten == nullptr) return -1;
    int wahl = -1;
    for (int slot = 0; slot < gegner_anzahl; ++slot) {
        const Gegner* g = spieldaten->gegner[static_cast<size_t>(slot)].get();
        // Only countdowns below 1 qualify; a rival at 1 or more still waits.
        if (g == nullptr || g->denkpause >= 1) continue;
        // The first qualifying slot seeds the pick, and a later one replaces it only when strictly
        // lower. Example: countdowns 0, -3, -3 pick slot 1.
        if (wahl < 0 || g->denkpause < spieldaten->gegner[static_cast<size_t>(wahl)]->denkpause) wahl = slot;
    }
    return wahl;
}

void gegner_schritt() {
    if (spieldaten == nullptr) return;
    // A holder keeps the turn across calls until gegner_am_zug is set back to -1 elsewhere, as the
    // take-over does for its own slot.
    if (spieldaten->gegner_am_zug == -1) spieldaten->gegner_am_zug = gegner_zug_waehlen();
    const int slot = spieldaten->gegner_am_zug;
    // A pick of -1 runs nothing, and gegner_am_zug stays -1 so the next call picks again.
    if (slot < 0 || slot >= gegner_anzahl) return;
    // A turn held by an empty slot runs nothing and is not released here.
    if (Gegner* g = spieldaten->gegner[static_cast<size_t>(slot)].get()) g->denken();
}

// The countdown falls with no floor but the type's minimum, so a waiting rival keeps going further
// below 1, and the pick favours the most negative.
void gegner_takt() {
    if (spieldaten == nullptr) return;
    // A countdown read from a damaged save may already stand at the bottom of its range.
    for (auto& g : spieldaten->gegner)
        if (aktiv(g.get()) && g->denkpause > std::numeric_limits<int32_t>::min()) --g->denkpause;
}

void gegner_monatsanfang() {
    if (spieldaten == nullptr) return;
    for (auto& g : spieldaten->gegner)
        if (aktiv(g.get()) && g->uebernahme_prozent > 0) g->uebernahme_prozent -= prozent_je_monat;
}

// One line per slot in slot order, an empty slot marked "fehlt"; the take-over figures are the
// year, then the percent, and the name comes last.
std::vector<std::string> gegner_dump_zeilen() {
    if (spieldaten == nullptr) return {};
    std::vector<std::string> zeilen{"gegner_am_zug " + std::to_string(spieldaten->gegner_am_zug)};
    for (int slot = 0; slot < gegner_anzahl; ++slot) {
        const Gegner* g = spieldaten->gegner[static_cast<size_t>(slot)].get();
        std::string zeile = "gegner " + std::to_string(slot);
        if (g == nullptr) {
            zeilen.push_back(zeile + " fehlt");
            continue;
        }
        zeile += " zustand " + std::to_string(g->zustand) + " profil " + std::to_string(g->profil) +
                 " denkpause " + std::to_string(g->denkpause) + " uebernahme " + std::to_string(g->uebernahme_jahr) +
                 " " + std::to_string(g->uebernahme_prozent) + " name ";
        zeile += spieldaten->spielername_text(g->spieler);
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

// Unlike the dump, an empty slot gives no line here, so there can be fewer lines than
// gegner_anzahl.
std::vector<std::string> gegner_planzeilen() {
    std::vector<std::string> zeilen;
    if (spieldaten == nullptr) return zeilen;
    for (int slot = 0; slot < gegner_anzahl; ++slot)
        if (const Gegner* g = spieldaten->gegner[static_cast<size_t>(slot)].get()) zeilen.push_back(gegner_planzeile(slot, *g));
    return zeilen;
}

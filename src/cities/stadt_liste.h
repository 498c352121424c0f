#pragma once
// The list of up to 63 cities, indexed by city number - 1. The map view creates and deletes it.
#include <array>
#include <memory>
#include <string>

#include "cities/stadt.h"

class Stadt_liste {
public:
    static constexpr int plaetze = 63;

    // One growth step of every city: once per tick, and once per pass during the city pre-run.
    void takt();
    // The monthly city update with the shops' sales, at every month start.
    void monatstakt();
    // Founds a city of size Spieldaten::stadt_groesse_wahl centred on (x, y): the index of the new city,
    // -1 when none was founded.
    int stadt_gruenden(int x, int y);
    // Dissolves and deletes the city of that index; its slot becomes free.
    void stadt_loeschen(int index);
    // The same for the city owning the field (x, y); nothing off the map or on a field of no city.
    void stadt_entfernen(int x, int y);
    // Every city.
    void alle_entfernen();
    // The name of a new station on the field (x, y), after the city it belongs to. The names come with
    // the city list; until then every station gets the empty name it gets outside every city.
    std::string terminal_name(int /*x*/, int /*y*/) { return {}; }
    // The city of a 1-based city number, null for a number outside 1..63 or an empty slot.
    Stadt* stadt_nummer(int nummer) const {
        return nummer >= 1 && nummer <= plaetze ? staedte[static_cast<size_t>(nummer - 1)].get() : nullptr;
    }
    // The city names of set 0..4 for the cities to come; comes with the city subsystem.
    void namen_laden(int /*satz*/) {}

    // Null: free slot.
    std::array<std::unique_ptr<Stadt>, plaetze> staedte;
};

// Null while no map view exists.
extern Stadt_liste* stadt_liste;

struct Vorlagenstadt;
// A fixture's city line: a bare city in its slot with its area and name (cut to the name's length).
// An error message, empty when it stands.
std::string vorlagenstadt_setzen(const Vorlagenstadt& s);

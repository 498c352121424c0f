#pragma once
// The list of up to 63 cities, indexed by city number - 1. The map view creates and deletes it.
#include <array>
#include <memory>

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
    // Every city.
    void alle_entfernen();

    // Null: free slot.
    std::array<std::unique_ptr<Stadt>, plaetze> staedte;
};

// Null while no map view exists.
extern Stadt_liste* stadt_liste;

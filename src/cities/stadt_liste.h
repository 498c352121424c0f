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

    // Null: free slot.
    std::array<std::unique_ptr<Stadt>, plaetze> staedte;
};

// Null while no map view exists.
extern Stadt_liste* stadt_liste;

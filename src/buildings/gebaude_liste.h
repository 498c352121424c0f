#pragma once
// The list of 1024 building slots; a field's building number indexes it, slot 0 never holds one.
// The map view creates and deletes it.
#include <array>
#include <memory>

#include "buildings/gebaude_basis.h"

class Gebaude_liste {
public:
    static constexpr int plaetze = 1024;

    // The raw producers' monthly output, at every month start after the cities' update.
    void rohstoffe_takt();
    // Creates the building of Spieldaten::bau_typ + bau_drehung at (x, y) and books its price: its number
    // 1..1023, 0 when the list is full.
    int bauen(int x, int y);
    // Demolishes the building of that number: timetables, footprint, animation, a tenth of its price.
    void abreissen(int nummer);
    // Deletes every building and empties the list.
    void alle_loeschen();

    // Null: free slot.
    std::array<std::unique_ptr<Gebaude_basis>, plaetze> gebaeude;
};

// Null while no map view exists.
extern Gebaude_liste* gebaude_liste;

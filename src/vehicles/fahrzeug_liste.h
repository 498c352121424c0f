#pragma once
// The one list of all vehicles, newest first. The list owns its vehicles.
#include <forward_list>
#include <memory>

#include "vehicles/fahrzeug.h"

class Fahrzeug_liste {
public:
    using Liste = std::forward_list<std::unique_ptr<Fahrzeug>>;

    // A new vehicle goes to the front.
    Fahrzeug& einfuegen(std::unique_ptr<Fahrzeug> fahrzeug);
    // Deletes every vehicle; the list ends empty.
    void alle_loeschen() { fahrzeuge.clear(); }
    bool leer() const { return fahrzeuge.empty(); }

    Liste fahrzeuge;
};

extern Fahrzeug_liste fahrzeug_liste;

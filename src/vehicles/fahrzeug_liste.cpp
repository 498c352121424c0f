#include "vehicles/fahrzeug_liste.h"

Fahrzeug_liste fahrzeug_liste;

Fahrzeug& Fahrzeug_liste::einfuegen(std::unique_ptr<Fahrzeug> fahrzeug) {
    fahrzeuge.push_front(std::move(fahrzeug));
    return *fahrzeuge.front();
}

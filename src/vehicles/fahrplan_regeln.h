#pragma once
// The timetable's rules that the vehicles keep: which fields a stop at a station gets and how many load
// slots a vehicle's stops have. The timetable page and the vehicle overview ask the same.
#include "state/haltepunkt.h"

class Fahrzeug;
class Gebaude_basis;

namespace fahrplan {

// The fields a stop of the station gets (fields 0..3; field 4 stays empty): a rail terminal the first
// field of each platform, other stations their origin; a building of no station kind none.
Haltepunkt stopfelder(Gebaude_basis& b);

// The last load slot (0..5) of a vehicle's stops: a truck has one, a ship of model 19 four holds, of
// model 21 two, any other vehicle six.
int letzter_ladeplatz(const Fahrzeug& f);

}  // namespace fahrplan

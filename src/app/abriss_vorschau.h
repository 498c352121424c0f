#pragma once
// What demolishing would cost, before anything goes: the demolish tool's line (a field or a dragged
// rectangle, whose total the map view checks on release) and the demolition a new building's
// footprint would cause.
#include <cstdint>

// The demolition of the rectangle spanned by (x1, y1) and (x2, y2), corners in any order: city houses
// by class, each building once however many of its fields lie inside, roads and tracks by kind, a
// tunnel or bridge whole from either end. -1 when anything inside may not go: another company's way,
// a field or structure with a vehicle on it, a building that refuses (amenities). Leaves the counted
// marks (Feld::laenge) on the fields it priced and on the buildings' own.
int32_t abriss_vorschau_berechnen(int x1, int y1, int x2, int y2);

// What clearing the fields under a footprint of w x h from (x, y) costs a new building: the houses by
// class and every way field by kind (also under trees). Buildings and fields off the map add nothing.
int64_t bauplatz_abrisskosten(int x, int y, int w, int h);

// What a city house of type t costs to demolish: its class's inhabitants times 1000, a construction
// site (48 and up) by the class being built; 0 for no house and for types past the classes.
int64_t hausabrisskosten(int hausart);

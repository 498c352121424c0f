#pragma once
// Plates over the map: a building's name plate in its owner's colour, a factory's production sign and
// a city's name plate, each behind a display switch. The object layer registers the building plates
// as draw nodes while it sweeps the fields and draws every plate after the sweep, city plates first,
// then the others in screen order, so lower plates overlap higher ones.
#include <string_view>

class Felddurchlauf;
class Flaeche;
class Gebaude_basis;
class Zeichenliste;
struct Feld;

namespace Schilder {

// Plate kinds in Zeichenknoten::zeichnen.
inline constexpr int namensschild = 0;
inline constexpr int produktionsschild = 1;

// The name plate and the production plate of a building field when it is their anchor field in the
// rotation. (px, py) is the object layer's pixel of the field.
void anmelden(Zeichenliste& liste, const Feld& f, Gebaude_basis& g, int x, int y, int px, int py, int drehung,
              int zoom);
// City plates, then the list's plates in its order, into `ziel`.
void zeichnen(const Zeichenliste& liste, const Felddurchlauf& lauf, Flaeche& ziel);
// The text a plate of the type shows in place of a name ("" for a type without one).
std::string_view artname(int typ);
// A plate for a text `breite` pixels wide from plate strip row `zeile` at (x, y): its body of
// breite + 7 columns, then the closing column. With `hoeher` it begins that many rows above y, its
// bottom edge staying where it is.
void platte(Flaeche& ziel, int zeile, int breite, int x, int y, int hoeher = 0);

}  // namespace Schilder

#pragma once
// The cities as the scripted harness and the map lab see them: the dump section "stadt", one line per
// city.
#include <string>
#include <vector>

class Stadt;
class Stadt_liste;

// While a city list exists, the harness dumps it.
void stadt_skript_anmelden();
void stadt_skript_abmelden();

// The size class of a number of inhabitants: how many of Spieldaten::stadtgroesse lie below it.
int groessenklasse(int einwohner);
// "stadt N name "NAME" bei X Y einw E attr A warte W groesse G" for one city.
std::string stadt_zeile(const Stadt& s);
// "stadt anzahl N", then one line per city in slot order.
std::vector<std::string> stadt_zeilen(const Stadt_liste& liste);

// What is wrong with a city, one line per finding, empty when nothing: inhabitants that differ from a
// recount, house types outside 1..53 or of another city on its fields, streets without a piece,
// candidate, over-class and street lists past their room.
std::vector<std::string> stadt_befund(const Stadt& s);
// Houses by class index 0..5, then fillers, then construction sites.
std::vector<int> haeuser_nach_klasse(const Stadt& s);


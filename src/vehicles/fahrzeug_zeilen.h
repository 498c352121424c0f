#pragma once
// The vehicle list as text lines, for the map lab and the harness dump, and any record field set by
// its name. A vehicle is named by its place in the list, 1 = the newest.
#include <string>
#include <string_view>
#include <vector>

class Fahrzeug;

// Per vehicle: its record fields that are not 0 (name=value in declaration order), the marks on its
// field, its counted or set stops with their load orders and wait marks, its holds, its route and a
// line per wagon; then the counter.
std::vector<std::string> fahrzeug_zeilen();
// A ship's harbour state, route length, each leg's cached length, reuse counter and search flag and its
// searches; an aircraft's phase and step, height, spot and the parking and runway words of the
// airports it leaves and heads for; a train's reversals, first three route pairs and per wagon its
// field, sub-step, product and load. Empty for other kinds; a leading space otherwise.
std::string spur_zusatz(const Fahrzeug& f);
// The vehicle at place n of the list, null when there is none.
Fahrzeug* fahrzeug_an_platz(int n);
// The place of a listed vehicle, 0 for one not in the list.
int fahrzeug_platz(const Fahrzeug& f);
// Sets the field `name` of the vehicle, or of its wagon i with the name "waggonI.FIELD"; false for a
// name the vehicle's kind does not have.
bool fahrzeugfeld_setzen(Fahrzeug& f, std::string_view name, double wert);

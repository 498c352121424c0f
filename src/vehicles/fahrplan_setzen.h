#pragma once
// What the timetable page's OK writes into a vehicle, for the map lab and the harness until the page
// exists: up to six stops, each a station's field, its six load-order products and its wait mark.
// Syntax of the words both tools take, after the vehicle's place in the list (1 = newest):
//   X Y [laden P,P,P,P,P,P] [warten] ...   a stop per station field; P a product 0..57 or - for none.
#include <array>
#include <string>
#include <vector>

class Fahrzeug;

struct Fahrplanhalt {
    int x = 0, y = 0;
    std::array<int, 6> produkte{255, 255, 255, 255, 255, 255};
    bool warten = false;
};

// The stops from the words; the fault, or empty.
std::string fahrplan_lesen(const std::vector<std::string>& worte, size_t erstes, std::vector<Fahrplanhalt>& halte);
// OK's steps 1 to 4: a changed current stop flagged (a ship told of changed legs), the stops written
// with their fields by the station's kind, the count, the load orders (a ship's slots beyond its
// holds none) and the wait marks. A field with no station gives an empty stop.
void fahrplan_setzen(Fahrzeug& f, const std::vector<Fahrplanhalt>& halte);
// fahrplan PLACE STOPS...: the harness's and the lab's command; the fault, or empty.
std::string fahrplan_befehl(const std::vector<std::string>& worte);
// "PLACE COMPANY": hands the vehicle to company 0..3, as a rival's purchase would (for tests, until
// the rivals buy); empty when done, else why not.
std::string besitzer_befehl(const std::vector<std::string>& worte);

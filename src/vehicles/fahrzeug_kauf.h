#pragma once
// What every vehicle shop's buy does once the station is checked and reserved, for the map lab and the
// harness until the shops exist: the truck's in lkw_kauf.cpp, the ship's and the aircraft's in
// fracht_kauf.cpp.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct Verkauf {
    int x = 0, y = 0;  // the selected field
    int modell = 0;
    size_t wahl = 0;        // the shop's entry in the remembered choices
    int32_t wahl_wert = 0;  // what it remembers: the model (trucks) or the list row
    uint32_t schliessen = 0;  // the shop's close message
    std::function<void()> freigeben;  // takes the reservation back when nothing is bought
    std::function<void()> bauen;      // the vehicle on the station
};

// The model's availability and price: on a refusal the reservation is released and the reason given;
// else the view's field, the remembered choice, the vehicle, the booking and the close message. Empty
// on a purchase.
std::string verkaufen(const Verkauf& v);

// Kinds 5 and 6 at a harbour or airport field (x, y): the pointer's refusals, the reservation at
// opening, then the purchase. Empty on a purchase, else why nothing was bought.
std::string schiff_kaufen(int x, int y, int modell);
std::string flugzeug_kaufen(int x, int y, int modell);

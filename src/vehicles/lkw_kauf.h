#pragma once
// Buying a truck at a truck terminal or a train on a rail terminal as the pointer click on the
// terminal and the shop's buy do together, for the map lab.
#include <optional>
#include <string>
#include <vector>

#include "vehicles/fahrzeug_kauf.h"

// The click's checks on the field (x, y), the terminal reserved, the model's availability and price,
// the truck on the terminal's origin, the booking, the view's field and the shop's close message.
// Empty on a purchase, else why nothing was bought (the reservation then taken back).
std::string lkw_kaufen(int x, int y, int modell);
// The same at a rail terminal's field: the model within the range of the field's rail type, the
// reservation let go and the train put on the clicked platform at the terminal's origin end.
std::string zug_kaufen(int x, int y, int modell);
// kaufen lkw|zug|schiff|flugzeug X Y MODELL: the words after "kaufen", read; none on a syntax fault.
struct Kaufbefehl {
    Kaufart art;
    int x, y, modell;
};
std::optional<Kaufbefehl> kaufen_lesen(const std::vector<std::string>& worte);
inline constexpr const char* kaufen_syntax = "kaufen lkw|zug|schiff|flugzeug X Y MODELL";
// The map lab's purchase of such words: the refusal or the syntax fault, or empty.
std::string kaufen_befehl(const std::vector<std::string>& worte);

#pragma once
// Buying a truck at a truck terminal as the pointer click on the terminal and the truck shop's buy do
// together, for the map lab and the harness until the shop exists.
#include <string>
#include <vector>

// The click's checks on the field (x, y), the terminal reserved, the model's availability and price,
// the truck on the terminal's origin, the booking, the view's field and the shop's close message.
// Empty on a purchase, else why nothing was bought (the reservation then taken back).
std::string lkw_kaufen(int x, int y, int modell);
// kaufen lkw|schiff|flugzeug X Y MODELL: the words after "kaufen"; the refusal or the syntax fault, or empty.
std::string kaufen_befehl(const std::vector<std::string>& worte);

#pragma once
// Buying vehicles: what the four vehicle shops sell at which station, the one purchase operation their
// buy button and the map lab share (the vehicle on the station, then the booking), and the model change
// of a vehicle replaced from its timetable. The map lab's `kaufen` plays the pointer click and the
// shop's buy in one (lkw_kauf.cpp, fracht_kauf.cpp).
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

class Fahrzeug;
class Gebaude_basis;

enum class Kaufart : uint8_t { lkw, zug, schiff, flugzeug };

// A run of consecutive models: the first and how many.
struct Modellreihe {
    int erstes = 0;
    int anzahl = 0;
};
// The locomotives of a rail type 4, 5, 6; none for any other way kind.
Modellreihe lokreihe(int wegart);
// The shop of model 0..24: trucks 0..9, locomotives 10..18, ships 19..21, aircraft 22..24.
Kaufart kaufart(int modell);
// A model is sold from July of its year on.
bool modell_angeboten(int modell);

// The player's station of the shop's kind on field (x, y): a truck terminal field, a rail terminal's
// platform, a harbour or an airfield owned by the player. Null for anything else.
Gebaude_basis* kaufstation(Kaufart art, int x, int y);

// Where a new train starts when the player clicked (x, y) of rail terminal t: on the clicked platform
// line at the terminal's origin end.
std::pair<int, int> zug_startfeld(const Gebaude_basis& t, int x, int y);

// The purchase: the vehicle of the model on the station the player clicked at (x, y) (a train of rail
// type `wegart`), its price paid and booked as one more vehicle. The shops hold and release the
// station's reservation themselves.
Fahrzeug& fahrzeug_kaufen(Kaufart art, Gebaude_basis& station, int x, int y, int modell, int wegart);

// The vehicle takes the model (the movement code's copy with it: a truck's model, the others' top
// speed code) and `firma` pays its price; the company's value changes by the difference to the old
// model's price, the vehicle count stays. Nothing is paid back for the old model.
void modell_wechseln(Fahrzeug& f, int modell, int firma);

// The replacement: the vehicle takes the model (the movement code's copy with it: a truck's model, the
// others' top speed code), is stopped, and the price is paid; the company's value changes by the
// difference to the old model's price, the vehicle count stays.
void fahrzeug_ersetzen(Fahrzeug& f, int modell);

// What the map lab's purchase checks and does once the station is reserved.
struct Verkauf {
    Kaufart art = Kaufart::lkw;
    Gebaude_basis* station = nullptr;
    int x = 0, y = 0;  // the selected field
    int modell = 0;
    int wegart = 0;
    size_t wahl = 0;        // the shop's entry in the remembered choices
    int32_t wahl_wert = 0;  // what it remembers: the model (trucks) or the list row
    uint32_t schliessen = 0;  // the shop's close message
    int platz_x = 0, platz_y = 0;  // the reservation (a field, or an airfield position and 0)
};

// The model's availability and price: on a refusal the reservation is released and the reason given;
// else the view's field, the remembered choice, the reservation released (all but trucks), the
// purchase and the close message. Empty on a purchase.
std::string verkaufen(const Verkauf& v);

// Kinds 5 and 6 at a harbour or airport field (x, y): the pointer's refusals, the reservation at
// opening, then the purchase. Empty on a purchase, else why nothing was bought.
std::string schiff_kaufen(int x, int y, int modell);
std::string flugzeug_kaufen(int x, int y, int modell);

#pragma once
// The stop and load-order records that vehicles carry and the remembered truck timetable keeps.
#include <array>
#include <cstddef>
#include <cstdint>

// One stop of a timetable: the x of up to five fields of the stop's station in x, the matching y in y;
// 255 = no field. A stop whose first x is 255 is empty.
struct Haltepunkt {
    static constexpr uint8_t leer = 255;
    std::array<uint8_t, 5> x{leer, leer, leer, leer, leer};
    std::array<uint8_t, 5> y{leer, leer, leer, leer, leer};
    friend bool operator==(const Haltepunkt&, const Haltepunkt&) = default;
};

// A vehicle's timetable holds ten stops.
inline constexpr size_t fahrplan_halte = 10;
using Fahrplanhalte = std::array<Haltepunkt, fahrplan_halte>;

// The rival whose stations the stops reach, by `besitzer(x, y)`, the owner of the station on a stop's
// first field (1..3 a rival, 0 the player or no station): 0 when the stops reach no rival's station, -1
// when they reach two rivals'. A rival's trains stop at its own stations and the player's timetable
// takes only the player's, so a train that reaches one rival's stations is that rival's.
template <typename Besitzer>
int haltebesitzer(const Fahrplanhalte& halte, Besitzer besitzer) {
    int firma = 0;
    for (const Haltepunkt& h : halte) {
        if (h.x[0] == Haltepunkt::leer) continue;
        const int b = besitzer(h.x[0], h.y[0]);
        if (b == 0) continue;
        if (firma != 0 && b != firma) return -1;
        firma = b;
    }
    return firma;
}

// A load order: a product (255 none) and an amount or flag byte.
struct Ladeauftrag {
    static constexpr uint8_t kein_produkt = 255;
    uint8_t produkt = kein_produkt;
    uint8_t menge = 0;
    friend bool operator==(const Ladeauftrag&, const Ladeauftrag&) = default;
};

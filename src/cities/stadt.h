#pragma once
// A city: its 27 x 27-field area, name and inhabitants. Growth, houses, streets and demand come with
// the city subsystem; until then it holds the fields the shell reads and writes.
#include <array>
#include <cstdint>

class Stadt {
public:
    std::array<char, 35> name{};
    int32_t stadt_einw = 0;
    int32_t attraktivitaet = 0;
    int32_t ursprung_x = 0;  // corner of the area
    int32_t ursprung_y = 0;
    int32_t stadtautos = 0;  // city cars on the streets
    int32_t sichtbar = 0;    // written by the ambient-sound scheduler
};

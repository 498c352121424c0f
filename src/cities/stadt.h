#pragma once
// A city: its 27 x 27-field area, name and inhabitants. Growth, houses, streets and demand come with
// the city subsystem; until then it holds the fields the shell reads and writes.
#include <array>
#include <cstdint>

class Stadt {
public:
    static constexpr int seite = 27;  // fields of the area along x and along y

    // 1 when the rectangle of w x h fields at (x, y) meets the city's area.
    int ueberschneidet(int x, int y, int w, int h) const {
        return x < ursprung_x + seite && ursprung_x < x + w && y < ursprung_y + seite && ursprung_y < y + h ? 1 : 0;
    }

    std::array<char, 35> name{};
    int32_t stadt_einw = 0;
    int32_t attraktivitaet = 0;
    int32_t ursprung_x = 0;  // corner of the area
    int32_t ursprung_y = 0;
    int32_t stadtautos = 0;  // city cars on the streets
    int32_t sichtbar = 0;    // written by the ambient-sound scheduler

    // Release the city's name and its marks on the fields, and its shop list, before the object goes;
    // both come with the city subsystem.
    void aufloesen() {}
    void ladenliste_leeren() {}
};

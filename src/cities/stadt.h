#pragma once
// A city: its 27 x 27-field area, name and inhabitants, its influence grid and the amenities counted
// in it. Growth, houses, streets and demand come with the city subsystem; until then it holds the
// fields the shell and the buildings read and write.
#include <array>
#include <cstddef>
#include <cstdint>

class Stadt {
public:
    static constexpr int seite = 27;  // fields of the area along x and along y
    static constexpr int einrichtungsarten = 7;

    // 1 when the rectangle of w x h fields at (x, y) meets the city's area.
    int ueberschneidet(int x, int y, int w, int h) const {
        return x < ursprung_x + seite && ursprung_x < x + w && y < ursprung_y + seite && ursprung_y < y + h ? 1 : 0;
    }

    // Adds delta to the influence of the map field (x, y) when it lies in the area; a sum below 0 is
    // stored as -1.
    void einfluss_addieren(int x, int y, int delta);
    // The influence of a cell (dx, dy) of the area, both 0..26.
    int32_t& einfluss_bei(int dx, int dy) { return einfluss[static_cast<std::size_t>(dx * seite + dy)]; }

    // The ring levels around the centre: 5 in the middle 7 x 7 cells, falling by one every two cells
    // out to 0 on the border two cells wide.
    static std::array<int32_t, seite * seite> ringstufen();

    // Amenities standing on the city's fields, in the order culture house, tennis court, swimming pool,
    // stadium, kart track, university, amusement park.
    std::array<int32_t, einrichtungsarten> einrichtungen{};
    // Ring level plus the influence of the buildings, per cell, x-major.
    std::array<int32_t, seite * seite> einfluss = ringstufen();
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
    // Brings the city's cars to their target number; comes with the city subsystem.
    void stadtautos_anpassen() {}
};

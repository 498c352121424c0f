#pragma once
// The stop and load-order records that vehicles carry and the remembered truck timetable keeps.
#include <array>
#include <cstdint>

// One stop of a timetable: the x of up to five fields of the stop's station in x, the matching y in y;
// 255 = no field. A stop whose first x is 255 is empty.
struct Haltepunkt {
    static constexpr uint8_t leer = 255;
    std::array<uint8_t, 5> x{leer, leer, leer, leer, leer};
    std::array<uint8_t, 5> y{leer, leer, leer, leer, leer};
    friend bool operator==(const Haltepunkt&, const Haltepunkt&) = default;
};

// A load order: a product (255 none) and an amount or flag byte.
struct Ladeauftrag {
    static constexpr uint8_t kein_produkt = 255;
    uint8_t produkt = kein_produkt;
    uint8_t menge = 0;
    friend bool operator==(const Ladeauftrag&, const Ladeauftrag&) = default;
};

#pragma once
// A market event: raises or lowers the prices of up to nine products for some months.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "state/produkt.h"

inline constexpr int ereignis_anzahl = 40;
inline constexpr size_t ereignis_produkte = 9;

struct Ereignis {
    int32_t start_jahr = 0;  // 0 in an empty slot
    std::array<uint8_t, ereignis_produkte> produkte{kein_produkt, kein_produkt, kein_produkt,
                                                    kein_produkt, kein_produkt, kein_produkt,
                                                    kein_produkt, kein_produkt, kein_produkt};
    std::array<int32_t, ereignis_produkte> preise{};        // while the event runs
    std::array<int32_t, ereignis_produkte> normalpreise{};  // written back when it ends
    uint8_t dauer = 0;   // months
    uint8_t rest = 0;    // months left of the running event
    uint8_t anzahl = 0;  // starts in this game

    bool leer() const { return start_jahr == 0; }
};

// The 92-byte record of level and save files.
inline constexpr size_t ereignis_dateigroesse = 92;
void ereignis_schreiben(const Ereignis& e, std::span<uint8_t, ereignis_dateigroesse> puffer);
// Entries naming no product of the catalogue come back empty (255, prices 0), so a damaged file
// cannot make an event write outside the catalogue.
Ereignis ereignis_lesen(std::span<const uint8_t, ereignis_dateigroesse> puffer);

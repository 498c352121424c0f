#pragma once
// One good of the production chain; 58 of them form the product catalogue.
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int produkt_anzahl = 58;
inline constexpr uint8_t kein_produkt = 255;  // empty input slot, empty event entry

struct Produkt {
    std::array<uint8_t, 3> eingaenge{kein_produkt, kein_produkt, kein_produkt};
    std::array<uint8_t, 3> eingangsmengen{};  // units of each input per unit of the good
    uint16_t herstellkosten = 0;
    uint8_t hersteller = 0;  // building group of the producer
    uint8_t laden_typ = 0;   // building code of the shop that sells it; 0 = none
    int32_t einwohner_je_einheit = 0;
    char name[50] = {};
    char kurzname[50] = {};
    uint8_t aufbau = 0;  // truck body: 0 standard, 1 timber, 2 sheet metal
    int32_t stueckkosten = 0;
    int32_t preis = 0;
    int32_t jahr = 0;  // 1959 = from the start
    std::array<int32_t, 2> abschlag_jahr{};      // years of the two revenue cuts; 0 = none
    std::array<uint8_t, 2> abschlag_prozent{};   // percent of the revenue kept from each
    int32_t verfuegbar = 0;
};

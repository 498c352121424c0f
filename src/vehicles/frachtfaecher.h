#pragma once
// The six cargo holds of ships and aircraft: units, product (-1 free) and load-order slot (-1 free)
// of each, saved at offset 321 of their records.
#include <array>
#include <cstdint>

#include "state/produkt.h"
#include "vehicles/satzfelder.h"

struct Frachtfaecher {
    static constexpr int anzahl = 6;
    static constexpr size_t satzstelle = 321;
    std::array<int32_t, anzahl> mengen{};
    std::array<int32_t, anzahl> produkte{-1, -1, -1, -1, -1, -1};
    std::array<int32_t, anzahl> auftraege{-1, -1, -1, -1, -1, -1};

    template <typename S, typename F>
    static void felder(S& s, F& f) {
        i32_reihe(s, satzstelle, f.mengen);
        i32_reihe(s, satzstelle + 24, f.produkte);
        i32_reihe(s, satzstelle + 48, f.auftraege);
    }
    // Products -1..57, slots -1..5.
    bool gueltig() const {
        for (size_t i = 0; i < anzahl; ++i)
            if (produkte[i] < -1 || produkte[i] >= produkt_anzahl || auftraege[i] < -1 || auftraege[i] >= anzahl) return false;
        return true;
    }
    int produkt(int fach) const { return fach >= 0 && fach < anzahl ? produkte[static_cast<size_t>(fach)] : -1; }
    int menge(int fach) const { return fach >= 0 && fach < anzahl ? mengen[static_cast<size_t>(fach)] : 0; }
};

#pragma once
// The open list of the shortest-distance search. It hands out the junctions by key and, among equal
// keys, in the order in which they were put in or last lowered, as a list kept sorted that way
// would. A binary heap on (key, sequence number); lowering a key puts in a fresh entry, and the
// old one is dropped when it comes up.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "land/knoten.h"

class Offene_liste {
public:
    // Numbers outside 1..4095 are not taken.
    void einfuegen(int knoten, int32_t schluessel);
    // 1 when it put the junction in or gave it the key (an equal key included, which leaves the entry
    // where it is), 0 when its entry already has a smaller key.
    int aktualisieren(int knoten, int32_t schluessel);
    // The first entry, taken out; knoten 0 when the list is empty.
    Suchknoten entnehmen();

private:
    struct Eintrag {
        uint64_t rang;  // key, then sequence number
        int32_t knoten;
    };

    std::vector<Eintrag> heap_;
    std::array<uint32_t, knoten_tabelle> folge_{};  // sequence number of the live entry, 0 for none
    std::array<int32_t, knoten_tabelle> schluessel_{};
    uint32_t zaehler_ = 0;
};

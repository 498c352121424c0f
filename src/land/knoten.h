#pragma once
// A junction of the way network and the per-junction state of the shortest-distance search.
#include <array>
#include <cstdint>

// Junction numbers run 1..4095; entry 0 of every table stays unused.
inline constexpr int knoten_hoechstzahl = 4095;
inline constexpr int knoten_tabelle = knoten_hoechstzahl + 1;
inline constexpr int knoten_slots = 4;
inline constexpr uint8_t kein_rueckslot = 255;
// The record in the level file: four targets, four lengths, four reservation bytes, four back slots.
inline constexpr int knoten_satzgroesse = 40;

// Per slot (the directions north, east, south, west) the edge leaving through it. An edge is stored
// on both ends: when slot s names b with back slot t, b's slot t names this junction with back slot s,
// with the same length and reservation. Normal play also leaves one-sided edges and targets without a
// record (unlinking and dead-end linking clear one end only); every user tolerates them.
struct Knoten {
    std::array<int32_t, knoten_slots> ziel{};     // junction at the other end, 0 no edge
    std::array<int32_t, knoten_slots> laenge{};   // field steps
    std::array<uint8_t, knoten_slots> belegt{};   // 1 reserved by a train
    std::array<uint8_t, knoten_slots> rueckslot{kein_rueckslot, kein_rueckslot, kein_rueckslot, kein_rueckslot};
};

inline constexpr int32_t unerreicht = -3946;

struct Knotenzustand {
    // unerreicht; minus the key while waiting in the open list; the distance once settled.
    int32_t entfernung = unerreicht;
    int32_t vorgaenger = 0;        // 0 for the start and for every unreached junction
    int32_t vorgaenger_slot = -1;  // slot of the predecessor the path leaves through
};

// An entry of the open list.
struct Suchknoten {
    int32_t schluessel = 0;
    int32_t knoten = 0;
    uint32_t folge = 0;  // when it was put in or last lowered: the tie-break of equal keys
};

#pragma once
// A computer rival: one company of the slots 0..2 (company numbers 1..3).
#include <cstdint>

class Gegner {
public:
    static constexpr int32_t zustand_inaktiv = 0;
    static constexpr int32_t zustand_entscheiden = 1000;

    // Takes the profile's think interval and start capital and writes its name as the company name.
    Gegner(int slot, int profil);
    Gegner(const Gegner&) = delete;
    Gegner& operator=(const Gegner&) = delete;

    // One step of the rival's turn.
    void denken();
    // Ends the turn: back to deciding, the think interval reloaded, no rival on turn.
    void zug_abgeben();

    int32_t denkpause = 0;  // ticks until the rival may take a turn
    int32_t profil = 0;
    int32_t uebernahme_jahr = 2060;  // first year the player may take it over
    int32_t uebernahme_prozent = 100;
    int32_t zustand = zustand_entscheiden;
    int32_t spieler = 1;
};

#pragma once
// Ambient sounds: now and then a sound of the season, of a visible sawmill, steelworks or similar
// building, or of a visible city by its size. One chance per idle pass while a game runs.
#include <cstdint>
#include <optional>

struct Spieldaten;

struct Umgebungsklang {
    int effekt = 0;
    int pan = 0;  // hundredths of a decibel, from the map view's stereo balance
    friend bool operator==(const Umgebungsklang&, const Umgebungsklang&) = default;
};

// Counts the chances that passed the first draw; every 100th of them may sound. Start-up sets 0.
extern int32_t geraeusch_zaehler;

// One chance, drawn from the game's generator: the sound to play on the ambience channel, if any.
// Writes each scanned city's visibility flag.
std::optional<Umgebungsklang> umgebungsgeraeusch_waehlen(const Spieldaten& spiel);

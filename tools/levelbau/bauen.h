#pragma once
// A level built from its description on the map lab's world of game objects, written through the
// game's own section table and read back through its kind's reader before it may ship.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "beschreibung.h"
#include "beweis.h"

struct Labor;

struct Gebautes_level {
    std::vector<uint8_t> level;
    std::string briefing;  // empty for scenarios
    std::string titel;     // empty for careers
    std::optional<Beweis> beweis;  // careers and missions built with their proof: how it won
};

// Builds the world, the additions and the parameters, writes the file and checks it; the proof's
// lines are checked for form. The same description gives the same bytes. Faults are thrown as Baufehler.
// With `beweis` a career level or mission must carry a proof, and the proof is played: it must win.
Gebautes_level level_bauen(const Levelbeschreibung& b, Labor& labor, bool beweis);

inline constexpr int karriere_level = 10;
inline constexpr int karriere_stimmen_sieg = 75;  // the total at which a career ends won
inline constexpr int stimmen_hoechstens = 25;     // a level's votes keep the total within the goal bar

// The careers among the descriptions, each whole: ten levels whose votes reach the threshold.
void karrieren_pruefen(std::span<const Levelbeschreibung> alle);

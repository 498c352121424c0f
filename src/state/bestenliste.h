#pragma once
// The ten best final scores, best first, and their file "best.sav" in the save folder:
// ten records of a 36-byte name and an int32 score, 400 bytes, no header.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {
class File;
}

inline constexpr int bestenliste_plaetze = 10;
inline constexpr size_t bestenliste_namenslaenge = 36;
inline constexpr size_t bestenliste_dateigroesse = 400;
inline constexpr std::string_view bestenliste_datei = "best.sav";
inline constexpr std::string_view bestenliste_leer = "Kein Eintrag";

struct Bestenliste_eintrag {
    std::array<char, bestenliste_namenslaenge> name{};  // always terminated
    int32_t punkte = 0;

    void name_setzen(std::string_view text);
    std::string_view name_text() const;
};

using Bestenliste = std::array<Bestenliste_eintrag, bestenliste_plaetze>;

void bestenliste_zuruecksetzen(Bestenliste& liste);
// Fills the table from the start of the file. A file that yields no byte resets every entry; a shorter
// one fills what it holds: a name cut by the end stops there, an entry reached only partly keeps its
// score, entries beyond the end stay as they were.
void bestenliste_lesen(Bestenliste& liste, platform::File& datei);
// The 400 bytes; names zero-padded after their terminator. False on a short write.
bool bestenliste_schreiben(const Bestenliste& liste, platform::File& datei);
// Puts a score above the first entry that is not higher (so above an equal one); the tenth entry drops.
// The place 0..9, or -1 when the score is below the tenth.
int bestenliste_eintragen(Bestenliste& liste, std::string_view name, int32_t punkte);

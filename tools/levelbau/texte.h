#pragma once
// The level's texts as the game shows them: the briefing in the Windows code page with its
// placeholders filled from the level, and the title line of the mission and scenario lists.
#include <string>

#include "beschreibung.h"

class Vorgabedaten;

// The briefing (UTF-8, `{gewinn}`, `{endjahr}`, `{ziel holz}` ...) as the file the game reads: CR LF
// line ends, Windows code page. Refused: a placeholder the level has no value for, a character the
// game's font does not show, more rows than the pop-up holds after its wrap, a row wider than its list.
std::string briefing_bauen(const std::string& utf8, const Levelbeschreibung& b, const Vorgabedaten& vorgaben);

// The title: one line without line end, the umlauts as the font's codes, as the list shows its bytes.
std::string titel_bauen(const Levelbeschreibung& b, const Vorgabedaten& vorgaben);

inline constexpr int briefing_zeilen_hoechstens = 14;
// The briefing pop-up's list is 356 pixels wide and writes its rows from column 12.
inline constexpr int briefing_breite = 356 - 12;  // pixels of font 1
inline constexpr int titel_breite = 328;
inline constexpr size_t titel_laenge = 99;

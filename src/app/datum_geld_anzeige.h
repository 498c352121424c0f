#pragma once
// The date and money lines at the top of the control panel, and the thousands-group rule every number on
// the panel and in the info area follows: groups of three separated by dots, money with ",-", running costs
// with ".-", negative amounts with a leading "-".
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/geometry.h"

class Flaeche;
class Grafik_flaeche;

// Month names in the game fonts' encoding (0x1d is the accented a).
inline constexpr std::array<std::string_view, 12> monatsnamen_vorgabe{
    "Januar", "Februar", "M\x1drz",   "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// Money of any size: "1.000.000,-", "-5,-".
std::string geld_text(int64_t betrag);
// The 32-bit families: plain counts "1.234.567" and money "1.234.567,-"; negative values get a leading "-".
std::string zahl_text(int32_t wert);
std::string geld_text_32(int32_t betrag);
// The cost lines' money: "1.250.000,-", millions not split further.
std::string geld_text_3(int64_t betrag);
// Thousands without further grouping: 1234567 reads "1234.567".
std::string zwei_gruppen_text(int32_t wert);
// Running costs per field: "999.-", "12.345.-".
std::string fahrtkosten_text(int32_t wert);
// "Januar 1960": the year printed plainly.
std::string datum_text(std::string_view monatsname, int32_t jahr);

// Where the lines are erased in the panel's buffer and which part of it goes to the window.
inline constexpr platform::Rect datum_zeile{0, 2, 160, 18};
inline constexpr platform::Rect datum_fenster_bereich{8, 2, 160, 18};
inline constexpr platform::Rect geld_zeile{0, 19, 160, 35};
inline constexpr platform::Rect geld_fenster_bereich{8, 19, 160, 35};
inline constexpr int zeilen_text_x = 8;
inline constexpr uint8_t zeilen_farbe = 10;

// What the lines draw with: the panel's buffer and clean background, font 1 and its advances.
struct Anzeige_flaechen {
    Flaeche& puffer;
    const Flaeche& hintergrund;
    const Grafik_flaeche& schrift;
    std::span<const uint8_t> breiten;
};

// Erase the line from the background and draw it into the buffer; the caller then copies the line's
// window area to the panel window.
void datum_zeile_zeichnen(const Anzeige_flaechen& f, std::string_view monatsname, int32_t jahr);
void geld_zeile_zeichnen(const Anzeige_flaechen& f, int64_t geld);

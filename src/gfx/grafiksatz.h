#pragma once
// Names and places of the season sprite sets: the directory rows, the file names of the building,
// house, vehicle and animation sheets, and which building codes have an animated variant. The loader
// (Vorgabedaten's set operations) and the data generator build every name from here.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace grafiksatz {

// Rows of the directory table.
inline constexpr int reihe_grafik = 0;
inline constexpr int reihe_animationen = 1;
inline constexpr int reihe_landschaft = 2;        // landscape sets 1..3
inline constexpr int reihe_gebaeude = 3;
inline constexpr int reihe_erweitert = 9;
inline constexpr int reihe_erweitert_animationen = 10;
inline constexpr int reihe_landschaft_sueden = 11;  // landscape set 4
inline constexpr int reihe_erweitert_gebaeude = 12;

inline constexpr std::string_view ordner_fruehling = "\\spring";
inline constexpr std::string_view ordner_sueden = "\\south";

// Building codes from here on are the extended set's, read from the south folder of row 12.
inline constexpr int erster_erweiterter_code = 32;
inline constexpr int gebaeude_codes = 44;
// City houses 1..53 draw from the sheets g<r>_34 .. g<r>_86, slots 44..96.
inline constexpr int haus_arten = 53;
inline constexpr int erste_hausnummer = 34;
inline constexpr int erster_hausslot = 44;

// Codes that draw from per-company sheets instead of gebaude_grafik.
inline constexpr std::array<int, 4> bahnterminal_codes{6, 7, 8, 9};
inline constexpr std::array<int, 8> laden_codes{21, 22, 23, 24, 25, 26, 40, 41};
constexpr bool ist_laden(int code) { return (code >= 21 && code <= 26) || code == 40 || code == 41; }
constexpr bool ist_bahnterminal(int code) { return code >= 6 && code <= 9; }

// Codes whose rotation-0 sheet has an "a" variant without what the animation frames draw.
inline constexpr std::array<int, 13> animierte_codes{11, 12, 15, 16, 17, 18, 28, 29, 30, 31, 38, 39, 43};
constexpr bool hat_animierte_variante(int code) {
    for (int c : animierte_codes)
        if (c == code) return true;
    return false;
}

// Vehicle sheet kinds 0..4 (slot kind * 4 + company) and their directory rows; slot 20 is the city cars.
inline constexpr std::array<std::string_view, 5> fahrzeug_praefix{"lk", "lo", "sh", "fl", "wa"};
inline constexpr std::array<int, 5> fahrzeug_reihe{reihe_grafik, reihe_grafik, reihe_erweitert, reihe_erweitert,
                                                   reihe_grafik};
inline constexpr int fahrzeug_lkw = 0, fahrzeug_lok = 1, fahrzeug_schiff = 2, fahrzeug_flugzeug = 3,
                     fahrzeug_wagen = 4;
inline constexpr int stadtauto_slot = 20;
inline constexpr std::string_view stadtauto_datei = "sf.zbf";

// "g<rotation><suffix>[<colour>][a].zbf"; shops "v<rotation><suffix><colour>.zbf". farbe < 0: no colour digit.
inline std::string gebaeude_datei(int drehung, std::string_view suffix, int farbe, bool animiert) {
    std::string n = "g" + std::to_string(drehung) + std::string(suffix);
    if (farbe >= 0) n += std::to_string(farbe);
    if (animiert) n += "a";
    return n + ".zbf";
}
inline std::string laden_datei(int drehung, std::string_view suffix, int farbe) {
    return "v" + std::to_string(drehung) + std::string(suffix) + std::to_string(farbe) + ".zbf";
}
inline std::string haus_datei(int drehung, int haus_art) {
    return "g" + std::to_string(drehung) + "_" + std::to_string(erste_hausnummer + haus_art - 1) + ".zbf";
}
inline std::string fahrzeug_datei(int art, int farbe) {
    return std::string(fahrzeug_praefix[static_cast<size_t>(art)]) + std::to_string(farbe) + ".zbf";
}
inline std::string produktschild_datei(int farbe) { return "prosgn_" + std::to_string(farbe) + ".zbf"; }
inline std::string animation_datei_name(int nummer) { return "ani_" + std::to_string(nummer) + ".zbf"; }

}  // namespace grafiksatz

#include "app/verzeichnistabelle.h"

#include <array>
#include <string>

#include "state/spieldaten.h"

namespace {

// Where an entry lies: on the CD or in the program directory, and the subfolder there.
struct Ort {
    bool cd;
    std::string_view unterordner;  // empty or "\\name"
};

constexpr Ort cd{true, ""};
constexpr Ort programm{false, ""};

constexpr std::array<std::array<Ort, installationsvarianten>, pfad_kategorien> tabelle{{
    {cd, programm, programm},                          // 0 screens, fonts, tile, base sprite sheets
    {cd, cd, programm},                                // 1 shop pictures, building sheets
    {cd, programm, programm},                          // 2 landscape sets 1..3
    {cd, cd, programm},                                // 3 company-coloured sheets, animations
    {Ort{true, "\\fx"}, Ort{true, "\\fx"}, Ort{true, "\\fx"}},                      // 4 sound effects
    {Ort{true, "\\mission"}, Ort{true, "\\mission"}, Ort{true, "\\mission"}},       // 5 missions
    {Ort{true, "\\scenario"}, Ort{true, "\\scenario"}, Ort{true, "\\scenario"}},    // 6 scenarios
    {Ort{true, "\\karriere"}, Ort{true, "\\karriere"}, Ort{true, "\\karriere"}},    // 7 careers
    {Ort{false, "\\save"}, Ort{false, "\\save"}, Ort{false, "\\save"}},             // 8 saves, high scores
    {Ort{false, "\\expand"}, Ort{false, "\\expand"}, Ort{false, "\\expand"}},       // 9 extended set: row 0
    {Ort{false, "\\expand"}, Ort{false, "\\expand"}, Ort{false, "\\expand"}},       // 10 extended set: row 1
    {programm, programm, programm},                                                 // 11 landscape set 4
    {programm, programm, programm},                                                 // 12 extended set: row 3
    {Ort{false, "\\fx"}, Ort{false, "\\fx"}, Ort{false, "\\fx"}},                   // 13 extended effects
    {Ort{false, "\\mission"}, Ort{false, "\\mission"}, Ort{false, "\\mission"}},    // 14 third mission group
    {Ort{false, "\\scenario"}, Ort{false, "\\scenario"}, Ort{false, "\\scenario"}}, // 15 third scenario group
}};

}  // namespace

void verzeichnistabelle_fuellen(Spieldaten& spiel, char cd_buchstabe, std::string_view programm_verzeichnis) {
    const std::string cd_verzeichnis = std::string(1, cd_buchstabe) + ":\\zarnovek";
    for (size_t zeile = 0; zeile < tabelle.size(); ++zeile)
        for (size_t spalte = 0; spalte < tabelle[zeile].size(); ++spalte) {
            const Ort& ort = tabelle[zeile][spalte];
            spiel.pfade[zeile][spalte] =
                (ort.cd ? cd_verzeichnis : std::string(programm_verzeichnis)) + std::string(ort.unterordner);
        }
}

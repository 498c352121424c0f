#pragma once
// A level description (content/levels/*.txt): one statement a line, German keywords, `#` starts a
// comment. README.md in this folder lists the statements.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A description that cannot be built: the reason, and the line it stands on (0: the file as a whole)
// in the description or in the text file named.
class Baufehler : public std::runtime_error {
public:
    Baufehler(int zeile, const std::string& grund, std::filesystem::path datei = {})
        : std::runtime_error(grund), zeile(zeile), datei(std::move(datei)) {}
    int zeile;
    std::filesystem::path datei;
};

enum class Levelart { karriere, mission, szenario };

struct Zielvorgabe {
    int32_t anzahl = 0;  // 0: buildable without a target; negative: the kind is not in the level
    int32_t ab = 0;       // the year from which it can be built (0: the start year)
    int zeile = 0;
};

struct Anweisung {
    int zeile;
    std::string text;  // a map lab command line
};

struct Levelbeschreibung {
    std::filesystem::path datei;
    Levelart art = Levelart::karriere;
    int gruppe = 0;   // the career 0, 2, 4 or the mission and scenario group 0..3
    int nummer = 0;   // level or number within the group

    // The world: the generator's settings, or a map in the map lab's fixture form (beside the description).
    std::optional<std::filesystem::path> karte;
    std::string generator;  // the map lab's `generate` arguments
    uint32_t saat = 1;
    int namen = 1;          // city-name set 1..5

    int32_t startjahr = 1960;
    int32_t startkapital = 300'000;
    int32_t startkredit = 0;
    int32_t endjahr = 0;
    int32_t gewinn = 0;
    int32_t stimmen = 0;
    int32_t ereignis = -1;  // the market event slot running at the start, -1 none
    bool erweitert = false;
    std::array<Zielvorgabe, 6> ziele{};
    std::array<Zielvorgabe, 2> zusatz{{{-1, 0, 0}, {-1, 0, 0}}};  // building materials, paper
    std::optional<std::array<int, 3>> ansicht;  // field x, y and zoom the view opens on

    std::vector<Anweisung> anweisungen;
    std::vector<Anweisung> loesung;  // the proof: the player's actions, in order
    std::optional<std::filesystem::path> briefing;
    std::string titel;  // UTF-8 as written
    int titelzeile = 0;

    // The file base name the game looks for: k0_3, m1_2, s0_1.
    std::string name() const;
    // The data folder's subfolder of the kind (missions and scenarios of group 3 in their own).
    std::string ordner() const;
};

// The six target kinds by their keywords, in the level parameters' order.
inline constexpr std::array<const char*, 6> zielnamen{"holz", "sport", "spielzeug", "schmuck", "elektronik", "auto"};

Levelbeschreibung beschreibung_lesen(const std::string& text, const std::filesystem::path& datei);

// A file's bytes; a file that cannot be read is a Baufehler naming it.
std::string datei_lesen(const std::filesystem::path& pfad);
// A refusal as the builder prints it: FILE:LINE: reason (no line for the file as a whole).
std::string fehlertext(const std::filesystem::path& beschreibung, const Baufehler& e);

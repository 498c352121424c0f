#pragma once
// A level's targets and start conditions: two process-wide blocks beside the game state, saved with
// the level. The six industry kinds are, in this order: wood, sport, toys, jewellery, electronics, cars.
#include <array>
#include <cstddef>
#include <cstdint>

class BinaryReader;
class BinaryWriter;
struct Spieldaten;

inline constexpr int ziel_industrien = 6;

struct Levelparameter {
    int32_t startkapital = 300'000;
    std::array<int32_t, ziel_industrien> anzahl{};      // target per kind; negative: not in the level
    std::array<int32_t, ziel_industrien> erscheinen{};  // year from which each kind can be built
    int32_t startkredit = 300'000;
    int32_t startjahr = 1960;
    int32_t endjahr = 1960;  // a mission or career step is lost once the year passes it
    int32_t scenarionummer = -1;
    uint16_t karriere = 0;  // high byte the career, low byte the step 0..9
    std::array<uint8_t, 2> reserviert{};
    int32_t vorstandsstimmen = 0;
    int32_t endkapital = 0;  // profit required in one year

    static constexpr size_t dateigroesse = 80;
    void schreiben(BinaryWriter& out) const;
    void lesen(BinaryReader& in);
};

struct Zusatzindustrien {
    int32_t anzahl_baubedarf = 0;  // negative: not in the level
    int32_t anzahl_papierfabrik = 0;
    int32_t erscheinen_baubedarf = 0;
    int32_t erscheinen_papierfabrik = 0;

    static constexpr size_t dateigroesse = 16;
    void schreiben(BinaryWriter& out) const;
    void lesen(BinaryReader& in);
};

extern Levelparameter levelparameter;
extern Zusatzindustrien zusatzindustrien;

// Lost once the year has passed the level's last year.
bool level_verloren(const Spieldaten& daten);
// Every industry target met (a negative target by any count) and this year's profit of the player
// at least the required one.
bool level_gewonnen(const Spieldaten& daten);
// Whether products of a producer group may be announced in this level: groups 9..14 follow the six
// targets, 20 and 21 the building-material industry, 22 the paper industry; any other group brings
// no news.
bool erzeugergruppe_im_level(int gruppe);
// The difficulty percent is not stored: a loaded career takes it from the career word's high byte
// (0 easy 50, 2 medium 70, 4 hard 100); another word leaves it as it is.
void schwierigkeit_aus_karriere(Spieldaten& daten);

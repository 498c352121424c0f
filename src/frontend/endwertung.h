#pragma once
// The final score of a free game or career: points for the company value, for the rivals taken over
// and for the years left before 2060. Summed in 64 bits, so a large fortune cannot wrap into a
// negative score; the stored figures are held to the int32 range.
#include <cstdint>

struct Endwertung {
    int64_t firmenwert = 0;   // the player's money - loan + invested value
    int32_t wert_punkte = 0;  // one per 2,000,000 of company value, truncated toward zero
    int32_t uebernahmen = 0;  // rivals taken over
    int32_t jahre = 0;        // years left before 2060
    int32_t punkte = 0;       // wert_punkte + 10 per take-over + 10 per year left
};

inline constexpr int64_t endwertung_wert_je_punkt = 2'000'000;
inline constexpr int32_t endwertung_punkte_je_uebernahme = 10;
inline constexpr int32_t endwertung_punkte_je_jahr = 10;
inline constexpr int32_t endwertung_endjahr = 2060;

// `ohne_jahre`: the game ended by retiring or by the next-level question, which earn no years.
Endwertung endwertung_berechnen(int64_t geld, int32_t kredit, int32_t anlagewert, int32_t uebernahmen,
                                int32_t jahr, bool ohne_jahre);
// The same from the game state: the player's money, the loan, the asset value of the running month,
// the take-over flags and the year.
Endwertung endwertung_aus_spiel(bool ohne_jahre);

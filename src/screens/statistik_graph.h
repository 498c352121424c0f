#pragma once
// The arithmetic of the statistics page: its sixteen statistics and their series, the axis bounds, the
// value labels, the points and the periods before 1960. Bounds, labels and points are 64-bit, so a
// saturated cell neither overflows nor loses its sign.
#include <cstdint>

#include "state/statistik.h"

// A statistic as the page shows it (its series: statistik_reihe; a sales statistic is listed from
// July of its shop type's year).
struct Statistikart {
    const char* text;     // the row of the statistic list
    bool mit_vorzeichen;  // the signed graph (below zero too) instead of the one from zero
};
const Statistikart& statistikart(int nummer);

namespace statistik_graph {

inline constexpr int breite = 360;
inline constexpr int hoehe = 240;
inline constexpr int oben = 10;    // graph y of the upper bound
inline constexpr int unten = 210;  // graph y of zero or the lower bound
inline constexpr int werte = 12;   // shown elements 0..11 of a series
inline constexpr int marken = 11;  // value labels

// U from the largest shown value (0 when all are below): at least 100, from 1,000 on rounded up to
// its leading digit.
int64_t obergrenze(int64_t groesster);
// L of the signed graph from the smallest shown value (0 when all are above): 0 from -99 on, from
// -1,000 down rounded down to its leading digit.
int64_t untergrenze(int64_t kleinster);
// The value of label k (0 at the top .. 10 at the bottom).
int64_t wertmarke(int k, int64_t obergrenze, int64_t untergrenze, bool mit_vorzeichen);
// Graph x of element j; graph y of a value, held between the bounds' lines.
int punkt_x(int j);
int punkt_y(int64_t wert, int64_t obergrenze, int64_t untergrenze);
// Element j of the shown series lies before January 1960.
bool vor_1960(int j, bool monate, int jahr, int monat);

}  // namespace statistik_graph

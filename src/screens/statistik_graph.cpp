#include "screens/statistik_graph.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<Statistikart, statistik_anzahl> arten{{
    {"Jahresgewinn", true},      {"Gesamtgewinn", true},         {"Gesamteinnahmen", false},
    {"Einnahmen Holz", false},   {"Einnahmen Schmuck", false},   {"Einnahmen Spiel", false},
    {"Einnahmen Sport", false},  {"Einnahmen Elektro", false},   {"Einnahmen Auto", false},
    {"Einnahmen Baubedarf", false}, {"Einnahmen Papier", false}, {"Anzahl Fahrzeuge", false},
    {"L\x1dnge Streckennetz", false}, {"Gesamtkosten", false},  {"Firmenwert", true},
    {"Punkte", true},
}};

// The bound of a magnitude from 1,000 on: rounded up to a multiple of its leading digit's place.
int64_t aufrunden(int64_t betrag) {
    int64_t stelle = 1;
    while (betrag / stelle >= 10) stelle *= 10;
    return (betrag + stelle - 1) / stelle * stelle;
}

}  // namespace

const Statistikart& statistikart(int nummer) { return arten[static_cast<size_t>(std::clamp(nummer, 0, 15))]; }

namespace statistik_graph {

int64_t obergrenze(int64_t groesster) {
    if (groesster < 100) return 100;
    if (groesster < 1000) return groesster;
    return aufrunden(groesster);
}

int64_t untergrenze(int64_t kleinster) {
    if (kleinster > -100) return 0;
    if (kleinster > -1000) return kleinster;
    return -aufrunden(-kleinster);
}

int64_t wertmarke(int k, int64_t obergrenze, int64_t untergrenze, bool mit_vorzeichen) {
    if (mit_vorzeichen) return obergrenze + k * ((untergrenze - obergrenze) / 10);
    return obergrenze - (k * obergrenze) / 10;
}

int punkt_x(int j) { return 121 + 20 * j; }

int punkt_y(int64_t wert, int64_t obergrenze, int64_t untergrenze) {
    const int64_t spanne = obergrenze - untergrenze;
    const int64_t h = (wert - untergrenze) * (unten - oben) / spanne;
    // A value outside the bounds (a negative one from an edited file in a graph from zero) stays on
    // the graph.
    return static_cast<int>(unten - std::clamp<int64_t>(h, 0, unten - oben));
}

bool vor_1960(int j, bool monate, int jahr, int monat) {
    if (monate) return jahr < 1962 && j + monat + 12 * jahr - 12 * 1961 < 0;
    return jahr - 12 + j < 1960;
}

}  // namespace statistik_graph

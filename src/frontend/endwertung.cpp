#include "frontend/endwertung.h"

#include <algorithm>
#include <limits>

#include "state/spieldaten.h"
#include "state/statistik.h"

Endwertung endwertung_berechnen(int64_t geld, int32_t kredit, int32_t anlagewert, int32_t uebernahmen,
                                int32_t jahr, bool ohne_jahre) {
    Endwertung e;
    // A damaged save may hold any amount: held far enough inside int64 that the sum cannot overflow.
    constexpr int64_t grenze = std::numeric_limits<int64_t>::max() / 4;
    e.firmenwert = std::clamp(geld, -grenze, grenze) - kredit + anlagewert;
    const int64_t wert_punkte = e.firmenwert / endwertung_wert_je_punkt;
    e.wert_punkte = auf_int32(wert_punkte);
    e.uebernahmen = uebernahmen;
    // A damaged save may hold any year: the years left are counted in 64 bits too.
    const int64_t jahre = (ohne_jahre || jahr >= endwertung_endjahr) ? 0 : int64_t{endwertung_endjahr} - jahr;
    e.jahre = auf_int32(jahre);
    e.punkte = auf_int32(wert_punkte + int64_t{endwertung_punkte_je_uebernahme} * uebernahmen +
                         int64_t{endwertung_punkte_je_jahr} * jahre);
    return e;
}

Endwertung endwertung_aus_spiel(bool ohne_jahre) {
    return endwertung_berechnen(spieldaten->geld[0], statistik.kredit, statistik.wert_monat[0][laufend],
                                statistik.uebernommene_gegner(), spieldaten->jahr, ohne_jahre);
}

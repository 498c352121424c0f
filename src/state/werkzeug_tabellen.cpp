/*
 * Maps map tools to cursor resources, building codes to info-page kinds, and picture groups to
 * pointer actions, each by a fixed table or a range test, with no state shared between the three
 * functions. `werkzeug_cursor` scans a short list of tool and cursor pairs, `info_art_fuer`
 * indexes a 44-entry array by building code, and `zeiger_aktion` tests group ranges.
 */
#include "state/werkzeug_tabellen.h"

#include <array>
#include <cstddef>

namespace {

struct Werkzeugcursor {
    int werkzeug;
    int cursor;
};
// Several tools share a cursor: rail, road and platform all give 210. A tool missing here, such as
// the forest tool 16, falls through to 0.
constexpr Werkzeugcursor cursor_tabelle[] = {
    {WERKZEUG_HEBEN_SENKEN, 198}, {WERKZEUG_ABREISSEN, 204}, {WERKZEUG_SCHIENE, 210}, {WERKZEUG_GEBAEUDE, 209},
    {WERKZEUG_STRASSE, 210},      {WERKZEUG_INFO, 201},      {WERKZEUG_BAHNSTEIG, 210}, {WERKZEUG_ZURUECK, 200},
    {WERKZEUG_ZEIGER, 211},
};

constexpr int keine = -1;
// Both markers are negative, so they never clash with a real kind, which is 4 or more in the
// table.
constexpr int mine = -2;  // by the product
constexpr std::array<int, 44> info_tabelle = {
    16, 16, 16, 16,                  // 0..3 truck terminals
    17, 17, 17, 17, 17, 17,          // 4..9 rail terminals and their platforms
    mine, 6, 4, 5,                   // 10 mine, 11 sawmill, 12 chemical works, 13 steelworks
    7, 8, 9, 10, 11, 12,             // 14..19 factories
    keine,                           // 20 warehouse
    24, 25, 26, 27, 29, 28,          // 21..26 shops
    15, 15, 15, 15, 15,              // 27..31 amenities
    19,                              // 32 airport
    18, 18, 18, 18,                  // 33..36 harbours
    30, 31, 32,                      // 37..39 factories
    33, 34,                          // 40, 41 shops
    15, 15,                          // 42, 43 amenities
};

}  // namespace

// The editor test comes before the scan because the pointer is also listed (211); in the game it
// gets 211.
int werkzeug_cursor(int werkzeug, bool editor) {
    if (werkzeug == WERKZEUG_ZEIGER && editor) return 0;
    for (const Werkzeugcursor& c : cursor_tabelle)
        if (c.werkzeug == werkzeug) return c.cursor;
    return 0;
}

std::optional<int> info_art_fuer(int code, int produkt) {
    // This rejects -2 (no building) and any code of 44 or more before the array is indexed.
    if (code < 0 || code >= static_cast<int>(info_tabelle.size())) return std::nullopt;
    const int art = info_tabelle[static_cast<size_t>(code)];
    if (art == mine) {
        // Products 5, 6 and 7 map to kinds 1, 2 and 3; product 6 gives 2.
        if (produkt >= 5 && produkt <= 7) return produkt - 4;
        return std::nullopt;
    }
    if (art == keine) return std::nullopt;
    return art;
}

Zeigeraktion zeiger_aktion(int gruppe) {
    // Groups 17 and 23 and above are not tested, so they reach the default and open nothing.
    if (gruppe >= 5 && gruppe <= 8) return Zeigeraktion::abbau;
    if ((gruppe >= 9 && gruppe <= 14) || (gruppe >= 20 && gruppe <= 22)) return Zeigeraktion::produktion;
    switch (gruppe) {
    case 15: return Zeigeraktion::lagerhalle;
    case 16: return Zeigeraktion::verkauf;
    case 18: return Zeigeraktion::schiffkauf;
    case 19: return Zeigeraktion::flugkauf;
    default: return Zeigeraktion::nichts;
    }
}

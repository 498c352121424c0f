// The built-in building-type catalogue, indexed by building code.
#include <iterator>

#include "state/katalog.h"

namespace {

struct Gebaudezeile {
    const char* name;
    int32_t breite;
    int32_t hoehe;
    int32_t preis;
    const char* bild_suffix;
    int32_t farbig;
    uint8_t einzugsbereich;
    int16_t jahr;
};

// Codes 0..3, 6..9 and 33..36 are one building in four orientations; 4 and 5 the two
// orientations of a platform row. Codes 32..43 form the extended set.
// name, width, height, price, picture suffix, colour pictures, catchment, year
constexpr Gebaudezeile gebaeudetypen_tabelle[] = {
    {"LKW-Terminal", 1, 1, 4000, "_23", 1, 5, 1959},  // 0 truck terminal
    {"LKW-Terminal", 1, 1, 4000, "_24", 1, 5, 1959},  // 1 truck terminal
    {"LKW-Terminal", 1, 1, 4000, "_25", 1, 5, 1959},  // 2 truck terminal
    {"LKW-Terminal", 1, 1, 4000, "_26", 1, 5, 1959},  // 3 truck terminal
    {"Terminal", 4, 1, 8000, "_27", 0, 5, 1959},  // 4 platform row (rail terminal extension)
    {"Terminal", 1, 4, 8000, "_28", 0, 5, 1959},  // 5 platform row (rail terminal extension)
    {"Bahnterminal", 4, 2, 4000, "_18", 1, 5, 1959},  // 6 rail terminal
    {"Bahnterminal", 2, 4, 4000, "_19", 1, 5, 1959},  // 7 rail terminal
    {"Bahnterminal", 4, 2, 4000, "_20", 1, 5, 1959},  // 8 rail terminal
    {"Bahnterminal", 2, 4, 4000, "_21", 1, 5, 1959},  // 9 rail terminal
    {"Goldmine", 2, 2, 0, "_5", 0, 0, 1959},  // 10 mine (gold, silver or diamonds)
    {"S\x1dgewerk", 3, 3, 0, "_6", 0, 4, 1959},  // 11 sawmill
    {"Chemiewerk", 4, 4, 0, "_7", 0, 0, 1959},  // 12 chemical works
    {"Stahlwerk", 4, 4, 0, "_8", 0, 0, 1959},  // 13 steelworks
    {"Autoindustrie", 5, 5, 1130000, "_9", 0, 0, 1979},  // 14 car industry
    {"Holzindustrie", 4, 4, 136000, "_10", 0, 0, 1959},  // 15 wood industry
    {"Elektronikindustrie", 4, 4, 642000, "_11", 0, 0, 1970},  // 16 electronics industry
    {"Sportindustrie", 4, 4, 190000, "_12", 0, 0, 1959},  // 17 sports industry
    {"Spielwarenfabrik", 4, 4, 142000, "_13", 0, 0, 1959},  // 18 toy factory
    {"Schmuckindustrie", 3, 3, 275000, "_14", 0, 0, 1959},  // 19 jewellery industry
    {"Lagerhalle", 4, 4, 112000, "_15", 0, 0, 1959},  // 20 warehouse
    {"Spielwarenladen", 2, 2, 98000, "_0", 1, 3, 1959},  // 21 toy shop
    {"Sportgesch\x1d" "ft", 2, 2, 98000, "_1", 1, 3, 1959},  // 22 sports shop
    {"M\x1e" "belhaus", 2, 2, 98000, "_2", 1, 3, 1959},  // 23 furniture store
    {"Juwelier", 2, 2, 98000, "_3", 1, 3, 1959},  // 24 jeweller
    {"Elektrohandel", 2, 2, 98000, "_4", 1, 3, 1970},  // 25 electronics store
    {"Autohaus", 2, 2, 98000, "_5", 1, 3, 1979},  // 26 car dealer
    {"Kulturhaus", 1, 1, 25000, "_29", 0, 0, 1959},  // 27 city amenity
    {"Tennisplatz", 2, 2, 42000, "_30", 0, 0, 1959},  // 28 city amenity
    {"Schwimmbad", 2, 2, 64000, "_31", 0, 0, 1959},  // 29 city amenity
    {"Sportstadion", 2, 3, 134000, "_32", 0, 0, 1959},  // 30 city amenity
    {"Kart-Anlage", 3, 3, 148000, "_33", 0, 0, 1959},  // 31 city amenity
    {"Flugplatz", 5, 5, 340000, "_0", 0, 5, 1959},  // 32 airfield
    {"Hafen", 3, 3, 95000, "_1", 0, 5, 1959},  // 33 harbour
    {"Hafen", 3, 3, 95000, "_2", 0, 5, 1959},  // 34 harbour
    {"Hafen", 3, 3, 95000, "_3", 0, 5, 1959},  // 35 harbour
    {"Hafen", 3, 3, 95000, "_4", 0, 5, 1959},  // 36 harbour
    {"Baubedarfsindustrie", 4, 4, 210000, "_87", 0, 0, 1959},  // 37 building-supplies industry
    {"Papierfabrik", 4, 4, 170000, "_88", 0, 0, 1959},  // 38 paper factory
    {"Druckerei", 4, 4, 215000, "_89", 0, 0, 1959},  // 39 printing works
    {"Baumarkt", 3, 3, 98000, "_6", 0, 5, 1959},  // 40 DIY store
    {"Papierfachgesch\x1d" "ft", 2, 2, 98000, "_7", 0, 5, 1959},  // 41 stationery shop
    {"Universit\x1dt", 3, 3, 1120000, "_90", 0, 0, 1959},  // 42 city amenity
    {"Vergn\x1fgungspark", 5, 5, 2640000, "_91", 0, 0, 1959},  // 43 city amenity
};
static_assert(std::size(gebaeudetypen_tabelle) == gebaude_typ_anzahl);

}  // namespace

namespace katalog {

void gebaeudetypen_anlegen(std::span<Gebaude_typ, gebaude_typ_anzahl> typen) {
    for (size_t i = 0; i < typen.size(); ++i) {
        const Gebaudezeile& z = gebaeudetypen_tabelle[i];
        Gebaude_typ t;
        t.breite = z.breite;
        t.hoehe = z.hoehe;
        t.preis = z.preis;
        text_setzen(t.name, z.name);
        text_setzen(t.bild_suffix, z.bild_suffix);
        t.farbig = z.farbig;
        t.einzugsbereich = z.einzugsbereich;
        t.jahr = z.jahr;
        typen[i] = t;
    }
}

}  // namespace katalog

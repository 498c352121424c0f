// The built-in product catalogue: the goods of the production chain.
#include <iterator>

#include "state/katalog.h"

namespace {

// One recipe input: menge units of the product with index produkt. A menge of 0 marks an unused
// slot, and produkte_anlegen skips such slots.
struct Eingang {
    uint8_t menge = 0;
    // The default kein_produkt keeps an unused slot from naming a real product.
    uint8_t produkt = kein_produkt;
};

// Revenue cuts: from jahr_1 prozent_1 % of the revenue is kept, from jahr_2 prozent_2 %.
struct Abschlag {
    // Rows written with {} leave all four fields at zero.
    int32_t jahr_1 = 0;
    uint8_t prozent_1 = 0;
    int32_t jahr_2 = 0;
    uint8_t prozent_2 = 0;
};

// Source form of one product. Rows 0..7 list no inputs and have zero shop, inhabitants, unit cost
// and price. Later rows name their inputs by index into this same table; for example, row 9's {{1,
// 4}} is one unit of row 4, and row 56 takes two units of row 53 and one of row 54.
struct Produktzeile {
    const char* name;
    const char* kurzname;
    // Inputs are listed from slot 0 onward; slots not written take Eingang's defaults.
    Eingang eingaenge[3];  // quantity x product
    uint16_t herstellkosten;
    uint8_t hersteller;  // producer group
    uint8_t laden_typ;
    int32_t einwohner_je_einheit;
    int32_t stueckkosten;
    int32_t preis;
    int32_t jahr;
    Abschlag abschlag;
    // Nonzero only in row 0 (value 1) and rows 2..4 (value 2).
    uint8_t aufbau;
};

// name, short name, inputs, production cost, producer group, shop, inhabitants per unit, unit cost,
// price, year, revenue cuts, truck body
constexpr Produktzeile produkte_tabelle[] = {
    {"Holz", "HOLZ", {}, 820, 6, 0, 0, 0, 0, 1959, {}, 1},  // 0
    {"Plastik", "PLASTIK", {}, 450, 8, 0, 0, 0, 0, 1959, {}, 0},  // 1
    {"Aluminium", "ALUMINIUM", {}, 760, 7, 0, 0, 0, 0, 1959, {}, 2},  // 2
    {"Kupferblech", "KUPFERBLECH", {}, 870, 7, 0, 0, 0, 0, 1959, {}, 2},  // 3
    {"Stahlblech", "STAHLBLECH", {}, 540, 7, 0, 0, 0, 0, 1959, {}, 2},  // 4
    {"Gold", "GOLD", {}, 3200, 5, 0, 0, 0, 0, 1959, {}, 0},  // 5
    {"Silber", "SILBER", {}, 2700, 5, 0, 0, 0, 0, 1959, {}, 0},  // 6
    {"Brillianten", "BRILLIANTEN", {}, 5780, 5, 0, 0, 0, 0, 1959, {}, 0},  // 7
    {"Holzz\x1fge", "HOLZZ\x1cGE", {{1, 0}}, 640, 13, 21, 50, 1460, 3032, 1959, {}, 0},  // 8
    {"Dreir\x1d" "der", "DREIR\x1a" "DER", {{1, 4}}, 950, 13, 21, 55, 1490, 3190, 1959, {}, 0},  // 9
    {"Puppen", "PUPPEN", {{1, 1}}, 1075, 13, 21, 60, 1525, 3173, 1959, {1980, 80, 1985, 60}, 0},  // 10
    {"Plastikautos", "PLASTIKAUTOS", {{1, 1}}, 1200, 13, 21, 60, 1650, 3780, 1962, {}, 0},  // 11
    {"Metallautos", "METALLAUTOS", {{1, 4}}, 1675, 13, 21, 65, 2215, 4197, 1967, {}, 0},  // 12
    {"Autorennbahnen", "AUTORENNBAHNEN", {{1, 1}, {1, 3}}, 2513, 13, 21, 70, 3833, 5983, 1972, {1984, 90, 1990, 70}, 0},  // 13
    {"Roboter", "ROBOTER", {{1, 1}}, 1612, 13, 21, 70, 2062, 4340, 1978, {}, 0},  // 14
    {"Modellflieger", "MODELLFLIEGER", {{1, 1}, {1, 2}, {1, 3}}, 5182, 13, 21, 80, 7262, 11228, 1983, {}, 0},  // 15
    {"Videospiele", "VIDEOSPIELE", {{1, 1}, {1, 38}}, 7080, 13, 21, 90, 12050, 16504, 1993, {}, 0},  // 16
    {"Skier", "SKIER", {{1, 0}}, 1145, 12, 22, 50, 1965, 3590, 1959, {}, 0},  // 17
    {"Fahrr\x1d" "der", "FAHRR\x1a" "DER", {{1, 4}}, 2933, 12, 22, 58, 3473, 5273, 1959, {1983, 90, 1990, 70}, 0},  // 18
    {"Fitnessger\x1dte", "FITNESSG.", {{1, 4}}, 2280, 12, 22, 60, 2820, 5063, 1965, {}, 0},  // 19
    {"Tennisschl\x1dger", "TENNISSCHL\x1aGER", {{1, 2}}, 1465, 12, 22, 60, 2225, 4107, 1968, {}, 0},  // 20
    {"Schlauchboote", "SCHLAUCHBOOTE", {{1, 1}}, 1650, 12, 22, 70, 2100, 4567, 1974, {}, 0},  // 21
    {"Mountainbikes", "MOUNTAINBIKES", {{1, 4}, {1, 1}}, 4817, 12, 22, 75, 5807, 9107, 1982, {}, 0},  // 22
    {"Snowboards", "SNOWBOARDS", {{1, 0}}, 2348, 12, 22, 85, 3168, 7665, 1992, {}, 0},  // 23
    {"Inlineskater", "INLINESKATER", {{1, 1}, {1, 4}}, 3040, 12, 22, 95, 4030, 7532, 1994, {}, 0},  // 24
    {"Rodeln", "RODELN", {{1, 4}, {1, 0}}, 6133, 12, 22, 110, 7493, 12093, 2005, {}, 0},  // 25
    {"M\x1e" "bel", "M\x1b" "BEL", {{2, 0}, {1, 4}}, 4900, 10, 23, 70, 7080, 10077, 1959, {}, 0},  // 26
    {"Bilderrahmen", "BILDERRAHMEN", {{1, 0}}, 400, 10, 23, 50, 1220, 2427, 1959, {}, 0},  // 27
    {"Gartenh\x1duser", "GARTENH\x1aUSER", {{2, 0}}, 747, 10, 23, 80, 2387, 4962, 1970, {}, 0},  // 28
    {"Goldschmuck", "GOLDSCHMUCK", {{1, 5}}, 10267, 14, 24, 160, 13467, 18060, 1959, {}, 0},  // 29
    {"Silberschmuck", "SILBERSCHMUCK", {{1, 6}}, 9238, 14, 24, 150, 11938, 15453, 1959, {}, 0},  // 30
    {"Brilliantringe", "BRILLIANTRINGE", {{1, 5}, {1, 7}}, 12717, 14, 24, 170, 21967, 27977, 1959, {}, 0},  // 31
    {"PKW Modell 80", "PKW (MOD.80", {{2, 4}, {2, 1}, {1, 3}}, 26700, 9, 26, 200, 29550, 42617, 1980, {1991, 70, 1996, 30}, 0},  // 32
    {"PKW Modell 90", "PKW (MOD.90)", {{2, 4}, {2, 1}, {1, 38}}, 32400, 9, 26, 200, 38900, 54617, 1990, {2011, 70, 2016, 40}, 0},  // 33
    {"PKW Modell 2010", "PKW (MOD.2010)", {{2, 2}, {2, 1}, {2, 38}}, 29600, 9, 26, 200, 41060, 59810, 2010, {}, 0},  // 34
    {"Fernseher", "FERNSEHER", {{1, 4}, {1, 1}, {1, 3}}, 6400, 11, 25, 120, 8260, 12368, 1971, {2016, 80, 2020, 50}, 0},  // 35
    {"Hifi-Anlagen", "HIFI-ANLAGEN", {{1, 1}, {1, 3}}, 3797, 11, 25, 120, 5117, 8787, 1977, {2016, 80, 2020, 40}, 0},  // 36
    {"Sat-Empf\x1dnger", "SAT-EMPFAENGER", {{1, 4}, {1, 1}, {1, 3}}, 7109, 11, 25, 130, 8969, 13433, 1981, {2016, 80, 2020, 50}, 0},  // 37
    {"Elektron.Bauteile", "EL.BAUTEILE", {{1, 1}, {1, 3}}, 3200, 11, 0, 500000, 4520, 4520, 1985, {}, 0},  // 38
    {"Computer", "COMPUTER", {{1, 1}, {1, 4}, {1, 38}}, 9323, 11, 25, 140, 14833, 22439, 1987, {}, 0},  // 39
    {"Mobiltelefone", "MOBILTELEFONE", {{1, 1}, {1, 38}}, 5778, 11, 25, 120, 10748, 17595, 1996, {}, 0},  // 40
    {"Multimediacenter", "MULTIMEDIACENTER", {{1, 2}, {1, 1}, {2, 38}}, 9237, 11, 25, 120, 19487, 28267, 2015, {}, 0},  // 41
    {"Bildtelefone", "BILDTELEFONE", {{1, 1}, {1, 38}}, 6332, 11, 25, 125, 11302, 18637, 2020, {}, 0},  // 42
    {"Videobilder", "VIDEOBILDER", {{1, 1}, {1, 38}}, 9600, 11, 25, 130, 14570, 23385, 2029, {}, 0},  // 43
    {"Holzleitern", "HOLZLEITERN", {{1, 0}}, 793, 20, 40, 55, 1613, 3227, 1959, {}, 0},  // 44
    {"Handwerkzeug", "HANDWERKZEUG", {{1, 0}, {1, 4}}, 1447, 20, 40, 55, 2807, 5052, 1959, {}, 0},  // 45
    {"Baukunstoffe", "BAUKUNSTOFFE", {{1, 1}}, 887, 20, 40, 55, 1337, 3010, 1959, {}, 0},  // 46
    {"Schubkarren", "SCHUBKARREN", {{1, 4}}, 1872, 20, 40, 60, 2412, 4183, 1959, {}, 0},  // 47
    {"Zubeh\x1er", "ZUBEH\x1bR", {{1, 4}}, 1573, 20, 40, 65, 2113, 3777, 1959, {}, 0},  // 48
    {"Elektrobedarf", "ELEKTROBEDARF", {{1, 1}, {1, 3}}, 1462, 20, 40, 60, 2782, 4655, 1959, {}, 0},  // 49
    {"Aluleitern", "ALULEITERN", {{1, 2}}, 1672, 20, 40, 55, 2432, 4873, 1969, {}, 0},  // 50
    {"Elektrowerkzeug", "ELEKTROWERKZEUG", {{1, 1}, {1, 3}, {1, 4}}, 2757, 20, 40, 80, 4617, 9098, 1973, {}, 0},  // 51
    {"Laserwerkzeug", "LASERWERKZEUG", {{1, 1}, {1, 38}}, 4110, 20, 40, 100, 9080, 15540, 2012, {}, 0},  // 52
    {"Papier", "PAPIER", {{1, 0}}, 505, 21, 41, 50, 1325, 2788, 1959, {}, 0},  // 53
    {"Karton", "KARTON", {{1, 0}}, 750, 21, 41, 60, 1570, 2847, 1959, {}, 0},  // 54
    {"Zeitungen", "ZEITUNGEN", {{1, 53}}, 1867, 22, 41, 60, 4655, 7652, 1959, {}, 0},  // 55
    {"B\x1f" "cher", "B\x1c" "CHER", {{2, 53}, {1, 54}}, 2423, 22, 41, 80, 10847, 14655, 1959, {}, 0},  // 56
    {"Spielkarten", "SPIELKARTEN", {{1, 54}}, 1457, 22, 41, 70, 4303, 6767, 1959, {}, 0},  // 57
};
// Keeps the table length equal to produkt_anzahl, because produkte_anlegen indexes the table with
// the span's indices.
static_assert(std::size(produkte_tabelle) == produkt_anzahl);

// Only products whose jahr equals this value start available.
constexpr int erstes_jahr = 1959;  // available from the start

}  // namespace

namespace katalog {

// Copies each row into the product slot with the same index, building a fresh Produkt per row.
// Input slots that the row leaves unused keep whatever a default-constructed Produkt holds there.
// A row with two inputs, such as row 13, fills slots 0 and 1.
void produkte_anlegen(std::span<Produkt, produkt_anzahl> produkte) {
    for (size_t i = 0; i < produkte.size(); ++i) {
        const Produktzeile& z = produkte_tabelle[i];
        Produkt p;
        for (size_t k = 0; k < 3; ++k) {
            // The product index and the quantity are copied together or not at all, so eingaenge
            // and eingangsmengen stay aligned slot by slot.
            if (z.eingaenge[k].menge == 0) continue;
            p.eingaenge[k] = z.eingaenge[k].produkt;
            p.eingangsmengen[k] = z.eingaenge[k].menge;
        }
        p.herstellkosten = z.herstellkosten;
        p.hersteller = z.hersteller;
        p.laden_typ = z.laden_typ;
        p.einwohner_je_einheit = z.einwohner_je_einheit;
        text_setzen(p.name, z.name);
        text_setzen(p.kurzname, z.kurzname);
        p.aufbau = z.aufbau;
        p.stueckkosten = z.stueckkosten;
        p.preis = z.preis;
        p.jahr = z.jahr;
        // The two cut years and the two percentages go into parallel pairs. Row 10 gives years
        // {1980, 1985} and percentages {80, 60}; rows with {} give {0, 0} twice.
        p.abschlag_jahr = {z.abschlag.jahr_1, z.abschlag.jahr_2};
        p.abschlag_prozent = {z.abschlag.prozent_1, z.abschlag.prozent_2};
        // An exact comparison: row 11, with year 1962, gets 0 here, while every 1959 row gets 1.
        p.verfuegbar = z.jahr == erstes_jahr ? 1 : 0;
        produkte[i] = p;
    }
}

}  // namespace katalog

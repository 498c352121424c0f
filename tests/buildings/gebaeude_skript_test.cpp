// The commands the map lab and the harness share for stations: what they refuse, and the dump lines.
#include <string>
#include <vector>

#include "buildings/gebaeude_skript.h"
#include "gebaeude_umgebung.h"

namespace {

class GebaeudeSkript : public MitGebaeuden {};

// Copies the literals into strings, so both the command words and the expected dump lines compare
// directly with `Befehlsergebnis::zeilen`.
std::vector<std::string> w(std::initializer_list<const char*> worte) { return {worte.begin(), worte.end()}; }

TEST_F(GebaeudeSkript, CommandsRefuseWhatNoStationOrRectangleCanMean) {
    bauen(0, 20, 20);
    // A test building, number 2, with code 15 on the single field (30, 30), gives the station
    // command a building that is no station.
    test(2, 15, 30, 30);
    struct Fall {
        std::vector<std::string> worte;
        bool halt;
    };
    const Fall faelle[] = {
        {w({"20", "20", "liefern", "3", "1"}), true},
        {w({"20", "20", "entladen", "3"}), true},
        {w({"20", "20", "entladen", "3", "1", "2"}), true},
        {w({"20", "20", "laden", "3", "1", "2", "4"}), true},
        {w({"20", "x", "laden", "3", "1"}), true},
        {w({"21", "20", "laden", "3", "1"}), true},  // no building
        {w({"30", "30", "laden", "3", "1"}), true},  // a factory is no station
        {w({"20"}), false},
        {w({"20", "20", "30"}), false},
        {w({"-1", "20"}), false},
        {w({"20", "20", "256", "20"}), false},
    };
    // Cases marked `halt` go to `halt_befehl`, the rest to `abriss_befehl`; each must give an
    // error and no lines. The word count is streamed so a failure shows which case it was.
    for (const Fall& f : faelle) {
        const Befehlsergebnis e = f.halt ? halt_befehl(f.worte) : abriss_befehl(f.worte);
        EXPECT_FALSE(e.fehler.empty()) << f.worte.size();
        EXPECT_TRUE(e.zeilen.empty());
    }
    // The refused commands left the station, building 1, in place.
    EXPECT_NE(liste().bei(1), nullptr);
    EXPECT_EQ(halt_befehl(w({"20", "20", "laden", "3", "1", "2"})).zeilen, w({"0"}));
}

TEST_F(GebaeudeSkript, TheDumpLinesListTheBuildingsInNumberOrder) {
    bauen(8, 40, 40);
    liste().bei(1)->name_setzen("Nord");
    bauen(28, 50, 50);
    ASSERT_TRUE(bahnsteig_anlegen(1));
    // Building 1 is named and given a platform, so its line ends with tracks and name; building 2
    // has neither, so its line ends at its position.
    EXPECT_EQ(gebaeude_zeilen(liste()), w({"gebaeude anzahl 2", "gebaeude 1 code 8 besitzer 0 bei 40 40 spuren 2 name \"Nord\"",
                                           "gebaeude 2 code 28 besitzer 254 bei 50 50"}));
}

}  // namespace

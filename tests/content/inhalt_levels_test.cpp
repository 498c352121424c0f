// The levels of the generated data set as the front end finds them: every career level it reaches,
// every mission and scenario its lists show, read by the kind's reader without a box, with the texts
// the kind needs. The proofs, and the builder's bytes against the data set's, are the Release part's
// (inhalt_beweise_langsam.cpp).
#include <gtest/gtest.h>

#include <string>

#include "app/verzeichnistabelle.h"
#include "kartenwelt.h"
#include "platform/core/game_files.h"
#include "state/level_datei.h"
#include "state/levelparameter.h"
#include "state/spielstand_slots.h"

namespace {

constexpr int karrieren[] = {0, 2, 4};
constexpr int karriere_level = 10, stimmen_sieg = 75;
constexpr int gruppen = 4, nummern = 11;

class InhaltLevels : public ::testing::Test {
protected:
    Kartenwelt welt;

    void SetUp() override {
        platform::install_game_files(
            std::make_unique<platform::GameFiles>(platform::FileRoots{ZARNOVEK_DATA_DIR, ZARNOVEK_DATA_DIR, std::nullopt}));
        // The game's own folder table, the data set standing for the program folder and the CD alike.
        verzeichnistabelle_fuellen(welt.spiel(), 'C', "C:\\ZARNOVEK");
        Level_dienste dienste;
        dienste.meldung = [](std::string_view text, platform::BoxButtons) {
            ADD_FAILURE() << "box: " << text;
            return platform::BoxResult::cancel;
        };
        level_dienste_setzen(std::move(dienste));
    }
    void TearDown() override {
        level_dienste_setzen({});
        platform::install_game_files(nullptr);
    }

    // The file as the game opens it, read by the kind's reader; the state it leaves.
    bool laden(const std::string& pfad, Ladeart art, bool levelstart) {
        auto datei = platform::game_files().open(pfad, platform::OpenMode::read);
        if (!datei) return false;
        const auto bytes = platform::read_whole(*datei, platform::FileKind::level);
        return bytes && level_pruefen(*bytes, art, levelstart).lesbar && level_einlesen(*bytes, welt.spiel(), art, levelstart);
    }
};

TEST_F(InhaltLevels, EveryLevelTheFrontEndNamesReadsWithoutABoxWithTheTextsItsKindNeeds) {
    // Careers: each starts at level 0 and goes on level by level as long as the next one is there; a
    // whole career's votes reach the total that wins it.
    for (int k : karrieren) {
        SCOPED_TRACE("career " + std::to_string(k));
        int level = 0, stimmen = 0;
        for (; level < karriere_level && level_vorhanden(karriere_pfad(k, level)); ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            ASSERT_TRUE(laden(karriere_pfad(k, level), Ladeart::spielstand, true));
            EXPECT_EQ(welt.spiel().spielart, Spielart::karriere);
            EXPECT_EQ(levelparameter.karriere, k * 256 + level);
            EXPECT_NE(platform::game_files().open(karriere_text_pfad(k, level), platform::OpenMode::read), nullptr) << "briefing";
            stimmen += levelparameter.vorstandsstimmen;
        }
        EXPECT_GE(level, 1) << "the career's first level";
        for (int spaeter = level + 1; spaeter < karriere_level; ++spaeter)
            EXPECT_FALSE(level_vorhanden(karriere_pfad(k, spaeter))) << "level " << spaeter << " is never reached";
        if (level == karriere_level) EXPECT_GE(stimmen, stimmen_sieg);
    }
    // Missions and scenarios: the lists show every number with a title; each opens its level.
    int missionen = 0, szenarien = 0;
    for (int g = 0; g < gruppen; ++g)
        for (int n = 0; n < nummern; ++n) {
            SCOPED_TRACE(std::to_string(g) + "_" + std::to_string(n));
            if (const auto titel = beschreibung_lesen(mission_beschreibung_pfad(g, n))) {
                ++missionen;
                EXPECT_FALSE(titel->empty());
                ASSERT_TRUE(laden(mission_pfad(g, n), Ladeart::mission, false));
                EXPECT_EQ(welt.spiel().spielart, Spielart::mission);
                EXPECT_NE(platform::game_files().open(mission_text_pfad(g, n), platform::OpenMode::read), nullptr) << "briefing";
            }
            if (const auto titel = beschreibung_lesen(scenario_beschreibung_pfad(g, n))) {
                ++szenarien;
                EXPECT_FALSE(titel->empty());
                ASSERT_TRUE(laden(scenario_pfad(g, n), Ladeart::level, false));
                EXPECT_EQ(welt.spiel().spielart, Spielart::frei);
            }
        }
    EXPECT_GE(missionen, 1);
    RecordProperty("szenarien", szenarien);
}

}  // namespace

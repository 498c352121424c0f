// The junction table in whole level files: round trips, damaged sections, short writes.
#include <algorithm>
#include <random>

#include "land/landschaft.h"
#include "land/wegenetz.h"
#include "state/level_laden_speichern.h"
#include "state/level_testumgebung.h"

namespace {

// Offset of the junction section's count in a saved level; the record fields in the cases below
// are addressed from it.
constexpr size_t bei_knoten = 786'464;  // the junction count, after the map

class KnotenLevel : public MitLevel {
protected:
    void SetUp() override {
        MitLevel::SetUp();
        landschaft_ = std::make_unique<Landschaft>();
    }
    // Drops the landscape before the base fixture tears down, the reverse of SetUp.
    void TearDown() override {
        landschaft_.reset();
        MitLevel::TearDown();
    }
    Wegenetz& netz() { return *wegenetz; }

    // Every number but five in use, each slot with a two-sided edge, a one-sided one, a target
    // without a record or none; some edges reserved.
    void volle_tabelle() {
        // Fixed seed, so the table and its saved bytes are the same on every run.
        std::mt19937 zufall(4095);
        std::uniform_int_distribution<int> wahl(0, 9);
        std::uniform_int_distribution<int> nummer(1, knoten_hoechstzahl);
        // Five numbers are left without a record, so the saved count is knoten_hoechstzahl - 5,
        // and a draw of 9 aims a slot at one of them on purpose.
        const int frei[] = {17, 1000, 2048, 3333, 4095};
        for (int n = 1; n <= knoten_hoechstzahl; ++n)
            if (std::find(std::begin(frei), std::end(frei), n) == std::end(frei))
                netz().knoten[static_cast<size_t>(n)] = std::make_unique<Knoten>();
        for (int n = 1; n <= knoten_hoechstzahl; ++n) {
            Knoten* k = netz().knoten_bei(n);
            if (k == nullptr) continue;
            for (int s = 0; s < knoten_slots; ++s) {
                const int w = wahl(zufall);
                const int m = w == 9 ? frei[n % 5] : nummer(zufall);
                // Draws 0 to 5 link both ends (reserved on 0), draws 6, 7 and 9 write only this
                // end with length 7 (reserved on 7), and a draw of 8 leaves the slot empty.
                if (w < 6)
                    netz().knoten_verbinden(n, s, m, (s + n) % 4, 1 + n % 50, w == 0 ? 1 : 0);
                else if (w < 8 || w == 9) {
                    k->ziel[static_cast<size_t>(s)] = m;
                    k->laenge[static_cast<size_t>(s)] = 7;
                    k->belegt[static_cast<size_t>(s)] = static_cast<uint8_t>(w == 7 ? 1 : 0);
                    k->rueckslot[static_cast<size_t>(s)] = static_cast<uint8_t>(s);
                }
            }
        }
    }

private:
    std::unique_ptr<Landschaft> landschaft_;
};

TEST_F(KnotenLevel, FullTableWithReservationsAndDanglingTargetsSavesLoadsAndSavesTheSameBytes) {
    volle_tabelle();
    const std::vector<uint8_t> erste = speichern();
    EXPECT_EQ(i32_bei(erste, bei_knoten), knoten_hoechstzahl - 5);
    // Replacing the table before loading means the load must rebuild it rather than keep it.
    netz().knoten_freigeben();
    netz().knoten_anlegen(3, 3);
    ASSERT_TRUE(laden(erste));
    EXPECT_EQ(netz().knoten_bei(17), nullptr);
    ASSERT_NE(netz().knoten_bei(4094), nullptr);
    EXPECT_EQ(speichern(), erste);
}

TEST_F(KnotenLevel, DamagedJunctionGivesTheMessageAndKeepsTheGame) {
    const Testordner ordner(spiel());
    netz().knoten_anlegen(4, 4);
    netz().knoten_anlegen(5, 4);
    netz().knoten_verbinden(1, 1, 2, 3, 1, 0);
    const std::vector<uint8_t> gut = speichern();
    // The first record: targets at +8, lengths at +24, back slots at +44.
    const Beschaedigung faelle[] = {
        {"target 4096", bei_knoten + 8 + 4, 4096, false},
        {"target -1", bei_knoten + 8 + 8, -1, false},
        {"back slot 4", bei_knoten + 44 + 1, 4, true},
        {"no back slot on an edge", bei_knoten + 44 + 1, 255, true},
        {"length 0", bei_knoten + 24 + 4, 0, false},
        {"negative length", bei_knoten + 24 + 4, -3, false},
    };
    // Changed after saving: a refused load must keep the year 1987 and junction 3, neither of
    // which the file holds.
    spiel().jahr = 1987;
    netz().knoten_anlegen(9, 9);
    // Slot 1 holds junction 1's only edge, so the length and back-slot cases damage a live edge,
    // while target -1 lands in the empty slot 2.
    for (const Beschaedigung& c : faelle) {
        SCOPED_TRACE(c.name);
        beschaedigt_laden(ordner, "5.lvl", beschaedigt(gut, c));
        EXPECT_EQ(spiel().jahr, 1987);
        EXPECT_NE(netz().knoten_bei(3), nullptr);
        EXPECT_EQ(netz().knoten_bei(1)->ziel[1], 2);
    }
    // The same record with a target without a record is what play leaves: it loads.
    std::vector<uint8_t> einseitig = gut;
    i32_setzen(einseitig, bei_knoten + 8 + 4, 700);
    // Only the target changes, to a number without a record, which the check allows; the load
    // replaces the table, so junction 3 is gone.
    ASSERT_TRUE(laden(einseitig));
    EXPECT_EQ(netz().knoten_bei(1)->ziel[1], 700);
    EXPECT_EQ(netz().knoten_bei(3), nullptr);
}

TEST_F(KnotenLevel, ShortWriteInsideTheJunctionsSetsTheWriteError) {
    volle_tabelle();
    MemoryFile datei;
    // The limit falls inside the junction section of the full table, so the writer fails there and
    // level_schreiben reports false.
    datei.set_write_limit(bei_knoten + 1000);
    BinaryWriter aus(datei);
    EXPECT_FALSE(level_schreiben(aus, spiel()));
}

}  // namespace

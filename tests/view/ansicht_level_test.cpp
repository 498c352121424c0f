// The view's part of saving and reading a level: the position and zoom go into the file and come back
// with the rotation, the map is cleared before the read and shown after it.
#include <gtest/gtest.h>

#include <cmath>

#include "state/binary_stream.h"
#include "state/level_datei.h"
#include "view/ansicht_level.h"
#include "view/ansicht_umgebung.h"

namespace {

using ansicht_test::Umgebung;

class Ansicht_level : public ::testing::Test {
protected:
    void SetUp() override {
        Level_dienste d;
        d.ansicht_lesen = ansicht_fuer_level;
        d.vor_dem_lesen = [this] {
            ++vor_dem_lesen;
            ansicht_vor_dem_lesen();
            // The map is cleared before the file's map arrives.
            geleert = spieldaten->felder[120 * 256 + 120].hoehe() == 0;
        };
        d.nach_dem_lesen = [](const Levelansicht& a, bool) { ansicht_nach_dem_lesen(a); };
        level_dienste_setzen(std::move(d));
    }
    void TearDown() override { level_dienste_setzen({}); }

    std::vector<uint8_t> speichern() {
        MemoryFile datei;
        BinaryWriter aus(datei);
        EXPECT_TRUE(level_schreiben(aus, *spieldaten));
        return datei.bytes();
    }

    int vor_dem_lesen = 0;
    bool geleert = false;
};

TEST_F(Ansicht_level, APositionSavedComesBackWithZoomAndRotationAndIsShown) {
    Umgebung u;
    u.d().spielart = Spielart::frei;
    u.hoehen([](int x, int y) { return static_cast<int>(std::lround(5 + 2 * std::sin(x / 8.0) + std::cos(y / 6.0))); });
    u.zeigen(2, 1, 10.0, 150.0);
    const std::vector<uint8_t> datei = speichern();

    u.zeigen(1, 0, 0.0, 0.0);
    ASSERT_TRUE(level_einlesen(datei, u.d(), Ladeart::spielstand, false));
    EXPECT_EQ(vor_dem_lesen, 1);
    EXPECT_TRUE(geleert);
    const SPIEL_FELD& a = u.sicht();
    EXPECT_EQ(a.zoom, 2);
    EXPECT_EQ(u.d().drehung, 1);
    EXPECT_EQ(a.scroll_h, 10.0);
    EXPECT_EQ(a.scroll_v, 150.0);
    EXPECT_EQ(u.feld(120, 120).hoehe(), static_cast<int>(std::lround(5 + 2 * std::sin(15.0) + std::cos(20.0))));
    // Drawn and shown at that position: the back buffer holds ground, no flag or mark is left.
    EXPECT_NE(u.puffer(SPIEL_FELD::puffer_hinten).row(400)[400], 0);
    EXPECT_EQ(u.d().landschaft_neu, 0);
    EXPECT_EQ(u.feld(120, 120).feldchange(), 0);
}

TEST_F(Ansicht_level, APositionOutsideTheRangesIsClampedAndTheOverviewShowsItself) {
    Umgebung u;
    u.hoehen([](int, int) { return 3; });
    ansicht_nach_dem_lesen({500.0, -300.0, 4});
    EXPECT_EQ(u.sicht().zoom, 4);
    EXPECT_EQ(u.sicht().scroll_h, 123.0);
    EXPECT_EQ(u.sicht().scroll_v, -12.0);
    ansicht_nach_dem_lesen({0.0, 0.0, 16});
    EXPECT_EQ(u.sicht().zoom, 16);
    EXPECT_EQ(u.sicht().scroll_v, 112.0);
    const Levelansicht gespeichert = ansicht_fuer_level();
    EXPECT_EQ(gespeichert.zoom, 16);
    EXPECT_EQ(gespeichert.scroll_v, 112.0);
}

}  // namespace

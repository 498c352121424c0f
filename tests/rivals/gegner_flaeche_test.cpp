// Levelling the 2 x 2 block beyond a platform end: all or nothing, within one unit of the reference,
// with room for raising near the map edge.
#include "rivals/gegner_route_umgebung.h"

namespace {

class GegnerFlaeche : public MitGegnerroute {
protected:
    void SetUp() override {
        MitGegnerroute::SetUp();
        vorlage("alle hoehe 5");
    }
    int hoehe(int x, int y) { return f(x, y).hoehe(); }
};

TEST_F(GegnerFlaeche, ALevelBlockIsAcceptedUnchanged) {
    const int64_t vorher = geld();
    EXPECT_EQ(rivale().flaeche_pruefen(50, 50, 40, 40), 1);
    EXPECT_EQ(geld(), vorher);
}

TEST_F(GegnerFlaeche, FieldsOneUnitOffAreLevelledAndPaidAsTerrainWork) {
    MitKarte::land().anheben(51, 50, 0);
    MitKarte::land().absenken(50, 51, 0);
    const int64_t vorher = geld();
    EXPECT_EQ(rivale().flaeche_pruefen(50, 50, 40, 40), 1);
    for (int x = 50; x <= 51; ++x)
        for (int y = 50; y <= 51; ++y) EXPECT_EQ(hoehe(x, y), 5) << x << " " << y;
    EXPECT_EQ(vorher - geld(), gelaendezeile(1));
    EXPECT_GT(gelaendezeile(1), 0);
}

TEST_F(GegnerFlaeche, OneFieldTwoUnitsOffLeavesEverythingAsItWas) {
    vorlage("alle hoehe 5\nfeld 51 50 hoehe=7\nfeld 50 51 hoehe=4");
    const int64_t vorher = geld();
    EXPECT_EQ(rivale().flaeche_pruefen(50, 50, 40, 40), 0);
    EXPECT_EQ(hoehe(51, 50), 7);
    EXPECT_EQ(hoehe(50, 51), 4);
    EXPECT_EQ(geld(), vorher);
}

TEST_F(GegnerFlaeche, ABlockedChangeRefusesTheWholeBlock) {
    vorlage("alle hoehe 5\nfeld 50 50 hoehe=4\nfeld 51 51 hoehe=6");
    // A way on a field the lowering of (51, 51) would touch.
    weg(51, 51, Wegart::schotter, 1, 5);
    EXPECT_EQ(rivale().flaeche_pruefen(50, 50, 40, 40), 0);
    EXPECT_EQ(hoehe(50, 50), 4);
    EXPECT_EQ(hoehe(51, 51), 6);
}

TEST_F(GegnerFlaeche, RaisingNearTheEdgeNeedsRoomForTheReferenceHeight) {
    // A low field at coordinate 3: refused at reference height 5, raised at 2.
    MitKarte::land().absenken(3, 50, 0);
    EXPECT_EQ(rivale().flaeche_pruefen(3, 50, 40, 40), 0);
    EXPECT_EQ(hoehe(3, 50), 4);
    vorlage("alle hoehe 2");
    MitKarte::land().absenken(3, 50, 0);
    EXPECT_EQ(rivale().flaeche_pruefen(3, 50, 40, 40), 1);
    EXPECT_EQ(hoehe(3, 50), 2);
}

TEST_F(GegnerFlaeche, NothingIsRaisedAboveFourteen) {
    vorlage("alle hoehe 14");
    MitKarte::land().absenken(50, 50, 0);
    EXPECT_EQ(rivale().flaeche_pruefen(50, 50, 40, 40), 0);
    EXPECT_EQ(hoehe(50, 50), 13);
}

TEST_F(GegnerFlaeche, ABlockBeyondColumn253ExaminesNothing) {
    vorlage("alle hoehe 5\nfeld 254 50 hoehe=7");
    EXPECT_EQ(rivale().flaeche_pruefen(254, 50, 40, 40), 1);
    EXPECT_EQ(hoehe(254, 50), 7);
}

}  // namespace

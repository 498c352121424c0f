// The way preview of the road and rail tools: the route the finder plans, marked and priced by the
// fields that do not yet carry the kind being built; a route over a vehicle is dropped.
#include <set>

#include "buildings/gebaeude_errichten.h"
#include "land/kartenvorlage.h"
#include "land/wegenetz.h"
#include "sites/markierung.h"
#include "view/ansicht_umgebung.h"

namespace {

class WegVorschau : public ::testing::Test {
protected:
    void SetUp() override {
        u_.hoehen([](int, int) { return 4; });
        wegenetz->bauart = Wegart::asphalt;
        u_.sicht().werkzeug = WERKZEUG_STRASSE;
    }
    std::set<std::pair<int, int>> markiert() {
        std::set<std::pair<int, int>> s;
        for (int x = 30; x < 70; ++x)
            for (int y = 30; y < 70; ++y)
                if (u_.feld(x, y).cursor() == 1) s.insert({x, y});
        return s;
    }
    void strasse(int x, int y) {
        u_.feld(x, y).wegart_setzen(Wegart::asphalt);
        u_.feld(x, y).wegteil_setzen(2);
        u_.feld(x, y).richtung_setzen(OSTEN | WESTEN);
    }
    ansicht_test::Umgebung u_;
    Markierung& m = *markierung;
};

TEST_F(WegVorschau, BackOntoTheStartPaysTheStartAlone) {
    m.weg_vorschau(40, 50, 40, 50);
    EXPECT_EQ(m.kosten, 220);
    EXPECT_EQ(markiert(), (std::set<std::pair<int, int>>{{40, 50}}));
    strasse(40, 50);
    m.weg_vorschau(40, 50, 40, 50);
    EXPECT_EQ(m.kosten, 0);
}

TEST_F(WegVorschau, FieldsOfTheKindBeingBuiltCostNothing) {
    for (int x = 40; x <= 42; ++x) strasse(x, 50);
    m.weg_vorschau(40, 50, 45, 50);
    EXPECT_EQ(m.kosten, 3 * 220);
    EXPECT_EQ(markiert().size(), 6u);
    // Gravel over the same fields pays all six.
    wegenetz->bauart = Wegart::schotter;
    m.weg_vorschau(40, 50, 45, 50);
    EXPECT_EQ(m.kosten, 6 * 160);
}

// Out of a truck terminal over four fields of land into a town's street: the preview prices every field
// that is not asphalt yet, the terminal's gravel and the five street fields included; the build charges
// only the four fields that had no way.
TEST_F(WegVorschau, FromATruckTerminalIntoATownStreetThePreviewPricesMoreThanTheBuildCharges) {
    ASSERT_EQ(vorlagengebaeude_setzen({1, 40, 50}), "");
    for (int x = 45; x <= 49; ++x) {
        u_.feld(x, 50).wegart_setzen(Wegart::stadtstrasse);
        u_.feld(x, 50).wegteil_setzen(2);
        u_.feld(x, 50).richtung_setzen(OSTEN | WESTEN);
    }
    m.weg_vorschau(40, 50, 49, 50);
    EXPECT_EQ(markiert().size(), 10u);
    EXPECT_EQ(m.kosten, 10 * 220);
    const int64_t geld = u_.d().geld[0];
    wegenetz->strasse_bauen(40, 50, 49, 50);
    EXPECT_EQ(geld - u_.d().geld[0], 4 * 220);
    for (int x = 41; x <= 49; ++x)
        EXPECT_EQ(u_.feld(x, 50).wegart(), x < 45 ? Wegart::asphalt : Wegart::stadtstrasse) << x;
}

TEST_F(WegVorschau, ARouteOverATrainIsDropped) {
    u_.sicht().werkzeug = WERKZEUG_SCHIENE;
    wegenetz->bauart = Wegart::schiene;
    u_.feld(43, 60).belegt_setzen(1);
    m.weg_vorschau(40, 60, 45, 60);
    EXPECT_EQ(m.kosten, 0);
    EXPECT_EQ(markiert(), (std::set<std::pair<int, int>>{{40, 60}}));
    EXPECT_EQ(wegenetz->route, nullptr);
}

}  // namespace

// The demolish tool's rectangle: at most 10 x 10 fields from the drag start, forest and houses (paid
// here), both ways of a level crossing, buildings except raw-material works in a game and amenities;
// a release with shift held, or without a drag begun in the view, demolishes nothing.
#include <gtest/gtest.h>

#include "app/hauptdialog.h"
#include "buildings/gebaeude_errichten.h"
#include "cities/stadt_liste.h"
#include "land/kartenvorlage.h"
#include "land/wegenetz.h"
#include "state/vorgabedaten.h"
#include "view/werkzeug_umgebung.h"

namespace {

class Abriss : public werkzeug_test::Kartenwerkzeuge {
protected:
    Abriss() { a().werkzeug = WERKZEUG_ABREISSEN; }

    // A drag from one field to the other, the mouse resting at its end before the release.
    void ziehen(int x1, int y1, int x2, int y2, uint32_t flags = 0) {
        ueber(x1, y1);
        links(x1, y1);
        ueber(x2, y2, platform::MK_LBUTTON);
        loslassen(x2, y2, flags);
    }

    int waelder(int y) {
        int n = 0;
        for (int x = 0; x < karten_groesse; ++x) n += u.feld(x, y).wald();
        return n;
    }
    // A building as a fixture line places it; its number, the first free one.
    int bauen(int code, int x, int y) {
        int nummer = 1;
        while (gebaude_liste->bei(nummer) != nullptr) ++nummer;
        EXPECT_EQ(vorlagengebaeude_setzen({.code = code, .x = x, .y = y}), "");
        EXPECT_NE(gebaude_liste->bei(nummer), nullptr) << code;
        return nummer;
    }
    void wald(int x1, int x2, int y) {
        for (int x = x1; x <= x2; ++x) u.feld(x, y).wald_setzen(1);
    }
};

TEST_F(Abriss, AWideDragDemolishesTenColumnsFromTheDragStart) {
    wald(115, 145, 120);
    ziehen(120, 120, 135, 120);
    for (int x = 115; x <= 145; ++x) EXPECT_EQ(u.feld(x, 120).wald(), x >= 120 && x <= 129 ? 0 : 1) << x;
    // Leftwards the same, from the start.
    wald(115, 145, 120);
    ziehen(138, 120, 124, 120);
    for (int x = 115; x <= 145; ++x) EXPECT_EQ(u.feld(x, 120).wald(), x >= 129 && x <= 138 ? 0 : 1) << x;
}

TEST_F(Abriss, ShiftOnReleaseOrNoDragBegunInTheViewDemolishesNothingButClearsTheMarks) {
    wald(120, 130, 120);
    ziehen(120, 120, 125, 120, platform::MK_SHIFT);
    EXPECT_EQ(waelder(120), 11);
    for (int x = 120; x <= 125; ++x) EXPECT_LE(u.feld(x, 120).cursor(), 1);
    EXPECT_EQ(u.feld(122, 120).cursor(), 0);
    // The press went to an edge zone: the release alone demolishes nothing, not even at the map's corner.
    u.feld(0, 0).wald_setzen(1);
    ueber(125, 120, platform::MK_LBUTTON);
    loslassen(125, 120);
    EXPECT_EQ(waelder(120), 11);
    EXPECT_EQ(u.feld(0, 0).wald(), 1);
    // The press in the view, its release in an edge zone; the next press starts a new drag.
    ueber(120, 120);
    links(120, 120);
    ziehen(128, 120, 130, 120);
    EXPECT_EQ(waelder(120), 8);
}

TEST_F(Abriss, AHouseIsPaidInAGameAndTakesItsWholeCityInTheEditor) {
    Feld& haus = u.feld(130, 120);
    haus.stadtnum_setzen(1);
    haus.stadtb_setzen(12);  // class 1
    stadt_liste->staedte[0] = std::make_unique<Stadt>();
    const int64_t geld = u.d().geld[0];
    ziehen(130, 120, 130, 120);
    EXPECT_EQ(haus.stadtb(), 0);
    EXPECT_EQ(u.d().geld[0], geld - int64_t{einwohner_der_klasse(u.d(), 1)} * 1000);
    EXPECT_NE(stadt_liste->staedte[0], nullptr);

    haus.stadtb_setzen(12);
    u.d().spielart = Spielart::editor;
    ziehen(130, 120, 130, 120);
    EXPECT_EQ(stadt_liste->staedte[0], nullptr);
}

TEST_F(Abriss, ALevelCrossingLosesBothWays) {
    wegenetz->bauart_setzen(1);
    wegenetz->strassenweg_suchen(130, 117, 130, 123);
    wegenetz->strasse_bauen(130, 117, 130, 123);
    wegenetz->bauart_setzen(3);
    wegenetz->schienenweg_suchen(127, 120, 133, 120);
    wegenetz->schiene_bauen(127, 120, 133, 120);
    ASSERT_TRUE(u.feld(130, 120).wegteil() == 16 || u.feld(130, 120).wegteil() == 17);
    ziehen(130, 120, 130, 120);
    EXPECT_EQ(u.feld(130, 120).wegart(), 0);
    EXPECT_NE(u.feld(130, 121).wegart(), 0);
    // Another company's way stays.
    u.feld(130, 122).spieler_setzen(1);
    ziehen(130, 122, 130, 122);
    EXPECT_NE(u.feld(130, 122).wegart(), 0);
}

// Buildings placed as a fixture places them, demolished by the list's own demolition after the cost
// line priced the rectangle: in a game a factory goes for a tenth of its price, while a raw-material
// works or an amenity inside refuses the whole rectangle; the editor prices nothing and takes all but
// the amenity.
TEST_F(Abriss, BuildingsGoUnlessTheCostLineRefusedTheRectangle) {
    u.d().geld[0] = 1'000'000;
    const int fabrik = bauen(15, 120, 120);
    const int rohstoff = bauen(11, 125, 120);
    const int einrichtung = bauen(27, 120, 125);
    ASSERT_EQ(u.feld(123, 123).geb_num(), fabrik);
    ASSERT_EQ(u.feld(127, 122).geb_num(), rohstoff);
    ASSERT_EQ(u.feld(120, 125).geb_num(), einrichtung);

    ziehen(120, 120, 129, 129);
    EXPECT_EQ(abriss_vorschau_kosten, -1);
    EXPECT_NE(gebaude_liste->bei(fabrik), nullptr);
    const int64_t geld = u.d().geld[0];
    ziehen(120, 120, 124, 124);
    EXPECT_EQ(abriss_vorschau_kosten, u.d().gebaeudetypen[15].preis / 10);
    EXPECT_EQ(gebaude_liste->bei(fabrik), nullptr);
    EXPECT_EQ(u.feld(123, 123).gebaude(), 0);
    EXPECT_EQ(geld - u.d().geld[0], u.d().gebaeudetypen[15].preis / 10);
    ziehen(125, 120, 127, 122);
    EXPECT_NE(gebaude_liste->bei(rohstoff), nullptr);

    u.d().spielart = Spielart::editor;
    const int zweite = bauen(15, 120, 120);
    ziehen(120, 120, 129, 129);
    EXPECT_EQ(gebaude_liste->bei(zweite), nullptr);
    EXPECT_EQ(gebaude_liste->bei(rohstoff), nullptr);
    EXPECT_EQ(u.feld(127, 122).gebaude(), 0);
    ASSERT_NE(gebaude_liste->bei(einrichtung), nullptr);
    EXPECT_EQ(u.feld(120, 125).geb_num(), einrichtung);
}

}  // namespace

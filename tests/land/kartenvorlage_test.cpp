/*
 * Checks the text map template reader, which fills a field array from lines that set every field,
 * a rectangular area through character layers, or single fields, and reports the first fault as a
 * line number and a message. The fixture gives each test a blank heap-held field array and default
 * tables, and lesen passes both, returning an empty optional on success. One test traces written
 * heights into shapes and ground values; the other pairs bad texts with their line and exact
 * message.
 */
#include "land/kartenvorlage.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "state/vorgabedaten.h"

namespace {

class Kartenvorlage : public ::testing::Test {
protected:
    std::optional<Vorlagenfehler> lesen(std::string_view text) { return vorlage_lesen(text, {*karte, tabellen}); }
    const Feld& feld(int x, int y) const { return (*karte)[static_cast<size_t>(x * karten_groesse + y)]; }

    std::unique_ptr<std::array<Feld, feld_anzahl>> karte = std::make_unique<std::array<Feld, feld_anzahl>>();
    const Vorgabedaten tabellen;
};

// Trace: alle sets every height to 1, erasing the 9 at index 5; layer rows run down y from 20 and
// characters along x from 10, so the '2' lands on (11, 21); its neighbours in the area take shapes
// 5 to 8, while (30, 30) at height 0 and its neighbour (29, 29) get ground 0.
TEST_F(Kartenvorlage, LayersRunNorthToSouthWestToEastAndHeightsGiveShapeAndGround) {
    (*karte)[5].hoehe_setzen(9);  // whatever the map held before is gone
    ASSERT_FALSE(lesen(R"(# one corner up, one corner down
alle hoehe 1
bereich 10 20 3 2
ebene hoehe
  111
  121
feld 12 20 teile_art=3
feld 30 30 hoehe=0
feld 12 21 knotennummer=4095 wegteil=17
)"));
    EXPECT_EQ((*karte)[5].hoehe(), 1);
    EXPECT_EQ(feld(11, 21).hoehe(), 2);
    EXPECT_EQ(feld(12, 21).knotennummer(), 4095);
    EXPECT_EQ(feld(12, 21).wegteil(), 17);
    struct Erwartet {
        int x, y, form, boden;
    };
    for (const Erwartet e : {Erwartet{10, 20, 6, 1}, Erwartet{11, 20, 7, 1}, Erwartet{10, 21, 5, 1},
                             Erwartet{11, 21, 8, 1}, Erwartet{12, 20, 0, 3},  // ground given, kept
                             Erwartet{100, 100, 0, 1}, Erwartet{30, 30, 10, 0},
                             Erwartet{29, 29, 12, 0}}) {  // falls to a corner at 0: water
        SCOPED_TRACE(testing::Message() << e.x << ", " << e.y);
        EXPECT_EQ(feld(e.x, e.y).teile_diff(), e.form);
        EXPECT_EQ(feld(e.x, e.y).teile_art(), e.boden);
    }
}

TEST_F(Kartenvorlage, FaultsNameTheirLine) {
    struct Fall {
        const char* text;
        int zeile;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"alle hoehe", 1, "'alle' takes 2 values"},
        {"\n\nberg 1 2", 3, "unknown line: berg"},
        {"alle hoehe 16", 1, "hoehe holds 0..15, not 16"},
        {"alle farbe 1", 1, "no field bit named farbe"},
        {"alle hoehe x1", 1, "not a number: x1"},
        {"ebene hoehe\n1", 1, "a layer needs a 'bereich' line first"},
        {"bereich 250 0 7 1", 1, "the area must lie on the map and hold a field"},
        {"bereich 0 0 2 2\nebene hoehe\n12\n123", 4, "a layer line holds 2 characters, not 3"},
        {"bereich 0 0 2 2\nebene hoehe\n12", 3, "the layer ends after 1 of 2 lines"},
        {"bereich 0 0 2 1\nebene wegart\n1#", 3, "no value is written '#'"},
        {"bereich 0 0 2 1\nebene wegart\n8.", 3, "wegart holds 0..7, not 8"},
        {"feld 3 4 hoehe", 1, "expected NAME=WERT, not hoehe"},
        {"feld 3 256 hoehe=1", 1, "the field lies off the map"},
        {"feld 3 4", 1, "'feld' needs X Y and at least one NAME=WERT"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const auto fehler = lesen(f.text);
        ASSERT_TRUE(fehler);
        EXPECT_EQ(fehler->zeile, f.zeile);
        EXPECT_EQ(fehler->meldung, f.meldung);
    }
}

}  // namespace

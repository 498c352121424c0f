/*
 * Tests for the level parameters kept in the globals `levelparameter` and `zusatzindustrien`: what
 * `levelparameter_zuruecksetzen` restores and what it leaves alone, when `level_verloren` and
 * `level_gewonnen` turn true, which producer groups count as present when counts are -1, and the
 * byte layout both blocks write and read back. Each test first sets the globals it depends on,
 * because the record and the globals are shared state.
 */
#include "state/levelparameter.h"

#include <gtest/gtest.h>

#include "state/binary_stream.h"
#include "state/test_spieldaten.h"

using Levelparameter_test = MitSpieldaten;

// The reset puts each target back to its default and sets `endjahr` equal to `startjahr` (1960).
// It clears the extra-industry block too. Only `vorstandsstimmen` and the two reserved bytes keep
// the values set above.
TEST_F(Levelparameter_test, ResetRestoresTheDefaultsAndKeepsVotesAndReservedBytes) {
    levelparameter.startkapital = 1;
    levelparameter.anzahl = {1, 2, 3, 4, 5, -1};
    levelparameter.erscheinen.fill(1999);
    levelparameter.startkredit = 2;
    levelparameter.startjahr = 2000;
    levelparameter.endjahr = 2010;
    levelparameter.scenarionummer = 3;
    levelparameter.karriere = 0x0205;
    levelparameter.reserviert = {7, 8};
    levelparameter.vorstandsstimmen = 40;
    levelparameter.endkapital = 9;
    zusatzindustrien = {-1, 2, 1980, 1990};

    daten().levelparameter_zuruecksetzen();
    EXPECT_EQ(levelparameter.startkapital, 300'000);
    EXPECT_EQ(levelparameter.anzahl, (std::array<int32_t, 6>{}));
    EXPECT_EQ(levelparameter.erscheinen, (std::array<int32_t, 6>{}));
    EXPECT_EQ(levelparameter.startkredit, 300'000);
    EXPECT_EQ(levelparameter.startjahr, 1960);
    EXPECT_EQ(levelparameter.endjahr, 1960);
    EXPECT_EQ(levelparameter.scenarionummer, -1);
    EXPECT_EQ(levelparameter.karriere, 0);
    EXPECT_EQ(levelparameter.endkapital, 0);
    EXPECT_EQ(levelparameter.vorstandsstimmen, 40);
    EXPECT_EQ(levelparameter.reserviert, (std::array<uint8_t, 2>{7, 8}));
    EXPECT_EQ(zusatzindustrien.anzahl_baubedarf, 0);
    EXPECT_EQ(zusatzindustrien.anzahl_papierfabrik, 0);
    EXPECT_EQ(zusatzindustrien.erscheinen_baubedarf, 0);
    EXPECT_EQ(zusatzindustrien.erscheinen_papierfabrik, 0);
}

// Months run from 0, so month 11 of 1965 is still inside an `endjahr` of 1965. Loss starts only
// with month 0 of 1966.
TEST_F(Levelparameter_test, MissionIsLostOnlyAfterItsLastYear) {
    levelparameter.endjahr = 1965;
    daten().jahr = 1965;
    daten().monat = 11;
    EXPECT_FALSE(level_verloren(daten()));
    daten().jahr = 1966;
    daten().monat = 0;
    EXPECT_TRUE(level_verloren(daten()));
}

// Slot 5 has a target of -1, so it is met even with no industry of that kind. Profit must reach
// `endkapital`: 999 fails and 1000 passes. Dropping slot 4 from 2 to 1, below its target of 2,
// loses the win again.
TEST_F(Levelparameter_test, WinNeedsEveryTargetAndTheProfitANegativeTargetNeverBlocks) {
    levelparameter.anzahl = {1, 0, 0, 0, 2, -1};
    levelparameter.endkapital = 1000;
    daten().industrien = {1, 0, 0, 0, 2, 0};
    statistik.gewinn_summe[0].dieses_jahr = 999;
    EXPECT_FALSE(level_gewonnen(daten()));
    statistik.gewinn_summe[0].dieses_jahr = 1000;
    EXPECT_TRUE(level_gewonnen(daten()));
    daten().industrien[4] = 1;
    EXPECT_FALSE(level_gewonnen(daten()));
}

// Group 9 disappears once `anzahl[5]` is -1, and group 10 once `anzahl[0]` is -1. With
// `anzahl_papierfabrik` set to -1, group 22 is expected to be absent as well.
TEST_F(Levelparameter_test, ProductNewsFollowWhetherTheIndustryExists) {
    levelparameter.anzahl[5] = -1;  // no cars in this level
    zusatzindustrien.anzahl_papierfabrik = -1;
    EXPECT_FALSE(erzeugergruppe_im_level(9));   // the car industry
    EXPECT_TRUE(erzeugergruppe_im_level(14));   // jewellery is still there
    levelparameter.anzahl[0] = -1;               // nor wood
    EXPECT_FALSE(erzeugergruppe_im_level(10));
    EXPECT_TRUE(erzeugergruppe_im_level(11));
    EXPECT_TRUE(erzeugergruppe_im_level(20));
    EXPECT_FALSE(erzeugergruppe_im_level(22));
    EXPECT_FALSE(erzeugergruppe_im_level(3));   // raw producers bring no news
}

// Values are little-endian. The 0x44 low byte of `startkapital` comes first, and `anzahl[0]` of -1
// starts at 4 as 0xFF. `karriere` is two bytes at 68 (0x09 then 0x04), followed by the reserved
// pair at 70. The fourth extra-industry value lands at 80 + 12.
TEST_F(Levelparameter_test, BlocksHaveTheirFileLayout) {
    levelparameter.startkapital = 0x11223344;
    levelparameter.anzahl[0] = -1;
    levelparameter.karriere = 0x0409;
    levelparameter.reserviert = {0xAA, 0xBB};
    levelparameter.vorstandsstimmen = 5;
    levelparameter.endkapital = 6;
    zusatzindustrien = {1, 2, 3, 4};
    MemoryFile datei;
    BinaryWriter out(datei);
    levelparameter.schreiben(out);
    zusatzindustrien.schreiben(out);
    const auto& b = datei.bytes();
    ASSERT_EQ(b.size(), Levelparameter::dateigroesse + Zusatzindustrien::dateigroesse);
    EXPECT_EQ(b[0], 0x44);
    EXPECT_EQ(b[4], 0xFF);
    EXPECT_EQ(b[56], 1960 & 0xFF);
    EXPECT_EQ(b[64], 0xFF);  // scenario -1
    EXPECT_EQ(b[68], 0x09);
    EXPECT_EQ(b[69], 0x04);
    EXPECT_EQ(b[70], 0xAA);
    EXPECT_EQ(b[72], 5);
    EXPECT_EQ(b[76], 6);
    EXPECT_EQ(b[80 + 12], 4);

    Levelparameter gelesen;
    Zusatzindustrien zusatz;
    // The writer left the position at the end, so the reader must rewind. No short read means both
    // blocks were consumed whole.
    datei.seek(0);
    BinaryReader in(datei);
    gelesen.lesen(in);
    zusatz.lesen(in);
    EXPECT_FALSE(in.short_read());
    EXPECT_EQ(gelesen.startkapital, 0x11223344);
    EXPECT_EQ(gelesen.karriere, 0x0409);
    EXPECT_EQ(gelesen.reserviert, (std::array<uint8_t, 2>{0xAA, 0xBB}));
    EXPECT_EQ(zusatz.erscheinen_papierfabrik, 4);
}

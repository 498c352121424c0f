#include "state/sichtbarkeit.h"

#include <gtest/gtest.h>

#include "state/test_spieldaten.h"

namespace {

// The 1024-wide view at zoom 1, scrolled so that S = u + v = 66 and D = v - u = 0.
Sicht_geometrie breite_sicht(int zoom) {
    Sicht_geometrie s;
    s.zoom = zoom;
    s.basis = 23;
    s.spalten = 21;
    s.zeilen = 5;
    s.scroll_h = 0.0;
    s.scroll_v = 10.7;  // truncated to 10 on both axes
    return s;
}

// Field with x + y = p and y - x = q.
int x_von(int p, int q) { return (p - q) / 2; }
int y_von(int p, int q) { return (p + q) / 2; }

}  // namespace

TEST(Sichtbarkeit, BandsAtZoomOneInBothRotationPairs) {
    const Sicht_geometrie s = breite_sicht(1);
    const int S = 66;
    struct Fall {
        int drehung;
        int p;
        int q;
        bool sichtbar;
    };
    const Fall faelle[] = {
        {0, S + 34, 0, true},  {0, S + 36, 0, false}, {0, S - 34, 0, true},  {0, S, 16, true},
        {0, S, 18, false},     {0, S, -16, true},     {2, S + 34, 0, true},  {2, S, 18, false},
        {1, S, 34, true},      {1, S, 36, false},     {1, S + 16, 0, true},  {1, S + 18, 0, false},
        {3, S - 16, 0, true},  {3, S, -34, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "rotation " << f.drehung << " p " << f.p << " q " << f.q);
        EXPECT_EQ(feld_in_sicht(s, f.drehung, x_von(f.p, f.q), y_von(f.p, f.q)), f.sichtbar);
    }
    // An odd sum: x + y = S + 35 lies just outside.
    EXPECT_FALSE(feld_in_sicht(s, 0, 50, 51));
    EXPECT_TRUE(feld_in_sicht(s, 0, 50, 50));

    // The centre truncates toward zero: scroll_v - scroll_h = -0.6 adds 0 to v, not -1, so S = 46, D = 0.
    Sicht_geometrie schraeg = s;
    schraeg.scroll_h = 0.6;
    schraeg.scroll_v = 0.0;
    EXPECT_TRUE(feld_in_sicht(schraeg, 0, x_von(46 + 34, 0), y_von(46 + 34, 0)));
    EXPECT_TRUE(feld_in_sicht(schraeg, 0, x_von(46, 16), y_von(46, 16)));
}

TEST(Sichtbarkeit, ZoomScalesBothExtentsAndNothingIsClipped) {
    const int S = 66;
    const Sicht_geometrie z2 = breite_sicht(2);
    EXPECT_TRUE(feld_in_sicht(z2, 0, x_von(S + 68, 0), y_von(S + 68, 0)));
    EXPECT_FALSE(feld_in_sicht(z2, 0, x_von(S + 70, 0), y_von(S + 70, 0)));
    const Sicht_geometrie z16 = breite_sicht(16);
    EXPECT_TRUE(feld_in_sicht(z16, 0, x_von(S + 544, 0), y_von(S + 544, 0)));
    EXPECT_TRUE(feld_in_sicht(z16, 0, -200, -200));  // outside the map, same arithmetic
    EXPECT_FALSE(feld_in_sicht(z16, 0, x_von(S + 546, 0), y_von(S + 546, 0)));
    EXPECT_FALSE(feld_in_sicht(z16, 1, 1'000'000'000, 1'000'000'000));
}

using Sichtbarkeit_spieldaten = MitSpieldaten;

TEST_F(Sichtbarkeit_spieldaten, NoViewMeansNothingIsVisibleAndTheRotationIsTheRecords) {
    EXPECT_EQ(daten().feld_sichtbar(33, 33), 0);
    const Sicht_geometrie s = breite_sicht(1);
    aktuelle_sicht = &s;
    EXPECT_EQ(daten().feld_sichtbar(33, 33), 1);
    EXPECT_EQ(daten().feld_sichtbar(x_von(66, 34), y_von(66, 34)), 0);
    daten().drehung = 1;
    EXPECT_EQ(daten().feld_sichtbar(x_von(66, 34), y_von(66, 34)), 1);
    aktuelle_sicht = nullptr;
}

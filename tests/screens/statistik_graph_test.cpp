/*
 * Checks the statistics graph's pure helpers without opening any window. obergrenze and
 * untergrenze pick the axis bounds. wertmarke splits the span between them into labels that
 * zahl_text formats with '.' as thousands separator. punkt_x and punkt_y map an element index and
 * a value to pixels. vor_1960 marks elements dated before 1960. Values near the int32 limits give
 * bounds past that range, so bounds and spans are int64.
 */
#include "screens/statistik_graph.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "frontend/fenster_muster.h"

namespace {

namespace graph = statistik_graph;

TEST(Statistikgraph, BoundsRoundUpToTheLeadingDigitFromAThousandOn) {
    struct Fall {
        int64_t wert;
        int64_t grenze;
    };
    // Below 1,000 a value is its own bound, with 100 as the least; from 1,000 on it rounds up in
    // its leading digit, so 1,234 gives 2,000 and INT_MAX gives 3,000,000,000.
    const Fall oben[] = {
        {0, 100},         {99, 100},           {100, 100},        {999, 999},
        {1'000, 1'000},   {1'234, 2'000},      {10'000, 10'000},  {10'001, 20'000},
        {12'345, 20'000}, {987'654'321, 1'000'000'000},           {INT_MAX, 3'000'000'000},
    };
    for (const Fall& f : oben) EXPECT_EQ(graph::obergrenze(f.wert), f.grenze) << f.wert;
    // The lower bound mirrors the upper one, except that a value above -100 gives 0 rather than
    // -100.
    const Fall unten[] = {
        {0, 0},           {-99, 0},            {-100, -100},      {-999, -999},
        {-1'000, -1'000}, {-1'234, -2'000},    {-10'000, -10'000}, {-10'001, -20'000},
        {-INT_MAX, -3'000'000'000},            {INT_MIN, -3'000'000'000},
    };
    for (const Fall& f : unten) EXPECT_EQ(graph::untergrenze(f.wert), f.grenze) << f.wert;
}

std::vector<std::string> marken(int64_t u, int64_t l, bool vorzeichen) {
    std::vector<std::string> m;
    // graph::marken labels run from index 0 at the upper bound down to the lower bound.
    for (int k = 0; k < graph::marken; ++k) m.push_back(zahl_text(graph::wertmarke(k, u, l, vorzeichen)));
    return m;
}

TEST(Statistikgraph, LabelsRunFromTheUpperBoundDownInTenths) {
    using V = std::vector<std::string>;
    EXPECT_EQ(marken(100, 0, false), (V{"100", "90", "80", "70", "60", "50", "40", "30", "20", "10", "0"}));
    EXPECT_EQ(marken(20'000, 0, false), (V{"20.000", "18.000", "16.000", "14.000", "12.000", "10.000", "8.000",
                                           "6.000", "4.000", "2.000", "0"}));
    // Signed: 5,000 down to -2,000 in steps of -700.
    EXPECT_EQ(marken(5'000, -2'000, true), (V{"5.000", "4.300", "3.600", "2.900", "2.200", "1.500", "800", "100",
                                              "-600", "-1.300", "-2.000"}));
    // Past the int32 range both ways, the minus sign kept in the fourth group.
    const V gross = marken(3'000'000'000, -3'000'000'000, true);
    EXPECT_EQ(gross.front(), "3.000.000.000");
    // Label 5 is 3,000,000,000 - 5 * 600,000,000 = 0.
    EXPECT_EQ(gross[5], "0");
    EXPECT_EQ(gross.back(), "-3.000.000.000");
    EXPECT_EQ(zahl_text(-1'000'000'000), "-1.000.000.000");
    EXPECT_EQ(zahl_text(INT_MIN), "-2.147.483.648");
}

TEST(Statistikgraph, PointsLieBetweenTheBoundsLines) {
    EXPECT_EQ(graph::punkt_x(0), 121);
    // Elements are 20 pixels apart: 121 + 11 * 20 = 341.
    EXPECT_EQ(graph::punkt_x(11), 341);
    EXPECT_EQ(graph::punkt_y(0, 100, 0), 210);
    EXPECT_EQ(graph::punkt_y(100, 100, 0), 10);
    EXPECT_EQ(graph::punkt_y(12'345, 20'000, 0), 210 - 12'345 * 200 / 20'000);
    // The zero line of a signed graph from -2,000 to 5,000.
    EXPECT_EQ(graph::punkt_y(0, 5'000, -2'000), 153);
    EXPECT_EQ(graph::punkt_y(-2'000, 5'000, -2'000), 210);
    // The span of 6,000,000,000 and the offset from the lower bound only fit in 64 bits; the
    // height works out to 171, giving y 39.
    EXPECT_EQ(graph::punkt_y(INT_MAX, 3'000'000'000, -3'000'000'000), 210 - 5'147'483'647LL * 200 / 6'000'000'000LL);
    // A negative value in a graph from zero (an edited file) stays on the bottom line, however large.
    EXPECT_EQ(graph::punkt_y(-50, 100, 0), 210);
    EXPECT_EQ(graph::punkt_y(INT_MIN, 100, 0), 210);
}

TEST(Statistikgraph, PeriodsBefore1960ByDate) {
    struct Fall {
        bool monate;
        int jahr, monat;
        int erste_danach;  // elements 0 .. erste_danach - 1 lie before 1960
    };
    const Fall faelle[] = {
        {true, 1960, 0, 12},  // January 1960: no month of 1960 completed yet
        {true, 1960, 4, 8},   // May: January to April are elements 8..11
        {true, 1960, 11, 1},
        {true, 1961, 0, 0},
        {true, 1961, 6, 0},
        {true, 1962, 0, 0},
        {false, 1960, 5, 12},
        {false, 1961, 0, 11},
        {false, 1965, 3, 7},
        {false, 1971, 0, 1},
        {false, 1972, 0, 0},
    };
    // Each case checks all graph::werte elements: those below erste_danach must report before 1960
    // and the rest must not.
    for (const Fall& f : faelle)
        for (int j = 0; j < graph::werte; ++j)
            EXPECT_EQ(graph::vor_1960(j, f.monate, f.jahr, f.monat), j < f.erste_danach)
                << (f.monate ? "months " : "years ") << f.jahr << "/" << f.monat << " element " << j;
}

}  // namespace

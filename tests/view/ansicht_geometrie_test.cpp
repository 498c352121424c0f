// The scroll bars and the ranges they give the scroll position, and the zoom switches.
#include <gtest/gtest.h>

#include "view/ansicht_umgebung.h"

namespace {

using ansicht_test::Umgebung;

// Each bar gets its bounds once low-first and once high-first, and both orders must clamp the same
// way: 11 to 10 and -100 to -5 horizontally, 4 to 3 and -4 to -3 vertically, while 2.5 inside the
// interval is kept as it is.
TEST(Ansichtsgeometrie, ABarClampsIntoTheSameIntervalWhicheverBoundComesFirst) {
    Umgebung u;
    SPIEL_FELD& a = u.sicht();
    for (const bool umgekehrt : {false, true}) {
        if (umgekehrt) a.hbereich_setzen(10.0, -5.0), a.vbereich_setzen(3.0, -3.0);
        else a.hbereich_setzen(-5.0, 10.0), a.vbereich_setzen(-3.0, 3.0);
        a.hposition_setzen(11.0);
        EXPECT_EQ(a.hposition(), 10.0);
        a.hposition_setzen(-100.0);
        EXPECT_EQ(a.hposition(), -5.0);
        a.hposition_setzen(2.5);
        EXPECT_EQ(a.hposition(), 2.5);
        a.vposition_setzen(4.0);
        EXPECT_EQ(a.vposition(), 3.0);
        a.vposition_setzen(-4.0);
        EXPECT_EQ(a.vposition(), -3.0);
    }
    // Setting the range does not clamp the position again; equal bounds pin it.
    a.hbereich_setzen(20.0, 30.0);
    // The range is now 20 to 30, yet the earlier 2.5 stays until the next set.
    EXPECT_EQ(a.hposition(), 2.5);
    // With both bounds 7, any later set, here -1, lands on 7.
    a.hbereich_setzen(7.0, 7.0);
    a.hposition_setzen(-1.0);
    EXPECT_EQ(a.hposition(), 7.0);
}

// The range of scroll_h and scroll_v after scrollbereich_setzen, found by pushing the position out on
// both sides: for every rotation, screen and zoom (the overview has its own ranges).
struct Bereich {
    double h_min, h_max, v_min, v_max;
};
struct Fall {
    int drehung, breite;
    Bereich karte, uebersicht;
};
// H = 123; V = 220, 224, 229 for the screens 1024, 800, 640.
constexpr Fall faelle[] = {
    {0, 1024, {-123, 123, -12, 220}, {-60, 60, 112, 112}},
    {0, 800, {-123, 123, -12, 224}, {-60, 60, 108, 108}},
    {0, 640, {-123, 126, -12, 229}, {-70, 70, 100, 150}},
    {1, 1024, {-118, 119, -17, 224}, {9, 9, 44, 164}},
    {1, 800, {-118, 119, -17, 228}, {2, 2, 46, 166}},
    {1, 640, {-123, 123, -18, 230}, {-25, 25, 55, 195}},
    {2, 1024, {-123, 123, -13, 219}, {-60, 60, 95, 95}},
    {2, 800, {-123, 123, -13, 223}, {-60, 60, 103, 103}},
    {2, 640, {-123, 122, -13, 229}, {-70, 70, 100, 150}},
    {3, 1024, {-119, 118, -17, 224}, {-9, -9, 43, 163}},
    {3, 800, {-119, 118, -17, 228}, {-2, -2, 45, 165}},
    {3, 640, {-121, 121, -15, 234}, {-25, 25, 55, 195}},
};

// Pushes both scroll values far below and then far above and lets scrollbereich_setzen clamp them,
// so the clamped results are the four bounds; the view's position is overwritten, so a caller that
// needs it must set it again.
Bereich gemessen(SPIEL_FELD& a) {
    Bereich b{};
    a.scroll_h = a.scroll_v = -1e6;
    a.scrollbereich_setzen();
    b.h_min = a.scroll_h, b.v_min = a.scroll_v;
    a.scroll_h = a.scroll_v = 1e6;
    a.scrollbereich_setzen();
    b.h_max = a.scroll_h, b.v_max = a.scroll_v;
    return b;
}

// Each width gets its own environment with a 4:3 height, and only that width's table rows are
// used; zooms 1, 2 and 4 must share the map ranges while zoom 16 uses the overview's, e.g. 640
// wide in rotation 0 gives h from -123 to 126 at zoom 2 but -70 to 70 at zoom 16.
TEST(Ansichtsgeometrie, ScrollRangesForEveryRotationScreenAndZoom) {
    for (const int breite : {1024, 800, 640}) {
        Umgebung u({breite, breite * 3 / 4});
        for (const Fall& f : faelle) {
            if (f.breite != breite) continue;
            u.d().drehung = f.drehung;
            for (const int zoom : {1, 2, 4, 16}) {
                u.sicht().zoom = zoom;
                const Bereich b = gemessen(u.sicht());
                const Bereich& e = zoom == 16 ? f.uebersicht : f.karte;
                EXPECT_EQ(b.h_min, e.h_min) << breite << " rotation " << f.drehung << " zoom " << zoom;
                EXPECT_EQ(b.h_max, e.h_max) << breite << " rotation " << f.drehung << " zoom " << zoom;
                EXPECT_EQ(b.v_min, e.v_min) << breite << " rotation " << f.drehung << " zoom " << zoom;
                EXPECT_EQ(b.v_max, e.v_max) << breite << " rotation " << f.drehung << " zoom " << zoom;
            }
        }
    }
}

// At 800 wide in rotation 1 scroll_v is clamped from 300 to the table's 228, and that value is
// what the horizontal bar reports, while the vertical bar reports scroll_h.
TEST(Ansichtsgeometrie, InRotationsOneAndThreeTheHorizontalBarCarriesScrollV) {
    Umgebung u({800, 600});
    SPIEL_FELD& a = u.sicht();
    u.d().drehung = 1;
    a.scroll_h = 0.0;
    a.scroll_v = 300.0;
    a.scrollbereich_setzen();
    EXPECT_EQ(a.hposition(), 228.0);
    EXPECT_EQ(a.scroll_v, 228.0);
    EXPECT_EQ(a.vposition(), 0.0);
}

// All four layer buffers start at 77, so a 0 found afterwards proves the switch blackened them;
// the position (0, 112) is the 1024-wide rotation-0 overview range, whose vertical bounds are both
// 112.
TEST(Ansichtsgeometrie, TheOverviewStartsAtItsPositionWithTheLayerBuffersBlack) {
    Umgebung u;
    SPIEL_FELD& a = u.sicht();
    for (const int p : {0, 1, 2, 3}) u.d().sicht_puffer[static_cast<size_t>(p)].fuellen(0, 0, 2000, 2000, 77);
    a.ansicht_1_16();
    EXPECT_EQ(a.zoom, 16);
    EXPECT_EQ(a.scroll_h, 0.0);
    EXPECT_EQ(a.scroll_v, 112.0);
    // The back buffer holds the overview.
    for (const int p : {0, 2, 3}) {
        const platform::Surface& s = u.puffer(p);
        // Every seventh pixel in both directions is sampled to keep the check short.
        for (int y = 0; y < s.height(); y += 7)
            for (int x = 0; x < s.width(); x += 7) ASSERT_EQ(s.row(y)[x], 0) << p;
    }
    EXPECT_EQ(u.d().landschaft_neu, 0);  // shown and cleared by the update
}

// The three switches run through member pointers in the order 2, 4, 1, so each starts from a
// different zoom; the position set by zeigen must survive all three unchanged.
TEST(Ansichtsgeometrie, TheZoomSwitchesKeepThePositionAndRedrawEverything) {
    Umgebung u;
    SPIEL_FELD& a = u.sicht();
    u.hoehen([](int, int) { return 3; });
    u.zeigen(1, 0, 5.0, 100.0);
    for (const auto& [schalter, zoom] : {std::pair{&SPIEL_FELD::ansicht_1_2, 2}, std::pair{&SPIEL_FELD::ansicht_1_4, 4},
                                         std::pair{&SPIEL_FELD::ansicht_1_1, 1}}) {
        (a.*schalter)();
        EXPECT_EQ(a.zoom, zoom);
        EXPECT_EQ(a.scroll_h, 5.0);
        EXPECT_EQ(a.scroll_v, 100.0);
        // The whole view is ground again.
        const platform::Surface& s = u.puffer(SPIEL_FELD::puffer_hinten);
        EXPECT_NE(s.row(s.height() / 2)[s.width() / 2], 0);
        // A cleared mark on a field shows the redraw went through the update, which clears marks.
        EXPECT_EQ(u.feld(10, 10).feldchange(), 0);
    }
}

}  // namespace

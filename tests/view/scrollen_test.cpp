// Scrolling by the edge zones' messages: every kind of step leaves the exposed band as a full redraw at
// the new position would paint it, and the whole view so after the next ordinary update; the step
// sizes, refusals and corrections of the origin test and the bar ranges; the band renderer's flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "controls/randscroll.h"
#include "view/ansicht_umgebung.h"
#include "view/objekt_umgebung.h"

namespace {

using ansicht_test::Umgebung;

// Hills over every ground kind, with a road and a rail crossing the middle of the map.
void landschaft(Umgebung& u) {
    u.hoehen([](int x, int y) { return static_cast<int>(std::lround(5 + 3 * std::sin(x / 5.0) * std::cos(y / 7.0))); });
    for (int i = 60; i < 200; ++i) {
        u.feld(i, 128).wegart_setzen(3);
        u.feld(i, 128).wegteil_setzen(2);
        u.feld(128, i).wegart_setzen(2);
        u.feld(128, i).wegteil_setzen(1);
    }
    u.land->alles_neu_zeichnen();
}

// Flat ground dense with what stands on it: forest, city houses on their feet, and a row of buildings
// of every size, each reaching over the fields behind it.
void dicht(objekt_test::Umgebung& u) {
    for (int x = 90; x < 170; ++x)
        for (int y = 90; y < 170; ++y) {
            Feld& f = u.feld(x, y);
            if ((x + 2 * y) % 5 == 0) {
                f.wald_setzen(1);
                f.baum1_setzen(1 + (x * 7 + y) % 30);
                f.baum2_setzen(1 + (x + y * 3) % 30);
            } else if ((x * 3 + y) % 7 == 0) {
                f.stadtnum_setzen(1);
                f.stadtb_setzen(1 + (x + y) % 40);
            }
        }
    int x = 100;
    for (int code : {11, 14, 21, 24, 20, 13, 37}) {
        u.bauen({code, x, 125});
        x += 9;
    }
    u.land->alles_neu_zeichnen();
}
// The scroll position in the middle of both bars, everything redrawn.
void mitte(Umgebung& u, int zoom, int drehung) {
    u.zeigen(zoom, drehung, 0.0, 100.0);
    SPIEL_FELD& a = u.sicht();
    const double h = (a.hbalken_min + a.hbalken_max) / 2, v = (a.vbalken_min + a.vbalken_max) / 2;
    const bool quer = (drehung & 1) != 0;
    u.zeigen(zoom, drehung, std::round(quer ? v : h), std::round(quer ? h : v));
}

// Row by row: a pixel at a time made this copy most of the suite's time under the sanitizers.
std::vector<uint8_t> bereich(const platform::Surface& s, const platform::Rect& r) {
    std::vector<uint8_t> p;
    if (r.right <= r.left) return p;
    for (int y = r.top; y < r.bottom; ++y) p.insert(p.end(), s.row(y) + r.left, s.row(y) + r.right);
    return p;
}

struct Schritt {
    const char* name;
    bool senkrecht;
    uint32_t code;
};
constexpr Schritt schritte[] = {
    {"line up", true, SB_LINEUP},        {"line down", true, SB_LINEDOWN},  {"line left", false, SB_LINELEFT},
    {"line right", false, SB_LINERIGHT}, {"page up", true, SB_PAGEUP},      {"page down", true, SB_PAGEDOWN},
    {"page left", false, SB_PAGELEFT},   {"page right", false, SB_PAGERIGHT},
};

class Bandvergleich : public testing::TestWithParam<int> {};

constexpr int puffer[] = {SPIEL_FELD::puffer_gelaende, SPIEL_FELD::puffer_bruecken, SPIEL_FELD::puffer_objekte,
                          SPIEL_FELD::puffer_hinten};

TEST_P(Bandvergleich, EveryStepMatchesAFullRedrawInTheBandAndAfterTheNextUpdate) {
    const int breite = GetParam();
    objekt_test::Umgebung u({breite, breite * 3 / 4});
    dicht(u);
    SPIEL_FELD& a = u.sicht();
    const platform::Rect ganz = platform::Rect::from_size(0, 0, u.d().sicht_breite, u.d().sicht_hoehe);
    for (int zoom : {1, 2, 4})
        for (int drehung = 0; drehung < 4; ++drehung) {
            mitte(u, zoom, drehung);
            // The fixture puts objects into the view.
            const auto objekte = bereich(u.puffer(SPIEL_FELD::puffer_objekte), ganz);
            ASSERT_GT(std::count_if(objekte.begin(), objekte.end(), [](uint8_t p) { return p != 0; }), 10000);
            // Two line steps of different lengths, then the page steps; each from the last redraw.
            for (size_t i = 0; i < std::size(schritte); ++i) {
                const Schritt& s = schritte[i];
                const std::string fall = std::string(s.name) + " zoom " + std::to_string(zoom) + " rotation " +
                                         std::to_string(drehung);
                const double h = a.scroll_h, v = a.scroll_v;
                const uint32_t anzahl = i % 2 == 0 ? 1 : 4;
                s.senkrecht ? a.OnVScroll(s.code, anzahl) : a.OnHScroll(s.code, anzahl);
                ASSERT_TRUE(a.scroll_h != h || a.scroll_v != v) << fall;
                const platform::Rect band{a.streifen_links, a.streifen_oben, a.streifen_rechts, a.streifen_unten};
                // The band as the sender's update leaves it: its vehicle pass draws the animations
                // that lie over the objects, as the pass of a full redraw does.
                a.ansicht_aktualisieren();
                std::vector<std::vector<uint8_t>> baender;
                for (int p : puffer) baender.push_back(bereich(u.puffer(p), band));
                a.ansicht_aktualisieren();  // the next ordinary one
                const auto danach = bereich(u.puffer(SPIEL_FELD::puffer_hinten), ganz);
                a.nach_sprung();
                for (size_t p = 0; p < std::size(puffer); ++p)
                    EXPECT_EQ(baender[p], bereich(u.puffer(puffer[p]), band)) << fall << " buffer " << puffer[p];
                EXPECT_EQ(danach, bereich(u.puffer(SPIEL_FELD::puffer_hinten), ganz)) << fall;
            }
        }
}

// A suite for each width: each is a ctest test of its own, so the three run side by side.
INSTANTIATE_TEST_SUITE_P(Ansichtsbreite640, Bandvergleich, testing::Values(640));
INSTANTIATE_TEST_SUITE_P(Ansichtsbreite800, Bandvergleich, testing::Values(800));
INSTANTIATE_TEST_SUITE_P(Ansichtsbreite1024, Bandvergleich, testing::Values(1024));

// The bars opened wide, so that only the origin test limits a step.
void weit(SPIEL_FELD& a) {
    a.hbereich_setzen(-1000, 1000);
    a.vbereich_setzen(-1000, 1000);
}

struct Fall {
    const char* name;
    int zoom, drehung;
    double h, v;                   // start
    bool senkrecht;
    uint32_t code, anzahl;
    double nach_h, nach_v;         // position after the step
    platform::Rect band;           // {0, 0, 0, 0}: no step completed
};

TEST(Scrollen, StepSizesRefusalsAndCorrections) {
    Umgebung u;
    landschaft(u);
    SPIEL_FELD& a = u.sicht();
    const int w = u.d().sicht_breite, hh = u.d().sicht_hoehe;
    const double b = 23;  // basis at 1024 pixels
    const Fall faelle[] = {
        {"rotation 1: line left raises scroll_v", 1, 1, 0, 100, false, SB_LINELEFT, 2, 0, 102, {0, 0, 128, hh}},
        {"rotation 3: line up raises scroll_h", 2, 3, 0, 100, true, SB_LINEUP, 1, 2, 100, {0, 0, w, 32}},
        {"rotation 2: line down lowers scroll_v", 4, 2, 0, 100, true, SB_LINEDOWN, 2, 0, 92, {0, hh - 64, w, hh}},
        {"line step leaving the map is refused", 1, 0, 0, 1 - b, true, SB_LINEUP, 4, 0, 1 - b, {}},
        {"page step there stops on row and column 0", 1, 0, 0, 1 - b, true, SB_PAGEUP, 0, 0, -b, {0, 0, w, 32}},
        {"page step at the edge moves nothing", 1, 0, 0, -b, true, SB_PAGEUP, 0, 0, -b, {}},
        {"page right stops on column 255", 1, 0, 10, 240 - b, false, SB_PAGERIGHT, 0, 15, 240 - b, {0, 0, w, hh}},
        {"vertical page at zoom 4: 40 fields, 320 pixels", 4, 0, 0, 100, true, SB_PAGEDOWN, 0, 0, 140,
         {0, hh - 320, w, hh}},
        {"horizontal page: the whole view", 2, 0, 0, 100, false, SB_PAGELEFT, 0, -20, 100, {0, 0, w, hh}},
        {"code 4 changes nothing", 1, 0, 0, 100, true, 4, 1, 0, 100, {}},
    };
    for (const Fall& f : faelle) {
        u.zeigen(f.zoom, f.drehung, f.h, f.v);
        weit(a);
        a.scroll_h = f.h, a.scroll_v = f.v;
        a.hposition_setzen(f.drehung % 2 != 0 ? f.v : f.h);
        a.vposition_setzen(f.drehung % 2 != 0 ? f.h : f.v);
        a.streifen_links = a.streifen_oben = a.streifen_rechts = a.streifen_unten = 0;
        u.d().landschaft_neu = u.d().objekte_neu = 0;
        f.senkrecht ? a.OnVScroll(f.code, f.anzahl) : a.OnHScroll(f.code, f.anzahl);
        EXPECT_DOUBLE_EQ(a.scroll_h, f.nach_h) << f.name;
        EXPECT_DOUBLE_EQ(a.scroll_v, f.nach_v) << f.name;
        const platform::Rect band{a.streifen_links, a.streifen_oben, a.streifen_rechts, a.streifen_unten};
        EXPECT_EQ(band, f.band) << f.name;
        // The bar follows the position; a completed step leaves both flags set.
        EXPECT_DOUBLE_EQ(f.drehung % 2 != 0 ? a.vposition() : a.hposition(), f.nach_h) << f.name;
        const bool fertig = f.band.right > 0;
        EXPECT_EQ(u.d().landschaft_neu, fertig ? 1 : 0) << f.name;
    }
}

TEST(Scrollen, ABarRangeCutShortensTheLineStepAtZoomOneAndRefusesItAtZoomTwo) {
    Umgebung u;
    landschaft(u);
    SPIEL_FELD& a = u.sicht();
    for (int zoom : {1, 2}) {
        u.zeigen(zoom, 0, 0, 100);
        weit(a);
        a.vbereich_setzen(97.5, 1000);
        a.vposition_setzen(100);
        a.OnVScroll(SB_LINEUP, 4);
        EXPECT_DOUBLE_EQ(a.scroll_v, zoom == 1 ? 98 : 100) << zoom;
        if (zoom == 1) EXPECT_EQ(a.streifen_unten, 64);
    }
    // Against the end of the range: a step of no lines, the finish runs all the same.
    u.zeigen(1, 0, 0, 100);
    a.vposition_setzen(a.vbalken_min);
    a.scroll_v = a.vposition();
    const double v = a.scroll_v;
    u.d().landschaft_neu = 0;
    a.OnVScroll(SB_LINEUP, 1);
    EXPECT_DOUBLE_EQ(a.scroll_v, v);
    EXPECT_EQ(a.streifen_unten - a.streifen_oben, 0);
    EXPECT_EQ(u.d().landschaft_neu, 1);
    EXPECT_EQ(a.nur_fahrzeuge, 1);
}

TEST(Scrollen, TheOverviewStepsByItsOwnFieldCountsPerScreen) {
    for (const auto& [breite, quer] : {std::pair{640, 70.0}, {800, 60.0}, {1024, 60.0}}) {
        Umgebung u({breite, breite * 3 / 4});
        SPIEL_FELD& a = u.sicht();
        a.ansicht_1_16();
        weit(a);
        const double h = a.scroll_h, v = a.scroll_v;
        a.OnHScroll(SB_LINERIGHT, 1);
        EXPECT_DOUBLE_EQ(a.scroll_h, h + quer) << breite;
        a.OnVScroll(SB_PAGEDOWN, 0);
        EXPECT_DOUBLE_EQ(a.scroll_v, v + 25) << breite;
        // Line and page codes move alike.
        a.OnVScroll(SB_LINEUP, 4);
        EXPECT_DOUBLE_EQ(a.scroll_v, v) << breite;
    }
}

TEST(Bandzeichnen, KeepsTheRaiseLowerBitsAndBothFlagsAndLeavesTheDrawWindowOnTheBand) {
    Umgebung u;
    landschaft(u);
    SPIEL_FELD& a = u.sicht();
    mitte(u, 1, 0);
    u.feld(130, 120).heben_senken_setzen(1);
    a.OnVScroll(SB_LINEUP, 2);
    EXPECT_EQ(u.feld(130, 120).heben_senken(), 1);
    EXPECT_EQ(u.d().landschaft_neu, 1);
    EXPECT_EQ(u.d().objekte_neu, 1);
    EXPECT_EQ(a.zeichenfenster, (platform::Rect{0, 0, u.d().sicht_breite, 64}));
    // No redraw bit is read or set: a marked field outside the band keeps its bit.
    u.feld(140, 140).feldchange_setzen(1);
    a.OnVScroll(SB_LINEDOWN, 1);
    EXPECT_EQ(u.feld(140, 140).feldchange(), 1);
}

}  // namespace

/*
 * Tests the edge-scroll zones around the map view, which begins at x 162. randzone_rechteck gives
 * eight rectangles framing the map. The fixture creates one zone window of each kind on a 1024 x
 * 768 screen with scroll speed 2 and registers a stub view. The owner's scroll messages are
 * recorded as strings like "V 0 2": axis, scroll code and amount. Tests move, wait or right-click,
 * then check those strings, the cursor, the capture and the view's refresh count.
 */
#include "controls/randscroll.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/fenster_test_umgebung.h"
#include "controls/kartenansicht_dienste.h"
#include "platform/core/cursor.h"

namespace {

using platform::Rect;

// Stub view: zoom returns a settable value, and each refresh request is counted.
class Ansicht final : public Kartenansicht_dienste {
public:
    int zoom() const override { return zoom_wert; }
    void ansicht_aktualisieren() override { ++aktualisiert; }
    int zoom_wert = 1;
    int aktualisiert = 0;
};

// Top and bottom strips run from x 182 to w - 20 and are 20 high. The side strips span y 20 to h -
// 20, and the corners are 20 x 20.
TEST(Randzonen, RectanglesForEachScreenSize) {
    const struct {
        int w, h;
    } groessen[] = {{640, 480}, {800, 600}, {1024, 768}};
    for (const auto& g : groessen) {
        const Rect oben = randzone_rechteck(Randzone::oben, g.w, g.h, 0, 0);
        const Rect unten = randzone_rechteck(Randzone::unten, g.w, g.h, 0, 0);
        const Rect links = randzone_rechteck(Randzone::links, g.w, g.h, 0, 0);
        const Rect rechts = randzone_rechteck(Randzone::rechts, g.w, g.h, 0, 0);
        EXPECT_EQ(oben, Rect::from_size(182, 0, g.w - 202, 20)) << g.w;
        EXPECT_EQ(unten, Rect::from_size(182, g.h - 20, g.w - 202, 20)) << g.w;
        EXPECT_EQ(links, Rect::from_size(162, 20, 20, g.h - 40)) << g.w;
        EXPECT_EQ(rechts, Rect::from_size(g.w - 20, 20, 20, g.h - 40)) << g.w;
        EXPECT_EQ(randzone_rechteck(Randzone::oben_links, g.w, g.h, 0, 0), Rect::from_size(162, 0, 20, 20));
        EXPECT_EQ(randzone_rechteck(Randzone::oben_rechts, g.w, g.h, 0, 0), Rect::from_size(g.w - 20, 0, 20, 20));
        EXPECT_EQ(randzone_rechteck(Randzone::unten_links, g.w, g.h, 0, 0), Rect::from_size(162, g.h - 20, 20, 20));
        EXPECT_EQ(randzone_rechteck(Randzone::unten_rechts, g.w, g.h, 0, 0),
                  Rect::from_size(g.w - 20, g.h - 20, 20, 20));
        // The strips run from corner to corner: together the eight zones frame the map without overlap.
        EXPECT_EQ(oben.left, links.right);
        EXPECT_EQ(oben.right, rechts.left);
        EXPECT_EQ(links.top, oben.bottom);
        EXPECT_EQ(links.bottom, unten.top);
        int flaeche = 0;
        for (int z = 0; z < 8; ++z) {
            const Rect r = randzone_rechteck(static_cast<Randzone>(z), g.w, g.h, 0, 0);
            flaeche += r.width() * r.height();
            for (int y = z + 1; y < 8; ++y)
                EXPECT_TRUE(r.intersect(randzone_rechteck(static_cast<Randzone>(y), g.w, g.h, 0, 0)).empty());
        }
        // The interior is (w - 202) x (h - 40). For 640 x 480 that is 192720 of the map's 478 x
        // 480 = 229440 pixels, so the zones must cover 36720.
        const int innen = (g.w - 162 - 40) * (g.h - 40);
        EXPECT_EQ(flaeche, (g.w - 162) * g.h - innen) << g.w;
    }
    // The last two arguments shift the zone: 640 - 20 + 5 = 625 and 480 - 20 + 7 = 467.
    EXPECT_EQ(randzone_rechteck(Randzone::unten_rechts, 640, 480, 5, 7), Rect::from_size(625, 467, 20, 20));
}

class Randscroll : public FensterUmgebung {
protected:
    void SetUp() override {
        FensterUmgebung::SetUp();
        spieldaten->bildschirm_breite = 1024;
        spieldaten->bildschirm_hoehe = 768;
        // Scroll speed 2 appears as the amount of every line step.
        spieldaten->opt_scrollspeed = 2;
        kartenansicht_anmelden(&ansicht);
        ASSERT_TRUE(besitzer_anlegen({162, 0, 1024, 768}));  // the map view
        zonen.push_back(std::make_unique<USCROLLBAR>());
        zonen.push_back(std::make_unique<DSCROLLBAR>());
        zonen.push_back(std::make_unique<LSCROLLBAR>());
        zonen.push_back(std::make_unique<RSCROLLBAR>());
        zonen.push_back(std::make_unique<ULSCROLLBAR>());
        zonen.push_back(std::make_unique<URSCROLLBAR>());
        zonen.push_back(std::make_unique<DLSCROLLBAR>());
        zonen.push_back(std::make_unique<DRSCROLLBAR>());
        for (auto& z : zonen) ASSERT_TRUE(z->erzeugen(0, 0, besitzer));
        ws.dispatch_pending();
    }
    void TearDown() override {
        zonen.clear();
        // The view is unregistered only after the zones are gone.
        kartenansicht_anmelden(nullptr);
        FensterUmgebung::TearDown();
    }
    // Hands out and empties the recorded messages, so each check sees only those since the
    // previous call.
    std::vector<std::string> scrolls() {
        std::vector<std::string> s;
        s.swap(besitzer.scrolls);
        return s;
    }

    Ansicht ansicht;
    std::vector<std::unique_ptr<Randscroll_fenster>> zonen;
};

TEST_F(Randscroll, ZonesLieAtTheirRectanglesAndSetTheirCursors) {
    // Expected game cursor per zone, indexed in the order the fixture creates the zones.
    const int cursor[] = {153, 152, 151, 154, 155, 156, 157, 158};
    for (size_t i = 0; i < zonen.size(); ++i) {
        EXPECT_EQ(ws.window_rect(zonen[i]->id()), randzone_rechteck(zonen[i]->zone(), 1024, 768, 0, 0));
        const Rect r = ws.window_rect(zonen[i]->id());
        bewegen({r.left + 5, r.top + 5});
        EXPECT_EQ(ws.cursor().shape(), platform::game_cursor(cursor[i])) << i;
        bewegen({600, 400});  // leaves again: the capture goes
        bewegen({600, 401});  // and the map view's cursor comes back
        EXPECT_EQ(ws.cursor().shape(), platform::CursorShape::arrow);
    }
}

// The first step comes 100 ms after entering, then one every 10 ms. The 50 ms after the second
// step bring five more. Each step refreshes the view once: 1 + 1 + 5 = 7.
TEST_F(Randscroll, RestingInTheTopStripScrollsAfter100msThenEvery10ms) {
    bewegen({500, 10});
    warten(99);
    EXPECT_TRUE(scrolls().empty());
    warten(1);
    EXPECT_EQ(scrolls(), std::vector<std::string>{"V 0 2"});  // SB_LINEUP, scroll speed 2
    EXPECT_EQ(ansicht.aktualisiert, 1);
    warten(9);
    EXPECT_TRUE(scrolls().empty());
    warten(1);
    EXPECT_EQ(scrolls().size(), 1u);
    warten(50);
    EXPECT_EQ(scrolls().size(), 5u);
    EXPECT_EQ(ansicht.aktualisiert, 7);

    // Leaving stops at once and releases the capture.
    bewegen({500, 300});
    EXPECT_FALSE(ws.captured().valid());
    warten(200);
    EXPECT_TRUE(scrolls().empty());
    EXPECT_EQ(zonen[0]->timer_start, 0u);
    EXPECT_EQ(zonen[0]->timer_schnell, 0u);
}

// A move inside the zone restarts the 100 ms start timer while the 10 ms repeat keeps running. The
// next 100 ms therefore yield ten repeat steps plus one start step, 11.
TEST_F(Randscroll, MovesInsideTheZoneRestartTheStartTimerForOneExtraStep) {
    bewegen({500, 10});
    warten(100);
    EXPECT_EQ(scrolls().size(), 1u);
    bewegen({510, 12});  // the start timer runs again beside the repeat timer
    warten(100);
    EXPECT_EQ(scrolls().size(), 11u);
}

// Each corner sends a vertical step, then a horizontal one. Code 0 means up or left and 1 means
// down or right.
TEST_F(Randscroll, CornersScrollVerticallyThenHorizontally) {
    const struct {
        platform::Point wo;
        std::vector<std::string> schritt;
    } ecken[] = {
        {{170, 5}, {"V 0 2", "H 0 2"}},
        {{1020, 5}, {"V 0 2", "H 1 2"}},
        {{170, 760}, {"V 1 2", "H 0 2"}},
        {{1020, 760}, {"V 1 2", "H 1 2"}},
    };
    for (const auto& e : ecken) {
        bewegen(e.wo);
        warten(100);
        EXPECT_EQ(scrolls(), e.schritt) << e.wo.x << "," << e.wo.y;
        bewegen({600, 400});
        scrolls();
    }
}

// A right click scrolls a page at once with amount 0. Once zoom is 16, both messages are still
// sent but the view is not refreshed. The 600 ms wait keeps the second press from counting as a
// double click.
TEST_F(Randscroll, RightClickScrollsAPageAndRedrawsUnlessInTheOverview) {
    maus(platform::InputKind::mouse_down, {170, 760}, 0, platform::MouseButton::right);
    EXPECT_EQ(scrolls(), (std::vector<std::string>{"V 3 0", "H 2 0"}));  // SB_PAGEDOWN, SB_PAGELEFT
    EXPECT_EQ(ansicht.aktualisiert, 1);
    ansicht.zoom_wert = 16;
    maus(platform::InputKind::mouse_up, {170, 760}, 0, platform::MouseButton::right);
    warten(600);
    maus(platform::InputKind::mouse_down, {170, 760}, 0, platform::MouseButton::right);
    EXPECT_EQ(scrolls().size(), 2u);
    EXPECT_EQ(ansicht.aktualisiert, 1);
}

}  // namespace

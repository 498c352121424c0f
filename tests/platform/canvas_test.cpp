/*
 * Checks how a Canvas handed out by the WindowSystem draws onto the shared Screen: which windows
 * clip a fill, how a copy maps picture indices, where lines and polygons end, when a palette
 * reaches the screen, and how frames and destroyed or hidden windows behave. Each test starts from
 * four windows: a full-screen overlay, a bordered popup above it, a hot-zone strip and a child
 * list inside the popup. They sit on a screen filled with index 9, so any pixel still reading 9
 * was left untouched.
 */
#include "platform/core/canvas.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/window_system.h"

using namespace platform;

namespace {

// Counts palette notices so the palette test can see which windows were told.
class Plain : public Window {
public:
    int palette_changes = 0;
    void OnPaletteChanged(WindowId) override { ++palette_changes; }
};

class CanvasTest : public ::testing::Test {
protected:
    DrivenClock clock{0};
    Screen screen{{640, 480}};
    // Declared after clock and screen, so both are already constructed when the window system is
    // built with them.
    WindowSystem ws{clock, screen};
    Plain main, popup, zone, list;

    void SetUp() override {
        ASSERT_TRUE(ws.create(main, WindowKind::overlay, {}, {0, 0, 640, 480}, window_visible));
        ASSERT_TRUE(ws.create(popup, WindowKind::overlay, main.id(), {100, 100, 200, 200},
                              window_visible | window_bordered));
        ASSERT_TRUE(ws.create(zone, WindowKind::hot_zone, main.id(), {0, 0, 20, 480}, window_visible));
        // The list reaches past the popup's client area (101..199).
        ASSERT_TRUE(ws.create(list, WindowKind::child, popup.id(), {50, 50, 150, 70}, window_visible));
        // The fill comes after the windows are created. The popup's frame is painted only once
        // pending work is dispatched, so until then the frame pixels read 9 as well.
        screen.surface().fill(screen.bounds(), 9);
    }
    uint8_t at(int x, int y) const { return screen.surface().at(x, y); }
};

// The popup rect, x 100..199 with its frame, blocks main's fill while the zone strip does not; 99
// and 200 lie just outside it.
TEST_F(CanvasTest, OverlaysAboveClipButHotZonesDoNot) {
    ws.canvas(main.id()).fill({0, 0, 640, 480}, 5);
    EXPECT_EQ(at(10, 10), 5);    // under the zone
    EXPECT_EQ(at(150, 150), 9);  // under the popup
    EXPECT_EQ(at(100, 100), 9);  // under the popup's frame
    EXPECT_EQ(at(99, 150), 5);
    EXPECT_EQ(at(200, 150), 5);
}

TEST_F(CanvasTest, ChildrenAreClippedToTheParentButDoNotClipIt) {
    // The list's fill would reach x 251, but it is cut at 198, the last column of the popup's
    // client area.
    ws.canvas(list.id()).fill({0, 0, 100, 20}, 3);
    EXPECT_EQ(at(151, 151), 3);  // list origin: popup client 101 + 50
    EXPECT_EQ(at(198, 160), 3);
    EXPECT_EQ(at(199, 160), 9);  // the popup's frame
    EXPECT_EQ(at(230, 160), 9);  // outside the popup
    ws.canvas(popup.id()).fill({0, 0, 98, 98}, 4);
    EXPECT_EQ(at(151, 151), 4);  // the parent draws over its list

    Canvas c = ws.canvas(list.id());
    EXPECT_EQ(c.clip_box(), (Rect{0, 0, 100, 20}));  // the full client size, whatever is covered
}

TEST_F(CanvasTest, ClipBoxStaysTheFullClientAreaOfACoveredWindow) {
    Canvas c = ws.canvas(main.id());
    EXPECT_EQ(c.clip_box(), (Rect{0, 0, 640, 480}));
    EXPECT_EQ(c.visible().size(), 4u);  // the screen minus the popup
}

TEST_F(CanvasTest, CopyTakesIndicesOneToOneAndClipsSourceAndTarget) {
    Surface picture(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) picture.row(y)[x] = static_cast<uint8_t>(10 * y + x + 1);
    Canvas c = ws.canvas(popup.id());  // client origin 101, 101
    c.copy(picture, {0, 0, 4, 4}, {-2, -1});
    EXPECT_EQ(at(101, 101), 13);  // picture (2, 1)
    EXPECT_EQ(at(102, 102), 24);
    EXPECT_EQ(at(100, 101), 9);   // the frame stays
    // A source reaching outside the picture copies only what the picture has.
    c.copy(picture, {-1, 2, 3, 4}, {10, 10});
    // Source x -1 lands at 111 and has no picture pixel, so 111 stays 9; source (0,2) gives 21 at
    // 112, and (1,3) gives 32 at 113,112.
    EXPECT_EQ(at(111, 111), 9);
    EXPECT_EQ(at(112, 111), 21);
    EXPECT_EQ(at(113, 112), 32);
}

TEST_F(CanvasTest, PolylinesLeaveOutTheirLastPointAndPolygonsFillTheInterior) {
    Canvas c = ws.canvas(main.id());
    const Point line[] = {{300, 10}, {310, 10}, {310, 15}};
    // polyline takes a width and then an index, while polygon takes a border index and then a fill
    // index, as the pixels checked here show.
    c.polyline(line, 1, 1);
    EXPECT_EQ(at(300, 10), 1);
    EXPECT_EQ(at(310, 10), 1);
    EXPECT_EQ(at(310, 14), 1);
    EXPECT_EQ(at(310, 15), 9);
    const Point wide[] = {{300, 40}, {320, 40}};
    // Width 3 spreads one pixel to each side of y 40, so rows 39 and 41 are drawn and row 42 is
    // not.
    c.polyline(wide, 3, 2);
    EXPECT_EQ(at(300, 39), 2);
    EXPECT_EQ(at(320, 41), 2);
    EXPECT_EQ(at(310, 42), 9);

    const Point square[] = {{400, 400}, {410, 400}, {410, 410}, {400, 410}};
    c.polygon(square, 15, 7);
    EXPECT_EQ(at(400, 400), 15);
    EXPECT_EQ(at(410, 405), 15);
    EXPECT_EQ(at(405, 405), 7);
    EXPECT_EQ(at(411, 405), 9);
}

TEST_F(CanvasTest, OnlyTheActiveWindowsForegroundRealisationChangesTheShownPalette) {
    Palette terrain;
    terrain[1] = {200, 10, 10};
    // The popup is active. Main's canvas and the list's call with true leave the screen alone,
    // while the list, a child of the active popup, realises the palette in the foreground.
    ASSERT_EQ(ws.active(), popup.id());
    ws.canvas(main.id()).use_palette(terrain);
    EXPECT_NE(screen.palette(), terrain);
    ws.canvas(list.id()).use_palette(terrain, true);
    EXPECT_NE(screen.palette(), terrain);
    Canvas c = ws.canvas(list.id());
    c.use_palette(terrain);
    EXPECT_EQ(screen.palette(), terrain);
    // resolve maps {190,0,0} to index 1, the entry just set to {200,10,10}.
    EXPECT_EQ(c.resolve({190, 0, 0}), 1);
    EXPECT_EQ(main.palette_changes, 1);
    EXPECT_EQ(popup.palette_changes, 1);
    EXPECT_EQ(zone.palette_changes, 0);
    c.use_palette(terrain);  // no change, no notice
    EXPECT_EQ(main.palette_changes, 1);
}

TEST_F(CanvasTest, FramesArePaintedWithIndexZeroAndDeadWindowsDrawNothing) {
    Plain cover;  // over the popup's top right corner
    ASSERT_TRUE(ws.create(cover, WindowKind::overlay, main.id(), {190, 90, 210, 110}, window_visible));
    // Frames are painted in index 0 once pending work runs.
    ws.dispatch_pending();
    // The one-pixel ring 100..199 and nothing else, except where the cover lies above it.
    const Rect ring{100, 100, 200, 200}, inside{101, 101, 199, 199}, covered{190, 90, 210, 110};
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const bool framed = ring.contains({x, y}) && !inside.contains({x, y}) && !covered.contains({x, y});
            ASSERT_EQ(at(x, y), framed ? 0 : 9) << x << "," << y;
        }
    Canvas c = ws.canvas(popup.id());
    // c was taken before the destroy; afterwards, drawing through c leaves the screen unchanged,
    // as does drawing into the hidden main window.
    ws.destroy(popup.id());
    c.fill({0, 0, 98, 98}, 6);
    EXPECT_EQ(at(150, 150), 9);
    ws.show(main.id(), false);
    ws.canvas(main.id()).fill({0, 0, 640, 480}, 6);
    EXPECT_EQ(at(300, 300), 9);
}

}  // namespace

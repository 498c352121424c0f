#include "platform/core/screen.h"

#include <gtest/gtest.h>

#include "platform/core/canvas.h"
#include "platform/core/clock.h"
#include "platform/core/window_system.h"

using namespace platform;

namespace {

TEST(ScreenFit, AsLargeAsFitsWithTheAspectKeptAndSharpOnlyAtWholeFactors) {
    struct Case {
        ScreenSize screen;
        int width, height;
        Rect target;
        int whole;
    };
    const Case cases[] = {
        {{640, 480}, 1024, 768, {0, 0, 1024, 768}, 0},       // 1.6: the whole display, filtered
        {{800, 600}, 1920, 1080, {240, 0, 1680, 1080}, 0},   // bars left and right
        {{640, 480}, 1280, 960, {0, 0, 1280, 960}, 2},       // sharp
        {{640, 480}, 1280, 1024, {0, 32, 1280, 992}, 2},     // bars above and below
        {{1024, 768}, 1024, 768, {0, 0, 1024, 768}, 1},
        {{1024, 768}, 800, 600, {0, 0, 800, 600}, 0},        // smaller than the screen
        {{640, 480}, 0, 0, {0, 0, 1, 1}, 0},                 // a window shrunk to nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + " in " + std::to_string(c.width) + "x" + std::to_string(c.height));
        const ScreenFit fit = fit_screen(c.screen, c.width, c.height);
        EXPECT_EQ(fit.target, c.target);
        EXPECT_EQ(fit.whole_factor, c.whole);
    }
}

TEST(ScreenRows, DrawingReportsItsRowsAndAPresentedFrameClearsThem) {
    DrivenClock clock{0};
    Screen screen{{640, 480}};
    WindowSystem ws{clock, screen};
    class Plain : public Window {
    } window;
    ASSERT_TRUE(ws.create(window, WindowKind::overlay, {}, {100, 100, 300, 300}, window_visible));
    EXPECT_EQ(screen.changed_rows(), (Rows{0, 480}));  // the first frame shows everything
    screen.presented(0);
    EXPECT_TRUE(screen.changed_rows().empty());

    // In client coordinates of the window at 100, 100.
    Canvas c = ws.canvas(window.id());
    c.fill({0, 10, 50, 12}, 3);
    EXPECT_EQ(screen.changed_rows(), (Rows{110, 112}));
    const Point line[] = {{0, 40}, {20, 60}};
    c.polyline(line, 3, 4);
    EXPECT_EQ(screen.changed_rows(), (Rows{110, 164}));
    c.fill({0, 190, 10, 500}, 3);  // clipped to the client area
    EXPECT_EQ(screen.changed_rows(), (Rows{110, 300}));
    screen.presented(0);

    // A new palette changes no rows but still wants a frame.
    Palette p;
    p[1] = {1, 2, 3};
    EXPECT_TRUE(screen.show_palette(p));
    EXPECT_TRUE(screen.changed());
    EXPECT_TRUE(screen.changed_rows().empty());
}

}  // namespace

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

// Full screen on a display without a window manager: the window is made as large as the display, so
// the output SDL draws for is the window's, and the picture fills the display with its aspect kept.
TEST(ScreenFit, FullScreenFillsTheDisplayAtEveryScreenSize) {
    struct Case {
        int display_width, display_height;
        Rect target;  // the same for the three screen sizes
        int whole[3];  // the whole factor at 640, 800 and 1024
    };
    const Case cases[] = {
        {1024, 768, {0, 0, 1024, 768}, {0, 0, 1}},
        {1280, 1024, {0, 32, 1280, 992}, {2, 0, 0}},
        {1920, 1080, {240, 0, 1680, 1080}, {0, 0, 0}},
    };
    for (const Case& c : cases)
        for (size_t i = 0; i < std::size(screen_sizes); ++i) {
            const ScreenSize screen = screen_sizes[i];
            SCOPED_TRACE(std::to_string(screen.width) + " on " + std::to_string(c.display_width));
            const ScreenSize window =
                host_window_size(screen, true, Rect::from_size(0, 0, c.display_width, c.display_height));
            EXPECT_EQ(window, (ScreenSize{c.display_width, c.display_height}));
            const ScreenFit fit = fit_screen(screen, window.width, window.height);
            EXPECT_EQ(fit.target, c.target);
            EXPECT_EQ(fit.whole_factor, c.whole[i]);
        }
}

TEST(ScreenFit, AWindowIsTheLargestWholeMultipleThatFits) {
    const Rect room = Rect::from_size(0, 0, 1920 - 16, 1080 - 48);
    EXPECT_EQ(host_window_size({640, 480}, false, room), (ScreenSize{1280, 960}));
    EXPECT_EQ(host_window_size({800, 600}, false, room), (ScreenSize{800, 600}));
    EXPECT_EQ(host_window_size({1024, 768}, false, Rect::from_size(0, 0, 1008, 720)), (ScreenSize{1024, 768}));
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

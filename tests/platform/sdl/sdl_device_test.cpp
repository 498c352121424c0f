// The SDL device in this process on SDL's dummy drivers, whose display is 1024 x 768: what reaches the
// window, read back from the renderer.
#include "platform/sdl/sdl_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/screen.h"

namespace {

using namespace platform;

class SdlDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    std::unique_ptr<sdl::SdlDevice> open(bool windowed, ScreenSize size) {
        sdl::SdlSettings settings;
        settings.windowed = windowed;
        std::string error;
        auto device = sdl::SdlDevice::open(settings, error);
        EXPECT_NE(device, nullptr) << error;
        if (device && !device->show_window(size, error)) ADD_FAILURE() << error;
        return device;
    }
    // The window's pixel at x, y as 0xRRGGBB.
    uint32_t shown(int x, int y) const { return window_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]; }
    void read(const sdl::SdlDevice& device) { window_ = device.read_window(width_, height_); }

    std::vector<uint32_t> window_;
    int width_ = 0, height_ = 0;
};

constexpr uint32_t red = 0xFF0000, blue = 0x0000FF, green = 0x00FF00;

Palette two_colours(Rgb zero, Rgb one) {
    Palette p;
    p[0] = zero;
    p[1] = one;
    return p;
}

TEST_F(SdlDeviceTest, A640x480GameFillsTheFullScreenDisplayWithItsAspectKept) {
    auto device = open(false, {640, 480});
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->display_bounds(), (Rect{0, 0, 1024, 768}));
    // Left half red, right half blue.
    Screen screen({640, 480});
    screen.surface().fill({320, 0, 640, 480}, 1);
    screen.show_palette(two_colours({255, 0, 0}, {0, 0, 255}));
    device->present(screen);
    read(*device);
    ASSERT_EQ(width_, 1024);
    ASSERT_EQ(height_, 768);
    // No border anywhere: the corners show the picture's corners.
    EXPECT_EQ(shown(0, 0), red);
    EXPECT_EQ(shown(0, 767), red);
    EXPECT_EQ(shown(1023, 0), blue);
    EXPECT_EQ(shown(1023, 767), blue);
    // The edge between the halves at 1.6 times lies in the middle, softened by a pixel or two at most.
    EXPECT_EQ(shown(509, 384), red);
    EXPECT_EQ(shown(514, 384), blue);
}

TEST_F(SdlDeviceTest, ADisplayOfAnotherAspectShowsThePictureScaledBetweenBlackBars) {
    // 1024 x 768 filling 1920 x 1080: 1440 x 1080 from x 240, enlarged twice and filtered down.
    sdl::SdlSettings settings;
    settings.windowed = true;
    settings.window_size = ScreenSize{1920, 1080};
    std::string error;
    auto device = sdl::SdlDevice::open(settings, error);
    ASSERT_NE(device, nullptr) << error;
    ASSERT_TRUE(device->show_window({1024, 768}, error)) << error;
    Screen screen({1024, 768});
    screen.surface().fill({512, 0, 1024, 768}, 1);
    screen.show_palette(two_colours({255, 0, 0}, {0, 0, 255}));
    device->present(screen);
    screen.presented(0);
    read(*device);
    ASSERT_EQ(width_, 1920);
    ASSERT_EQ(height_, 1080);
    for (const int x : {0, 239, 1680, 1919}) EXPECT_EQ(shown(x, 540), 0u) << x;
    EXPECT_EQ(shown(240, 0), red);
    EXPECT_EQ(shown(1679, 1079), blue);
    // The edge between the halves falls between two enlarged pixels: it stays sharp.
    EXPECT_EQ(shown(959, 540), red);
    EXPECT_EQ(shown(960, 540), blue);
    // A band drawn in reaches the window's rows that show it.
    screen.surface().fill({0, 100, 512, 110}, 1);
    screen.mark_changed({0, 100, 1024, 110});
    device->present(screen);
    read(*device);
    EXPECT_EQ(shown(300, 105 * 1080 / 768), blue);
    EXPECT_EQ(shown(300, 98 * 1080 / 768), red);
}

TEST_F(SdlDeviceTest, OnlyTheRowsDrawnInAreConvertedUnlessThePaletteChanges) {
    auto device = open(true, {640, 480});
    ASSERT_NE(device, nullptr);
    Screen screen({640, 480});
    screen.show_palette(two_colours({255, 0, 0}, {0, 255, 0}));
    device->present(screen);
    screen.presented(0);
    // A band drawn and reported, and a row changed behind the screen's back.
    screen.surface().fill({0, 100, 640, 110}, 1);
    screen.mark_changed({0, 100, 640, 110});
    screen.surface().fill({0, 300, 640, 301}, 1);
    device->present(screen);
    screen.presented(0);
    read(*device);
    ASSERT_EQ(width_, 640);
    EXPECT_EQ(shown(5, 105), green);
    EXPECT_EQ(shown(5, 99), red);
    EXPECT_EQ(shown(5, 300), red);
    // A new palette recolours every row, the unreported one too.
    screen.show_palette(two_colours({0, 0, 255}, {0, 255, 0}));
    device->present(screen);
    read(*device);
    EXPECT_EQ(shown(5, 99), blue);
    EXPECT_EQ(shown(5, 300), green);
}

TEST_F(SdlDeviceTest, AWindowLeavesRoomForItsFrame) {
    auto device = open(true, {640, 480});
    ASSERT_NE(device, nullptr);
    const Rect room = device->display_bounds();
    EXPECT_EQ(room.width(), 1024 - sdl::SdlDevice::frame_width);
    EXPECT_EQ(room.height(), 768 - sdl::SdlDevice::frame_height);
    // So on a 1024 x 768 desktop a window gets 800 x 600.
    EXPECT_EQ(choose_screen_size(room), (ScreenSize{800, 600}));
}

// The loop rests by whole periods of what the device takes at a time; a device reporting none would
// be taken to play its queue as it goes, and rested on until it ran dry.
TEST_F(SdlDeviceTest, TheSoundDeviceTakesThePeriodAskedFor) {
    auto device = open(true, {640, 480});
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->audio_period(), sdl::SdlDevice::asked_audio_period);
}

TEST_F(SdlDeviceTest, ThePointerLeavingAndComingBackAndTheFocusAreReported) {
    auto device = open(true, {640, 480});
    ASSERT_NE(device, nullptr);
    const Uint8 window_events[] = {SDL_WINDOWEVENT_LEAVE, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_ENTER,
                                   SDL_WINDOWEVENT_FOCUS_GAINED};
    InputEvent event;
    // What opening the window reported comes first.
    while (device->poll_input(event)) {
    }
    for (const Uint8 what : window_events) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    std::vector<InputKind> kinds;
    while (device->poll_input(event)) kinds.push_back(event.kind);
    EXPECT_EQ(kinds, (std::vector<InputKind>{InputKind::pointer_left, InputKind::focus_lost, InputKind::pointer_entered,
                                             InputKind::focus_gained}));
}

}  // namespace

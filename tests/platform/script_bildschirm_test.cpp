// The harness's choice of the logical screen and its pictures of earlier moments.
#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/core/screen.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/script.h"

namespace platform::script {
namespace {

TEST(ScriptBildschirm, NurAlsErsterBefehlUndNurDieDreiGroessen) {
    // A comment line yields no command, so the screen line is commands[0] and the screenshot-at
    // line is commands[2].
    const auto commands = parse("# comment\nscreen 1024x768\nanswer retry\nscreenshot-at 1500 shots/logo.png\n");
    ASSERT_EQ(commands.size(), 3u);
    const auto& screen = std::get<UseScreen>(commands[0].action);
    EXPECT_EQ(screen.width, 1024);
    EXPECT_EQ(screen.height, 768);
    const auto& at = std::get<ScreenshotAt>(commands[2].action);
    EXPECT_EQ(at.ms, 1500u);
    EXPECT_EQ(at.file, "shots/logo.png");

    // Refused: screen after another command, a size other than the accepted ones, a missing or
    // extra word, and screenshot-at without a file or with a time that is not a number.
    for (const char* falsch : {"wait 10\nscreen 800x600\n", "screen 1000x700\n", "screen\n", "screen 640x480 x\n",
                               "screenshot-at 10\n", "screenshot-at x a.png\n"})
        EXPECT_THROW(parse(falsch), ScriptError) << falsch;
}

TEST(ScriptBildschirm, FilmstreifenMitUndOhneRechteck) {
    const auto commands = parse("filmstrip a.png 5 200\nfilmstrip b.png 3 40 10 20 300 160\n");
    ASSERT_EQ(commands.size(), 2u);
    const auto& ganz = std::get<Filmstrip>(commands[0].action);
    EXPECT_EQ(ganz.frames, 5);
    EXPECT_EQ(ganz.ms, 200u);
    // Without a rectangle the width stays 0.
    EXPECT_EQ(ganz.w, 0);
    const auto& teil = std::get<Filmstrip>(commands[1].action);
    EXPECT_EQ(std::tie(teil.x, teil.y, teil.w, teil.h), std::make_tuple(10, 20, 300, 160));
    // Refused: zero frames, a missing time, a file not ending in .png, a rectangle of only two
    // numbers, a zero width and a path with "..".
    for (const char* falsch : {"filmstrip a.png 0 10\n", "filmstrip a.png 3\n", "filmstrip a.bmp 3 10\n",
                               "filmstrip a.png 3 10 5 5\n", "filmstrip a.png 3 10 5 5 0 10\n", "filmstrip ../a.png 2 10\n"})
        EXPECT_THROW(parse(falsch), ScriptError) << falsch;
}

TEST(ScriptBildschirm, GehalteneBilderNachZeit) {
    DrivenClock clock(100);
    HeadlessDevice device(clock);
    Screen screen({640, 480});
    // The clock starts at 100; this frame comes before keep_frames and is not kept, so
    // frame_at(5000) finds nothing.
    device.present(screen);  // not kept yet
    device.keep_frames(true);
    EXPECT_EQ(device.frame_at(5000), nullptr);
    clock.advance(1000);
    screen.surface().row(0)[0] = 7;
    device.present(screen);
    clock.advance(1000);
    screen.surface().row(0)[0] = 9;
    device.present(screen);
    // frame_at takes a clock time and gives the last kept frame presented at or before it. Frames
    // were kept at 1100 and 2100, so 500 finds none and 2099 still gives the first.
    EXPECT_EQ(device.frame_at(500), nullptr);
    ASSERT_NE(device.frame_at(1500), nullptr);
    EXPECT_EQ(device.frame_at(1500)->pixels.row(0)[0], 7);
    EXPECT_EQ(device.frame_at(2099)->pixels.row(0)[0], 7);
    EXPECT_EQ(device.frame_at(2100)->pixels.row(0)[0], 9);
}

}  // namespace
}  // namespace platform::script

/*
 * Tests a headless platform whose time is simulated: a DrivenClock holds the milliseconds,
 * HeadlessDevice plays scripted input, close requests and box answers and records frames, audio
 * and cursor state, and a Platform built on both runs windows, screen, mixer and tracks. Driver
 * moves the clock one millisecond at a time, delivering due input and then an idle pass, while
 * Platform::run is the loop the game itself would run. A program end is the ProgramEnded
 * exception, which unwinds through any nested handler; Driver reports it as a false return. The
 * tests trace exact millisecond times to pin down input order, frame pacing, rest lengths and
 * audio feeding.
 */
#include "platform/headless/headless_device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/background_work.h"
#include "platform/core/message_box.h"
#include "platform/headless/driver.h"
#include "platform/platform.h"
#include "support/testordner.h"

using namespace platform;

namespace {

using Log = std::vector<std::string>;

// A full-screen page that paints itself in index 1 with its own palette.
class Page : public Window {
public:
    // Index 1 of the page's own palette starts blue; the frame tests expect exactly this colour in
    // the presented palette.
    explicit Page(Log& log) : log_(log) { colours[1] = {0, 0, 255}; }
    Palette colours;

    // Fills everything it is asked to repaint with index 1, so any presented frame shows 1 inside
    // the page.
    void OnPaint() override {
        Canvas c = window_system()->begin_paint(id());
        c.use_palette(colours);
        c.fill(c.clip_box(), 1);
    }
    // The clock time in the entry shows when the press was delivered relative to the idle passes.
    void OnLButtonDown(uint32_t, Point p) override {
        log_.push_back("press " + std::to_string(p.x) + "," + std::to_string(p.y) + " at " +
                       std::to_string(platform::platform().clock().now_ms()));
    }
    void OnChar(uint32_t code) override { log_.push_back("char " + std::to_string(code)); }
    // Message 1 sends message 2 synchronously, and 2 ends the program with code 3, so the end
    // unwinds out of the nested send before control returns here. Message 3 is about ten seconds
    // of work, 1000 steps of 10 ms, that never returns to the queue.
    int32_t on_message(uint32_t code, uint32_t, int32_t) override {
        if (code == custom_message(1)) {
            window_system()->send(id(), custom_message(2));
            log_.push_back("after the end");  // never reached
        } else if (code == custom_message(2)) {
            platform::platform().end_program(3);
        } else if (code == custom_message(3)) {
            // Ten seconds of work that draws its progress but handles no message.
            for (int step = 0; step < 1000; ++step) {
                // Drawing into the top row on each step changes the screen during the work, so
                // frames fall due inside it.
                window_system()->canvas(id()).fill({0, 0, 640, 1}, static_cast<uint8_t>(step));
                platform::platform().clock().wait_ms(10);
            }
            log_.push_back("work done");
        }
        return 0;
    }

private:
    Log& log_;
};

// Members are built in declaration order, so the clock exists before the device that reads it,
// both before the platform, all three before the driver, and the log before the page that holds a
// reference to it.
class HeadlessTest : public ::testing::Test {
protected:
    // Starts at 5000 ms; the first test expects the wall seconds still at this value after four
    // milliseconds have passed.
    DrivenClock clock{5000, 1'700'000'000};
    HeadlessDevice device{clock};
    Platform platform_{device, clock, {640, 480}};
    Driver driver{platform_, device};
    Log log;
    Page page{log};

    // An ASSERT in a void helper returns only from the helper, so a failed create does not stop
    // the calling test.
    void open_page() {
        ASSERT_TRUE(platform_.windows().create(page, WindowKind::overlay, {}, {0, 0, 640, 480}, window_visible));
    }
};

// From 5000, advance(4) runs milliseconds 5001 to 5004. The click and the text scripted for 5003
// come in before that millisecond's idle pass; the two UTF-8 bytes arrive as one character, 252.
TEST_F(HeadlessTest, EachMillisecondDeliversDueInputThenRunsExactlyOneIdlePass) {
    ASSERT_TRUE(driver.start([&] { open_page(); }));
    driver.set_idle([&] { log.push_back("idle " + std::to_string(clock.now_ms())); });
    device.script_click(5003, {10, 20});
    device.script_text(5003, "\xC3\xBC");  // ü
    EXPECT_TRUE(driver.advance(4));
    EXPECT_EQ(log, (Log{"idle 5001", "idle 5002", "press 10,20 at 5003", "char 252", "idle 5003", "idle 5004"}));
    EXPECT_EQ(device.pending_input(), 0u);
    EXPECT_EQ(device.pointer(), (Point{10, 20}));
    EXPECT_EQ(clock.wall_seconds(), 1'700'000'000);
}

// The first 20 ms present the page once; with nothing changed, 50 more ms add no frame.
TEST_F(HeadlessTest, PaletteAnimationReachesThePresentedFrame) {
    ASSERT_TRUE(driver.start([&] { open_page(); }));
    ASSERT_TRUE(driver.advance(20));
    ASSERT_FALSE(device.frames().empty());
    EXPECT_EQ(device.last_frame().at(300, 200), 1);
    EXPECT_EQ(device.last_frame_palette()[1], (Rgb{0, 0, 255}));
    const size_t frames = device.frames().size();
    const uint64_t before = device.frames().back().hash;

    // Nothing changes: no new frames.
    ASSERT_TRUE(driver.advance(50));
    EXPECT_EQ(device.frames().size(), frames);

    const Rgb water[] = {{0, 255, 0}};
    // Changing palette entry 1 alone is enough for a new frame within one millisecond, with a
    // different hash.
    platform_.screen().animate_palette(1, water);
    ASSERT_TRUE(driver.advance(1));
    EXPECT_EQ(device.frames().size(), frames + 1);
    EXPECT_NE(device.frames().back().hash, before);
    EXPECT_EQ(device.last_frame_palette()[1], (Rgb{0, 255, 0}));

    // Frames come at most every 16 ms.
    platform_.screen().animate_palette(1, water);
    ASSERT_TRUE(driver.advance(15));
    EXPECT_EQ(device.frames().size(), frames + 1);
    ASSERT_TRUE(driver.advance(1));
    EXPECT_EQ(device.frames().size(), frames + 2);
    EXPECT_EQ(device.frames().back().time_ms - device.frames()[frames].time_ms, 16u);
}

// Painted at 5000 during start-up, the page is shown at once; the 3000 ms wait brings no further
// frame and leaves the clock at 8000.
TEST_F(HeadlessTest, ABusyWaitShowsWhatWasDrawnFirst) {
    ASSERT_TRUE(driver.start([&] {
        open_page();
        platform_.windows().update_now(page.id());
        platform_.busy_wait(3000);
    }));
    ASSERT_EQ(device.frames().size(), 1u);
    EXPECT_EQ(device.frames()[0].time_ms, 5000u);
    EXPECT_EQ(clock.now_ms(), 8000u);

    // Drawn twice in one moment: the first drawing is shown at once, the second when the frame
    // interval is over, inside the wait.
    for (const Rgb colour : {Rgb{255, 0, 0}, Rgb{0, 255, 0}}) {
        page.colours[1] = colour;
        platform_.windows().invalidate(page.id());
        platform_.windows().update_now(page.id());
    }
    // The first of the two paintings at 8000 is presented immediately, as the previous frame is
    // 3000 ms old.
    ASSERT_EQ(device.frames().size(), 2u);
    EXPECT_EQ(device.frames()[1].time_ms, 8000u);
    // The second painting is presented during the wait at 8016, one frame interval later, with the
    // green palette.
    platform_.busy_wait(3000);
    ASSERT_EQ(device.frames().size(), 3u);
    EXPECT_EQ(device.frames()[2].time_ms, 8016u);
    EXPECT_EQ(device.last_frame_palette()[1], (Rgb{0, 255, 0}));
    EXPECT_EQ(clock.now_ms(), 11000u);
}

// With presenting taking 20 ms, every advance, even one of 1 ms, still moves the clock by exactly
// its length.
TEST_F(HeadlessTest, AnAdvanceTakesExactlyItsTimeAndAFrameStillShownEndsWithIt) {
    ASSERT_TRUE(driver.start([&] { open_page(); }));
    // Every pass draws, every frame takes 20 ms: the last frame of an advance outlasts it.
    driver.set_idle([&] { platform_.screen().mark_changed(); });
    device.set_present_ms(20);
    for (const uint32_t ms : {1u, 1u, 7u, 16u, 41u, 100u, 1u, 20u}) {
        const uint32_t before = clock.now_ms();
        ASSERT_TRUE(driver.advance(ms));
        EXPECT_EQ(clock.now_ms() - before, ms);
    }
    // Within an advance a frame and the millisecond of its pass take 21 ms.
    const size_t frames = device.frames().size();
    // Each cycle is one millisecond's pass plus a 20 ms frame: 47 cycles fill 987 ms, and a 48th
    // frame begins in the last 13 ms, giving 1000 / 21 + 1 = 48.
    ASSERT_TRUE(driver.advance(1000));
    EXPECT_EQ(device.frames().size() - frames, 1000u / 21 + 1);
}

// Here the loop itself runs. Both clicks at 5003 are delivered before that millisecond's pass, and
// the message posted by every pass keeps the loop at one pass per millisecond, 5000 to 5005.
TEST_F(HeadlessTest, TheLoopRunsOneIdlePassPerMillisecondAndWaitsInBetween) {
    ASSERT_TRUE(driver.start([&] { open_page(); }));
    device.script_click(5003, {10, 20});
    device.script_click(5003, {30, 40});
    std::vector<uint32_t> passes;
    // Every pass leaves work in the queue: the loop must still neither race ahead nor stand still, and
    // a pass follows the messages although the game has nothing due.
    const auto idle = [&] {
        passes.push_back(clock.now_ms());
        platform_.windows().post(page.id(), custom_message(7));
        if (passes.size() == 6) platform_.end_program(0);
    };
    // The second function reports how long until the game's next step; longest_rest_ms means
    // nothing is due. The sixth pass ends the program, which throws out of run.
    EXPECT_THROW(platform_.run(idle, [] { return Platform::longest_rest_ms; }), ProgramEnded);
    EXPECT_EQ(passes, (std::vector<uint32_t>{5000, 5001, 5002, 5003, 5004, 5005}));
    EXPECT_EQ(log, (Log{"press 10,20 at 5003", "press 30,40 at 5003"}));
}

// The rest function returns step_due minus now; each pass that reaches step_due moves it on by 25,
// so the difference never goes below zero.
TEST_F(HeadlessTest, TheLoopRestsUntilTheGamesNextStepAndWakesForInput) {
    ASSERT_TRUE(driver.start([&] { open_page(); }));
    // A game whose step is due every 25 ms.
    uint32_t step_due = 5025;
    std::vector<uint32_t> passes;
    const auto idle = [&] {
        passes.push_back(clock.now_ms());
        if (clock.now_ms() >= step_due) step_due += 25;
        if (clock.now_ms() >= 5100) platform_.end_program(0);
    };
    device.script_click(5060, {10, 20});
    // Passes come at 5025, 5050, 5075 and 5100 for the steps, at 5016 for the frame of the
    // start-up painting and at 5060 because the click wakes the loop early.
    EXPECT_THROW(platform_.run(idle, [&] { return step_due - clock.now_ms(); }), ProgramEnded);
    // The page painted at the start is shown once the frame interval is over, at 5016; the click comes
    // between two steps.
    EXPECT_EQ(passes, (std::vector<uint32_t>{5000, 5016, 5025, 5050, 5060, 5075, 5100}));
    EXPECT_EQ(log, (Log{"press 10,20 at 5060"}));
}

TEST_F(HeadlessTest, TheLoopRestsNoLongerThanUntilTheNextThingIsDue) {
    ASSERT_TRUE(driver.start([&] { open_page(); }));
    ASSERT_TRUE(driver.advance(20));
    // rest_ms caps the given rest: 500 stays, 5000 is cut to longest_rest_ms, and 0 still rests 1
    // ms.
    EXPECT_EQ(platform_.rest_ms(500), 500u);
    EXPECT_EQ(platform_.rest_ms(5000), Platform::longest_rest_ms);
    EXPECT_EQ(platform_.rest_ms(0), 1u);

    // A timer due in 30 ms cuts a rest of 500 to 30.
    platform_.windows().set_timer(page.id(), 1, 30);
    EXPECT_EQ(platform_.rest_ms(500), 30u);
    platform_.windows().kill_timer(page.id(), 1);

    // Drawn 4 ms after a frame: shown when the frame interval is over.
    platform_.screen().mark_changed();
    const size_t frames = device.frames().size();
    while (device.frames().size() == frames) ASSERT_TRUE(driver.advance(1));
    platform_.screen().mark_changed();
    // Moving the clock directly runs no pass, so rest_ms sees a change drawn 4 ms after the frame.
    clock.advance(4);
    EXPECT_EQ(platform_.rest_ms(500), Screen::present_interval_ms - 4);
    ASSERT_TRUE(driver.advance(20));

    // A sound: woken while what was mixed ahead lasts a late rest more; silence needs nothing.
    const Mixer::SoundId sound = platform_.mixer().add_sound(std::vector<uint8_t>(audio_rate, 128));
    platform_.mixer().play(sound);
    ASSERT_TRUE(driver.advance(1));
    // While a sound plays, the rest ends a late-wake margin before the mixed-ahead audio runs out,
    // and 10 ms later the rest is 10 ms shorter.
    EXPECT_EQ(platform_.rest_ms(500), Platform::audio_ahead_ms - Platform::late_wake_ms);
    clock.advance(10);
    EXPECT_EQ(platform_.rest_ms(500), Platform::audio_ahead_ms - Platform::late_wake_ms - 10);
    platform_.mixer().stop(sound);
    EXPECT_EQ(platform_.rest_ms(500), 500u);

    // Work handed off the thread is looked at every 10 ms until its follow-up has run.
    background_work().hand_over([] { return BackgroundWork::Followup{}; });
    // Handed-over work shortens every rest to background_poll_ms until finish has run its
    // follow-up.
    EXPECT_EQ(platform_.rest_ms(500), Platform::background_poll_ms);
    background_work().finish();
    EXPECT_EQ(platform_.rest_ms(500), 500u);
}

// Each rest ends 20 ms late, and three device period sizes are tried for ten simulated seconds
// each; no dry period may be added.
TEST_F(HeadlessTest, RestsThatEndLateStillFindTheSoundDeviceFed) {
    ASSERT_TRUE(driver.start([&] { open_page(); }));
    const Mixer::SoundId sound = platform_.mixer().add_sound(std::vector<uint8_t>(audio_rate * 60, 128));
    platform_.mixer().play(sound);
    // Every rest ends 20 ms late, as on a busy desktop. Devices that take 6 ms, 46 ms (SDL's) and 136 ms
    // (more than is mixed ahead otherwise) at a time.
    device.set_wake_late_ms(20);
    for (const uint32_t period : {64u, 512u, 1500u}) {
        SCOPED_TRACE(period);
        device.set_audio_period(period);
        const uint64_t dry_before = device.audio_dry_periods();
        const uint32_t start = clock.now_ms();
        int passes = 0;
        const auto idle = [&] {
            ++passes;
            if (clock.now_ms() - start >= 10'000) platform_.end_program(0);
        };
        EXPECT_THROW(platform_.run(idle, [] { return Platform::longest_rest_ms; }), ProgramEnded);
        EXPECT_EQ(device.audio_dry_periods(), dry_before);
        // And the loop rests in between.
        EXPECT_LT(passes, 10'000 / 30);
    }
}

// A queue that runs empty is a gap only while something is to be heard: music that has ended and a game
// held up in silence leave it empty unheard; a game held up while a sound plays starves the device for
// the periods of the hold-up, and the loop feeds it again after.
TEST_F(HeadlessTest, OnlyAQueueStarvedWhileSoundPlaysRunsDry) {
    // Track 2 lasts 1000 ms, so after five seconds the music has stopped; the empty queue left
    // after it counts as no dry period.
    ASSERT_TRUE(driver.start([&] { open_page(); }));
    device.set_audio_period(512);
    device.set_track_length(2, 1000);
    ASSERT_TRUE(platform_.tracks().open());
    ASSERT_TRUE(platform_.tracks().play(2, 3, std::nullopt));
    const uint32_t start = clock.now_ms();
    const auto idle = [&] {
        if (clock.now_ms() - start >= 5000) platform_.end_program(0);
    };
    EXPECT_THROW(platform_.run(idle, [] { return Platform::longest_rest_ms; }), ProgramEnded);
    ASSERT_EQ(platform_.tracks().state(), TrackState::stopped);
    EXPECT_EQ(device.audio_dry_periods(), 0u) << "after the music";

    const Mixer::SoundId sound = platform_.mixer().add_sound(std::vector<uint8_t>(audio_rate * 60, 128));
    constexpr uint32_t held_up_ms = 500;
    for (const bool sounding : {true, false}) {
        SCOPED_TRACE(sounding ? "a sound plays" : "silence");
        if (sounding)
            platform_.mixer().play(sound);
        else
            platform_.mixer().stop(sound);
        // Ten milliseconds of running let the play or stop take effect before the dry count is
        // read.
        ASSERT_TRUE(driver.advance(10));
        const uint64_t before = device.audio_dry_periods();
        // The 500 ms wait runs no pass, so nothing feeds the audio device meanwhile.
        platform_.busy_wait(held_up_ms);
        ASSERT_TRUE(driver.advance(1000));
        const uint64_t dry = device.audio_dry_periods() - before;
        if (sounding) {
            EXPECT_GT(dry, 0u);
            // At most one dry period per 512-frame device period in the 500 ms hold-up, plus one.
            EXPECT_LE(dry, held_up_ms * audio_rate / 1000 / 512 + 1);
        } else {
            EXPECT_EQ(dry, 0u);
        }
    }
}

TEST_F(HeadlessTest, BoxesTakeScriptedAnswersInOrderAndAreRecorded) {
    // Only one answer is scripted; the three boxes after it get cancel for retry-cancel, no for
    // yes-no and ok for ok.
    device.answer_box(BoxResult::retry);
    EXPECT_EQ(message_box("Der Zarnovek", "Folgende Grafikdatei", BoxButtons::retry_cancel), BoxResult::retry);
    EXPECT_EQ(message_box("Der Zarnovek", "again", BoxButtons::retry_cancel), BoxResult::cancel);
    EXPECT_EQ(message_box("t", "question", BoxButtons::yes_no), BoxResult::no);
    EXPECT_EQ(message_box("t", "note", BoxButtons::ok), BoxResult::ok);
    // Each box is recorded in order with its title, text, buttons and the answer it got.
    ASSERT_EQ(device.boxes().size(), 4u);
    EXPECT_EQ(device.boxes()[0].title, "Der Zarnovek");
    EXPECT_EQ(device.boxes()[0].text, "Folgende Grafikdatei");
    EXPECT_EQ(device.boxes()[0].buttons, BoxButtons::retry_cancel);
    EXPECT_EQ(device.boxes()[1].answer, BoxResult::cancel);
}

// The posted message is delivered at 5001, and the end it sets off returns false from that advance
// before any idle pass runs.
TEST_F(HeadlessTest, TheEndUnwindsNestedHandlersAndStopsTheDriver) {
    ASSERT_TRUE(driver.start([&] { open_page(); }));
    int idles = 0;
    driver.set_idle([&] { ++idles; });
    platform_.windows().post(page.id(), custom_message(1));
    EXPECT_FALSE(driver.advance(10));
    EXPECT_TRUE(driver.ended());
    EXPECT_EQ(driver.exit_code(), 3);
    EXPECT_EQ(device.exit_code(), 3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(idles, 0);
    // The clock stops at the millisecond of the end, and a later advance leaves it there.
    EXPECT_EQ(clock.now_ms(), 5001u);
    EXPECT_FALSE(driver.advance(10));
    EXPECT_EQ(clock.now_ms(), 5001u);
}

TEST_F(HeadlessTest, AnEndDuringStartUpIsReported) {
    // An end inside the start-up callback makes start return false with the given exit code.
    EXPECT_FALSE(driver.start([&] { platform_.end_program(0); }));
    EXPECT_EQ(driver.exit_code(), 0);
}

TEST_F(HeadlessTest, CursorShapeConfinementAndWarpsReachTheDevice) {
    Cursor& cursor = platform_.cursor();
    // The shape and the confining rectangle are passed straight to the device.
    cursor.set_shape(game_cursor(151));
    EXPECT_EQ(device.cursor_shape(), game_cursor(151));
    cursor.confine({100, 100, 300, 200});
    EXPECT_EQ(device.grab(), (Rect{100, 100, 300, 200}));
    EXPECT_EQ(device.pointer(), (Point{100, 100}));  // pulled inside at once
    cursor.move_to({200, 150});
    EXPECT_EQ(device.pointer(), (Point{200, 150}));
    cursor.release();
    EXPECT_FALSE(device.grab().has_value());
}

// No start is needed; the close scripted for 5002 reaches the handler only in the advance that
// reaches 5002.
TEST_F(HeadlessTest, CloseRequestsGoToTheProgramsHandler) {
    int closes = 0;
    platform_.windows().set_close_handler([&] { ++closes; });
    device.script_close(5002);
    ASSERT_TRUE(driver.advance(1));
    EXPECT_EQ(closes, 0);
    ASSERT_TRUE(driver.advance(1));
    EXPECT_EQ(closes, 1);
}

// The handler asks for a while and ends the program only at the third request: one that comes while it
// asks waits for it, and each it let pass leaves it ready for the next.
TEST_F(HeadlessTest, ACloseRequestTheHandlerLetPassLeavesItReadyForTheNext) {
    // The first close at 5002 makes the handler wait until 5052; the close at 5020 is held until
    // the handler returns, which the asking flag confirms. The third, at 5200, ends the program
    // before the handler waits again.
    std::vector<uint32_t> asked;
    bool asking = false;
    platform_.windows().set_close_handler([&] {
        EXPECT_FALSE(asking);
        asked.push_back(clock.now_ms());
        if (asked.size() == 3) platform_.end_program(0);
        asking = true;
        platform_.busy_wait(50);
        asking = false;
    });
    device.script_close(5002);
    device.script_close(5020);
    device.script_close(5200);
    EXPECT_FALSE(driver.advance(1000));
    EXPECT_EQ(driver.exit_code(), 0);
    EXPECT_EQ(asked, (std::vector<uint32_t>{5002, 5052, 5200}));
}

// The work posted begins at 5001 and would last ten seconds; the close scripted at 6000 is taken
// within one frame interval and one 10 ms step of work, so the work never logs its end.
TEST_F(HeadlessTest, ACloseRequestDuringLongWorkIsTakenAtItsNextFrame) {
    ASSERT_TRUE(driver.start([&] { open_page(); }));
    platform_.windows().set_close_handler([&] { platform_.end_program(0); });
    platform_.windows().post(page.id(), custom_message(3));
    device.script_close(6000);
    EXPECT_FALSE(driver.advance(20'000));
    EXPECT_EQ(driver.exit_code(), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_GE(clock.now_ms(), 6000u);
    EXPECT_LE(clock.now_ms(), 6000u + Screen::present_interval_ms + 10);
}

// wait_input runs the clock by the given time or to the next scripted event, whichever comes
// first: 5004, then 5010; an event due but not yet polled keeps the clock at 5010.
TEST_F(HeadlessTest, WaitingForInputRunsTheClockToTheNextEventAtMost) {
    device.script_move(5010, {1, 1});
    device.wait_input(4);
    EXPECT_EQ(clock.now_ms(), 5004u);
    device.wait_input(100);
    EXPECT_EQ(clock.now_ms(), 5010u);
    device.wait_input(100);
    EXPECT_EQ(clock.now_ms(), 5010u);
}

// Due times count forward from now: from 0xFFFFFFFE the event at 0xFFFFFFFF is due after 1 ms, and
// the one at 3 only after the clock wraps, 4 ms later.
TEST_F(HeadlessTest, ScriptedEventsKeepTimeOrderAcrossTheClockWrap) {
    DrivenClock wrap_clock{0xFFFFFFFEu};
    HeadlessDevice wrap_device{wrap_clock};
    wrap_device.script_move(3, {3, 3});
    wrap_device.script_move(0xFFFFFFFFu, {1, 1});
    InputEvent e;
    EXPECT_FALSE(wrap_device.poll_input(e));
    wrap_clock.advance(1);
    ASSERT_TRUE(wrap_device.poll_input(e));
    EXPECT_EQ(e.position, (Point{1, 1}));
    EXPECT_FALSE(wrap_device.poll_input(e));
    wrap_clock.advance(4);
    ASSERT_TRUE(wrap_device.poll_input(e));
    EXPECT_EQ(e.position, (Point{3, 3}));
}

TEST_F(HeadlessTest, TracksHaveShortDefaultLengthsAndCanBeRemoved) {
    // A length of 0 removes the track; a track never set gets the default length, and an unknown
    // one such as 17 is absent.
    device.set_track_length(5, 1234);
    device.set_track_length(7, 0);
    EXPECT_EQ(device.open_track(2)->length_ms, HeadlessDevice::default_track_length_ms);
    const auto five = device.open_track(5);
    ASSERT_TRUE(five.has_value());
    EXPECT_EQ(five->length_ms, 1234u);
    EXPECT_FALSE(device.open_track(7).has_value());
    EXPECT_FALSE(device.open_track(17).has_value());
    EXPECT_TRUE(device.tracks_loaded().empty());  // nothing decoded by looking
    // Only decode loads the samples, and each load is recorded.
    EXPECT_EQ(five->decode()->length_ms, 1234u);
    EXPECT_EQ(device.tracks_loaded(), (std::vector<int>{5}));
}

TEST_F(HeadlessTest, ScreenshotsAreWrittenFromTheLastPresentedFrame) {
    const testhilfe::Testordner folder("headless");
    const auto path = folder.pfad() / "shot.png";
    // Fails while no frame has been presented.
    EXPECT_FALSE(device.screenshot(path));  // nothing presented yet
    ASSERT_TRUE(driver.start([&] { open_page(); }));
    ASSERT_TRUE(driver.advance(1));
    ASSERT_TRUE(device.screenshot(path));
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 8u);
    // Bytes 1 to 3 of a PNG file spell PNG; a frame of one colour compresses well below 30720
    // bytes.
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    EXPECT_LT(bytes.size(), 640u * 480u / 10);  // compressed
}

TEST_F(HeadlessTest, MusicEndsAreReportedThroughTheQueueAndAudioKeepsPaceWithTheClock) {
    ASSERT_TRUE(driver.start([&] { open_page(); }));
    class Listener : public Window {
    public:
        std::vector<uint32_t> codes;
        int32_t on_message(uint32_t code, uint32_t w, int32_t) override {
            if (code == msg::music_notify) codes.push_back(w);
            return 0;
        }
    } listener;
    // The listener is a 1 by 1 window created with no flags; it only receives the music
    // notification.
    ASSERT_TRUE(platform_.windows().create(listener, WindowKind::overlay, {}, {0, 0, 1, 1}, 0));
    device.set_track_length(3, 500);
    device.set_track_length(7, 0);
    TrackPlayer& tracks = platform_.tracks();
    ASSERT_TRUE(tracks.open());
    ASSERT_TRUE(tracks.play(3, 4, listener.id().to_param()));
    // Track 3 lasts 500 ms, so the successful-end code arrives at the 500th millisecond and not
    // before.
    ASSERT_TRUE(driver.advance(499));
    EXPECT_TRUE(listener.codes.empty());
    ASSERT_TRUE(driver.advance(1));
    EXPECT_EQ(listener.codes, (std::vector<uint32_t>{TrackPlayer::notify_successful}));
    EXPECT_FALSE(tracks.play(7, 8, std::nullopt));  // a track the device does not have

    // About 80 ms ahead of the clock, whatever the number of passes.
    const uint64_t frames = device.audio_samples_queued() / 2;
    const uint64_t played = 500ull * audio_rate / 1000;
    EXPECT_GE(frames, played);
    EXPECT_LE(frames, played + Platform::audio_ahead_ms * audio_rate / 1000 + 1);
}

// Nothing is decoded until a track plays; then the playing track and the one after it are held,
// and a new play drops both.
TEST_F(HeadlessTest, TracksAreDecodedWhenTheyPlayAndOnlyThePlayingAndTheNextAreHeld) {
    ASSERT_TRUE(driver.start({}));
    TrackPlayer& tracks = platform_.tracks();
    EXPECT_TRUE(device.tracks_loaded().empty());
    ASSERT_TRUE(tracks.open());
    ASSERT_TRUE(tracks.play(3, 5, std::nullopt));
    ASSERT_TRUE(driver.advance(10));
    EXPECT_EQ(device.tracks_loaded(), (std::vector<int>{3, 4}));
    EXPECT_EQ(platform_.music_held(), (std::vector<int>{3, 4}));
    ASSERT_TRUE(tracks.play(9, 10, std::nullopt));
    ASSERT_TRUE(driver.advance(10));
    EXPECT_EQ(platform_.music_held(), (std::vector<int>{9, 10}));
    // Into the next track of a span: it was decoded ahead and is not decoded again.
    ASSERT_TRUE(tracks.play(3, 5, std::nullopt));
    ASSERT_TRUE(driver.advance(HeadlessDevice::default_track_length_ms + 10));
    EXPECT_EQ(tracks.current_track(), 4);
    EXPECT_EQ(platform_.music_held(), (std::vector<int>{4, 5}));
    // Replaying 3 to 5 decodes 3 and 4 again, then 5 once 4 plays.
    EXPECT_EQ(device.tracks_loaded(), (std::vector<int>{3, 4, 9, 10, 3, 4, 5}));
}

TEST_F(HeadlessTest, MusicIsMixedWithoutJumpsWhileTheTrackPlays) {
    // Track 2: two seconds counting up on the left, down on the right.
    TrackAudio track{{}, 2000};
    // Interleaved stereo: left counts 0 to 999 over and over, right is its negative.
    for (int frame = 0; frame < 2 * audio_rate; ++frame) {
        track.samples.push_back(static_cast<int16_t>(frame % 1000));
        track.samples.push_back(static_cast<int16_t>(-(frame % 1000)));
    }
    device.set_track(2, track);
    device.keep_audio(true);
    ASSERT_TRUE(driver.start({}));
    ASSERT_TRUE(platform_.tracks().open());
    ASSERT_TRUE(platform_.tracks().play(2, 3, std::nullopt));
    ASSERT_TRUE(driver.advance(1000));

    const std::vector<int16_t>& out = device.kept_audio();
    ASSERT_GT(out.size(), 2u * audio_rate);
    // The output starts where the player already stands in the track, about 11 frames in.
    EXPECT_NEAR(out[0], 11, 1);  // from where the player stands
    for (size_t i = 2; i < out.size(); i += 2) {
        // Each left sample is one more than the last, wrapping at 999 to 0, so no sample is lost
        // or repeated across mixing chunks.
        ASSERT_EQ((out[i - 2] + 1) % 1000, out[i]) << "frame " << i / 2;
        ASSERT_EQ(out[i + 1], -out[i]);
    }
}

// The newest platform is current, an inner one only while it exists, and none once all are gone.
TEST(PlatformGlobal, TheNewestPlatformIsCurrentUntilItGoes) {
    DrivenClock clock;
    HeadlessDevice device{clock};
    EXPECT_FALSE(has_platform());
    {
        Platform outer(device, clock, {640, 480});
        EXPECT_EQ(&platform::platform(), &outer);
        {
            Platform inner(device, clock, {800, 600});
            EXPECT_EQ(&platform::platform(), &inner);
            EXPECT_EQ(platform::platform().screen().size(), (ScreenSize{800, 600}));
        }
        EXPECT_EQ(&platform::platform(), &outer);
        // The headless platform reports no autorun policy.
        EXPECT_FALSE(platform::platform().settings().read_autorun_policy().has_value());
    }
    EXPECT_FALSE(has_platform());
}

TEST(ScreenSize, TheLargestOfTheThreeLayoutsThatFitsTheDisplay) {
    // The largest of 640x480, 800x600 and 1024x768 that fits the display is chosen; a wished size
    // wins only if it is one of these and fits, and 640x480 is taken even when nothing fits.
    EXPECT_EQ(choose_screen_size({0, 0, 1920, 1080}), (ScreenSize{1024, 768}));
    EXPECT_EQ(choose_screen_size({0, 0, 1920, 1080}, {800, 600}), (ScreenSize{800, 600}));
    EXPECT_EQ(choose_screen_size({0, 0, 1000, 700}), (ScreenSize{800, 600}));
    EXPECT_EQ(choose_screen_size({0, 0, 1000, 700}, {1024, 768}), (ScreenSize{800, 600}));
    EXPECT_EQ(choose_screen_size({0, 0, 1920, 1080}, {1280, 1024}), (ScreenSize{1024, 768}));
    EXPECT_EQ(choose_screen_size({0, 0, 320, 200}), (ScreenSize{640, 480}));
}

}  // namespace

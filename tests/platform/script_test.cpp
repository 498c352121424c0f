/*
 * Tests the script harness end to end: parse turns script text into commands that keep their line
 * number and hold one action variant, or throws a ScriptError whose message starts with that line.
 * run plays the commands on a Session made of a Platform, a HeadlessDevice, a Driver, a start-up
 * callback and an output folder, and fails the line whose check does not hold. Dump sections and
 * game commands are registered globally by name, so each test removes what it registered.
 * MarkWindow is the program the runner drives, and ScriptHarness starts the built harness as a
 * process of its own.
 */
#include "platform/headless/script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "gfx/dib_datei.h"
#include "gfx/palette_entries.h"
#include "platform/core/clock.h"
#include "platform/core/message_box.h"
#include "platform/core/window_system.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/png_writer.h"
#include "platform/platform.h"
#include "support/befehl.h"
#include "support/testordner.h"

namespace platform::script {
namespace {

TEST(ScriptParse, ReadsEveryCommandWithItsLine) {
    // Covers blank lines, CRLF endings, leading spaces, trailing comments and a '#' inside a word,
    // which is kept in the type text.
    const auto commands = parse(
        "# a comment\n"
        "\n"
        "wait 250\r\n"
        "  move 10 20\n"
        "click 5 6 shift right  # the menu\n"
        "drag 1 2 3 4 hold 300 ctrl\n"
        "key f10 alt shift\n"
        "type  Firma#1 Hallo # a comment, the '#' in a word stays\n"
        "answer retry\n"
        "close\n"
        "screenshot shots/a.png\n"
        "dump state.txt\n"
        "expect-pixel 639 479 255\n"
        "expect-dump-line clock 250\n"
        "expect-box konnte nicht\n"
        "expect-no-box\n"
        "expect-exit 0\n"
        "leave\n"
        "focus out\n");
    // There are nineteen lines, of which the first two hold no command.
    ASSERT_EQ(commands.size(), 17u);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(std::get<Wait>(commands[0].action).ms, 250u);
    EXPECT_EQ(commands[1].line, 4);
    EXPECT_EQ(std::get<Move>(commands[1].action).y, 20);
    const auto& click = std::get<Click>(commands[2].action);
    EXPECT_TRUE(click.right && click.shift && !click.ctrl);
    const auto& drag = std::get<Drag>(commands[3].action);
    EXPECT_EQ(drag.x2, 3);
    EXPECT_TRUE(drag.ctrl && !drag.right);
    EXPECT_EQ(drag.hold_ms, 300u);
    const auto& key = std::get<Key>(commands[4].action);
    // Key names are stored in one spelling: f10 becomes F10.
    EXPECT_EQ(key.name, "F10");
    EXPECT_TRUE(key.alt && key.shift && !key.ctrl);
    EXPECT_EQ(std::get<Type>(commands[5].action).text, "Firma#1 Hallo");
    EXPECT_EQ(std::get<Answer>(commands[6].action).answer, BoxAnswer::retry);
    EXPECT_TRUE(std::holds_alternative<Close>(commands[7].action));
    EXPECT_EQ(std::get<Screenshot>(commands[8].action).file, "shots/a.png");
    EXPECT_EQ(std::get<Dump>(commands[9].action).file, "state.txt");
    EXPECT_EQ(std::get<ExpectPixel>(commands[10].action).index, 255);
    EXPECT_EQ(std::get<ExpectDumpLine>(commands[11].action).text, "clock 250");
    EXPECT_EQ(std::get<ExpectBox>(commands[12].action).text, "konnte nicht");
    EXPECT_EQ(std::get<ExpectExit>(commands[14].action).code, 0);
    EXPECT_EQ(commands[14].line, 17);
    EXPECT_TRUE(std::holds_alternative<Leave>(commands[15].action));
    EXPECT_FALSE(std::get<Focus>(commands[16].action).gained);
}

TEST(ScriptParse, BadLinesNameTheirLineAndTheFault) {
    struct Case {
        const char* script;
        int line;
        const char* message_part;
    };
    // Each case gives the line the fault is reported on and a part of the message. Numbers that
    // overflow, are negative or carry a unit are all refused.
    const Case cases[] = {
        {"jump 1 2\n", 1, "unknown command \"jump\""},
        {"wait 10\nwait\n", 2, "MS is missing"},
        {"wait -5\n", 1, "outside 0.."},
        {"wait 99999999999999999999\n", 1, "outside"},
        {"wait ten\n", 1, "must be a number, not \"ten\""},
        {"wait 10ms\n", 1, "must be a number"},
        {"move 10\n", 1, "Y is missing"},
        {"move 10 20 30\n", 1, "unexpected \"30\""},
        {"move 5000 1\n", 1, "outside 0..4095"},
        {"click 1 2 middle\n", 1, "unexpected \"middle\""},
        {"click 1 2 shift shift\n", 1, "given twice"},
        {"# x\n\nkey Hyper\n", 3, "unknown key name \"Hyper\""},
        {"key A meta\n", 1, "unexpected \"meta\""},
        {"type\n", 1, "TEXT is missing"},
        {"type \xff\xfe\n", 1, "not valid UTF-8"},
        {"answer maybe\n", 1, "not retry, cancel, ok, yes or no"},
        {"screenshot shot.bmp\n", 1, "must end in .png"},
        {"screenshot /tmp/x.png\n", 1, "relative to the output folder"},
        {"dump ../escape.txt\n", 1, "must not contain .."},
        {"dump\n", 1, "FILE is missing"},
        {"expect-pixel 1 2 256\n", 1, "outside 0..255"},
        {"expect-box   \n", 1, "TEXT is missing"},
        {"close now\n", 1, "unexpected \"now\""},
        {"leave 5\n", 1, "unexpected \"5\""},
        {"focus away\n", 1, "\"away\" is not out or in"},
        {"focus\n", 1, "out or in is missing"},
        {"wait 1\nwait 2\nwait 3\nwait x\n", 4, "must be a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            parse(c.script);
            ADD_FAILURE() << "no error";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line(), c.line);
            const std::string what = e.what();
            // rfind with a start of 0 matches only at the beginning, so the message must start
            // with "line N: ".
            EXPECT_EQ(what.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << what;
            EXPECT_NE(what.find(c.message_part), std::string::npos) << what;
        }
    }
}

TEST(ScriptParse, EmptyAndCommentOnlyScriptsHaveNoCommands) {
    // A last line without a newline and lines holding only a tab are handled too.
    EXPECT_TRUE(parse("").empty());
    EXPECT_TRUE(parse("# nothing\n   \n\t# still nothing").empty());
}

TEST(ScriptDump, SectionsFollowTheWindowsAndReplaceByName) {
    DrivenClock clock(42);
    HeadlessDevice device(clock, Rect::from_size(0, 0, 640, 480));
    Platform layer(device, clock, {640, 480});
    set_dump_section("test money", [] { return std::vector<std::string>{"geld 0 300000"}; });
    set_dump_section("test date", [] { return std::vector<std::string>{"jahr 1960"}; });
    // Registering a name again replaces its lines but keeps its place, so money stays before date,
    // after the clock and screen lines.
    set_dump_section("test money", [] { return std::vector<std::string>{"geld 0 5"}; });
    const std::vector<std::string> expected{"clock 42", "screen 640x480", "geld 0 5", "jahr 1960"};
    EXPECT_EQ(dump_lines(layer), expected);
    // The sections are global, so they are removed to keep them out of other tests; the two
    // built-in lines remain.
    remove_dump_section("test money");
    remove_dump_section("test date");
    EXPECT_EQ(dump_lines(layer).size(), 2u);
}

// A small program of the test's own, so the runner is tested whatever the game's start-up does:
// the left half of the screen in red (28), the right half in green (195), a text-coloured (10)
// 5 x 5 mark at every left click; the desktop's close request ends it with 0.
class MarkWindow final : public Window {
public:
    void OnPaint() override {
        Canvas canvas = window_system()->begin_paint(id());
        // Setting the game palette makes the palette_index values the colours that the tests
        // check.
        canvas.use_palette(gfx::game_palette());
        canvas.fill({0, 0, 320, 480}, gfx::palette_index::red);
        canvas.fill({320, 0, 640, 480}, gfx::palette_index::green);
        // Each mark is centred on its click: a click at 100, 200 covers 98..102 × 198..202.
        for (const Point p : marks_) canvas.fill(Rect::from_size(p.x - 2, p.y - 2, 5, 5), gfx::palette_index::text);
    }
    void OnLButtonDown(uint32_t, Point p) override {
        marks_.push_back(p);
        // Only left clicks are recorded; invalidating gets the window repainted with the new mark.
        window_system()->invalidate(id());
    }
    void OnClose() override {
        Window::OnClose();
        // The base handler runs first, then the program ends with 0, which expect-exit 0 checks.
        platform().end_program(0);
    }

private:
    std::vector<Point> marks_;
};

class ScriptRunner : public ::testing::Test {
protected:
    // The start-up: boxes first while asked (Retry asks again, Cancel ends with 0), then the window.
    void startup() {
        for (int i = 0; i < boxes_at_start_; ++i) {
            // Retry shows the same box again; any other answer leaves the loop and ends the
            // program with 0.
            while (message_box("Der Zarnovek", "Folgende Datei fehlt: test.zbf", BoxButtons::retry_cancel) ==
                   BoxResult::retry) {
            }
            platform().end_program(0);
        }
        if (exit_code_at_start_) platform().end_program(*exit_code_at_start_);
        WindowSystem& windows = layer_.windows();
        // The desktop's close request reaches the window as msg::close, so MarkWindow::OnClose
        // ends the program.
        windows.set_close_handler([this] { layer_.windows().send(window_.id(), msg::close); });
        windows.create(window_, WindowKind::overlay, {}, layer_.screen().bounds(), window_visible);
    }

    // Runs a script; the error it ended with, if any.
    std::optional<ScriptError> play(std::string_view script) {
        // The error is returned rather than thrown on, so a test can check both the line and the
        // message.
        Session session{layer_, device_, driver_, [this] { startup(); }, out_};
        try {
            run(parse(script), session);
        } catch (const ScriptError& e) {
            return e;
        }
        return std::nullopt;
    }

    // Members are built in declaration order, and each of device, layer and driver refers to the
    // ones declared above it.
    DrivenClock clock_;
    HeadlessDevice device_{clock_, Rect::from_size(0, 0, 640, 480)};
    Platform layer_{device_, clock_, {640, 480}};
    Driver driver_{layer_, device_};
    MarkWindow window_;
    int boxes_at_start_ = 0;
    std::optional<int> exit_code_at_start_;
    // out_ is the folder that screenshots and dumps are written into.
    testhilfe::Testordner folder_{"runner"};
    std::filesystem::path out_ = folder_.pfad();
};

TEST_F(ScriptRunner, ClicksWaitsScreenshotsAndChecksPixels) {
    // The mark of the click at 100, 200 reaches 102, 202 but not 103, 200, which stays red. The
    // right click at 400, 100 leaves no mark, so that pixel stays green.
    const auto error = play(
        "wait 1\n"
        "expect-pixel 0 0 28\n"
        "expect-pixel 639 479 195\n"
        "click 100 200\n"
        "click 400 100 right\n"
        "wait 20\n"
        "expect-pixel 100 200 10\n"
        "expect-pixel 102 202 10\n"
        "expect-pixel 103 200 28\n"
        "expect-pixel 400 100 195\n"
        "screenshot shots/after.png\n"
        "dump state.txt\n"
        "expect-dump-line clock 25\n"
        "expect-dump-line window MarkWindow overlay 0 0 640 480 visible active\n"
        "expect-no-box\n"
        "close\n"
        "expect-exit 0\n");
    EXPECT_FALSE(error) << error->what();
    // The picture holds the two halves and the one mark of the left click, in the game's colours.
    Surface expected(640, 480);
    expected.fill({0, 0, 320, 480}, gfx::palette_index::red);
    expected.fill({320, 0, 640, 480}, gfx::palette_index::green);
    expected.fill(Rect::from_size(98, 198, 5, 5), gfx::palette_index::text);
    std::ifstream shot(out_ / "shots" / "after.png", std::ios::binary);
    const std::vector<uint8_t> written((std::istreambuf_iterator<char>(shot)), std::istreambuf_iterator<char>());
    // The written file must match, byte for byte, the encoding of the picture the window is
    // expected to have drawn.
    EXPECT_TRUE(written == encode_png(expected, gfx::game_palette()));
    std::ifstream dump(out_ / "state.txt");
    std::string first;
    std::getline(dump, first);
    // The dump file starts with the same clock line that expect-dump-line found.
    EXPECT_EQ(first, "clock 25");
}

// The slide maker's pictures: the rectangle as read back by the game's picture reader, at its exact width
// (638 is no multiple of 4), in the game palette; a screen in other colours or a rectangle past the screen
// is refused.
TEST_F(ScriptRunner, ZbfScreenshotsCutTheRectangleInTheGamePalette) {
    // The rectangle starts at 2, 1, so picture pixel x, y is screen pixel x + 2, y + 1. The click
    // at 320, 10 marks screen 318..322 × 8..12.
    EXPECT_FALSE(play("wait 1\nclick 320 10\nwait 20\nscreenshot-zbf folien/a.zbf 2 1 638 478\n"));
    std::ifstream datei(out_ / "folien" / "a.zbf", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    const std::optional<Dib> bild = dib_lesen(bytes);
    ASSERT_TRUE(bild);
    EXPECT_EQ(std::tie(bild->breite, bild->hoehe), std::make_tuple(638, 478));
    EXPECT_TRUE(bild->farben == gfx::game_palette());
    // Rows are read at the exact width of 638 pixels, without padding.
    const auto at = [&](int x, int y) { return bild->pixel[static_cast<size_t>(y * 638 + x)]; };
    EXPECT_EQ(at(0, 0), gfx::palette_index::red);
    // The click's mark covers screen 318..322 x 8..12.
    EXPECT_EQ(at(315, 9), gfx::palette_index::red);   // screen 317 10
    EXPECT_EQ(at(316, 9), gfx::palette_index::text);  // screen 318 10
    EXPECT_EQ(at(637, 477), gfx::palette_index::green);

    // Refused at parse time: a file not ending in .zbf, a missing height and a zero width.
    for (const char* falsch : {"screenshot-zbf a.png 0 0 8 8\n", "screenshot-zbf a.zbf 0 0 8\n", "screenshot-zbf a.zbf 0 0 0 8\n"})
        EXPECT_THROW(parse(falsch), ScriptError) << falsch;
    // Starting at 8 with a width of 633 ends at 641, past the 640 pixels; this passes parsing and
    // fails only while running.
    const auto vorbei = play("wait 1\nscreenshot-zbf b.zbf 8 0 633 480\n");
    ASSERT_TRUE(vorbei);
    EXPECT_NE(std::string(vorbei->what()).find("reaches past the screen"), std::string::npos) << vorbei->what();
}

TEST(ScriptZbf, AScreenInOtherColoursIsRefused) {
    DrivenClock clock;
    HeadlessDevice device(clock, Rect::from_size(0, 0, 640, 480));
    Platform layer(device, clock, {640, 480});
    Driver driver(layer, device);
    testhilfe::Testordner ordner{"zbf"};
    // With a start-up that does nothing, the game palette is never shown, so the command fails and
    // no file is left behind.
    Session session{layer, device, driver, [] {}, ordner.pfad()};
    try {
        run(parse("screenshot-zbf a.zbf 0 0 8 8\n"), session);
        ADD_FAILURE() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("not in the game palette"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(ordner.pfad() / "a.zbf"));
}

TEST_F(ScriptRunner, FailedExpectationsNameTheirLine) {
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    // Each message starts with the line and the command; a failed dump check lists the whole dump,
    // each line indented.
    const Case cases[] = {
        {"wait 5\nexpect-pixel 0 0 7\n", 2, "line 2: expect-pixel: 0 0 holds 28, not 7"},
        {"expect-dump-line clock 99\n", 1, "line 1: expect-dump-line: no line \"clock 99\" in the dump:\n  clock 0\n"},
        {"expect-box Datei\n", 1, "line 1: expect-box: no box has been shown (\"Datei\" expected)"},
        {"expect-exit 0\n", 1, "line 1: expect-exit: the program is still running"},
        {"close\nexpect-exit 1\n", 2, "line 2: expect-exit: the program ended with exit code 0, not 1"},
        {"close\nwait 5\nclick 1 1\n", 3, "line 3: click: the program has already ended (exit code 0)"},
        {"move 640 10\n", 1, "line 1: move: 640 10 lies outside the 640x480 screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // A fresh set of layers per case keeps a program that has ended from carrying over into
        // the next case.
        DrivenClock clock;
        HeadlessDevice device(clock, Rect::from_size(0, 0, 640, 480));
        Platform layer(device, clock, {640, 480});
        Driver driver(layer, device);
        MarkWindow window;
        Session session{layer, device, driver,
                        [&] {
                            layer.windows().set_close_handler([&] { layer.windows().send(window.id(), msg::close); });
                            layer.windows().create(window, WindowKind::overlay, {}, layer.screen().bounds(),
                                                   window_visible);
                        },
                        out_};
        try {
            run(parse(c.script), session);
            ADD_FAILURE() << "no error";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(ScriptRunner, AnswersBeforeTheFirstLineServeTheStartUp) {
    // One missing-file box at start-up is served by the answers given before the first line, retry
    // then cancel, so it is shown twice and the program ends with 0.
    boxes_at_start_ = 1;
    const auto error = play(
        "answer retry\n"
        "answer cancel\n"
        "expect-box Folgende Datei fehlt\n"
        "expect-box test.zbf\n"
        "expect-no-box\n"
        "expect-exit 0\n");
    EXPECT_FALSE(error) << error->what();
    ASSERT_EQ(device_.boxes().size(), 2u);
    EXPECT_EQ(device_.boxes()[1].answer, BoxResult::cancel);
}

// Game commands reach the handler the game registered, with their words and the script's folder; its
// message fails the line; without a handler the line fails; the program may end inside a handler.
TEST_F(ScriptRunner, GameCommandsRunTheirRegisteredHandlers) {
    std::vector<std::string> gehoert;
    std::filesystem::path ordner;
    // The handler gets the words after the command name and the session's script folder; a
    // non-empty return fails the line as "view: <text>".
    set_game_command("view", [&](const std::vector<std::string>& words, const std::filesystem::path& folder) {
        std::string alle;
        for (const std::string& w : words) alle += w + "|";
        gehoert.push_back(alle);
        ordner = folder;
        return words.empty() ? std::string("expected words") : std::string();
    });
    set_game_command("map", [&](const std::vector<std::string>&, const std::filesystem::path&) {
        platform().end_program(0);
        return std::string();
    });
    // The last argument is the script folder handed to handlers.
    Session session{layer_, device_, driver_, [this] { startup(); }, out_, "scripts/here"};
    const auto spielen = [&](std::string_view script) -> std::optional<ScriptError> {
        try {
            run(parse(script), session);
        } catch (const ScriptError& e) {
            return e;
        }
        return std::nullopt;
    };
    auto error = spielen("view zoom 2 rotation 1\nview\n");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line(), 2);
    EXPECT_NE(std::string(error->what()).find("view: expected words"), std::string::npos) << error->what();
    // Both lines reached the handler, the second with no words, before the second line failed.
    EXPECT_EQ(gehoert, (std::vector<std::string>{"zoom|2|rotation|1|", ""}));
    EXPECT_EQ(ordner, std::filesystem::path("scripts/here"));
    // The program ends inside the handler: the harness goes on and sees the end.
    error = spielen("map x.karte\nexpect-exit 0\n");
    EXPECT_FALSE(error) << error->what();
    remove_game_command("view");
    remove_game_command("map");
    DrivenClock clock;
    HeadlessDevice device(clock, Rect::from_size(0, 0, 640, 480));
    Platform layer(device, clock, {640, 480});
    Driver driver(layer, device);
    // A session without a start-up, and with the handlers removed, reports the command as not
    // available.
    Session ohne{layer, device, driver, {}, out_};
    try {
        run(parse("view zoom 1 rotation 0\n"), ohne);
        ADD_FAILURE() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line(), 1);
        EXPECT_NE(std::string(e.what()).find("view: not available"), std::string::npos) << e.what();
    }
}

// A command that leaves the game running: time passes until its check answers, a failing answer or
// the limit fails the line, and a handler's error leaves nothing running.
TEST_F(ScriptRunner, GameCommandsMayLetTheGameRunUntilTheirWorkIsDone) {
    // run_on's check returns nothing while the work goes on, an empty string when it is done and
    // any other text as the failure. The game runs until then or until the limit, and a handler
    // that fails after calling run_on leaves nothing running, so its line takes no time.
    struct Case {
        const char* words;        // "MS" done after MS ms, "MS fail" failed then, "err" the handler fails
        uint64_t limit_ms;
        std::optional<std::string> error;  // expected in the message
        uint32_t elapsed_ms;      // game time the line took
    };
    const Case cases[] = {
        {"30", 100, std::nullopt, 30},
        {"0", 100, std::nullopt, 1},
        {"30 fail", 100, "map: lost", 30},
        {"200", 100, "map: not done within 100 ms", 102},
        {"err", 100, "map: refused", 0},
    };
    for (const Case& c : cases) {
        // Captured by reference, c is the current case; registering under map again replaces the
        // previous handler.
        set_game_command("map", [&](const std::vector<std::string>& words, const std::filesystem::path&) {
            if (words[0] == "err") {
                run_on({[] { return std::optional<std::string>(""); }, c.limit_ms});
                return std::string("refused");
            }
            // bis is the game time at which the work counts as done; any second word makes it end
            // as lost.
            const uint32_t bis = layer_.clock().now_ms() + static_cast<uint32_t>(std::stoul(words[0]));
            const bool verloren = words.size() > 1;
            run_on({[this, bis, verloren]() -> std::optional<std::string> {
                        if (layer_.clock().now_ms() < bis) return std::nullopt;
                        return verloren ? "lost" : "";
                    },
                    c.limit_ms});
            return std::string();
        });
        const uint32_t vorher = clock_.now_ms();
        const auto error = play(std::string("map ") + c.words + "\n");
        // The time the line took in game milliseconds, which is the figure compared with
        // elapsed_ms.
        const uint32_t dauer = clock_.now_ms() - vorher;
        if (c.error) {
            ASSERT_TRUE(error) << c.words;
            EXPECT_NE(std::string(error->what()).find(*c.error), std::string::npos) << error->what();
        } else {
            EXPECT_FALSE(error) << c.words << ": " << error->what();
        }
        // The line's own millisecond, then one a check until the answer (the start-up takes none).
        EXPECT_EQ(dauer, c.elapsed_ms) << c.words;
    }
    remove_game_command("map");
}

TEST_F(ScriptRunner, AnUnexpectedFailingEndFailsTheScript) {
    exit_code_at_start_ = 3;
    auto error = play("wait 10\n");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line(), 0);
    EXPECT_NE(std::string(error->what()).find("ended with exit code 3"), std::string::npos) << error->what();
}

// The harness as a program: what it does before the game runs, whatever the game is.
class ScriptHarness : public ::testing::Test {
protected:
    // A data folder that exists, so that only the faults a test sets up are reported.
    void SetUp() override { std::filesystem::create_directories(base_ / "data"); }

    using Result = testhilfe::Befehlsergebnis;

    Result run_harness(const std::string& arguments) const {
        // Runs the harness executable named by ZARNOVEK_SCRIPT_EXE with the given arguments,
        // giving back its exit code and output.
        return testhilfe::befehl_ausfuehren(std::string(ZARNOVEK_SCRIPT_EXE) + " " + arguments);
    }

    Result run_script(const std::string& script, const std::string& user = "user") const {
        // The script goes into play.zs and every path is wrapped in single quotes; user names the
        // user folder below base_.
        std::ofstream(base_ / "play.zs", std::ios::binary) << script;
        return run_harness("--data '" + (base_ / "data").string() + "' --user '" + (base_ / user).string() +
                           "' --out '" + (base_ / "out").string() + "' '" + (base_ / "play.zs").string() + "'");
    }

    testhilfe::Testordner folder_{"harness"};
    std::filesystem::path base_ = folder_.pfad();
};

TEST_F(ScriptHarness, BadScriptsUsageAndFoldersEndWithAClearMessage) {
    Result r = run_script("wait 10\nwait x\n");
    EXPECT_EQ(r.exit_code, 1);
    // A script fault ends with 1 and names the script file before the line.
    EXPECT_NE(r.output.find("play.zs: line 2: wait: MS must be a number, not \"x\""), std::string::npos) << r.output;

    // Usage faults and --help both print the usage text; the first ends with 2 and --help with 0.
    r = run_harness("--data x '" + (base_ / "play.zs").string() + "'");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find("usage: zarnovek-script"), std::string::npos) << r.output;
    r = run_harness("--help");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_NE(r.output.find("usage: zarnovek-script"), std::string::npos) << r.output;

    // Folder faults name the option that fixes them.
    std::ofstream(base_ / "play.zs", std::ios::binary) << "wait 1\n";
    // A missing data folder ends with 2 and names --data.
    r = run_harness("--data '" + (base_ / "no-data").string() + "' --user '" + (base_ / "user").string() + "' --out '" +
                    (base_ / "out").string() + "' '" + (base_ / "play.zs").string() + "'");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find("Der Datenordner fehlt"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--data nennt den Ordner"), std::string::npos) << r.output;

    // A script that cannot be read also ends with 2.
    r = run_harness("--data x --user y --out z '" + (base_ / "missing.zs").string() + "'");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find("cannot read"), std::string::npos) << r.output;

    std::ofstream(base_ / "a-file") << "x";
    // a-file is a plain file, so the user folder below it cannot be written; the message names the
    // path and --user.
    r = run_script("wait 1\n", "a-file/user");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find("kann nicht beschrieben werden"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("a-file/user"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--user"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace platform::script

#include "platform/headless/script.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "platform/core/clock.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_device.h"
#include "platform/platform.h"

namespace platform::script {
namespace {

TEST(ScriptParse, ReadsEveryCommandWithItsLine) {
    const auto commands = parse(
        "# a comment\n"
        "\n"
        "wait 250\r\n"
        "  move 10 20\n"
        "click 5 6 shift right\n"
        "drag 1 2 3 4 ctrl\n"
        "key f10 alt shift\n"
        "type  Hallo Welt # kein Kommentar \n"
        "answer retry\n"
        "close\n"
        "screenshot shots/a.png\n"
        "dump state.txt\n"
        "expect-pixel 639 479 255\n"
        "expect-dump-line clock 250\n"
        "expect-box konnte nicht\n"
        "expect-no-box\n"
        "expect-exit 0\n");
    ASSERT_EQ(commands.size(), 15u);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(std::get<Wait>(commands[0].action).ms, 250u);
    EXPECT_EQ(commands[1].line, 4);
    EXPECT_EQ(std::get<Move>(commands[1].action).y, 20);
    const auto& click = std::get<Click>(commands[2].action);
    EXPECT_TRUE(click.right && click.shift && !click.ctrl);
    const auto& drag = std::get<Drag>(commands[3].action);
    EXPECT_EQ(drag.x2, 3);
    EXPECT_TRUE(drag.ctrl && !drag.right);
    const auto& key = std::get<Key>(commands[4].action);
    EXPECT_EQ(key.name, "F10");
    EXPECT_TRUE(key.alt && key.shift && !key.ctrl);
    EXPECT_EQ(std::get<Type>(commands[5].action).text, "Hallo Welt # kein Kommentar");
    EXPECT_EQ(std::get<Answer>(commands[6].action).answer, BoxAnswer::retry);
    EXPECT_TRUE(std::holds_alternative<Close>(commands[7].action));
    EXPECT_EQ(std::get<Screenshot>(commands[8].action).file, "shots/a.png");
    EXPECT_EQ(std::get<Dump>(commands[9].action).file, "state.txt");
    EXPECT_EQ(std::get<ExpectPixel>(commands[10].action).index, 255);
    EXPECT_EQ(std::get<ExpectDumpLine>(commands[11].action).text, "clock 250");
    EXPECT_EQ(std::get<ExpectBox>(commands[12].action).text, "konnte nicht");
    EXPECT_EQ(std::get<ExpectExit>(commands[14].action).code, 0);
    EXPECT_EQ(commands[14].line, 17);
}

TEST(ScriptParse, BadLinesNameTheirLineAndTheFault) {
    struct Case {
        const char* script;
        int line;
        const char* message_part;
    };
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
            EXPECT_EQ(what.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << what;
            EXPECT_NE(what.find(c.message_part), std::string::npos) << what;
        }
    }
}

TEST(ScriptParse, EmptyAndCommentOnlyScriptsHaveNoCommands) {
    EXPECT_TRUE(parse("").empty());
    EXPECT_TRUE(parse("# nothing\n   \n\t# still nothing").empty());
}

TEST(ScriptDump, SectionsFollowTheWindowsAndReplaceByName) {
    DrivenClock clock(42);
    HeadlessDevice device(clock, Rect::from_size(0, 0, 640, 480));
    Platform layer(device, clock, {640, 480});
    set_dump_section("test money", [] { return std::vector<std::string>{"geld 0 300000"}; });
    set_dump_section("test date", [] { return std::vector<std::string>{"jahr 1960"}; });
    set_dump_section("test money", [] { return std::vector<std::string>{"geld 0 5"}; });
    const std::vector<std::string> expected{"clock 42", "screen 640x480", "geld 0 5", "jahr 1960"};
    EXPECT_EQ(dump_lines(layer), expected);
    remove_dump_section("test money");
    remove_dump_section("test date");
    EXPECT_EQ(dump_lines(layer).size(), 2u);
}

// The harness as a program: exit code and what it prints, for scripts over a data folder of our own.
class Harness : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        base_ = std::filesystem::path(::testing::TempDir()) /
                ("zarnovek-harness-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(base_);
        std::filesystem::create_directories(base_ / "data");
    }
    void TearDown() override { std::filesystem::remove_all(base_); }

    // A 16 x 8 picture: index 28 on the left half, 195 on the right.
    void put_picture(size_t keep_bytes = SIZE_MAX) const {
        Surface picture(16, 8);
        picture.colours = gfx::game_palette();
        picture.fill(Rect::from_size(0, 0, 8, 8), gfx::palette_index::red);
        picture.fill(Rect::from_size(8, 0, 8, 8), gfx::palette_index::green);
        const std::vector<uint8_t> bytes = gfx::encode_dib(picture);
        std::ofstream(base_ / "data" / "TEST.ZBF", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(std::min(keep_bytes, bytes.size())));
    }

    struct Result {
        int exit_code = -1;
        std::string output;
    };

    Result run(const std::string& script, const std::string& user = "user") const {
        std::ofstream(base_ / "play.zs", std::ios::binary) << script;
        const std::string command = std::string(ZARNOVEK_SCRIPT_EXE) + " --data '" + (base_ / "data").string() +
                                    "' --user '" + (base_ / user).string() + "' --out '" + (base_ / "out").string() +
                                    "' '" + (base_ / "play.zs").string() + "' 2>&1";
        Result r;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) return r;
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) r.output += buffer.data();
        const int status = ::pclose(pipe);
        r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }

    std::filesystem::path base_;
};

TEST_F(Harness, ClicksWaitsAndScreenshotsThePicture) {
    put_picture();
    // The 16 x 8 picture sits in the middle of the 640 x 480 screen: (312, 236).
    const Result r = run(
        "wait 1\n"
        "expect-pixel 0 0 0\n"
        "expect-pixel 312 236 28\n"
        "expect-pixel 327 243 195\n"
        "click 325 240\n"
        "wait 20\n"
        "expect-pixel 325 240 28\n"
        "screenshot shots/after.png\n"
        "dump state.txt\n"
        "expect-dump-line clock 23\n");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_TRUE(std::filesystem::file_size(base_ / "out" / "shots" / "after.png") > 640u * 480u);
    std::ifstream dump(base_ / "out" / "state.txt");
    std::string first;
    std::getline(dump, first);
    EXPECT_EQ(first, "clock 23");
}

TEST_F(Harness, FaultsExitWithTheLineAndAClearMessage) {
    put_picture();
    struct Case {
        const char* script;
        int exit_code;
        const char* message_part;
    };
    const Case cases[] = {
        {"wait 10\nwait x\n", 1, "play.zs: line 2: wait: MS must be a number"},
        {"wait 5\nexpect-pixel 312 236 7\n", 1, "line 2: expect-pixel: 312 236 holds 28, not 7"},
        {"expect-dump-line clock 99\n", 1, "line 1: expect-dump-line: no line \"clock 99\" in the dump:\n  clock 0"},
        {"expect-box Datei\n", 1, "line 1: expect-box: no box has been shown"},
        {"expect-exit 0\n", 1, "line 1: expect-exit: the program is still running"},
        {"close\nwait 5\nclick 1 1\n", 1, "line 3: click: the program has already ended (exit code 0)"},
        {"move 640 10\n", 1, "line 1: move: 640 10 lies outside the 640x480 screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const Result r = run(c.script);
        EXPECT_EQ(r.exit_code, c.exit_code);
        EXPECT_NE(r.output.find(c.message_part), std::string::npos) << r.output;
    }
}

TEST_F(Harness, AMissingOrDamagedPictureAsksAndCancelEndsTheProgram) {
    const std::string script =
        "answer retry\n"
        "answer cancel\n"
        "expect-box Folgende Grafikdatei konnte nicht gefunden werden\n"
        "expect-box C:\\ZARNOVEK\\test.zbf\n"
        "expect-no-box\n"
        "expect-exit 0\n";
    Result r = run(script);
    EXPECT_EQ(r.exit_code, 0) << r.output;
    put_picture(600);  // cut inside the colour table
    r = run(script);
    EXPECT_EQ(r.exit_code, 0) << r.output;
}

TEST_F(Harness, AnUnusableUserFolderIsNamed) {
    put_picture();
    std::ofstream(base_ / "a-file") << "x";
    const Result r = run("wait 1\n", "a-file/user");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find("kann nicht beschrieben werden"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("a-file/user"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace platform::script

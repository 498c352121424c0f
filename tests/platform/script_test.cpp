#include "platform/headless/script.h"

#include <gtest/gtest.h>

#include <string>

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
        {"answer maybe\n", 1, "not retry, cancel or ok"},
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

}  // namespace
}  // namespace platform::script

#include "platform/core/ini_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/core/game_files.h"
#include "support/testordner.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

TEST(IniParse, ValuesDefaultsAndCase) {
    const std::string content =
        "; Einstellungen\r\n"
        "[install]\r\n"
        "  Installation =  2 \r\n"
        "[OPTIONEN]\n"
        "audio=0\n"
        "Fahrzeug = 17abc\n"
        "Umgebung=abc\n"
        "Stadtverkehr=\n"
        "Animationen=-3\n"
        ";Jahreszeiten=5\n"
        "Autosave=99999999999\n"
        "Audio=7\n"  // the first key counts
        "Plus=+4\n"
        "Minus=-\n"
        "Abstand=- 1\n"
        "Tief=-99999999999\n"
        "[Weiter]\n"
        "Sound=4\n";
    struct Case {
        const char* section;
        const char* key;
        int expected;
    } cases[] = {
        {"INSTALL", "Installation", 2},
        {"Optionen", "AUDIO", 0},
        {"OPTIONEN", "Fahrzeug", 17},      // leading digits
        {"OPTIONEN", "Umgebung", 42},      // not a number: default
        {"OPTIONEN", "Stadtverkehr", 42},  // empty
        {"OPTIONEN", "Animationen", -3},
        {"OPTIONEN", "Jahreszeiten", 42},  // commented out: default
        {"OPTIONEN", "Autosave", 2147483647},
        {"OPTIONEN", "Plus", 4},
        {"OPTIONEN", "Minus", 42},    // a sign alone
        {"OPTIONEN", "Abstand", 42},  // a sign and no digit after it
        {"OPTIONEN", "Tief", -2147483647 - 1},
        {"OPTIONEN", "Sound", 42},        // in another section
        {"OPTIONEN", "Scrollspeed", 42},  // missing
        {"FEHLT", "Audio", 42},           // missing section
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini::parse_int(content, c.section, c.key, 42), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(ini::parse_int("", "A", "b", 5), 5);
    EXPECT_EQ(ini::parse_int(std::string("[A]\nb=1\0junk\n", 13), "A", "b", 5), 1);
}

TEST(IniWrite, KeepsOtherLinesAndPlacesNewOnes) {
    const std::string before =
        "; Kopf\n"
        "[OPTIONEN]\n"
        "Audio = 1\n"
        "; Kommentar\n"
        "\n"
        "[ANDERES]\n"
        "x=y\n";
    std::string after = ini::with_value(before, "optionen", "AUDIO", "0");
    after = ini::with_value(after, "OPTIONEN", "Sound", "3");
    after = ini::with_value(after, "NEU", "Wert", "5");
    EXPECT_EQ(after,
              "; Kopf\n"
              "[OPTIONEN]\n"
              "AUDIO=0\n"
              "; Kommentar\n"
              "Sound=3\r\n"
              "\n"
              "[ANDERES]\n"
              "x=y\n"
              "\r\n"
              "[NEU]\r\n"
              "Wert=5\r\n");
    // A line end in the value cannot add lines of its own.
    EXPECT_EQ(ini::with_value("", "A", "k", "1\r\n[B]"), "[A]\r\nk=1\r\n");
}

// Each line is written back with the end it had, so a file the game could read never grows by its
// own lines; the lines the game adds end in CR LF, and a last line without an end gets one when a
// line comes after it.
TEST(IniWrite, LinesKeepTheirEnds) {
    const struct {
        const char* before;
        const char* key;
        const char* after;
    } cases[] = {
        {"[A]\r\nk=1\nz=2", "k", "[A]\r\nk=5\nz=2"},
        {"[A]\nk=1\r\nz=2\n", "z", "[A]\nk=1\r\nz=5\n"},
        {"[A]\nk=1", "n", "[A]\nk=1\r\nn=5\r\n"},
        {"[A]\nk=1\r", "n", "[A]\nk=1\r\nn=5\r\n"},
        {"[A]\nk=1\n\n[B]\nx=2", "n", "[A]\nk=1\nn=5\r\n\n[B]\nx=2"},
        {"x=1", "k", "x=1\r\n\r\n[A]\r\nk=5\r\n"},
        {"; ohne\r", "k", "; ohne\r\n\r\n[A]\r\nk=5\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(ini::with_value(c.before, "A", c.key, "5"), c.after) << c.before;
}

// Too big for the limit: the entries stay, then the player's keys, then comments and other lines; keys
// the reader never sees go, so nothing that stays reads differently.
TEST(IniWrite, WhatDoesNotFitGoesLeastNeededFirst) {
    const std::string before =
        "; Kopf\n"
        "lose=1\n"  // before any section: never read
        "[OPTIONEN]\n"
        "Audio=1\n"
        "Eigen=5\n"
        "; Mitte\n"
        "eigen=6\n"  // the same key again: never read
        "[ANDERES]\n"
        "x=y\n"
        "[optionen]\n"  // the section again: never read
        "Fahrzeug=0\n";
    const ini::Entry entries[] = {{"Audio", "0"}, {"Sound", "1"}};
    const std::string all = ini::with_values(before, "OPTIONEN", entries, SIZE_MAX)->text;
    EXPECT_EQ(all, ini::with_value(ini::with_value(before, "OPTIONEN", "Audio", "0"), "OPTIONEN", "Sound", "1"));

    const std::string live = "; Kopf\n[OPTIONEN]\nAudio=0\nEigen=5\n; Mitte\nSound=1\r\n[ANDERES]\nx=y\n",
                      keys_only = "[OPTIONEN]\nAudio=0\nEigen=5\nSound=1\r\n[ANDERES]\nx=y\n",
                      one_comment = "; Kopf\n[OPTIONEN]\nAudio=0\nEigen=5\nSound=1\r\n",
                      entries_only = "[OPTIONEN]\nAudio=0\nSound=1\r\n";
    const struct {
        size_t limit;
        std::optional<std::string> expected;
    } cases[] = {
        {all.size(), all},
        {all.size() - 1, live},
        {keys_only.size(), keys_only},
        // The other section's key no longer fits; the first comment fits in its room, the second not.
        {keys_only.size() - 1, one_comment},
        {entries_only.size() + 5, entries_only},
        {entries_only.size(), entries_only},
        {entries_only.size() - 1, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto after = ini::with_values(before, "OPTIONEN", entries, c.limit);
        EXPECT_EQ(after ? std::optional<std::string>(after->text) : std::nullopt, c.expected) << c.limit;
        if (!after) continue;
        EXPECT_EQ(after->lines_dropped, c.limit < all.size()) << c.limit;
        EXPECT_LE(after->text.size(), c.limit);
        for (const char* key : {"Audio", "Sound", "Eigen", "Fahrzeug"}) {
            const int now = ini::parse_int(after->text, "OPTIONEN", key, -1);
            if (now != -1) EXPECT_EQ(now, ini::parse_int(all, "OPTIONEN", key, -1)) << c.limit << " " << key;
        }
    }
    // The entries' section line is written plain when it held more than its name.
    EXPECT_EQ(ini::with_values("[Optionen] " + std::string(100, 'x') + "\n", "OPTIONEN", entries, 40)->text,
              "[OPTIONEN]\nAudio=0\r\nSound=1\r\n");
}

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(base_ / "install"); }
    std::string user_text(const char* name) const {
        std::ifstream in(base_ / "user" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    testhilfe::Testordner folder_{"ini"};
    fs::path base_ = folder_.pfad();
};

TEST_F(IniFileTest, MissingFileGivesDefaultsAndWriteCreatesIt) {
    GameFiles files(FileRoots{base_ / "install", base_ / "user", std::nullopt});
    const std::string ini = join_path(GameFiles::program_directory(), "zarnovek.ini");
    EXPECT_EQ(ini::read_int(files, ini, "INSTALL", "Installation", 0), 0);
    EXPECT_EQ(ini::read_int(files, ini, "OPTIONEN", "Audio", 1), 1);
    const ini::Entry audio_off[] = {{"Audio", "0"}};
    ASSERT_TRUE(ini::write_strings(files, ini, "OPTIONEN", audio_off));
    EXPECT_EQ(user_text("zarnovek.ini"), "[OPTIONEN]\r\nAudio=0\r\n");
    EXPECT_EQ(ini::read_int(files, ini, "optionen", "audio", 1), 0);
    EXPECT_FALSE(ini::write_strings(files, "C:\\ZARNOVEK\\..\\x.ini", "A", audio_off));
}

TEST_F(IniFileTest, NineKeysWrittenInOneGoKeepTheRestOfTheFile) {
    std::ofstream(base_ / "install" / "ZARNOVEK.INI", std::ios::binary)
        << "[INSTALL]\r\nInstallation=1\r\n[optionen]\r\nScrollspeed=4\r\n";
    GameFiles files(FileRoots{base_ / "install", base_ / "user", std::nullopt});
    const std::string ini = join_path(GameFiles::program_directory(), "zarnovek.ini");
    const char* keys[] = {"Audio", "Fahrzeug", "Umgebung", "Stadtverkehr", "Animationen",
                          "Jahreszeiten", "Autosave", "Scrollspeed", "Sound"};
    std::vector<ini::Entry> entries;
    int value = 0;
    for (const char* key : keys) entries.push_back({key, std::to_string(value++)});
    ASSERT_TRUE(ini::write_strings(files, ini, "OPTIONEN", entries));

    value = 0;
    for (const char* key : keys) EXPECT_EQ(ini::read_int(files, ini, "OPTIONEN", key, -1), value++) << key;
    EXPECT_EQ(ini::read_int(files, ini, "INSTALL", "Installation", 0), 1);
    const std::string text = user_text("zarnovek.ini");
    ASSERT_NE(text.find("Installation=1"), std::string::npos);
    EXPECT_EQ(text.find("[OPTIONEN]"), std::string::npos);  // no second section
    EXPECT_EQ(text.find("Scrollspeed"), text.rfind("Scrollspeed"));
    EXPECT_FALSE(fs::exists(base_ / "user" / "zarnovek.ini.neu"));
}

TEST_F(IniFileTest, AFailedCloseKeepsTheOldFile) {
    GameFiles files(FileRoots{base_ / "install", base_ / "user", std::nullopt});
    const std::string ini = join_path(GameFiles::program_directory(), "zarnovek.ini");
    const ini::Entry audio_off[] = {{"Audio", "0"}}, audio_on[] = {{"Audio", "1"}};
    ASSERT_TRUE(ini::write_strings(files, ini, "OPTIONEN", audio_off));
    files.set_fault_seam([](FileStep step, std::string_view) { return step == FileStep::close; });
    EXPECT_FALSE(ini::write_strings(files, ini, "OPTIONEN", audio_on));
    EXPECT_EQ(user_text("zarnovek.ini"), "[OPTIONEN]\r\nAudio=0\r\n");
    EXPECT_FALSE(fs::exists(base_ / "user" / "zarnovek.ini.neu"));
}

// A link at the settings' name stays a link: the file it leads to is rewritten in its own folder, its old
// bytes kept beside it when it could not be read, and a link to nothing gets its file. Links planted at
// the temporaries' names, beside the link and beside its file, are never written through.
TEST_F(IniFileTest, ALinkAtTheNameStaysAndTheFileItLeadsToIsRewritten) {
    const fs::path user = base_ / "user", elsewhere = base_ / "elsewhere", mine = elsewhere / "mine.ini";
    fs::create_directories(user);
    fs::create_directories(elsewhere);
    const auto text = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    std::ofstream(base_ / "victim", std::ios::binary) << "victim";
    fs::create_symlink("../elsewhere/mine.ini", user / "zarnovek.ini");
    fs::create_symlink(base_ / "victim", user / "zarnovek.ini.neu");
    fs::create_symlink(base_ / "victim", elsewhere / "mine.ini.neu");
    GameFiles files(FileRoots{base_ / "install", user, std::nullopt});
    const std::string ini = join_path(GameFiles::program_directory(), "zarnovek.ini");
    const ini::Entry audio_off[] = {{"Audio", "0"}};

    ASSERT_TRUE(ini::write_strings(files, ini, "OPTIONEN", audio_off));
    EXPECT_EQ(text(mine), "[OPTIONEN]\r\nAudio=0\r\n");

    std::ofstream(mine, std::ios::binary) << "[EIGENES]\nx=1\n";
    ASSERT_TRUE(ini::write_strings(files, ini, "OPTIONEN", audio_off));
    EXPECT_EQ(text(mine), "[EIGENES]\nx=1\n\r\n[OPTIONEN]\r\nAudio=0\r\n");

    const std::string unreadable("[OPTIONEN]\r\nAudio=1\r\n\0", 23);
    std::ofstream(mine, std::ios::binary) << unreadable;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(ini::write_strings(files, ini, "OPTIONEN", audio_off, true));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "zarnovek: Die bisherige Datei " + mine.string() + " ist als " + mine.string() + ".alt aufbewahrt.\n");
    EXPECT_EQ(text(mine), "[OPTIONEN]\r\nAudio=0\r\n");
    EXPECT_EQ(text(elsewhere / "mine.ini.alt"), unreadable);

    EXPECT_EQ(fs::read_symlink(user / "zarnovek.ini"), "../elsewhere/mine.ini");
    EXPECT_EQ(text(base_ / "victim"), "victim");
    EXPECT_FALSE(fs::exists(fs::symlink_status(elsewhere / "mine.ini.neu")));
}

// A file whose read ends before its size says (as after an I/O error; a kernel attribute file, which
// says 4096 bytes and holds a few, stands in for one) is unreadable, not a shorter file a write would cut.
TEST_F(IniFileTest, AReadThatEndsEarlyIsNotTakenForAShorterFile) {
    const fs::path kurz = "/sys/devices/system/cpu/online";
    std::error_code ec;
    if (fs::file_size(kurz, ec) != 4096) GTEST_SKIP() << kurz << " does not read shorter than its size here";
    fs::create_directories(base_ / "user");
    fs::create_symlink(kurz, base_ / "user" / "zarnovek.ini");
    GameFiles files(FileRoots{base_ / "install", base_ / "user", std::nullopt});
    const std::string ini = join_path(GameFiles::program_directory(), "zarnovek.ini");
    const ini::Entry audio_off[] = {{"Audio", "0"}};
    EXPECT_TRUE(ini::unreadable(files, ini));
    EXPECT_FALSE(ini::write_strings(files, ini, "OPTIONEN", audio_off));
    // The file the link leads to is rewritten where it is, which the kernel's folder does not allow.
    EXPECT_FALSE(ini::write_strings(files, ini, "OPTIONEN", audio_off, true));
    EXPECT_EQ(fs::read_symlink(base_ / "user" / "zarnovek.ini", ec), kurz);
}

}  // namespace

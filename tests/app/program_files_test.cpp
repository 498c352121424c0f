// The program's game files: the data folder stands for the CD's game folder unless a copy of the CD
// is configured, and a copy without that folder stops the start with a message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/program.h"
#include "platform/core/game_files.h"
#include "support/testordner.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

// Each test gets its own folder, with one sound file and one font file in the data folder;
// TearDown uninstalls the game files.
class ProgramFiles : public ::testing::Test {
protected:
    void SetUp() override {
        put("data/fx/fx_2_1.wav", "data wave");
        put("data/font_1.zbf", "data font");
    }
    void TearDown() override { install_game_files(nullptr); }
    void put(const fs::path& relative, const std::string& bytes) const {
        fs::create_directories((base_ / relative).parent_path());
        std::ofstream(base_ / relative, std::ios::binary) << bytes;
    }
    // Returns "(none)" when the open fails; otherwise the buffer is cut to the bytes actually
    // read.
    static std::string read(std::string_view path) {
        auto file = game_files().open(path, OpenMode::read);
        if (!file) return "(none)";
        std::string out(static_cast<size_t>(file->size()), '\0');
        out.resize(file->read(out.data(), out.size()));
        return out;
    }
    // Gives the data and user folders under the test folder, plus an optional folder holding a
    // copy of the disc.
    ProgramFolders folders(std::optional<fs::path> cd = std::nullopt) const {
        return {base_ / "data", base_ / "user", std::move(cd)};
    }

    testhilfe::Testordner folder_{"program-files"};
    fs::path base_ = folder_.pfad();
};

// D paths in either letter case reach the data folder, and a C path reaches the same font.
TEST_F(ProgramFiles, WithoutACopyTheDataFolderIsTheCdsGameFolder) {
    std::string message;
    ASSERT_TRUE(install_program_files(folders(), message)) << message;
    EXPECT_EQ(game_files().cd_drive_letter(), 'D');
    EXPECT_EQ(read("D:\\zarnovek\\FX\\fx_2_1.wav"), "data wave");
    EXPECT_EQ(read("D:\\ZARNOVEK\\font_1.zbf"), "data font");
    EXPECT_EQ(read("C:\\ZARNOVEK\\font_1.zbf"), "data font");
    // Nothing is made in the user folder for it.
    EXPECT_FALSE(fs::exists(base_ / "user" / "cd"));
}

// D paths read the copy regardless of case (FX_2_1.WAV is found as fx_2_1.wav), while C paths
// still read the data folder.
TEST_F(ProgramFiles, ACopyOfTheCdIsReadInsteadOfTheDataFolder) {
    put("disc/ZARNOVEK/FX/FX_2_1.WAV", "copy wave");
    std::string message;
    ASSERT_TRUE(install_program_files(folders(base_ / "disc"), message)) << message;
    EXPECT_EQ(game_files().cd_drive_letter(), 'D');
    EXPECT_EQ(read("D:\\zarnovek\\fx\\fx_2_1.wav"), "copy wave");
    EXPECT_EQ(read("D:\\zarnovek\\font_1.zbf"), "(none)");  // the copy lacks it: as with the real disc
    EXPECT_EQ(read("C:\\ZARNOVEK\\font_1.zbf"), "data font");
}

// The three bad copies are a missing path, an empty folder, and a folder where the game folder is
// a plain file. Each must fail with a message naming the copy and the variable.
TEST_F(ProgramFiles, ACopyWithoutTheGameFolderStopsTheStart) {
    put("file-not-folder/zarnovek", "a file");
    fs::create_directories(base_ / "empty");
    for (const char* copy : {"missing", "empty", "file-not-folder"}) {
        std::string message;
        EXPECT_FALSE(install_program_files(folders(base_ / copy), message)) << copy;
        EXPECT_NE(message.find((base_ / copy).string()), std::string::npos) << message;
        EXPECT_NE(message.find("ZARNOVEK_CD"), std::string::npos) << message;
    }
}

// Each bad value falls back to the ini's width of 800, with a single-line warning that names the
// value and lists the three sizes.
TEST_F(ProgramFiles, AScreenSizeFromTheEnvironmentThatDoesNotExistIsNamedAndLeftOut) {
    put("data/zarnovek.ini", "[ANZEIGE]\r\nBreite=800\r\n");
    std::string message;
    ASSERT_TRUE(install_program_files(folders(), message)) << message;
    // The earlier value is saved and restored at the end so the environment is left as it was
    // found.
    const char* before = std::getenv("ZARNOVEK_SCREEN");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    for (const char* bad : {"1280x1024", "foo", "800X600"}) {
        ::setenv("ZARNOVEK_SCREEN", bad, 1);
        const DisplaySettings settings = read_display_settings();
        EXPECT_EQ(settings.screen, (ScreenSize{800, 600})) << bad;  // the ini's
        EXPECT_NE(settings.warning.find(std::string("ZARNOVEK_SCREEN=") + bad), std::string::npos) << settings.warning;
        EXPECT_NE(settings.warning.find("640x480, 800x600 und 1024x768"), std::string::npos) << settings.warning;
        EXPECT_EQ(settings.warning.find('\n'), std::string::npos);
    }
    ::setenv("ZARNOVEK_SCREEN", "640x480", 1);
    EXPECT_EQ(read_display_settings().screen, (ScreenSize{640, 480}));
    EXPECT_TRUE(read_display_settings().warning.empty());
    if (saved)
        ::setenv("ZARNOVEK_SCREEN", saved->c_str(), 1);
    else
        ::unsetenv("ZARNOVEK_SCREEN");
}

// Unknown values count as defaults and are written back as 0. For example, Fenster=2 reads as not
// windowed and is written as 0, and width 123456 gives no screen and is written as 0.
TEST_F(ProgramFiles, DisplayValuesTheGameDoesNotKnowCountAsTheDefaultsAndAreWrittenBackSo) {
    const char* before = std::getenv("ZARNOVEK_SCREEN");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    ::unsetenv("ZARNOVEK_SCREEN");
    struct Case {
        const char* ini;
        bool windowed;
        std::optional<ScreenSize> screen;
        const char* written;  // the [ANZEIGE] lines afterwards
    };
    const Case cases[] = {
        {"Fenster=1\r\nBreite=800", true, ScreenSize{800, 600}, "Fenster=1\r\nBreite=800"},
        {"Fenster=-1\r\nBreite=123456", false, std::nullopt, "Fenster=0\r\nBreite=0"},
        {"Fenster=2\r\nBreite=640", false, ScreenSize{640, 480}, "Fenster=0\r\nBreite=640"},
        {"Breite=0", false, std::nullopt, "Breite=0"},
        {"Fenster=ja\r\nBreite=", false, std::nullopt, "Fenster=0\r\nBreite=0"},
    };
    for (const Case& c : cases) {
        put("user/zarnovek.ini", std::string("[ANZEIGE]\r\n") + c.ini + "\r\n");
        std::string message;
        ASSERT_TRUE(install_program_files(folders(), message)) << message;
        const DisplaySettings settings = read_display_settings();
        EXPECT_EQ(settings.windowed, c.windowed) << c.ini;
        EXPECT_EQ(settings.screen, c.screen) << c.ini;
        std::ifstream in(base_ / "user" / "zarnovek.ini", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string("[ANZEIGE]\r\n") + c.written + "\r\n");
    }
    if (saved) ::setenv("ZARNOVEK_SCREEN", saved->c_str(), 1);
}

// A non-empty variable becomes the copy folder; an empty or unset one gives none.
TEST(ProgramFolderSettings, TheCdCopyComesFromTheEnvironment) {
    const char* before = std::getenv("ZARNOVEK_CD");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    ::setenv("ZARNOVEK_CD", "/media/disc", 1);
    EXPECT_EQ(default_cd_folder(), fs::path("/media/disc"));
    ::setenv("ZARNOVEK_CD", "", 1);
    EXPECT_EQ(default_cd_folder(), std::nullopt);
    ::unsetenv("ZARNOVEK_CD");
    EXPECT_EQ(default_cd_folder(), std::nullopt);
    if (saved) ::setenv("ZARNOVEK_CD", saved->c_str(), 1);
}

}  // namespace

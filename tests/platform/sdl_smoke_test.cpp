// The game executable on SDL's dummy video and audio drivers: with the generated data set it starts
// and ends cleanly on the desktop's close request; bad folders end it with a message. Skipped when
// the build has no SDL executable.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/befehl.h"
#include "support/testordner.h"

namespace {

namespace fs = std::filesystem;

class SdlSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        // The game executable is built next to the harness.
        executable_ = fs::path(ZARNOVEK_SCRIPT_EXE).parent_path() / "zarnovek";
        if (!fs::exists(executable_)) GTEST_SKIP() << "no SDL executable in this build";
    }

    using Result = testhilfe::Befehlsergebnis;

    // No desktop: a box could not block the test. An empty `cd` leaves ZARNOVEK_CD unset. The close
    // request comes during the logo unless `quit` asks for it later than the logo's three seconds.
    Result run(const std::string& data, const std::string& xdg_data_home, const std::string& cd = {},
               const std::string& quit = "ZARNOVEK_QUIT_AFTER_MS=200") const {
        const std::string command =
            "env -u DISPLAY -u WAYLAND_DISPLAY -u ZARNOVEK_CD SDL_VIDEODRIVER=dummy "
            "SDL_AUDIODRIVER=dummy " +
            quit + " ZARNOVEK_DATA='" + data + "' XDG_DATA_HOME='" + xdg_data_home + "' " +
            (cd.empty() ? std::string() : "ZARNOVEK_CD='" + cd + "' ") + "timeout 60 '" + executable_.string() + "'";
        return testhilfe::befehl_ausfuehren(command);
    }

    fs::path executable_;
    testhilfe::Testordner folder_{"sdl"};
    fs::path base_ = folder_.pfad();
};

TEST_F(SdlSmoke, StartsAndEndsCleanlyOnACloseRequest) {
    const Result r = run(ZARNOVEK_DATA_DIR, (base_ / "home").string());
    EXPECT_EQ(r.exit_code, 0) << r.output;
    // The game's own end ran: only on its way out does it write the options.
    EXPECT_TRUE(fs::exists(base_ / "home" / "zarnovek" / "zarnovek.ini"));
    // The data folder stands for the CD without anything made for it in the user folder.
    EXPECT_FALSE(fs::exists(base_ / "home" / "zarnovek" / "cd"));
}

// CI's run of the README's Play command: the close request once the start menu has painted, that is
// after the logo's three seconds, however long the start takes.
TEST_F(SdlSmoke, EndsCleanlyOnceTheStartMenuHasPainted) {
    const auto start = std::chrono::steady_clock::now();
    const Result r = run(ZARNOVEK_DATA_DIR, (base_ / "home").string(), {}, "ZARNOVEK_QUIT_AFTER_MENU=1");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_TRUE(fs::exists(base_ / "home" / "zarnovek" / "zarnovek.ini"));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(SdlSmoke, ACopyOfTheCdIsTakenFromTheEnvironment) {
    // The whole data set as the copy's game folder: the game starts from it.
    fs::create_directories(base_ / "disc");
    fs::create_directory_symlink(fs::absolute(ZARNOVEK_DATA_DIR), base_ / "disc" / "ZARNOVEK");
    Result r = run(ZARNOVEK_DATA_DIR, (base_ / "home").string(), (base_ / "disc").string());
    EXPECT_EQ(r.exit_code, 0) << r.output;
    // A copy without the game folder is named in the message.
    fs::create_directories(base_ / "empty");
    r = run(ZARNOVEK_DATA_DIR, (base_ / "home").string(), (base_ / "empty").string());
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.output.find("ZARNOVEK_CD"), std::string::npos) << r.output;
}

TEST_F(SdlSmoke, BadFoldersEndWithAMessage) {
    std::ofstream(base_ / "a-file") << "x";
    Result r = run((base_ / "missing").string(), (base_ / "home").string());
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.output.find("Der Datenordner fehlt"), std::string::npos) << r.output;
    r = run(ZARNOVEK_DATA_DIR, (base_ / "a-file").string());
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.output.find("kann nicht beschrieben werden"), std::string::npos) << r.output;
}

TEST_F(SdlSmoke, DamagedMusicTracksAreLeftSilent) {
    // The data set with its music folder replaced: the title track cut off inside its samples (its
    // header promises more; decoded on a worker when the start menu plays it), a track cut off right
    // after its header, one cut inside its header, one that is no sound file at all, one that is a
    // named pipe.
    const fs::path data = base_ / "data";
    fs::create_directories(data / "music");
    for (const auto& entry : fs::directory_iterator(fs::absolute(ZARNOVEK_DATA_DIR)))
        if (entry.path().filename() != "music") fs::create_symlink(entry.path(), data / entry.path().filename());
    const fs::path music = fs::path(ZARNOVEK_DATA_DIR) / "music";
    auto cut = [&](const char* name, uintmax_t size) {
        fs::copy_file(music / name, data / "music" / name);
        fs::resize_file(data / "music" / name, size);
    };
    cut("track02.wav", 1000);
    cut("track03.wav", 44);
    cut("track04.wav", 20);
    std::ofstream(data / "music" / "track05.wav") << "no sound";
    // Nobody writes to this one: reading it would wait for good.
    ASSERT_EQ(::mkfifo((data / "music" / "track06.wav").c_str(), 0644), 0);
    // Past the logo, into the start menu and its title music.
    const Result r = run(data.string(), (base_ / "home").string(), {}, "ZARNOVEK_QUIT_AFTER_MS=3500");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << r.output;
}

}  // namespace

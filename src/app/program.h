#pragma once
// The program's start as it stands, shared by the game on SDL and the scripted harness: the folders
// and game files, the display settings, and the program itself: the application object.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/screen.h"

class CTheApp;

namespace platform {

// What names each folder where the player sets it: the game's environment, or the harness's options.
struct FolderSettings {
    std::string data = "ZARNOVEK_DATA";
    std::string user = "XDG_DATA_HOME";
    std::string cd = "ZARNOVEK_CD";
};

struct ProgramFolders {
    std::filesystem::path data;  // the installed data: read layer of the program directory
    std::filesystem::path user;  // the writable layer of the program directory
    // A player's copy of the CD: a folder holding the CD's `zarnovek` folder (any letter case).
    // None: the data folder stands for that folder.
    std::optional<std::filesystem::path> cd{};
    FolderSettings settings{};  // named in the messages, so they say what fixes the fault
};

// $XDG_DATA_HOME/zarnovek, else ~/.local/share/zarnovek; none without a usable home.
std::optional<std::filesystem::path> default_user_folder();
// $ZARNOVEK_DATA, else the data folder the build wrote.
std::filesystem::path default_data_folder();
// $ZARNOVEK_CD (the folder holding the copy's `zarnovek` folder), else none.
std::optional<std::filesystem::path> default_cd_folder();

// Installs the game files over the folders. The program directory reads the user folder, then the
// data folder. The CD ("<letter>:\zarnovek", letter D) is the player's copy when one is given, else
// the data folder, so every installation variant finds the same tree. False with a message naming the
// folder and the setting that chooses another when the data folder is missing, the user folder cannot
// be created or written, or the copy has no `zarnovek` folder.
bool install_program_files(const ProgramFolders& folders, std::string& message);

// Display settings: zarnovek.ini section [ANZEIGE], keys Fenster (1 = in a window, 0 full screen) and
// Breite (640, 800 or 1024: the logical screen; 0 the largest that fits); any other value is written
// back as 0. The environment overrides them with ZARNOVEK_WINDOWED=0/1 and
// ZARNOVEK_SCREEN=640x480|800x600|1024x768. Needs the game files installed.
struct DisplaySettings {
    bool windowed = false;
    std::optional<ScreenSize> screen;  // none: the largest that fits the display
    // One line for the player when ZARNOVEK_SCREEN holds something else than the three sizes, which
    // is then left out; empty otherwise.
    std::string warning;
};
DisplaySettings read_display_settings();
// "800x600" and the like; none for anything but the three sizes.
std::optional<ScreenSize> parse_screen_size(std::string_view text);

// The program on the current platform.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The application's start-up up to the message loop. A desktop close request ends the program.
    void start();
    // One idle pass of the loop.
    void idle();
    // Milliseconds from now until an idle pass has work (0: the next has).
    uint32_t next_pass_ms() const;

private:
    std::unique_ptr<CTheApp> app_;
};

}  // namespace platform

/*
 * Works out where the program's files and display settings come from, then creates and drives the
 * game application. The user folder comes from XDG_DATA_HOME or HOME, and the data folder from
 * ZARNOVEK_DATA or the build's default. Installing the game files takes two passes: the first
 * checks that the user folder can be written, and the second adds the CD folder, whose link lives
 * in that user folder. Display settings are read from zarnovek.ini, and environment variables
 * override them.
 */
#include "platform/program.h"

#include <cstdlib>
#include <system_error>

#include "app/the_app.h"
#include "gfx/bild_laden.h"
#include "platform/core/game_files.h"
#include "platform/core/ini_file.h"
#include "platform/core/message_box.h"
#include "platform/platform.h"

#ifndef ZARNOVEK_DATA_DIR
#define ZARNOVEK_DATA_DIR "data"
#endif

namespace platform {

namespace fs = std::filesystem;

namespace {

// An empty variable counts as unset, so ZARNOVEK_DATA= falls back to the default folder.
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

// The game finds its CD data under "<letter>:\zarnovek". The folder standing for the CD therefore
// holds one link of that name to the data folder, kept in the user folder so installed data stays
// untouched.
std::optional<fs::path> cd_folder_for(const fs::path& data, const fs::path& user) {
    std::error_code ec;
    const fs::path target = fs::absolute(data, ec);
    if (ec) return std::nullopt;
    const fs::path cd = user / "cd";
    const fs::path link = cd / "zarnovek";
    fs::create_directories(cd, ec);
    // A link that already points at the absolute data folder is kept; anything else there is
    // removed and replaced, and a failed link leaves the game files without a CD folder.
    if (fs::is_symlink(fs::symlink_status(link, ec)) && fs::read_symlink(link, ec) == target) return cd;
    fs::remove(link, ec);
    fs::create_directory_symlink(target, link, ec);
    if (ec) return std::nullopt;
    return cd;
}

}  // namespace

std::optional<fs::path> default_user_folder() {
    // Relative values are skipped, e.g. XDG_DATA_HOME=/x gives /x/zarnovek, but XDG_DATA_HOME=x
    // falls through to HOME.
    if (const auto xdg = environment("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
        return fs::path(*xdg) / "zarnovek";
    if (const auto home = environment("HOME"); home && fs::path(*home).is_absolute())
        return fs::path(*home) / ".local" / "share" / "zarnovek";
    return std::nullopt;
}

fs::path default_data_folder() {
    if (const auto data = environment("ZARNOVEK_DATA")) return *data;
    return ZARNOVEK_DATA_DIR;
}

bool install_program_files(const ProgramFolders& folders, std::string& message) {
    std::error_code ec;
    if (!fs::is_directory(folders.data, ec)) {
        message = "Der Datenordner fehlt:\n" + folders.data.string() +
                  "\nDas Spiel muss erst gebaut werden (der Bau erzeugt die Daten), oder ZARNOVEK_DATA nennt den "
                  "Ordner.";
        return false;
    }
    // This pass has no CD folder, because cd_folder_for writes into the user folder, which must
    // first prove writable.
    install_game_files(std::make_unique<GameFiles>(FileRoots{folders.data, folders.user, std::nullopt}));
    if (!game_files().user_folder_writable(&message)) return false;
    install_game_files(
        std::make_unique<GameFiles>(FileRoots{folders.data, folders.user, cd_folder_for(folders.data, folders.user)}));
    return true;
}

std::optional<ScreenSize> parse_screen_size(std::string_view text) {
    for (const ScreenSize s : screen_sizes)
        if (text == std::to_string(s.width) + "x" + std::to_string(s.height)) return s;
    return std::nullopt;
}

DisplaySettings read_display_settings() {
    DisplaySettings settings;
    const std::string ini = join_path(GameFiles::program_directory(), "zarnovek.ini");
    settings.windowed = ini::read_int(game_files(), ini, "ANZEIGE", "Fenster", 0) == 1;
    const int width = ini::read_int(game_files(), ini, "ANZEIGE", "Breite", 0);
    // A width that matches no listed size leaves the default screen in place.
    for (const ScreenSize s : screen_sizes)
        if (s.width == width) settings.screen = s;
    if (const auto windowed = environment("ZARNOVEK_WINDOWED")) settings.windowed = *windowed == "1";
    // A value no size matches, such as "1x1", clears any screen taken from the ini.
    if (const auto screen = environment("ZARNOVEK_SCREEN")) settings.screen = parse_screen_size(*screen);
    return settings;
}

Program::Program() = default;
// The loaders must not call back into a program that is gone.
Program::~Program() { bildlader_dienste_setzen({}); }

void Program::start() {
    app_ = std::make_unique<CTheApp>();
    app_->InitInstance();
}

void Program::idle() {
    // Idle passes before start() do nothing.
    if (app_) app_->OnIdle(0);
}

}  // namespace platform

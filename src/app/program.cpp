/*
 * Finds the game's folders from the environment with fixed fallbacks, installs the game files over
 * them, reads the display settings from zarnovek.ini with environment overrides, and holds the
 * application object. install_program_files has to succeed before read_display_settings, which
 * reads everything through game_files(). Program creates the application and runs its start-up in
 * start. idle passes before that do nothing.
 */
#include "app/program.h"

#include <cstdlib>
#include <span>
#include <vector>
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

// Unset and empty variables both count as none, so an empty ZARNOVEK_DATA falls back to the
// build's folder.
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

}  // namespace

// A relative value is skipped, not used: XDG_DATA_HOME set to a relative path with HOME=/home/x
// gives /home/x/.local/share/zarnovek.
std::optional<fs::path> default_user_folder() {
    if (const auto xdg = environment("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
        return fs::path(*xdg) / "zarnovek";
    if (const auto home = environment("HOME"); home && fs::path(*home).is_absolute())
        return fs::path(*home) / ".local" / "share" / "zarnovek";
    return std::nullopt;
}

fs::path default_data_folder() {
    // There is no absolute check here: a relative value resolves against the working directory.
    if (const auto data = environment("ZARNOVEK_DATA")) return *data;
    return ZARNOVEK_DATA_DIR;
}

std::optional<fs::path> default_cd_folder() {
    if (const auto cd = environment("ZARNOVEK_CD")) return fs::path(*cd);
    return std::nullopt;
}

// The game files are installed twice. The first pass, without any CD, only lets
// user_folder_writable check the user folder. The second pass replaces it, with the CD root set to
// the player's copy or, without one, with the data folder standing for the CD's game folder. The
// error_code overloads keep a missing or unreadable folder from throwing; such a folder reads as
// not a directory.
bool install_program_files(const ProgramFolders& folders, std::string& message) {
    std::error_code ec;
    if (!fs::is_directory(folders.data, ec)) {
        message = "Der Datenordner fehlt:\n" + folders.data.string() +
                  "\nDas Spiel muss erst gebaut werden (der Bau erzeugt die Daten), oder " + folders.settings.data +
                  " nennt den Ordner.";
        return false;
    }
    FileRoots roots{folders.data, folders.user, std::nullopt};
    install_game_files(std::make_unique<GameFiles>(roots));
    if (!game_files().user_folder_writable(&message)) {
        message += "\nEinen anderen Ordner w\xC3\xA4hlt " + folders.settings.user + ".";
        return false;
    }
    if (folders.cd) {
        roots.cd = folders.cd;
    } else {
        roots.cd_game_folder = folders.data;
    }
    install_game_files(std::make_unique<GameFiles>(roots));
    if (folders.cd) {
        // The copy is reached as a drive path, such as "D:" joined with the CD's game folder name,
        // and that path must map to a host directory.
        const std::string drive{game_files().cd_drive_letter(), ':'};
        const auto found = game_files().host_path_for_read(join_path(drive, GameFiles::cd_game_folder_name()));
        if (!found || !fs::is_directory(*found, ec)) {
            message = "Der CD-Ordner enth\xC3\xA4lt keinen Ordner \"zarnovek\":\n" + folders.cd->string() + "\n" +
                      folders.settings.cd + " nennt den Ordner, in dem der Ordner zarnovek der CD liegt.";
            return false;
        }
    }
    return true;
}

std::optional<ScreenSize> parse_screen_size(std::string_view text) {
    // Only the exact text matches: "800x600" gives that size, while "800X600" or " 800x600" give
    // none.
    for (const ScreenSize s : screen_sizes)
        if (text == std::to_string(s.width) + "x" + std::to_string(s.height)) return s;
    return std::nullopt;
}

DisplaySettings read_display_settings() {
    DisplaySettings settings;
    const std::string ini = join_path(GameFiles::program_directory(), "zarnovek.ini");
    // The values each key takes; the first is the default, which any other value reads as and is
    // written back as.
    static constexpr int fenster[] = {0, 1};
    static constexpr int breite[] = {0, 640, 800, 1024};
    const struct {
        std::string_view key;
        std::span<const int> values;
    } keys[] = {{"Fenster", fenster}, {"Breite", breite}};
    std::vector<ini::Entry> corrected;
    // A key that is present with a value outside its list is written back as the list's first
    // value, so Breite=700 is rewritten as 0. Absent keys stay absent.
    for (const auto& k : keys) {
        const auto text = ini::read_text(game_files(), ini, "ANZEIGE", k.key);
        if (text && ini::number(*text) != ini::read_choice(game_files(), ini, "ANZEIGE", k.key, k.values))
            corrected.push_back({k.key, std::to_string(k.values.front())});
    }
    if (!corrected.empty()) ini::write_strings(game_files(), ini, "ANZEIGE", corrected);
    settings.windowed = ini::read_choice(game_files(), ini, "ANZEIGE", "Fenster", fenster) == 1;
    const int width = ini::read_choice(game_files(), ini, "ANZEIGE", "Breite", breite);
    // A width of 0 matches none of the sizes, so screen stays none.
    for (const ScreenSize s : screen_sizes)
        if (s.width == width) settings.screen = s;
    // Any non-empty value other than "1" means full screen.
    if (const auto windowed = environment("ZARNOVEK_WINDOWED")) settings.windowed = *windowed == "1";
    if (const auto screen = environment("ZARNOVEK_SCREEN")) {
        // An invalid value keeps the ini's size and only sets the warning.
        if (const auto size = parse_screen_size(*screen))
            settings.screen = size;
        else
            settings.warning = "ZARNOVEK_SCREEN=" + *screen +
                               " gilt nicht; m\xC3\xB6glich sind 640x480, 800x600 und 1024x768. Es bleibt bei der "
                               "Vorgabe.";
    }
    return settings;
}

Program::Program() = default;
// The loaders must not call back into a program that is gone.
Program::~Program() { bildlader_dienste_setzen({}); }

void Program::start() {
    // Runs the application's start-up. Idle passes before this do nothing, because app_ is still
    // empty.
    app_ = std::make_unique<CTheApp>();
    app_->InitInstance();
}

void Program::idle() {
    if (app_) app_->OnIdle(0);
}

}  // namespace platform

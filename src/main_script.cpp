// The scripted play harness: the whole program on the headless device, driven by a play script
// (see platform/headless/script.h for the language).
//
//   zarnovek-script --data DIR --user DIR --out DIR [--screen 640x480|800x600|1024x768] SCRIPT
//   zarnovek-script --help
//
// Exit codes: 0 the script ran and every expectation held (or --help), 1 a script line failed, 2 bad
// usage or setup.
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/program.h"
#include "loesung_skript.h"
#include "platform/core/clock.h"
#include "platform/core/game_files.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/script.h"
#include "platform/platform.h"

namespace {

// Goes to stdout together with help for --help, and to stderr alone when the arguments are bad.
constexpr const char* usage =
    "usage: zarnovek-script --data DIR --user DIR --out DIR [--screen 640x480|800x600|1024x768] SCRIPT\n";
constexpr const char* help =
    "Runs the game headless on a driven clock, following a play script.\n"
    "  --data DIR    the data folder (the build's generated data set: build/data)\n"
    "  --user DIR    the folder for options, saved games and high scores (created)\n"
    "  --out DIR     where screenshots and dumps go (created)\n"
    "  --screen WxH  the logical screen, unless the script's first line says `screen WxH`\n"
    "The commands of the script are listed at the top of src/platform/headless/script.h.\n"
    "Exit codes: 0 every expectation held, 1 a script line failed, 2 bad usage or setup.\n";

// The start of the harness's clock and its wall time: fixed, so every run draws the same random numbers.
constexpr uint32_t start_ms = 0;
// Passed together with start_ms to the DrivenClock below.
constexpr int64_t wall_seconds = 1'000'000'000;

// The screen stays at 640x480 unless --screen or the script's first command sets it.
struct Arguments {
    std::filesystem::path data, user, out, script;
    platform::ScreenSize screen{640, 480};
};

// Every option needs a value after it, so an option given last falls to the else branch and fails.
// The first argument without "--" is the script. A second script, an unknown option or an
// unreadable size gives nullopt. Leaving out --data, --user, --out or the script also gives
// nullopt: "--data d --user u S" has no --out, so the program exits with 2.
std::optional<Arguments> parse_arguments(int argc, char** argv) {
    Arguments a;
    bool data = false, user = false, out = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--data" && has_value) {
            a.data = argv[++i];
            data = true;
        } else if (arg == "--user" && has_value) {
            a.user = argv[++i];
            user = true;
        } else if (arg == "--out" && has_value) {
            a.out = argv[++i];
            out = true;
        } else if (arg == "--screen" && has_value) {
            const auto size = platform::parse_screen_size(argv[++i]);
            if (!size) return std::nullopt;
            a.screen = *size;
        } else if (!arg.starts_with("--") && a.script.empty()) {
            a.script = arg;
        } else {
            return std::nullopt;
        }
    }
    if (!data || !user || !out || a.script.empty()) return std::nullopt;
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    // The help check runs before parsing, so --help or -h anywhere exits 0, even next to otherwise
    // bad arguments.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            std::fputs(usage, stdout);
            std::fputs(help, stdout);
            return 0;
        }
    const auto args = parse_arguments(argc, argv);
    if (!args) {
        std::fputs(usage, stderr);
        return 2;
    }
    const std::string name = args->script.string();

    std::string error;
    const auto text = platform::read_tool_input(args->script, error);
    if (!text) {
        std::fprintf(stderr, "zarnovek-script: %s: %s\n", name.c_str(), error.c_str());
        return 2;
    }

    std::vector<platform::script::Command> commands;
    try {
        commands = platform::script::parse(*text);
    } catch (const platform::script::ScriptError& e) {
        std::fprintf(stderr, "zarnovek-script: %s: %s\n", name.c_str(), e.what());
        return 1;
    }

    platform::ScreenSize screen = args->screen;
    // A screen command in the first line overrides --screen; a screen command anywhere else has no
    // effect here.
    if (!commands.empty()) {
        if (const auto* use = std::get_if<platform::script::UseScreen>(&commands.front().action))
            screen = {use->width, use->height};
    }

    std::error_code ec;
    // The output folder is created before setup, so a folder that cannot be created is a setup
    // error with exit 2.
    std::filesystem::create_directories(args->out, ec);
    if (ec) {
        std::fprintf(stderr, "zarnovek-script: cannot create %s: %s\n", args->out.string().c_str(),
                     ec.message().c_str());
        return 2;
    }
    std::string message;
    const platform::FolderSettings options{"--data", "--user", "ZARNOVEK_CD"};
    if (!platform::install_program_files({args->data, args->user, std::nullopt, options}, message)) {
        std::fprintf(stderr, "zarnovek-script: %s\n", message.c_str());
        return 2;
    }

    // The device, layer and driver all share this one clock; the driver's idle hook calls
    // program.idle.
    platform::DrivenClock clock(start_ms, wall_seconds);
    platform::HeadlessDevice device(clock, platform::Rect::from_size(0, 0, screen.width, screen.height));
    platform::Platform layer(device, clock, screen);
    platform::Driver driver(layer, device);
    platform::Program program;
    driver.set_idle([&program] { program.idle(); });

    // A level's proof is played by the proof runner the level builder uses (tools/beweis), on the running game.
    loesung_skript_anmelden();
    // The program is not started here; the session gets program.start as a callback, together with
    // the output folder and the script's folder.
    platform::script::Session session{layer, device, driver, [&program] { program.start(); }, args->out,
                                      args->script.parent_path()};
    try {
        // A line that fails throws ScriptError, which gives exit 1; finishing normally gives 0.
        platform::script::run(commands, session);
    } catch (const platform::script::ScriptError& e) {
        std::fprintf(stderr, "zarnovek-script: %s: %s\n", name.c_str(), e.what());
        return 1;
    }
    return 0;
}

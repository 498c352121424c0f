#pragma once
// The play-script language of the scripted harness: one command per line. A '#' at the start of a line
// or after a blank starts a comment that runs to the end of the line (so a TEXT cannot hold " #").
//
//   wait MS                          let MS milliseconds of game time pass
//   move X Y                         move the mouse (logical screen coordinates)
//   click X Y [right] [shift] [ctrl] press and release a button at X Y
//   drag X1 Y1 X2 Y2 [hold MS] [right] [shift] [ctrl]
//                                    press at the first point, move there in 10 steps 25 ms apart, keep
//                                    the button down there MS more milliseconds, release
//   key NAME [shift] [ctrl] [alt]    press and release a key (names: A..Z, 0..9, F1..F12, Enter, Escape,
//                                    Space, Tab, Backspace, Left, Right, Up, Down, Pageup, Pagedown, Home,
//                                    End, Insert, Delete, Add, Subtract, Multiply)
//   type TEXT                        type the rest of the line as characters
//   answer retry|cancel|ok|yes|no    the answer to the next message box (unanswered: cancel, no or ok);
//                                    answers before any other line serve the program's start-up
//   close                            the desktop asks the program to end (window close button)
//   leave                            the pointer leaves the window for the desktop, where no moves are
//                                    reported; the next move, click or drag brings it back
//   focus out|in                     the window loses the input focus to another program, or gets it back
//   frame-time MS                    every frame presented from now on takes MS milliseconds of game
//                                    time, as on a slow display (0: none, as at the start); a frame
//                                    still being shown when a command's time is over ends with it, so
//                                    `wait N` and the input commands below take exactly their time
//   screenshot FILE.png              write the screen (relative to the output folder)
//   screenshot-at MS FILE.png        write what the screen showed at game time MS (ms since the start;
//                                    not later than now), start-up included: the logo during its wait
//   screenshot-zbf FILE.zbf X Y W H  write the screen's rectangle as an 8-bit picture of the game's own
//                                    format; refused when the screen is not in the game palette
//   dump FILE                        write the text dump of the game state (relative to the output folder)
//   expect-pixel X Y INDEX           the screen pixel at X Y holds palette index INDEX
//   expect-dump-line TEXT            the game-state dump has a line equal to TEXT (game text also with
//                                    its umlauts as UTF-8 letters)
//   expect-box TEXT                  the oldest box not yet expected contains TEXT in its title or text
//   expect-no-box                    every box shown so far has been expected
//   expect-exit CODE                 the program has ended with exit code CODE
//   screen WxH                       the logical screen (640x480, 800x600, 1024x768); only as the first
//                                    command, before the program starts; it wins over --screen
//
// Game commands act on the running game through handlers the game registers while the part they drive
// exists (a command without its handler fails):
//   view zoom Z rotation R [scroll H V]
//                                    set the map view as a jump of the view does (zoom 1, 2, 4 or 16)
//   view tool N [bridge] [tunnel] [brush B]
//                                    the map tool N with its modes and the brush (1, 3..6), as the
//                                    control panel chooses them
//   view zoom_wahl Z                 the zoom a click in the overview returns to
//   geld FIRMA BETRAG                set company 0..3's money (the main loop's money watch then reports
//                                    the change, which recolours an open shop's rows)
//   map FILE [MORE ...]              load a fixture map in the map lab's text form (relative to the
//                                    script's folder) into the running game, the lines of further files
//                                    on it as it stands
//   speichern N / laden N            the save (slot 0..9) or load (0..10, 10 the autosave) pop-up answered
//                                    with the slot and OK
//   uebernahme R                     the rival-information pop-up's take-over answer for rival 0..2
//   expect-same-file A B             the files of save slots A and B hold the same bytes
//   loesung FOLDER                   the running career level's or mission's proof, from its description
//                                    in FOLDER (content/levels), played as the level builder plays it;
//                                    then the game runs on until its result pop-up: a loss fails
//
// Numbers are decimal. Words after the numbers may come in any order. TEXT runs to the end of the line.
// Input takes game time: move, type, key, close, leave and focus 1 ms, click 2 ms, drag 252 ms. Screenshots and
// pixels show the screen as drawn so far.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/headless/driver.h"
#include "platform/headless/headless_device.h"
#include "platform/platform.h"

namespace platform::script {

struct Wait {
    uint32_t ms = 0;
};
struct Move {
    int x = 0, y = 0;
};
// The optional words after a click or a drag.
struct MouseFlags {
    bool right = false, shift = false, ctrl = false;
};
struct Click : MouseFlags {
    int x = 0, y = 0;
};
struct Drag : MouseFlags {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    uint32_t hold_ms = 0;
};
struct Key {
    std::string name;  // canonical spelling, as in the list above
    bool shift = false, ctrl = false, alt = false;
};
struct Type {
    std::string text;  // UTF-8; every character must exist in the game's code page
};
enum class BoxAnswer { ok, retry, cancel, yes, no };
struct Answer {
    BoxAnswer answer = BoxAnswer::cancel;
};
struct Close {};
struct Leave {};
struct Focus {
    bool gained = false;
};
struct FrameTime {
    uint32_t ms = 0;
};
struct Screenshot {
    std::string file;
};
struct ScreenshotAt {
    uint32_t ms = 0;
    std::string file;
};
struct ScreenshotZbf {
    std::string file;
    int x = 0, y = 0, w = 0, h = 0;
};
// N frames MS apart side by side, each cut to the rectangle (the whole screen when W is 0).
struct Filmstrip {
    std::string file;
    int frames = 1;
    uint32_t ms = 0;
    int x = 0, y = 0, w = 0, h = 0;
};
struct Dump {
    std::string file;
};
struct ExpectPixel {
    int x = 0, y = 0;
    int index = 0;
};
struct ExpectDumpLine {
    std::string text;
};
struct ExpectBox {
    std::string text;
};
struct ExpectNoBox {};
struct ExpectExit {
    int code = 0;
};
struct UseScreen {
    int width = 640, height = 480;
};
struct GameCommand {
    std::string name;
    std::vector<std::string> words;  // the words after the name
};

using Action = std::variant<Wait, Move, Click, Drag, Key, Type, Answer, Close, Screenshot, Dump, ExpectPixel,
                            ExpectDumpLine, ExpectBox, ExpectNoBox, ExpectExit, UseScreen, ScreenshotAt, GameCommand,
                            Filmstrip, ScreenshotZbf, FrameTime, Leave, Focus>;

struct Command {
    int line = 0;
    Action action;
};

// A fault in a script, with the line it sits on (0: the script as a whole).
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message);
    int line() const { return line_; }

private:
    int line_;
};

// Parses a whole script; throws ScriptError at the first bad line.
std::vector<Command> parse(std::string_view text);

// The key names `key` accepts, canonical spelling.
const std::vector<std::string_view>& key_names();

// ---------------------------------------------------------------- the game-state dump

// A subsystem's lines of the dump, e.g. {"jahr 1960", "geld 0 300000"}.
using DumpSection = std::function<std::vector<std::string>()>;
// Adds a section, or replaces the one of the same name; sections come in the order first added.
void set_dump_section(const std::string& name, DumpSection section);
void remove_dump_section(const std::string& name);
// A game text as a dump shows it: the glyph codes of the accented letters and other bytes outside
// printable ASCII as "?", so that a line stays plain text.
std::string printable(std::string_view text);
// The clock, the screen size and the open windows (bottom to top), then every section.
std::vector<std::string> dump_lines(Platform& platform);

// ---------------------------------------------------------------- game commands

// The names of the game commands above.
const std::vector<std::string_view>& game_command_names();
// Runs a game command with its words; files are named relative to `script_folder`. Returns an error
// message, empty when the command did its work.
using GameCommandHandler =
    std::function<std::string(const std::vector<std::string>& words, const std::filesystem::path& script_folder)>;
// Adds the handler of a game command, or replaces the one of the same name.
void set_game_command(const std::string& name, GameCommandHandler handler);
void remove_game_command(const std::string& name);

// What a game command leaves running: once its handler returned without error, game time passes a
// millisecond at a time until `done` answers (an empty text: done; any other: the command failed, and
// why), for at most `limit_ms`.
struct RunOn {
    std::function<std::optional<std::string>()> done;
    uint64_t limit_ms = 0;
};
// Called by a handler; applies to the command it runs for.
void run_on(RunOn then);

// ---------------------------------------------------------------- running

struct Session {
    Platform& platform;
    HeadlessDevice& device;
    Driver& driver;
    std::function<void()> startup;  // the program's start-up, up to its loop
    std::filesystem::path out;      // screenshots and dumps go below it
    std::filesystem::path script_folder{};  // files of game commands are named relative to it
};

// Starts the program after the script's leading `answer` lines (so they answer boxes of the start-up),
// then runs the commands in game time; throws ScriptError naming the line at the first failed
// expectation or impossible action (input after the program ended, a file that cannot be written).
// A program that ended with a non-zero code no expect-exit asked about fails the script at its end.
void run(const std::vector<Command>& commands, Session& session);

}  // namespace platform::script

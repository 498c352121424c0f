/*
 * Reads test scripts, one command per line, and runs them against a Session. parse turns lines
 * into Commands, each holding its line number and an Action variant, and rejects bad input with a
 * ScriptError that names the line. run feeds the commands to a Runner visitor: input commands are
 * scheduled on the HeadlessDevice at the current clock and then time is advanced through the
 * Driver, while checks read the screen, the recorded boxes or the dump. Registries of game command
 * handlers, a pending RunOn and named dump sections are shared between the game and the Runner.
 */
#include "platform/headless/script.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <typeinfo>
#include <utility>

#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "platform/core/text_codes.h"
#include "platform/core/words.h"
#include "platform/core/window_system.h"
#include "platform/headless/png_writer.h"

namespace platform::script {
namespace {

// Longest single wait: a day of game time; anything longer is a typing slip.
constexpr uint64_t max_wait_ms = 24ull * 60 * 60 * 1000;
// Coordinates are bounded by this parse limit; whether a point lies on the current screen is
// checked only when the command runs.
constexpr int max_coordinate = 4095;
constexpr int max_filmstrip_frames = 64;
// A frame that takes longer is no display.
constexpr int64_t max_frame_ms = 1000;

// key_for turns each name into a key code: single characters become their own character code, F
// names go through function_key, and the rest come from its table.
const std::vector<std::string_view> all_key_names = {
    "A",     "B",      "C",         "D",    "E",      "F",        "G",        "H",        "I",      "J",
    "K",     "L",      "M",         "N",    "O",      "P",        "Q",        "R",        "S",      "T",
    "U",     "V",      "W",         "X",    "Y",      "Z",        "0",        "1",        "2",      "3",
    "4",     "5",      "6",         "7",    "8",      "9",        "F1",       "F2",       "F3",     "F4",
    "F5",    "F6",     "F7",        "F8",   "F9",     "F10",      "F11",      "F12",      "Enter",  "Escape",
    "Space", "Tab",    "Backspace", "Left", "Right",  "Up",       "Down",     "Pageup",   "Pagedown", "Home",
    "End",   "Insert", "Delete",    "Add",  "Subtract", "Multiply",
};

using text_codes::same_ignoring_case;

// Only space and tab separate words; carriage returns are stripped by parse before any of this.
bool blank(char c) { return c == ' ' || c == '\t'; }

std::string hex(char32_t c) {
    char buffer[16];
    // At least four upper-case hex digits: U+00E9 comes out as "00E9".
    std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(c));
    return buffer;
}

// A '#' at the start of the line or after a blank starts a comment; one inside a word does not.
std::string_view without_comment(std::string_view s) {
    // "click 10 20 #x" yields "click 10 20 ", while "a#b" is kept whole.
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || blank(s[i - 1]))) return s.substr(0, i);
    return s;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// The characters of UTF-8 text; none when the bytes are not UTF-8.
std::optional<std::u32string> decode_utf8(std::string_view s) {
    // A byte below 0x80 is one character; a lead byte picks one to three continuation bytes, each
    // contributing six bits.
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        char32_t code = 0;
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        if ((c & 0xe0) == 0xc0) {
            extra = 1;
            code = c & 0x1fu;
        } else if ((c & 0xf0) == 0xe0) {
            extra = 2;
            code = c & 0x0fu;
        } else if ((c & 0xf8) == 0xf0) {
            extra = 3;
            code = c & 0x07u;
        } else {
            return std::nullopt;
        }
        // A sequence cut off by the end of the text fails: a lone "\xC3" has extra 1 and 1 >= 1.
        if (i + extra >= s.size()) return std::nullopt;
        for (size_t k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xc0) != 0x80) return std::nullopt;
            code = code << 6 | (d & 0x3fu);
        }
        constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        // Overlong forms, values past U+10FFFF and surrogates are refused: C0 80 decodes to 0,
        // below 0x80 for one extra byte.
        if (code < smallest[extra] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return std::nullopt;
        out.push_back(code);
        i += extra + 1;
    }
    return out;
}

// Reads one line's words against the pattern of its command.
class LineReader {
public:
    // words_ and command_ are views into the caller's line, which must outlive the reader.
    LineReader(int line, std::string_view command, std::vector<std::string_view> words)
        : line_(line), command_(command), words_(std::move(words)) {}

    [[noreturn]] void fail(const std::string& message) const { throw ScriptError(line_, message); }

    // A word that overflows int64_t or parses whole but lies outside low..high is reported as out
    // of range; one with trailing characters, such as "12x", fails as not a number, since the
    // range check needs the whole word parsed.
    int64_t number(const char* what, int64_t low, int64_t high) {
        if (next_ >= words_.size()) fail(std::string(command_) + ": " + what + " is missing");
        const std::string_view word = words_[next_++];
        int64_t value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error == std::errc::result_out_of_range || (error == std::errc{} && end == word.data() + word.size() &&
                                                        (value < low || value > high)))
            fail(std::string(command_) + ": " + what + " " + std::string(word) + " is outside " +
                 std::to_string(low) + ".." + std::to_string(high));
        if (error != std::errc{} || end != word.data() + word.size())
            fail(std::string(command_) + ": " + what + " must be a number, not \"" + std::string(word) + "\"");
        return value;
    }

    // Range 0..max_coordinate, so parsed coordinates are never negative.
    int coordinate(const char* what) { return static_cast<int>(number(what, 0, max_coordinate)); }

    // Optional flag words from `allowed`, in any order, each at most once; nothing else may follow.
    std::vector<std::string_view> flags(std::initializer_list<std::string_view> allowed) {
        // The flags run to the end of the line; returning them in the order given lets callers
        // test with has. An empty list rejects any word at all, which is what end relies on.
        std::vector<std::string_view> seen;
        for (; next_ < words_.size(); ++next_) {
            const std::string_view word = words_[next_];
            if (std::find(allowed.begin(), allowed.end(), word) == allowed.end()) {
                std::string list;
                for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
                fail(std::string(command_) + ": unexpected \"" + std::string(word) + "\"" +
                     (allowed.size() ? " (allowed: " + list + ")" : std::string(" (nothing may follow)")));
            }
            if (std::find(seen.begin(), seen.end(), word) != seen.end())
                fail(std::string(command_) + ": \"" + std::string(word) + "\" given twice");
            seen.push_back(word);
        }
        return seen;
    }

    // Consumes the next word when it is `w`.
    bool take(std::string_view w) {
        if (next_ >= words_.size() || words_[next_] != w) return false;
        ++next_;
        return true;
    }

    std::string_view word(const char* what) {
        if (next_ >= words_.size()) fail(std::string(command_) + ": " + what + " is missing");
        return words_[next_++];
    }

    // Fails when any word is left over.
    void end() { flags({}); }
    bool more() const { return next_ < words_.size(); }

private:
    int line_;
    std::string_view command_;
    std::vector<std::string_view> words_;
    size_t next_ = 0;
};

bool has(const std::vector<std::string_view>& flags, std::string_view word) {
    return std::find(flags.begin(), flags.end(), word) != flags.end();
}

// Consumes the rest of the line, so nothing may follow the flags.
MouseFlags mouse_flags(LineReader& r) {
    const auto f = r.flags({"right", "shift", "ctrl"});
    return {has(f, "right"), has(f, "shift"), has(f, "ctrl")};
}

// A file name below the output folder: no absolute path, no "..", no empty name.
std::string output_file(LineReader& reader, std::string_view command, std::string_view name,
                        std::string_view required_extension) {
    // A root name or root directory is refused as well as an absolute path, and any ".." component
    // fails; the extension is compared ignoring case, so "A.PNG" passes, and an empty required
    // extension skips that check. The name comes back unchanged, to be joined to the output folder
    // by prepare.
    const std::filesystem::path path{std::string(name)};
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory())
        reader.fail(std::string(command) + ": \"" + std::string(name) + "\" must be relative to the output folder");
    for (const auto& part : path)
        if (part == "..") reader.fail(std::string(command) + ": \"" + std::string(name) + "\" must not contain ..");
    if (!required_extension.empty() && !same_ignoring_case(path.extension().string(), required_extension))
        reader.fail(std::string(command) + ": \"" + std::string(name) + "\" must end in " +
                    std::string(required_extension));
    return std::string(name);
}

// Commands are matched exactly, case included. text_argument takes the whole trimmed rest rather
// than the words, so blanks inside the text are kept.
Action parse_line(int line, std::string_view command, std::string_view rest) {
    LineReader r(line, command, split_words(rest));
    auto text_argument = [&](const char* what) {
        const std::string_view text = trim(rest);
        if (text.empty()) r.fail(std::string(command) + ": " + what + " is missing");
        const auto characters = decode_utf8(text);
        if (!characters) r.fail(std::string(command) + ": the text is not valid UTF-8");
        // The game knows only its code page: a character outside it could never be typed or shown.
        for (const char32_t c : *characters)
            if (!text_codes::from_unicode(c) || c < 32)
                r.fail(std::string(command) + ": character U+" + hex(c) + " is not in the game's code page");
        return std::string(text);
    };

    if (command == "wait") {
        Wait w{static_cast<uint32_t>(r.number("MS", 0, static_cast<int64_t>(max_wait_ms)))};
        r.end();
        return w;
    }
    if (command == "move") {
        Move m{r.coordinate("X"), r.coordinate("Y")};
        r.end();
        return m;
    }
    if (command == "click") {
        Click c;
        c.x = r.coordinate("X");
        c.y = r.coordinate("Y");
        // Only the MouseFlags part of the command is assigned from the parsed flags.
        static_cast<MouseFlags&>(c) = mouse_flags(r);
        return c;
    }
    if (command == "drag") {
        Drag d;
        d.x1 = r.coordinate("X1");
        d.y1 = r.coordinate("Y1");
        d.x2 = r.coordinate("X2");
        d.y2 = r.coordinate("Y2");
        // "hold MS" must come straight after the coordinates; the flags follow it.
        if (r.take("hold")) d.hold_ms = static_cast<uint32_t>(r.number("MS", 0, static_cast<int64_t>(max_wait_ms)));
        static_cast<MouseFlags&>(d) = mouse_flags(r);
        return d;
    }
    if (command == "key") {
        const std::string_view name = r.word("NAME");
        const auto& names = key_names();
        // Names match ignoring case, and the spelling from the list is stored, so "escape" runs as
        // "Escape", which key_for matches exactly.
        const auto found = std::find_if(names.begin(), names.end(),
                                        [&](std::string_view k) { return same_ignoring_case(k, name); });
        if (found == names.end()) r.fail("key: unknown key name \"" + std::string(name) + "\"");
        Key k;
        k.name = std::string(*found);
        // The flags take the rest of the line, so no separate end is needed.
        const auto f = r.flags({"shift", "ctrl", "alt"});
        k.shift = has(f, "shift");
        k.ctrl = has(f, "ctrl");
        k.alt = has(f, "alt");
        return k;
    }
    if (command == "type") return Type{text_argument("TEXT")};
    if (command == "answer") {
        const std::string_view word = r.word("retry, cancel, ok, yes or no");
        Answer a;
        if (word == "retry")
            a.answer = BoxAnswer::retry;
        else if (word == "cancel")
            a.answer = BoxAnswer::cancel;
        else if (word == "ok")
            a.answer = BoxAnswer::ok;
        else if (word == "yes")
            a.answer = BoxAnswer::yes;
        else if (word == "no")
            a.answer = BoxAnswer::no;
        else
            r.fail("answer: \"" + std::string(word) + "\" is not retry, cancel, ok, yes or no");
        r.end();
        return a;
    }
    if (command == "close") {
        r.end();
        return Close{};
    }
    if (command == "leave") {
        r.end();
        return Leave{};
    }
    if (command == "focus") {
        const std::string_view word = r.word("out or in");
        if (word != "out" && word != "in") r.fail("focus: \"" + std::string(word) + "\" is not out or in");
        r.end();
        return Focus{word == "in"};
    }
    if (command == "frame-time") {
        FrameTime f{static_cast<uint32_t>(r.number("MS", 0, max_frame_ms))};
        r.end();
        return f;
    }
    if (command == "screenshot") {
        const std::string_view name = r.word("FILE.png");
        r.end();
        // The reader is still alive here, so output_file can report through it with the line
        // number.
        return Screenshot{output_file(r, command, name, ".png")};
    }
    if (command == "screenshot-at") {
        // MS may be any clock value, as it is compared with the clock when the command runs.
        const auto ms = static_cast<uint32_t>(r.number("MS", 0, std::numeric_limits<uint32_t>::max()));
        const std::string_view name = r.word("FILE.png");
        r.end();
        return ScreenshotAt{ms, output_file(r, command, name, ".png")};
    }
    if (command == "screenshot-zbf") {
        ScreenshotZbf z;
        // The file name comes before the rectangle; W and H must be at least 1.
        z.file = output_file(r, command, r.word("FILE.zbf"), ".zbf");
        z.x = r.coordinate("X");
        z.y = r.coordinate("Y");
        z.w = static_cast<int>(r.number("W", 1, max_coordinate));
        z.h = static_cast<int>(r.number("H", 1, max_coordinate));
        r.end();
        return z;
    }
    if (command == "filmstrip") {
        Filmstrip f;
        f.file = output_file(r, command, r.word("FILE.png"), ".png");
        f.frames = static_cast<int>(r.number("N", 1, max_filmstrip_frames));
        f.ms = static_cast<uint32_t>(r.number("MS", 0, static_cast<int64_t>(max_wait_ms)));
        // Once X is given, Y, W and H are required too; left out, w and h stay 0, which the Runner
        // takes as the whole screen.
        if (r.more()) {
            f.x = r.coordinate("X");
            f.y = r.coordinate("Y");
            f.w = static_cast<int>(r.number("W", 1, max_coordinate));
            f.h = static_cast<int>(r.number("H", 1, max_coordinate));
        }
        r.end();
        return f;
    }
    if (command == "dump") {
        const std::string_view name = r.word("FILE");
        r.end();
        // Any extension is allowed for a dump.
        return Dump{output_file(r, command, name, "")};
    }
    if (command == "expect-pixel") {
        ExpectPixel e;
        e.x = r.coordinate("X");
        e.y = r.coordinate("Y");
        e.index = static_cast<int>(r.number("INDEX", 0, 255));
        r.end();
        return e;
    }
    if (command == "expect-dump-line") return ExpectDumpLine{text_argument("TEXT")};
    if (command == "expect-box") return ExpectBox{text_argument("TEXT")};
    if (command == "expect-no-box") {
        r.end();
        return ExpectNoBox{};
    }
    if (command == "expect-exit") {
        // Any int, negative codes included.
        ExpectExit e{static_cast<int>(r.number("CODE", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))};
        r.end();
        return e;
    }
    if (command == "screen") {
        const std::string_view size = r.word("WxH");
        r.end();
        // The word must match "WxH" for one of screen_sizes exactly, so "1024X768" fails.
        for (const ScreenSize& known : screen_sizes)
            if (size == std::to_string(known.width) + "x" + std::to_string(known.height))
                return UseScreen{known.width, known.height};
        r.fail("screen: \"" + std::string(size) + "\" is not 640x480, 800x600 or 1024x768");
    }
    // A game command's words are only split here; their meaning is checked by the handler when it
    // runs.
    const auto& spiel = game_command_names();
    if (std::find(spiel.begin(), spiel.end(), command) != spiel.end()) {
        GameCommand g{std::string(command), {}};
        for (const std::string_view word : split_words(rest)) g.words.emplace_back(word);
        return g;
    }
    r.fail("unknown command \"" + std::string(command) + "\"");
}

}  // namespace

ScriptError::ScriptError(int line, const std::string& message)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message), line_(line) {}

const std::vector<std::string_view>& key_names() { return all_key_names; }

const std::vector<std::string_view>& game_command_names() {
    static const std::vector<std::string_view> names{"view", "map", "halt", "abriss", "geld", "fahrplan", "kaufen", "zeiger", "besitzer", "produkt",
                                                          "speichern", "laden", "uebernahme", "expect-same-file",
                                                          "loesung"};
    return names;
}

namespace {

// Handlers registered at run time, at most one per name; a function-local static, so it exists
// before first use.
std::vector<std::pair<std::string, GameCommandHandler>>& game_commands() {
    static std::vector<std::pair<std::string, GameCommandHandler>> handlers;
    return handlers;
}

}  // namespace

void set_game_command(const std::string& name, GameCommandHandler handler) {
    // A name already present gets its handler replaced in place; a new one is appended.
    for (auto& [n, h] : game_commands())
        if (n == name) {
            h = std::move(handler);
            return;
        }
    game_commands().emplace_back(name, std::move(handler));
}

void remove_game_command(const std::string& name) {
    std::erase_if(game_commands(), [&](const auto& entry) { return entry.first == name; });
}

namespace {

// A handler calls run_on while it runs; the GameCommand visit clears this before the call and
// takes it out after, so a request never outlives its command.
std::optional<RunOn>& pending_run_on() {
    static std::optional<RunOn> then;
    return then;
}

}  // namespace

void run_on(RunOn then) { pending_run_on() = std::move(then); }

// Line numbers count every line, blank and comment lines too; a last line without a newline is
// still read, and text ending in a newline adds no empty line after it.
std::vector<Command> parse(std::string_view text) {
    std::vector<Command> commands;
    int line = 0;
    while (!text.empty()) {
        ++line;
        const size_t end = text.find('\n');
        std::string_view current = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!current.empty() && current.back() == '\r') current.remove_suffix(1);
        // Checked before the comment is removed, so a NUL even inside a comment fails.
        if (current.find('\0') != std::string_view::npos) throw ScriptError(line, "the line holds a NUL byte");
        current = trim(without_comment(current));
        if (current.empty()) continue;
        // The command is the first word; rest keeps its leading blank, which split_words and
        // text_argument deal with.
        size_t split = 0;
        while (split < current.size() && !blank(current[split])) ++split;
        const std::string_view command = current.substr(0, split);
        const std::string_view rest = current.substr(split);
        commands.push_back({line, parse_line(line, command, rest)});
        // commands.size() counts commands only, so blank and comment lines may stand before
        // "screen".
        if (std::holds_alternative<UseScreen>(commands.back().action) && commands.size() > 1)
            throw ScriptError(line, "screen: only as the first command");
    }
    return commands;
}

// ---------------------------------------------------------------- the game-state dump

namespace {

struct NamedSection {
    std::string name;
    DumpSection lines;
};

// Sections are dumped in the order they were first registered; setting a name again replaces its
// lines in place.
std::vector<NamedSection>& dump_sections() {
    static std::vector<NamedSection> sections;
    return sections;
}

// The class name of a window without its namespaces: "TestPictureWindow".
std::string class_name(const Window& window) {
    const char* mangled = typeid(window).name();
    int status = 0;
    // If demangling fails the mangled name is used; free takes the buffer either way, as it
    // accepts null.
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : mangled;
    std::free(readable);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

const char* kind_name(WindowKind kind) {
    switch (kind) {
    case WindowKind::overlay: return "overlay";
    case WindowKind::child: return "child";
    case WindowKind::hot_zone: return "zone";
    }
    // Reached only for a value outside the listed kinds.
    return "?";
}

}  // namespace

std::string printable(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
    return s;
}

void set_dump_section(const std::string& name, DumpSection section) {
    auto& sections = dump_sections();
    for (NamedSection& s : sections)
        if (s.name == name) {
            s.lines = std::move(section);
            return;
        }
    sections.push_back({name, std::move(section)});
}

void remove_dump_section(const std::string& name) {
    auto& sections = dump_sections();
    std::erase_if(sections, [&](const NamedSection& s) { return s.name == name; });
}

// The dump is "clock N", "screen WxH", one line per window in z_order (ids without a window are
// skipped), then every registered section. A window line reads like "window Name child 10 20 110
// 60 visible active".
std::vector<std::string> dump_lines(Platform& platform) {
    std::vector<std::string> lines;
    lines.push_back("clock " + std::to_string(platform.clock().now_ms()));
    const ScreenSize size = platform.screen().size();
    lines.push_back("screen " + std::to_string(size.width) + "x" + std::to_string(size.height));
    WindowSystem& windows = platform.windows();
    for (const WindowId id : windows.z_order()) {
        const Window* window = windows.window(id);
        if (window == nullptr) continue;
        const Rect r = windows.window_rect(id);
        std::string line = "window " + class_name(*window) + " " + kind_name(windows.kind(id)) + " " +
                           std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) +
                           " " + std::to_string(r.bottom) + (windows.visible(id) ? " visible" : " hidden");
        if (windows.active() == id) line += " active";
        lines.push_back(std::move(line));
    }
    for (const NamedSection& s : dump_sections())
        for (std::string& line : s.lines()) lines.push_back(std::move(line));
    return lines;
}

// ---------------------------------------------------------------- running

namespace {

// A drag moves in 10 steps of 25 ms, 250 ms between press and the final hold.
constexpr uint32_t drag_steps = 10;
constexpr uint32_t drag_step_ms = 25;

uint16_t key_for(std::string_view name) {
    // Names in all_key_names are single upper-case letters and digits, so "A" becomes 65 and "7"
    // becomes 55.
    if (name.size() == 1) return static_cast<uint16_t>(name[0]);  // letters and digits
    if (name.size() >= 2 && name[0] == 'F' && name[1] >= '0' && name[1] <= '9')
        return function_key(std::stoi(std::string(name.substr(1))));
    static const std::pair<std::string_view, uint16_t> named[] = {
        {"Enter", key::enter},     {"Escape", key::escape},       {"Space", key::space},   {"Tab", key::tab},
        {"Backspace", key::backspace}, {"Left", key::left},       {"Right", key::right},   {"Up", key::up},
        {"Down", key::down},       {"Pageup", key::page_up},      {"Pagedown", key::page_down},
        {"Home", key::home},       {"End", key::end},             {"Insert", key::insert}, {"Delete", key::del},
        {"Add", key::add},         {"Subtract", key::subtract},   {"Multiply", key::multiply},
    };
    for (const auto& [n, code] : named)
        if (n == name) return code;
    // Not reached for names that passed parsing.
    return key::none;
}

BoxResult box_result(BoxAnswer answer) {
    switch (answer) {
    case BoxAnswer::ok: return BoxResult::ok;
    case BoxAnswer::retry: return BoxResult::retry;
    case BoxAnswer::cancel: return BoxResult::cancel;
    case BoxAnswer::yes: return BoxResult::yes;
    case BoxAnswer::no: return BoxResult::no;
    }
    // Reached only for a value outside the listed answers.
    return BoxResult::cancel;
}

MouseButton button_of(const MouseFlags& f) { return f.right ? MouseButton::right : MouseButton::left; }

uint8_t modifier_bits(bool shift, bool ctrl, bool alt) {
    return static_cast<uint8_t>((shift ? mod_shift : 0) | (ctrl ? mod_ctrl : 0) | (alt ? mod_alt : 0));
}

// Visits each Action in turn. Input commands schedule events at the current clock and then
// advance, so the driver delivers them in the next step; fail throws ScriptError with the line set
// by set_line.
class Runner {
public:
    explicit Runner(Session& session) : s_(session) {}

    void operator()(const Wait& c) { advance(c.ms); }
    void operator()(const Move& c) {
        const Point p = on_screen("move", {c.x, c.y});
        s_.device.script_move(now(), p);
        advance(1);
    }
    // The press comes at t and the release at t + 1, so the program sees the button held for one
    // step; the click takes 2 ms in all.
    void operator()(const Click& c) {
        const Point p = on_screen("click", {c.x, c.y});
        const MouseButton button = button_of(c);
        const uint8_t mods = modifier_bits(c.shift, c.ctrl, false);
        s_.device.script_move(now(), p, mods);
        s_.device.script_press(now(), p, button, mods);
        advance(1);
        s_.device.script_release(now(), p, button, mods);
        advance(1);
    }
    // From (0, 0) to (100, 50), step i moves to (10i, 5i), so step 10 lands on the target exactly.
    // The drag takes 1 + 10 x 25 + hold + 1 ms, 252 ms without a hold.
    void operator()(const Drag& c) {
        const Point from = on_screen("drag", {c.x1, c.y1});
        const Point to = on_screen("drag", {c.x2, c.y2});
        const MouseButton button = button_of(c);
        const uint8_t mods = modifier_bits(c.shift, c.ctrl, false);
        s_.device.script_move(now(), from, mods);
        s_.device.script_press(now(), from, button, mods);
        advance(1);
        for (uint32_t i = 1; i <= drag_steps; ++i) {
            const auto step = static_cast<int>(i);
            const Point p{from.x + (to.x - from.x) * step / static_cast<int>(drag_steps),
                          from.y + (to.y - from.y) * step / static_cast<int>(drag_steps)};
            s_.device.script_move(now(), p, mods);
            advance(drag_step_ms);
        }
        advance(c.hold_ms);
        s_.device.script_release(now(), to, button, mods);
        advance(1);
    }
    void operator()(const Key& c) {
        needs_program("key");
        // Down and up go in the same millisecond.
        s_.device.script_key(now(), key_for(c.name), modifier_bits(c.shift, c.ctrl, c.alt));
        advance(1);
    }
    void operator()(const Type& c) {
        needs_program("type");
        s_.device.script_text(now(), c.text);
        advance(1);
    }
    // Queued for the next box; no time passes, and the program need not have started.
    void operator()(const Answer& c) { s_.device.answer_box(box_result(c.answer)); }
    void operator()(const Close&) {
        needs_program("close");
        s_.device.script_close(now());
        advance(1);
    }
    void operator()(const Leave&) {
        needs_program("leave");
        s_.device.script_leave(now());
        advance(1);
    }
    void operator()(const Focus& c) {
        needs_program("focus");
        s_.device.script_focus(now(), c.gained);
        advance(1);
    }
    // Takes effect for presents from here on; no time passes.
    void operator()(const FrameTime& c) { s_.device.set_present_ms(c.ms); }
    void operator()(const Screenshot& c) {
        const std::filesystem::path path = prepare(c.file);
        // The screen as it stands now, not the last frame the device was given.
        const Screen& screen = s_.platform.screen();
        if (!write_png(path, screen.surface(), screen.palette()))
            fail("screenshot: cannot write " + path.string());
    }
    void operator()(const ScreenshotAt& c) {
        // Works only because run turns keep_frames on before the first command when the script
        // holds any screenshot-at.
        if (c.ms > s_.platform.clock().now_ms()) fail("screenshot-at: game time " + std::to_string(c.ms) + " lies ahead");
        const HeadlessDevice::KeptFrame* frame = s_.device.frame_at(c.ms);
        if (frame == nullptr) fail("screenshot-at: nothing was shown by game time " + std::to_string(c.ms));
        const std::filesystem::path path = prepare(c.file);
        if (!write_png(path, frame->pixels, frame->palette)) fail("screenshot-at: cannot write " + path.string());
    }
    // Frame i shows the screen (i x MS) after the command began, cut to the rectangle, at x = i x W.
    void operator()(const Filmstrip& c) {
        const Screen& screen = s_.platform.screen();
        // A width or height of 0 means the whole screen, with x and y then 0.
        const int w = c.w > 0 ? c.w : screen.surface().width();
        const int h = c.h > 0 ? c.h : screen.surface().height();
        on_screen_rectangle("filmstrip", c.x, c.y, w, h);
        // A strip w x frames wide: N=3, MS=100, W=50 gives frames at t, t+100 and t+200 at x 0, 50
        // and 100 of a 150-wide picture; frame 0 is cut at once without waiting.
        Surface streifen(w * c.frames, h);
        for (int i = 0; i < c.frames; ++i) {
            if (i > 0) advance(c.ms);
            cut(screen.surface(), c.x, c.y, w, streifen, i * w);
        }
        const std::filesystem::path path = prepare(c.file);
        if (!write_png(path, streifen, screen.palette())) fail("filmstrip: cannot write " + path.string());
    }
    // The slide maker's pictures: only a frame in the shared colour table keeps its colours in the game.
    void operator()(const ScreenshotZbf& c) {
        const Screen& screen = s_.platform.screen();
        on_screen_rectangle("screenshot-zbf", c.x, c.y, c.w, c.h);
        // Exact equality with gfx::game_palette is required; any other palette fails before a file
        // is made.
        if (screen.palette() != gfx::game_palette()) fail("screenshot-zbf: the screen is not in the game palette");
        Surface bild(c.w, c.h);
        bild.colours = screen.palette();
        cut(screen.surface(), c.x, c.y, c.w, bild, 0);
        // Slides keep the sizes the show lays them at, 638 wide too: the reader pads rows.
        gfx::DibOptions form;
        // Rows may have any width, such as 638.
        form.require_width_multiple_of_4 = false;
        const std::vector<uint8_t> bytes = gfx::encode_dib(bild, form);
        const std::filesystem::path path = prepare(c.file);
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing before the test lets a failed open, write or close show in the stream state.
        file.close();
        if (!file) fail("screenshot-zbf: cannot write " + path.string());
    }
    void operator()(const Dump& c) {
        const std::filesystem::path path = prepare(c.file);
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        // A stream that failed to open stays bad through the writes, and the check after close
        // reports it.
        for (const std::string& line : dump_lines(s_.platform)) file << line << '\n';
        file.close();
        if (!file) fail("dump: cannot write " + path.string());
    }
    void operator()(const ExpectPixel& c) {
        // Input is false, so a pixel can be checked after the program has ended.
        const Point p = on_screen("expect-pixel", {c.x, c.y}, false);
        const int found = s_.platform.screen().surface().at(p.x, p.y);
        if (found != c.index)
            fail("expect-pixel: " + std::to_string(p.x) + " " + std::to_string(p.y) + " holds " +
                 std::to_string(found) + ", not " + std::to_string(c.index));
    }
    void operator()(const ExpectDumpLine& c) {
        // A line matches only whole, either as it is or after conversion to UTF-8.
        const std::vector<std::string> lines = dump_lines(s_.platform);
        // The script is UTF-8: game text matches as it is or with its umlauts (26..31) as letters.
        if (std::any_of(lines.begin(), lines.end(),
                        [&](const std::string& l) { return l == c.text || text_codes::to_utf8(l) == c.text; }))
            return;
        std::string shown;
        for (const std::string& line : lines) shown += "\n  " + line;
        fail("expect-dump-line: no line \"" + c.text + "\" in the dump:" + shown);
    }
    void operator()(const ExpectBox& c) {
        const auto& boxes = s_.device.boxes();
        // Each expect-box takes the next unchecked box in order; the text may appear in the title
        // or in the body, after conversion to the game's code page.
        if (boxes_checked_ >= boxes.size()) fail("expect-box: no box has been shown (\"" + c.text + "\" expected)");
        const HeadlessDevice::Box& box = boxes[boxes_checked_++];
        const std::string wanted = text_codes::from_utf8(c.text);
        if (box.title.find(wanted) == std::string::npos && box.text.find(wanted) == std::string::npos)
            fail("expect-box: the box \"" + text_codes::to_utf8(box.title) + ": " + text_codes::to_utf8(box.text) +
                 "\" does not contain \"" + c.text + "\"");
    }
    void operator()(const ExpectNoBox&) {
        const auto& boxes = s_.device.boxes();
        // Only boxes after the last one taken by expect-box count; this check takes none.
        if (boxes_checked_ < boxes.size())
            fail("expect-no-box: a box was shown: \"" + text_codes::to_utf8(boxes[boxes_checked_].title) + ": " +
                 text_codes::to_utf8(boxes[boxes_checked_].text) + "\"");
    }
    // Read by the harness before the program starts.
    void operator()(const UseScreen&) {}
    void operator()(const GameCommand& c) {
        needs_program(c.name.c_str());
        const auto& handlers = game_commands();
        const auto found = std::find_if(handlers.begin(), handlers.end(),
                                        [&](const auto& entry) { return entry.first == c.name; });
        if (found == handlers.end()) fail(c.name + ": not available in the game as it stands");
        // A copy: the handler may replace or remove itself.
        const GameCommandHandler handler = found->second;
        std::string error;
        // The handler runs inside the driver's guard: an empty error means success, and if the
        // program ends inside it, error stays as it was and later steps see the end.
        pending_run_on().reset();
        s_.driver.run([&] { error = handler(c.words, s_.script_folder); });
        // Whatever run_on the handler asked for is taken out and cleared now, before any failure.
        std::optional<RunOn> then = std::exchange(pending_run_on(), std::nullopt);
        if (!error.empty()) fail(c.name + ": " + error);
        advance(1);
        // After one step the RunOn's done is polled every millisecond up to its limit.
        if (then) run_until_done(c.name, *then);
    }
    void operator()(const ExpectExit& c) {
        // Marks the exit as checked, so finish accepts a nonzero code.
        exit_checked_ = true;
        const auto code = s_.driver.exit_code();
        if (!code) fail("expect-exit: the program is still running");
        if (*code != c.code)
            fail("expect-exit: the program ended with exit code " + std::to_string(*code) + ", not " +
                 std::to_string(c.code));
    }

    void set_line(int line) { line_ = line; }
    void finish() const {
        const auto code = s_.driver.exit_code();
        if (code && *code != 0 && !exit_checked_)
            throw ScriptError(0, "the program ended with exit code " + std::to_string(*code) +
                                     " (add expect-exit " + std::to_string(*code) + " if that is intended)");
    }

private:
    [[noreturn]] void fail(const std::string& message) const { throw ScriptError(line_, message); }

    uint32_t now() const { return s_.platform.clock().now_ms(); }

    void advance(uint32_t ms) {
        // After the end no time passes and nothing fails here; commands that need the program
        // check for themselves.
        if (!s_.driver.ended()) s_.driver.advance(ms);
    }

    void run_until_done(const std::string& command, const RunOn& then) {
        // done returns none while the work goes on, an empty string when it succeeded and a
        // message when it failed. It is asked limit + 1 times, 1 ms apart: with limit 2, at +0, +1
        // and +2.
        for (uint64_t ms = 0; ms <= then.limit_ms; ++ms) {
            needs_program(command.c_str());
            if (const std::optional<std::string> result = then.done()) {
                if (!result->empty()) fail(command + ": " + *result);
                return;
            }
            advance(1);
        }
        fail(command + ": not done within " + std::to_string(then.limit_ms) + " ms of game time");
    }

    void needs_program(const char* command) const {
        if (const auto code = s_.driver.exit_code())
            fail(std::string(command) + ": the program has already ended (exit code " + std::to_string(*code) + ")");
    }

    Point on_screen(const char* command, Point p, bool input = true) const {
        if (input) needs_program(command);
        // The parser allows no negative coordinates, so only the far edges need checking; with
        // input true the program must still be running.
        const ScreenSize size = s_.platform.screen().size();
        if (p.x >= size.width || p.y >= size.height)
            fail(std::string(command) + ": " + std::to_string(p.x) + " " + std::to_string(p.y) + " lies outside the " +
                 std::to_string(size.width) + "x" + std::to_string(size.height) + " screen");
        return p;
    }

    void on_screen_rectangle(const char* command, int x, int y, int w, int h) {
        const Surface& screen = s_.platform.screen().surface();
        // Only the right and bottom edges are checked, as x, y, w and h are non-negative from
        // parsing.
        if (x + w > screen.width() || y + h > screen.height())
            fail(std::string(command) + ": the rectangle reaches past the screen");
    }
    // W columns of `from` from (x, y) down into all of `to`'s rows, from column to_x on.
    static void cut(const Surface& from, int x, int y, int w, Surface& to, int to_x) {
        // Copies as many rows as `to` has, w bytes each; the caller has already checked the
        // rectangle against the screen.
        for (int r = 0; r < to.height(); ++r) std::copy_n(from.row(y + r) + x, w, to.row(r) + to_x);
    }

    std::filesystem::path prepare(const std::string& file) const {
        const std::filesystem::path path = s_.out / file;
        std::error_code ec;
        // Errors are ignored here: a folder that could not be made shows up as the write failing
        // afterwards.
        std::filesystem::create_directories(path.parent_path(), ec);
        return path;
    }

    Session& s_;
    int line_ = 0;
    size_t boxes_checked_ = 0;
    bool exit_checked_ = false;
};

}  // namespace

void run(const std::vector<Command>& commands, Session& session) {
    Runner runner(session);
    // Frame keeping is turned on before the program starts, so screenshot-at can reach back to the
    // very first frame.
    for (const Command& command : commands)
        if (std::holds_alternative<ScreenshotAt>(command.action)) session.device.keep_frames(true);
    bool started = false;
    for (const Command& command : commands) {
        // Start-up waits until the first command other than answer or screen, so answers for boxes
        // shown during start-up are queued first; a script with only such commands starts the
        // program after them.
        if (!started && !std::holds_alternative<Answer>(command.action) &&
            !std::holds_alternative<UseScreen>(command.action)) {
            session.driver.start(session.startup);
            started = true;
        }
        runner.set_line(command.line);
        std::visit(runner, command.action);
    }
    if (!started) session.driver.start(session.startup);
    runner.finish();
}

}  // namespace platform::script

#include "platform/headless/script.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace platform::script {
namespace {

// Longest single wait: a day of game time; anything longer is a typing slip.
constexpr uint64_t max_wait_ms = 24ull * 60 * 60 * 1000;
constexpr int max_coordinate = 4095;

const std::vector<std::string_view> all_key_names = {
    "A",     "B",      "C",         "D",    "E",      "F",        "G",        "H",        "I",      "J",
    "K",     "L",      "M",         "N",    "O",      "P",        "Q",        "R",        "S",      "T",
    "U",     "V",      "W",         "X",    "Y",      "Z",        "0",        "1",        "2",      "3",
    "4",     "5",      "6",         "7",    "8",      "9",        "F1",       "F2",       "F3",     "F4",
    "F5",    "F6",     "F7",        "F8",   "F9",     "F10",      "F11",      "F12",      "Enter",  "Escape",
    "Space", "Tab",    "Backspace", "Left", "Right",  "Up",       "Down",     "Pageup",   "Pagedown", "Home",
    "End",   "Insert", "Delete",    "Add",  "Subtract", "Multiply",
};

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

bool blank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string_view> split_words(std::string_view s) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && blank(s[i])) ++i;
        if (i >= s.size()) break;
        size_t j = i;
        while (j < s.size() && !blank(s[j])) ++j;
        words.push_back(s.substr(i, j - i));
        i = j;
    }
    return words;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool valid_utf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xe0) == 0xc0) {
            extra = 1;
            code = c & 0x1fu;
        } else if ((c & 0xf0) == 0xe0) {
            extra = 2;
            code = c & 0x0fu;
        } else if ((c & 0xf8) == 0xf0) {
            extra = 3;
            code = c & 0x07u;
        } else {
            return false;
        }
        if (i + extra >= s.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xc0) != 0x80) return false;
            code = code << 6 | (d & 0x3fu);
        }
        const uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < smallest[extra] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        i += extra + 1;
    }
    return true;
}

// Reads one line's words against the pattern of its command.
class LineReader {
public:
    LineReader(int line, std::string_view command, std::vector<std::string_view> words)
        : line_(line), command_(command), words_(std::move(words)) {}

    [[noreturn]] void fail(const std::string& message) const { throw ScriptError(line_, message); }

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

    int coordinate(const char* what) { return static_cast<int>(number(what, 0, max_coordinate)); }

    // Optional flag words from `allowed`, in any order, each at most once; nothing else may follow.
    std::vector<std::string_view> flags(std::initializer_list<std::string_view> allowed) {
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

    std::string_view word(const char* what) {
        if (next_ >= words_.size()) fail(std::string(command_) + ": " + what + " is missing");
        return words_[next_++];
    }

    void end() { flags({}); }

private:
    int line_;
    std::string_view command_;
    std::vector<std::string_view> words_;
    size_t next_ = 0;
};

bool has(const std::vector<std::string_view>& flags, std::string_view word) {
    return std::find(flags.begin(), flags.end(), word) != flags.end();
}

// A file name below the output folder: no absolute path, no "..", no empty name.
std::string output_file(LineReader& reader, std::string_view command, std::string_view name,
                        std::string_view required_extension) {
    const std::filesystem::path path{std::string(name)};
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory())
        reader.fail(std::string(command) + ": \"" + std::string(name) + "\" must be relative to the output folder");
    for (const auto& part : path)
        if (part == "..") reader.fail(std::string(command) + ": \"" + std::string(name) + "\" must not contain ..");
    if (!required_extension.empty() && !equal_ignoring_case(path.extension().string(), required_extension))
        reader.fail(std::string(command) + ": \"" + std::string(name) + "\" must end in " +
                    std::string(required_extension));
    return std::string(name);
}

Action parse_line(int line, std::string_view command, std::string_view rest) {
    LineReader r(line, command, split_words(rest));
    auto text_argument = [&](const char* what) {
        const std::string_view text = trim(rest);
        if (text.empty()) r.fail(std::string(command) + ": " + what + " is missing");
        if (!valid_utf8(text)) r.fail(std::string(command) + ": the text is not valid UTF-8");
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
        const auto f = r.flags({"right", "shift", "ctrl"});
        c.right = has(f, "right");
        c.shift = has(f, "shift");
        c.ctrl = has(f, "ctrl");
        return c;
    }
    if (command == "drag") {
        Drag d;
        d.x1 = r.coordinate("X1");
        d.y1 = r.coordinate("Y1");
        d.x2 = r.coordinate("X2");
        d.y2 = r.coordinate("Y2");
        const auto f = r.flags({"right", "shift", "ctrl"});
        d.right = has(f, "right");
        d.shift = has(f, "shift");
        d.ctrl = has(f, "ctrl");
        return d;
    }
    if (command == "key") {
        const std::string_view name = r.word("NAME");
        const auto& names = key_names();
        const auto found = std::find_if(names.begin(), names.end(),
                                        [&](std::string_view k) { return equal_ignoring_case(k, name); });
        if (found == names.end()) r.fail("key: unknown key name \"" + std::string(name) + "\"");
        Key k;
        k.name = std::string(*found);
        const auto f = r.flags({"shift", "ctrl", "alt"});
        k.shift = has(f, "shift");
        k.ctrl = has(f, "ctrl");
        k.alt = has(f, "alt");
        return k;
    }
    if (command == "type") return Type{text_argument("TEXT")};
    if (command == "answer") {
        const std::string_view word = r.word("retry, cancel or ok");
        Answer a;
        if (word == "retry")
            a.answer = BoxAnswer::retry;
        else if (word == "cancel")
            a.answer = BoxAnswer::cancel;
        else if (word == "ok")
            a.answer = BoxAnswer::ok;
        else
            r.fail("answer: \"" + std::string(word) + "\" is not retry, cancel or ok");
        r.end();
        return a;
    }
    if (command == "close") {
        r.end();
        return Close{};
    }
    if (command == "screenshot") {
        const std::string_view name = r.word("FILE.png");
        r.end();
        return Screenshot{output_file(r, command, name, ".png")};
    }
    if (command == "dump") {
        const std::string_view name = r.word("FILE");
        r.end();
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
        ExpectExit e{static_cast<int>(r.number("CODE", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))};
        r.end();
        return e;
    }
    r.fail("unknown command \"" + std::string(command) + "\"");
}

}  // namespace

ScriptError::ScriptError(int line, const std::string& message)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message), line_(line) {}

const std::vector<std::string_view>& key_names() { return all_key_names; }

std::vector<Command> parse(std::string_view text) {
    std::vector<Command> commands;
    int line = 0;
    while (!text.empty()) {
        ++line;
        const size_t end = text.find('\n');
        std::string_view current = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!current.empty() && current.back() == '\r') current.remove_suffix(1);
        if (current.find('\0') != std::string_view::npos) throw ScriptError(line, "the line holds a NUL byte");
        current = trim(current);
        if (current.empty() || current.front() == '#') continue;
        size_t split = 0;
        while (split < current.size() && !blank(current[split])) ++split;
        const std::string_view command = current.substr(0, split);
        const std::string_view rest = current.substr(split);
        commands.push_back({line, parse_line(line, command, rest)});
    }
    return commands;
}

}  // namespace platform::script

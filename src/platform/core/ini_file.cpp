/*
 * Reads and rewrites settings files held as text in sections of key=value lines. Lookups split the
 * content into line views and take the first matching section and the first matching key, ignoring
 * case. Rewrites copy the lines into owned strings that remember their line ends, set each entry,
 * and when the result passes the settings read limit they keep lines by priority in fitted.
 * write_strings first builds a Plan without touching disk, the same plan outlook reports. It then
 * writes a temporary beside the target, keeps the old file under an .alt name when needed, and
 * replaces the target with the temporary.
 */
#include "platform/core/ini_file.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/game_files.h"
#include "platform/core/text_codes.h"

namespace platform::ini {

namespace {

// Strips only spaces and tabs; an all-blank string gives an empty view.
std::string_view trim(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

using text_codes::same_ignoring_case;

// The end of the lines the game adds.
constexpr std::string_view crlf = "\r\n";

// Calls `each(text, end)` for every line: its text without the line end, and the end as the file has
// it (LF, CR LF, or on a last line without LF nothing or a lone CR). A final line end does not start
// another line.
template <typename Each>
void for_each_line(std::string_view content, Each each) {
    size_t start = 0;
    while (start < content.size()) {
        const size_t lf = content.find('\n', start);
        const size_t end = lf == std::string_view::npos ? content.size() : lf;
        std::string_view text = content.substr(start, end - start);
        // A CR is cut only right before the LF or at the content's end, so "a\rb\n" stays one line
        // with its CR inside.
        const bool cr = !text.empty() && text.back() == '\r';
        if (cr) text.remove_suffix(1);
        const bool ended = lf != std::string_view::npos;
        each(text, ended ? (cr ? crlf : std::string_view("\n")) : (cr ? std::string_view("\r") : std::string_view()));
        // end + 1 steps past the LF; on a last line without one it passes size and stops the loop,
        // so "a\n" yields one line and no empty one after it.
        start = end + 1;
    }
}

// The views point into content and are valid only while it lives.
std::vector<std::string_view> split_lines(std::string_view content) {
    std::vector<std::string_view> lines;
    for_each_line(content, [&lines](std::string_view text, std::string_view) { lines.push_back(text); });
    return lines;
}

// A trimmed line starting with '[' names a section, and text after ']' is ignored; without ']' the
// rest of the line is the name, so "[ Sound" gives "Sound".
std::optional<std::string_view> section_name(std::string_view line) {
    const std::string_view t = trim(line);
    if (t.empty() || t.front() != '[') return std::nullopt;
    const size_t close = t.find(']');
    return trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

// The key is the text before the first '=', so "a=b=c" has key "a" and value "b=c"; "=5" gives an
// empty key.
std::optional<KeyValue> key_value(std::string_view line) {
    const std::string_view t = trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
    const size_t eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return KeyValue{trim(t.substr(0, eq)), trim(t.substr(eq + 1))};
}

bool is_section(std::string_view line, std::string_view section) {
    const auto name = section_name(line);
    return name && same_ignoring_case(*name, section);
}

// Only the first section line that matches is searched, up to the next section line; a later
// repeat of the section is never read.
std::optional<std::string_view> find_value(std::string_view content, std::string_view section, std::string_view key) {
    const auto lines = split_lines(content);
    size_t i = 0;
    while (i < lines.size() && !is_section(lines[i], section)) ++i;
    // ++i steps past the header; when no header matched, i becomes size + 1 and the loop does not
    // run.
    for (++i; i < lines.size() && !section_name(lines[i]); ++i) {
        const auto kv = key_value(lines[i]);
        if (kv && same_ignoring_case(kv->key, key)) return kv->value;
    }
    return std::nullopt;
}

// end always views one of for_each_line's string literals or crlf, so it stays valid after the
// content it came from is gone.
struct Line {
    std::string text;
    std::string_view end = crlf;  // kept as the file had it
};
using Lines = std::vector<Line>;

Lines owned_lines(std::string_view content) {
    Lines lines;
    for_each_line(content, [&lines](std::string_view text, std::string_view end) {
        lines.push_back({std::string(text), end});
    });
    return lines;
}

// The exact byte count joined produces; it is used for the reserve and for the limit check in
// with_values.
size_t written_size(const Lines& lines) {
    size_t size = 0;
    for (const Line& line : lines) size += line.text.size() + line.end.size();
    return size;
}

std::string joined(const Lines& lines) {
    std::string out;
    out.reserve(written_size(lines));
    for (const Line& line : lines) {
        out += line.text;
        out += line.end;
    }
    return out;
}

// A new line at `at`; placed after the file's last line, it gives that line the end it lacked.
void insert_line(Lines& lines, size_t at, std::string text) {
    // Without this the new line would run into the last one when written: "a" with no end followed
    // by "b" becomes "ab"; a lone CR end becomes CR LF as well.
    if (at == lines.size() && !lines.empty() && !lines.back().end.ends_with('\n')) lines.back().end = crlf;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text)});
}

// with_value on the lines.
void set_value(Lines& lines, std::string_view section, std::string_view key, std::string_view text) {
    // A line end inside the value would add lines of its own.
    text = text.substr(0, text.find_first_of("\r\n"));
    // Written with no spaces around '=' and in the caller's spelling of the key.
    std::string entry = std::string(key) + "=" + std::string(text);

    size_t head = 0;
    while (head < lines.size() && !is_section(lines[head].text, section)) ++head;
    // When no such section exists, it is appended at the end, after a blank separator unless the
    // last line is blank already.
    if (head == lines.size()) {
        if (!lines.empty() && !trim(lines.back().text).empty()) insert_line(lines, lines.size(), "");
        insert_line(lines, lines.size(), "[" + std::string(section) + "]");
        insert_line(lines, lines.size(), std::move(entry));
        return;
    }
    size_t insert_at = head + 1;  // after the section's last non-blank line
    // Only the first matching key is replaced, in place and keeping its line end. insert_at
    // follows each non-blank line, so in "[A]", "x=1", "", "[B]" the new key lands at index 2 and
    // the blank line stays before [B].
    for (size_t i = head + 1; i < lines.size() && !section_name(lines[i].text); ++i) {
        const auto kv = key_value(lines[i].text);
        if (kv && same_ignoring_case(kv->key, key)) {
            lines[i].text = std::move(entry);
            return;
        }
        if (!trim(lines[i].text).empty()) insert_at = i + 1;
    }
    insert_line(lines, insert_at, std::move(entry));
}

// The lines to keep of a file too long for `limit`, in three rounds: the entries, the other keys,
// everything else. A key keeps its section's line; a section's line stays only with a key of it (or
// the entries). None when the entries do not fit.
std::optional<Lines> fitted(Lines lines, std::string_view section, std::span<const Entry> entries, size_t limit) {
    // The rounds in the order lines are kept; never marks lines dropped unless pulled in as a kept
    // key's header.
    enum Round { entry_line, key_line, other_line, never };
    const auto is_entry = [entries](std::string_view key) {
        return std::any_of(entries.begin(), entries.end(),
                           [key](const Entry& e) { return same_ignoring_case(e.key, key); });
    };
    // size() marks "no header", since it is never a valid index.
    const size_t none = lines.size();
    std::vector<Round> rounds(lines.size(), never);
    std::vector<size_t> header_of(lines.size(), none);
    std::unordered_set<std::string> sections, keys;
    size_t header = none;
    bool repeated = false, target = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = section_name(lines[i].text)) {
            header = i;
            // A section name seen before, ignoring case, is a repeat whose keys find_value never
            // reaches.
            repeated = !sections.insert(text_codes::ascii_lower(*name)).second;
            target = !repeated && same_ignoring_case(*name, section);
            keys.clear();
            // Only the first occurrence of the target section gets the entry round; other section
            // lines stay never and are kept only through header_of when one of their keys is kept.
            if (!target) continue;
            rounds[i] = entry_line;
            // Written plain, whatever else its line held.
            lines[i].text = "[" + std::string(section) + "]";
        } else if (const auto kv = key_value(lines[i].text)) {
            // Keys before any section, in a repeated section, or repeating an earlier key of the
            // same section stay never and are dropped.
            if (header == none || repeated || !keys.insert(text_codes::ascii_lower(kv->key)).second) continue;
            // Keys of the target section named by an entry go first; every other readable key
            // waits for the second round along with its header.
            rounds[i] = target && is_entry(kv->key) ? entry_line : key_line;
            header_of[i] = header;
        } else {
            // Comments, blank lines and lines without '=' are kept last.
            rounds[i] = other_line;
        }
    }
    std::vector<bool> kept(lines.size(), false);
    size_t size = 0;
    // A line already kept, or no header at all, costs nothing, so a section line is paid for once,
    // by its first kept key.
    const auto cost = [&](size_t i) { return i == none || kept[i] ? 0 : lines[i].text.size() + lines[i].end.size(); };
    for (const Round round : {entry_line, key_line, other_line}) {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (rounds[i] != round) continue;
            const size_t more = cost(i) + cost(header_of[i]);
            // Entries are kept whatever the limit; other lines are skipped when they and their
            // unpaid header would overflow, yet smaller later lines of the same round may still
            // fit. With limit 20 and size 15, a 10-byte comment is skipped and a later 3-byte one
            // kept.
            if (round != entry_line && size + more > limit) continue;
            size += more;
            kept[i] = true;
            if (header_of[i] != none) kept[header_of[i]] = true;
        }
    }
    // Only entry-round lines can pass the limit, so this means the entries and their section line
    // alone do not fit.
    if (size > limit) return std::nullopt;
    Lines out;
    for (size_t i = 0; i < lines.size(); ++i)
        if (kept[i]) out.push_back(std::move(lines[i]));
    return out;
}

// The ending under which the new content is first written beside the target.
constexpr std::string_view temporary = ".neu";

// The names a copy of an old file takes: ".alt", then ".alt2" to ".alt9".
constexpr int most_copies = 9;
// copy_ending(1) is ".alt", copy_ending(3) is ".alt3".
std::string copy_ending(int n) { return ".alt" + (n > 1 ? std::to_string(n) : std::string()); }

// What write_strings does, found before it changes anything.
struct Plan {
    // None when the file layer gives no rewrite target for the path; then only refusal is set.
    std::optional<RewriteTarget> target;
    std::string text;
    std::optional<std::string> copy;  // the ending the old bytes are kept under
    std::string unreadable;           // the host path of a file there that cannot be read
    std::string refusal;              // why nothing is written
};

// Why nothing can be written at the target, for what is in its place.
std::string misplaced(const RewriteTarget& target) {
    using Kind = RewriteTarget::Kind;
    // Where there is no link, messages name the file itself.
    const std::string file = target.host().string();
    const std::string link = target.link() ? target.link()->string() : file;
    // Empty for a missing or regular file, the only kinds a write goes on with; every other kind
    // gives a German reason.
    switch (target.kind()) {
    case Kind::missing:
    case Kind::file: return {};
    case Kind::endless: return "die Verweise ab " + link + " f\xC3\xBChren im Kreis";
    case Kind::no_folder:
        return "der Verweis " + link + " f\xC3\xBChrt in den Ordner " + target.host().parent_path().string() +
               ", den es nicht gibt";
    case Kind::folder: return "an der Stelle von " + file + " steht ein Ordner, keine Datei";
    case Kind::pipe: return "an der Stelle von " + file + " steht eine Pipe, keine Datei";
    case Kind::device: return "an der Stelle von " + file + " steht ein Ger\xC3\xA4t, keine Datei";
    case Kind::socket: return "an der Stelle von " + file + " steht ein Socket, keine Datei";
    }
    return {};
}

// Each check returns early with refusal set, so text and copy are filled only when the earlier
// checks passed. outlook and write_strings both call this, so the preview reports what the write
// would do.
Plan plan(const GameFiles& files, std::string_view path, std::string_view section, std::span<const Entry> entries,
          bool replace_unreadable) {
    using Kind = RewriteTarget::Kind;
    Plan p;
    p.target = files.rewrite_target(path);
    if (!p.target) {
        p.refusal = std::string(path) + " liegt nicht im Ordner der Einstellungen";
        return p;
    }
    const RewriteTarget& target = *p.target;
    p.refusal = misplaced(target);
    if (!p.refusal.empty()) return p;
    const auto old_content = read_file(files, path);
    // A link to nothing holds nothing to read; a name the user folder does not have is read from the
    // installed files.
    if (!old_content && files.exists(path) && !(target.kind() == Kind::missing && target.link())) {
        const auto read_from = files.host_path_for_read(path);
        // A regular file names its own host path; otherwise the path it would be read from is
        // named, or nothing if there is none.
        p.unreadable = target.kind() == Kind::file ? target.host().string() : read_from ? read_from->string() : "";
    }
    if (!p.unreadable.empty() && !replace_unreadable) {
        p.refusal = "die Datei " + p.unreadable + " kann nicht gelesen werden";
        return p;
    }
    // An unreadable file counts as empty here, so the new text holds only the entries.
    const auto content = with_values(old_content.value_or(std::string()), section, entries,
                                     static_cast<size_t>(read_limit(FileKind::ini)));
    // Fails only when the entries themselves, with their section line, exceed the read limit.
    if (!content) {
        p.refusal = "die Eintr\xC3\xA4ge allein sind zu lang f\xC3\xBCr eine Einstellungsdatei";
        return p;
    }
    p.text = content->text;
    if (!target.folder_writable()) {
        p.refusal = "der Ordner " + target.host().parent_path().string() + " kann nicht beschrieben werden";
        return p;
    }
    // A file the new one does not hold whole keeps every byte under a second name; an installed file
    // stays where it is anyway.
    if ((p.unreadable.empty() && !content->lines_dropped) || target.kind() != Kind::file) return p;
    const std::string old_file = "die alte Datei " + target.host().string() + " kann nicht aufbewahrt werden, denn ";
    if (!target.keepable()) {
        p.refusal = old_file + "sie darf weder gelesen noch verkn\xC3\xBCpft werden";
        return p;
    }
    // Endings are tried in order from .alt to .alt9, and the first one not taken is used.
    for (int n = 1; n <= most_copies && !p.copy; ++n)
        if (!target.taken(copy_ending(n))) p.copy = copy_ending(n);
    if (!p.copy) p.refusal = old_file + ".alt bis .alt" + std::to_string(most_copies) + " gibt es schon";
    return p;
}

}  // namespace

// Digits build up in long long, capped at INT_MAX + 1 at each step so it never overflows:
// "-99999999999" gives INT_MIN, "99999999999" gives INT_MAX, "12abc" gives 12.
std::optional<int> number(std::string_view value) {
    size_t i = 0;
    const bool negative = !value.empty() && value[0] == '-';
    if (!value.empty() && (value[0] == '-' || value[0] == '+')) ++i;
    // A sign with no digit after it, or an empty value, gives none.
    if (i == value.size() || value[i] < '0' || value[i] > '9') return std::nullopt;
    long long n = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        n = std::min(n * 10 + (value[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    if (negative) return static_cast<int>(-n);
    return static_cast<int>(std::min(n, static_cast<long long>(INT_MAX)));
}

// A key that is present but has a non-numeric value also gives the default.
int parse_int(std::string_view content, std::string_view section, std::string_view key, int default_value) {
    const auto value = find_value(content, section, key);
    return value ? number(*value).value_or(default_value) : default_value;
}

int parse_choice(std::string_view content, std::string_view section, std::string_view key,
                 std::span<const int> choices) {
    // choices must hold at least one value: the first is both the default and the fallback.
    const int value = parse_int(content, section, key, choices.front());
    return std::find(choices.begin(), choices.end(), value) != choices.end() ? value : choices.front();
}

// No size limit applies here, unlike with_values.
std::string with_value(std::string_view content, std::string_view section, std::string_view key,
                       std::string_view text) {
    Lines lines = owned_lines(content);
    set_value(lines, section, key, text);
    return joined(lines);
}

std::optional<Rewritten> with_values(std::string_view content, std::string_view section, std::span<const Entry> entries,
                                     size_t limit) {
    Lines lines = owned_lines(content);
    // Entries are set in order, so a key named twice ends with the later text.
    for (const Entry& e : entries) set_value(lines, section, e.key, e.text);
    // Lines are cut only when the full result passes the limit; lines_dropped reports that they
    // were.
    if (written_size(lines) <= limit) return Rewritten{joined(lines), false};
    const auto kept = fitted(std::move(lines), section, entries, limit);
    return kept ? std::optional<Rewritten>({joined(*kept), true}) : std::nullopt;
}

std::optional<std::string> read_file(const GameFiles& files, std::string_view path) {
    const auto file = files.open(path, OpenMode::read);
    const auto bytes = file ? read_whole(*file, FileKind::ini) : std::nullopt;
    if (!bytes) return std::nullopt;
    // A read that ends before the file does (an I/O error) would pass for a shorter file, which a write
    // would then cut. A text file never holds a zero byte: such a file is something else in the
    // settings' place.
    if (static_cast<int64_t>(bytes->size()) != file->size() ||
        std::find(bytes->begin(), bytes->end(), uint8_t{0}) != bytes->end())
        return std::nullopt;
    // Any byte other than zero passes, so the content may hold bytes of any encoding.
    return std::string(bytes->begin(), bytes->end());
}

int read_int(const GameFiles& files, std::string_view path, std::string_view section, std::string_view key,
             int default_value) {
    const auto content = read_file(files, path);
    return content ? parse_int(*content, section, key, default_value) : default_value;
}

std::optional<std::string> read_text(const GameFiles& files, std::string_view path, std::string_view section,
                                     std::string_view key) {
    const auto content = read_file(files, path);
    const auto value = content ? find_value(*content, section, key) : std::nullopt;
    // The value is copied out because it views content, which ends with this call.
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

int read_choice(const GameFiles& files, std::string_view path, std::string_view section, std::string_view key,
                std::span<const int> choices) {
    // A missing or unreadable file reads as empty content and so gives the first choice.
    return parse_choice(read_file(files, path).value_or(std::string()), section, key, choices);
}

// A missing file does not count as unreadable.
bool unreadable(const GameFiles& files, std::string_view path) { return files.exists(path) && !read_file(files, path); }

Outlook outlook(const GameFiles& files, std::string_view path, std::string_view section, std::span<const Entry> entries,
                bool replace_unreadable) {
    const Plan p = plan(files, path, section, entries, replace_unreadable);
    Outlook o{.unreadable = p.unreadable, .refusal = p.refusal};
    // Without a target only the refusal is known; the host names stay empty.
    if (!p.target) return o;
    o.file = p.target->host().string();
    if (p.target->link()) o.link = p.target->link()->string();
    // new_file is true even when a link already stands at the name and only its file is missing.
    o.new_file = p.target->kind() == RewriteTarget::Kind::missing;
    if (p.copy) o.copy = p.target->beside(*p.copy).string();
    return o;
}

bool write_strings(const GameFiles& files, std::string_view path, std::string_view section,
                   std::span<const Entry> entries, bool replace_unreadable, std::string* why) {
    // The plan is built again here, so anything changed on disk since outlook is taken into
    // account.
    const Plan p = plan(files, path, section, entries, replace_unreadable);
    const auto failed = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    if (!p.refusal.empty()) return failed(p.refusal);
    const RewriteTarget& target = *p.target;
    const std::string file = target.host().string();
    bool written = false;
    // The draft counts as written only when both the text write and the close succeed; on any
    // failure the temporary is removed.
    if (auto draft = target.create(temporary)) written = draft->write_text(p.text) && draft->close();
    if (!written) {
        target.remove(temporary);
        return failed("die neue Datei " + target.beside(temporary).string() + " konnte nicht geschrieben werden");
    }
    // The old bytes are kept before the replace, so that a failed replace still leaves the old
    // file in its place.
    if (p.copy && !target.keep_as(*p.copy)) {
        target.remove(temporary);
        return failed("die alte Datei " + file + " konnte nicht als " + target.beside(*p.copy).string() +
                      " aufbewahrt werden");
    }
    if (!target.replace_by(temporary)) {
        if (p.copy) target.remove(*p.copy);  // the old file is still in its place
        target.remove(temporary);
        return failed(file + " konnte nicht durch die neue Datei ersetzt werden");
    }
    // The copy is reported only once the new file is in place.
    if (p.copy)
        std::fprintf(stderr, "zarnovek: Die bisherige Datei %s ist als %s aufbewahrt.\n", file.c_str(),
                     target.beside(*p.copy).string().c_str());
    return true;
}

}  // namespace platform::ini

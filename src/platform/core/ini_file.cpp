#include "platform/core/ini_file.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/game_files.h"
#include "platform/core/text_codes.h"

namespace platform::ini {

namespace {

std::string_view trim(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

using text_codes::same_ignoring_case;

// Lines without their LF or CR LF; a final line end does not start another line.
std::vector<std::string_view> split_lines(std::string_view content) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string_view::npos) end = content.size();
        std::string_view line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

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

std::optional<std::string_view> find_value(std::string_view content, std::string_view section, std::string_view key) {
    const auto lines = split_lines(content);
    size_t i = 0;
    while (i < lines.size() && !is_section(lines[i], section)) ++i;
    for (++i; i < lines.size() && !section_name(lines[i]); ++i) {
        const auto kv = key_value(lines[i]);
        if (kv && same_ignoring_case(kv->key, key)) return kv->value;
    }
    return std::nullopt;
}

using Lines = std::vector<std::string>;

Lines owned_lines(std::string_view content) {
    Lines lines;
    for (std::string_view line : split_lines(content)) lines.emplace_back(line);
    return lines;
}

// Each line with its CR LF.
size_t written_size(const Lines& lines) {
    size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    return size;
}

std::string joined(const Lines& lines) {
    std::string out;
    out.reserve(written_size(lines));
    for (const std::string& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

// with_value on the lines.
void set_value(Lines& lines, std::string_view section, std::string_view key, std::string_view text) {
    // A line end inside the value would add lines of its own.
    text = text.substr(0, text.find_first_of("\r\n"));
    const std::string entry = std::string(key) + "=" + std::string(text);

    size_t head = 0;
    while (head < lines.size() && !is_section(lines[head], section)) ++head;
    if (head == lines.size()) {
        if (!lines.empty() && !trim(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(entry);
        return;
    }
    size_t insert_at = head + 1;  // after the section's last non-blank line
    for (size_t i = head + 1; i < lines.size() && !section_name(lines[i]); ++i) {
        const auto kv = key_value(lines[i]);
        if (kv && same_ignoring_case(kv->key, key)) {
            lines[i] = entry;
            return;
        }
        if (!trim(lines[i]).empty()) insert_at = i + 1;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insert_at), entry);
}

// The lines to keep of a file too long for `limit`, in three rounds: the entries, the other keys,
// everything else. A key keeps its section's line; a section's line stays only with a key of it (or
// the entries). None when the entries do not fit.
std::optional<Lines> fitted(Lines lines, std::string_view section, std::span<const Entry> entries, size_t limit) {
    enum Round { entry_line, key_line, other_line, never };
    const auto is_entry = [entries](std::string_view key) {
        return std::any_of(entries.begin(), entries.end(),
                           [key](const Entry& e) { return same_ignoring_case(e.key, key); });
    };
    const size_t none = lines.size();
    std::vector<Round> rounds(lines.size(), never);
    std::vector<size_t> header_of(lines.size(), none);
    std::unordered_set<std::string> sections, keys;
    size_t header = none;
    bool repeated = false, target = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = section_name(lines[i])) {
            header = i;
            repeated = !sections.insert(text_codes::ascii_lower(*name)).second;
            target = !repeated && same_ignoring_case(*name, section);
            keys.clear();
            if (!target) continue;
            rounds[i] = entry_line;
            // Written plain, whatever else its line held.
            lines[i] = "[" + std::string(section) + "]";
        } else if (const auto kv = key_value(lines[i])) {
            if (header == none || repeated || !keys.insert(text_codes::ascii_lower(kv->key)).second) continue;
            rounds[i] = target && is_entry(kv->key) ? entry_line : key_line;
            header_of[i] = header;
        } else {
            rounds[i] = other_line;
        }
    }
    std::vector<bool> kept(lines.size(), false);
    size_t size = 0;
    const auto cost = [&](size_t i) { return i == none || kept[i] ? 0 : lines[i].size() + 2; };
    for (const Round round : {entry_line, key_line, other_line}) {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (rounds[i] != round) continue;
            const size_t more = cost(i) + cost(header_of[i]);
            if (round != entry_line && size + more > limit) continue;
            size += more;
            kept[i] = true;
            if (header_of[i] != none) kept[header_of[i]] = true;
        }
    }
    if (size > limit) return std::nullopt;
    Lines out;
    for (size_t i = 0; i < lines.size(); ++i)
        if (kept[i]) out.push_back(std::move(lines[i]));
    return out;
}

}  // namespace

std::optional<int> number(std::string_view value) {
    size_t i = 0;
    const bool negative = !value.empty() && value[0] == '-';
    if (!value.empty() && (value[0] == '-' || value[0] == '+')) ++i;
    if (i == value.size() || value[i] < '0' || value[i] > '9') return std::nullopt;
    long long n = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        n = std::min(n * 10 + (value[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    if (negative) return static_cast<int>(-n);
    return static_cast<int>(std::min(n, static_cast<long long>(INT_MAX)));
}

int parse_int(std::string_view content, std::string_view section, std::string_view key, int default_value) {
    const auto value = find_value(content, section, key);
    return value ? number(*value).value_or(default_value) : default_value;
}

int parse_choice(std::string_view content, std::string_view section, std::string_view key,
                 std::span<const int> choices) {
    const int value = parse_int(content, section, key, choices.front());
    return std::find(choices.begin(), choices.end(), value) != choices.end() ? value : choices.front();
}

std::string with_value(std::string_view content, std::string_view section, std::string_view key,
                       std::string_view text) {
    Lines lines = owned_lines(content);
    set_value(lines, section, key, text);
    return joined(lines);
}

std::optional<std::string> with_values(std::string_view content, std::string_view section,
                                       std::span<const Entry> entries, size_t limit) {
    Lines lines = owned_lines(content);
    for (const Entry& e : entries) set_value(lines, section, e.key, e.text);
    if (written_size(lines) <= limit) return joined(lines);
    const auto kept = fitted(std::move(lines), section, entries, limit);
    return kept ? std::optional<std::string>(joined(*kept)) : std::nullopt;
}

std::optional<std::string> read_file(const GameFiles& files, std::string_view path) {
    const auto bytes = files.read_whole(path, FileKind::ini);
    // A text file never holds a zero byte: such a file is something else in the settings' place.
    if (!bytes || std::find(bytes->begin(), bytes->end(), uint8_t{0}) != bytes->end()) return std::nullopt;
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
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

int read_choice(const GameFiles& files, std::string_view path, std::string_view section, std::string_view key,
                std::span<const int> choices) {
    return parse_choice(read_file(files, path).value_or(std::string()), section, key, choices);
}

bool unreadable(const GameFiles& files, std::string_view path) { return files.exists(path) && !read_file(files, path); }

bool write_strings(const GameFiles& files, std::string_view path, std::string_view section,
                   std::span<const Entry> entries, bool replace_unreadable) {
    const auto old_content = read_file(files, path);
    if (!old_content && !replace_unreadable && files.exists(path)) return false;
    const auto content = with_values(old_content.value_or(std::string()), section, entries,
                                     static_cast<size_t>(read_limit(FileKind::ini)));
    if (!content) return false;
    const std::string temporary = std::string(path) + ".neu";
    bool written = false;
    if (auto file = files.open(temporary, OpenMode::create)) written = file->write_text(*content) && file->close();
    if (written && files.replace(temporary, path)) return true;
    files.remove(temporary);
    return false;
}

}  // namespace platform::ini

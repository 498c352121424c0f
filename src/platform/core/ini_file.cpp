#include "platform/core/ini_file.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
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

int leading_integer(std::string_view value) {
    size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
    long long n = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        n = n * 10 + (value[i] - '0');
        if (n > static_cast<long long>(INT_MAX) + 1) n = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) return static_cast<int>(-n);
    return static_cast<int>(n > INT_MAX ? INT_MAX : n);
}

std::optional<std::string> read_all(const GameFiles& files, std::string_view path) {
    const auto bytes = files.read_whole(path, FileKind::ini);
    // A text file never holds a zero byte: such a file is something else in the settings' place.
    if (!bytes || std::find(bytes->begin(), bytes->end(), uint8_t{0}) != bytes->end()) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

int parse_int(std::string_view content, std::string_view section, std::string_view key, int default_value) {
    const auto lines = split_lines(content);
    size_t i = 0;
    while (i < lines.size() && !is_section(lines[i], section)) ++i;
    for (++i; i < lines.size() && !section_name(lines[i]); ++i) {
        const auto kv = key_value(lines[i]);
        if (kv && same_ignoring_case(kv->key, key)) return leading_integer(kv->value);
    }
    return default_value;
}

std::string with_value(std::string_view content, std::string_view section, std::string_view key,
                       std::string_view text) {
    // A line end inside the value would add lines of its own.
    text = text.substr(0, text.find_first_of("\r\n"));
    const std::string entry = std::string(key) + "=" + std::string(text);

    std::vector<std::string> lines;
    for (std::string_view line : split_lines(content)) lines.emplace_back(line);

    size_t head = 0;
    while (head < lines.size() && !is_section(lines[head], section)) ++head;
    if (head == lines.size()) {
        if (!lines.empty() && !trim(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(entry);
    } else {
        size_t insert_at = head + 1;  // after the section's last non-blank line
        bool replaced = false;
        for (size_t i = head + 1; i < lines.size() && !section_name(lines[i]); ++i) {
            const auto kv = key_value(lines[i]);
            if (kv && same_ignoring_case(kv->key, key)) {
                lines[i] = entry;
                replaced = true;
                break;
            }
            if (!trim(lines[i]).empty()) insert_at = i + 1;
        }
        if (!replaced) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insert_at), entry);
    }

    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

int read_int(const GameFiles& files, std::string_view path, std::string_view section, std::string_view key,
             int default_value) {
    const auto content = read_all(files, path);
    return content ? parse_int(*content, section, key, default_value) : default_value;
}

int read_choice(const GameFiles& files, std::string_view path, std::string_view section, std::string_view key,
                std::span<const int> choices) {
    const int value = read_int(files, path, section, key, choices.front());
    return std::find(choices.begin(), choices.end(), value) != choices.end() ? value : choices.front();
}

bool unreadable(const GameFiles& files, std::string_view path) { return files.exists(path) && !read_all(files, path); }

bool write_strings(const GameFiles& files, std::string_view path, std::string_view section,
                   std::span<const Entry> entries, bool replace_unreadable) {
    const auto old_content = read_all(files, path);
    if (!old_content && !replace_unreadable && files.exists(path)) return false;
    std::string content = old_content.value_or(std::string());
    for (const Entry& e : entries) content = with_value(content, section, e.key, e.text);
    const std::string temporary = std::string(path) + ".neu";
    bool written = false;
    if (auto file = files.open(temporary, OpenMode::create)) written = file->write_text(content) && file->close();
    if (written && files.replace(temporary, path)) return true;
    files.remove(temporary);
    return false;
}

}  // namespace platform::ini

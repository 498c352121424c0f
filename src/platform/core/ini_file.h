#pragma once
// Private-profile ini files as the game uses them: integers read with a default,
// strings written back keeping every other line.
#include <span>
#include <string>
#include <string_view>

namespace platform {

class GameFiles;

namespace ini {

// Case-insensitive section and key; a value reads as its leading decimal integer
// (not numeric: 0); a missing or unreadable file, section or key gives the default.
int read_int(const GameFiles& files, std::string_view path, std::string_view section, std::string_view key,
             int default_value);
// The value when it is one of `choices`, else (missing, or any other value) the first choice.
int read_choice(const GameFiles& files, std::string_view path, std::string_view section, std::string_view key,
                std::span<const int> choices);
// A file that is there but cannot be read as settings: refused by the file layer (a device, no
// permission), bigger than the limit for settings, or holding binary zeros.
bool unreadable(const GameFiles& files, std::string_view path);
struct Entry {
    std::string_view key;
    std::string text;
};
// Sets the keys of one section in one rewrite of the file: creates the file, a missing section at the
// end or a missing key at the end of its section. The new content replaces the old file in one step,
// so a failed write leaves the old file whole. An unreadable file is left alone (rewriting it would
// lose its lines) unless `replace_unreadable`: then the new file holds only these keys.
bool write_strings(const GameFiles& files, std::string_view path, std::string_view section,
                   std::span<const Entry> entries, bool replace_unreadable = false);

// The same rules on file contents in memory (any bytes). Whitespace around section names, keys and
// values is trimmed, lines starting with ';' are comments, the first matching section and key count.
int parse_int(std::string_view content, std::string_view section, std::string_view key, int default_value);
// The content with the key set; every other line kept as it was, lines ending in CR LF.
std::string with_value(std::string_view content, std::string_view section, std::string_view key,
                       std::string_view text);

}  // namespace ini
}  // namespace platform

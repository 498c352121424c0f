#pragma once
// Private-profile ini files as the game uses them: integers read with a default,
// strings written back keeping every other line.
#include <string_view>

namespace platform {

class GameFiles;

namespace ini {

// Case-insensitive section and key; a value reads as its leading decimal integer
// (not numeric: 0); a missing file, section or key gives the default.
int read_int(const GameFiles& files, std::string_view path, std::string_view section, std::string_view key,
             int default_value);
// Creates the file, a missing section at the end or a missing key at the end of its section.
bool write_string(const GameFiles& files, std::string_view path, std::string_view section, std::string_view key,
                  std::string_view text);

}  // namespace ini
}  // namespace platform

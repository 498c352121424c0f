#pragma once
// Private-profile ini files as the game uses them: integers read with a default,
// strings written back keeping every other line.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class GameFiles;

namespace ini {

// Case-insensitive section and key; a value reads as its leading decimal integer; a value that does
// not start with one, and a missing or unreadable file, section or key, gives the default.
int read_int(const GameFiles& files, std::string_view path, std::string_view section, std::string_view key,
             int default_value);
// The value when it is one of `choices`, else (missing, or any other value) the first choice.
int read_choice(const GameFiles& files, std::string_view path, std::string_view section, std::string_view key,
                std::span<const int> choices);
// The key's value, trimmed, when the file can be read and has the key.
std::optional<std::string> read_text(const GameFiles& files, std::string_view path, std::string_view section,
                                     std::string_view key);
// A value's leading decimal integer after an optional sign, held to the range of int; none when the
// value does not start with one ("abc", "", "-").
std::optional<int> number(std::string_view value);
// The file's content; none when it is missing or cannot be read as settings: refused by the file
// layer (a device, no permission), bigger than the limit for settings, read short of its size (an I/O
// error), or holding binary zeros.
std::optional<std::string> read_file(const GameFiles& files, std::string_view path);
// A file that is there but cannot be read as settings.
bool unreadable(const GameFiles& files, std::string_view path);
struct Entry {
    std::string_view key;
    std::string text;
};
// Sets the keys of one section in one rewrite of the file: creates the file, a missing section at the
// end or a missing key at the end of its section. The new content is written to a temporary beside the
// file (created anew, never through a link at its name) that then replaces the file in one step, so a
// failed write leaves the old file whole. A symbolic link at the file's name stays: the file it leads
// to is rewritten, and a link to nothing gets its file. An unreadable file is left alone (rewriting it
// would lose its lines) unless `replace_unreadable`: then the new file holds only these keys. What is
// written is never more than the read limit for settings (with_values), so it can always be read.
// A user folder's file that the new one does not hold whole (unreadable, or its lines cut to the limit)
// keeps every byte under its name with ".alt" (".alt2" .. ".alt9" when that is taken) beside it, named
// on standard error; a copy is never overwritten. Nothing is written, and false returned with `why`
// saying why (German, for a message), with all those names taken, with a folder, a pipe, a device or
// a socket in the file's place, with links in a circle or into a missing folder, in a folder that cannot
// be written, or when a step fails.
bool write_strings(const GameFiles& files, std::string_view path, std::string_view section,
                   std::span<const Entry> entries, bool replace_unreadable = false, std::string* why = nullptr);
// What write_strings will do, found without changing anything; host paths.
struct Outlook {
    std::string file;        // the file written: the one at the name, or at the end of its link
    std::string link;        // the link at the name, if any
    bool new_file = false;   // nothing is there yet: the write creates the file
    std::string unreadable;  // a file there that cannot be read, if any (the installed one, where the
                             // user folder has none)
    std::string copy;        // where its old bytes will be kept, if they must be
    std::string refusal;     // why nothing will be written (write_strings' `why`), if it will not
};
Outlook outlook(const GameFiles& files, std::string_view path, std::string_view section, std::span<const Entry> entries,
                bool replace_unreadable = false);

// The same rules on file contents in memory (any bytes). Whitespace around section names, keys and
// values is trimmed, lines starting with ';' are comments, the first matching section and key count.
int parse_int(std::string_view content, std::string_view section, std::string_view key, int default_value);
int parse_choice(std::string_view content, std::string_view section, std::string_view key,
                 std::span<const int> choices);
// The content with the key set; every other line kept as it was with its line end (LF, CR LF or none
// on the last line), the lines added ending in CR LF.
std::string with_value(std::string_view content, std::string_view section, std::string_view key,
                       std::string_view text);
struct Rewritten {
    std::string text;
    bool lines_dropped = false;
};
// The content with every entry set, in at most `limit` bytes. When all of it does not fit, the entries
// and their section's line (written plain) stay; then the other keys (each with its section's line),
// then comments, blank and other lines are kept, each kind in file order, as far as they fit, and
// `lines_dropped` is set. Key lines the reader never sees (before any section, in a repeated section,
// after the same key) go, so every key that stays reads as it did. None when the entries alone do not
// fit.
std::optional<Rewritten> with_values(std::string_view content, std::string_view section, std::span<const Entry> entries,
                                     size_t limit);

}  // namespace ini
}  // namespace platform

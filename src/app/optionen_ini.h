#pragma once
// The options in "zarnovek.ini" of the program directory: section INSTALL key Installation (where each
// data category is read from; read only) and the nine keys of section OPTIONEN (read at start-up,
// written back at the end). A missing file or key gives the default.
#include <string>
#include <string_view>

struct Spieldaten;

inline constexpr std::string_view ini_datei = "zarnovek.ini";

// "%s\\zarnovek.ini" of a directory.
std::string ini_pfad(std::string_view verzeichnis);
// Installation (default 0; a value outside 0..2 counts as 0), then Audio, Fahrzeug, Umgebung,
// Stadtverkehr, Animationen, Jahreszeiten, Autosave and Sound (0 or 1, default 1) and Scrollspeed (1, 2
// or 4, default 1, kept as a byte); any other value counts as the default. A file that cannot be read
// (a zero byte, more than the limit for settings, no permission) gives every default. Where the end
// will not simply write the file again, one line on standard error says what it will do: keep the
// unreadable file under which name, create the file a link leads to, or not save the options and why.
// Returns that reason (empty when the end will save them), for optionen_schreiben.
std::string optionen_lesen(Spieldaten& spiel, std::string_view ini);
// The nine OPTIONEN keys in the order above as decimal text, every other line of the file kept with its
// line end; Installation is not written. A file that cannot be read is replaced by one with these keys,
// its bytes kept beside it (platform::ini::write_strings). False when the options were not saved (an
// older file then stays whole), with a line on standard error saying why unless it is what the start
// said (`angekuendigt`).
bool optionen_schreiben(const Spieldaten& spiel, std::string_view ini, std::string_view angekuendigt = {});

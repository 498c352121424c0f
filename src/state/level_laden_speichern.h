#pragma once
// The control panel's operations on level files: load a whole file into the running game, load the
// start of a career level, save the running game, and the last state of a game.
//
// A file that cannot be opened brings the Retry/Cancel box; Cancel gives up only this load or save
// and the game goes on. A load reads and checks the whole file before it touches the running game; a
// damaged file brings its own box and leaves the game as it was. A save is written to a temporary
// file beside the target, which replaces the target only when every byte was written and the file
// closed, flushed to the disk; otherwise the old file stays and the write-error box names the target.
// A save written in the background finishes before any other save or load starts.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "state/level_abschnitte.h"

class BinaryWriter;

enum class Ladeergebnis { geladen, abgebrochen, beschaedigt };
enum class Speicherergebnis { gespeichert, abgebrochen, schreibfehler };

Ladeergebnis level_laden(std::string_view pfad, Ladeart art);
Ladeergebnis levelstart_laden(std::string_view pfad);
Speicherergebnis level_speichern(std::string_view pfad);
// The same with the bytes assembled now and the file written off the game's thread: the game's
// tick does not wait for the disk. The boxes come on the game's thread once the write is done.
// Without a platform (the tools) it is level_speichern.
void level_im_hintergrund_speichern(std::string_view pfad);

// "lastsave.lvl" in the save folder: written when a game is ended or retired, read by "continue".
Speicherergebnis letzten_stand_speichern();
// Loads the last state as a saved game; the game then counts as started.
Ladeergebnis weiterspielen();

// Box texts in the game's code page.
std::string fehlende_leveldatei_text(std::string_view pfad);
std::string schreibfehler_text(std::string_view pfad);
std::string beschaedigte_leveldatei_text(std::string_view pfad);
inline constexpr std::string_view level_box_titel = "Der Zarnovek";

// Writes a file through a temporary file beside it: the temporary file is created first (with the
// Retry/Cancel box while it cannot be), then filled by `inhalt`, and it replaces `pfad` only when
// every byte was written; otherwise the old file stays and the write-error box names `pfad`.
// Used for level files and slot descriptions alike.
Speicherergebnis datei_ersetzen(std::string_view pfad, const std::function<void(BinaryWriter&)>& inhalt);

// The two halves of that, for saves of more than one file. entwurf_schreiben leaves the temporary
// file, written in full, at entwurf_pfad(pfad) when it returns gespeichert; otherwise nothing of it
// remains and its box was shown.
std::string entwurf_pfad(std::string_view pfad);
Speicherergebnis entwurf_schreiben(std::string_view pfad, const std::function<void(BinaryWriter&)>& inhalt);
// Removes the files left of a failed save and shows the write-error box naming `pfad`.
Speicherergebnis schreibfehler_melden(std::string_view pfad, std::initializer_list<std::string_view> verwerfen);

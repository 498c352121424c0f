#pragma once
// The level file's 35 sections in file order, one row each with its writer, its check and its reader.
// The first four sections stand at fixed offsets, the others follow without gaps. Writers go through
// one BinaryWriter whose error flag stays set after the first short write; the check walks a file
// without touching the game; the readers fill the game and carry the reader's own rules (defaults for
// the sections after the file's end, the catalogue rebuilds, the news memory, the rivals' colours).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "state/abschnitt_hooks.h"
#include "state/haltepunkt.h"

class BinaryReader;
class BinaryWriter;
struct Spieldaten;

// How a whole file is read: a saved game (slots, autosave, last state), an editor or scenario level
// (always the extended set), or a mission level (without sections 30 to 33).
enum class Ladeart { spielstand = 0, level = 1, mission = 3 };

// The map view's position, saved with the level.
struct Levelansicht {
    double scroll_h = 0.0;
    double scroll_v = 0.0;
    int32_t zoom = 1;  // 1, 2, 4 or 16
};

struct Schreibkontext {
    BinaryWriter& aus;
    const Spieldaten& spiel;
    int32_t artwort;  // kind of play, + 10 with the extended set
    Levelansicht ansicht;
};

struct Pruefkontext {
    BinaryReader& ein;
    Ladeart art;
    bool levelstart;
    bool alte_ereignisse = false;  // the event section starts without its count
    int32_t ereignis_zahl = 0;
    // Of every map field by its feld_index: its way owner and the number of the building placed on it.
    std::vector<uint8_t> feldbesitzer;
    std::vector<uint16_t> gebaeudenummern;
    Pruefangaben angaben;
    // The vehicle section's trains by number with their stops, and the rival (company 1..3) whose
    // record names each.
    std::unordered_map<int32_t, Fahrplanhalte> zuege;
    std::unordered_map<int32_t, int> zugfirma;
};

struct Lesekontext {
    BinaryReader& ein;
    Spieldaten& spiel;
    Ladeart art;
    bool levelstart;  // the start of a career level: the file is read up to the market events
    bool editor;      // the editor was running when the load began
    Levelansicht ansicht;
    bool alte_ereignisse = false;
    int32_t ereignis_zahl = 0;
};

struct Abschnitt {
    int nummer;
    std::string_view inhalt;
    void (*schreiben)(Schreibkontext&);
    Pruefung (*pruefen)(Pruefkontext&);
    void (*lesen)(Lesekontext&);
};

inline constexpr int abschnitt_anzahl = 35;
// A file must hold sections 1 to 22 whole; after them it may end between two sections, as files written
// before the later sections existed do, but never inside one.
inline constexpr int letzter_pflichtabschnitt = 22;
inline constexpr int32_t ereignis_altes_format = 1960;  // first word of an event section without count

std::span<const Abschnitt, abschnitt_anzahl> level_abschnitte();

// Whether a load reads the section: a mission file lacks 30 to 33, a level start stops after 27.
bool abschnitt_gelesen(int nummer, Ladeart art, bool levelstart);

// Why a train's owner is not clear; empty when every train's is. The vehicle records hold no owner: a
// rival's record gives the trains it names back to the rival, and a train no record names that stops at
// a rival's stations is that rival's (a job's train, or one whose line the file lost), the stations'
// owners as the load will give them. A train that stops at two rivals' stations, or at another rival's
// than the one whose record names it, has none.
std::string zugbesitzer_pruefen(const Pruefkontext& k);

// A newly constructed rival of the slot (profile = slot) in place of the old one.
void gegner_ersetzen(Spieldaten& spiel, int slot);

// The value the kind word gives: the kind of play, 10 taken off for the extended set.
constexpr int32_t spielart_aus_wort(int32_t wort) { return wort > 4 ? wort - 10 : wort; }

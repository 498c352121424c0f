#pragma once
// The single owner of all cities of a running game or editor: up to 63 cities in fixed slots (the
// city with number n in slot n - 1, which is what Feld::stadtnum holds), the 128 city names of the
// current name set with their in-use flags, and the twelve words stations are named with. The map
// view creates and deletes it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "cities/stadt.h"

class BinaryReader;
class BinaryWriter;
enum class Pruefung;

class Stadt_liste {
public:
    static constexpr int plaetze = 63;
    static constexpr int namenzahl = 128;
    static constexpr int flaggen = 512;  // in-use flags saved; 128..511 reserved
    static constexpr int namensbreite = 20;
    static constexpr int richtungszahl = 12;
    static constexpr int64_t abschnitt_kopf = flaggen * 4 + 4;
    static constexpr int64_t satzgroesse = 12 + Stadt::satz_block;

    Stadt_liste();
    ~Stadt_liste();
    Stadt_liste(const Stadt_liste&) = delete;
    Stadt_liste& operator=(const Stadt_liste&) = delete;

    // Reads the city names of set 0..4 ("Names1.txt" .. "Names5.txt") and clears the in-use flags; a
    // file that cannot be opened or holds no line leaves names and flags as they were.
    void namen_laden(int satz);
    // Founds a city of size Spieldaten::stadt_groesse_wahl centred on (x, y), or grows the city that
    // owns the field: the slot index, -1 when no city was founded.
    int stadt_gruenden(int x, int y);
    // Dissolves and deletes the city that owns the field.
    void stadt_entfernen(int x, int y);
    // Dissolves and deletes the city of a slot; a free slot is left alone.
    void stadt_loeschen(int index);
    // Every city dissolved and deleted, the in-use flags cleared.
    void alle_entfernen();
    // Every city record freed and the in-use flags cleared; the map is not touched (a new map or a
    // loaded one holds their fields).
    void alle_loeschen();
    // One growth step of every city: once per tick, and once per pass during the city pre-run.
    void takt();
    // The monthly city update, at every month start.
    void monatstakt();
    // Before the game is written: every pending house finished.
    void baustellen_fertigstellen();
    // Every city brings its cars to their number, in slot order (stadtverkehr.cpp).
    void stadtautos_anpassen();
    // After the city section was read: the loaded city cars counted into their cities, then adjusted.
    void nach_laden();
    // The name of a new station on the field (x, y), after the nearest city ("" with no city).
    std::string terminal_name(int x, int y);

    // The city section: the flag table, the count and one record per city in slot order.
    void speichern(BinaryWriter& aus) const;
    // Replaces every city (the map is not touched) by the section; assumes a section the check passed.
    void laden(BinaryReader& ein);
    // Damaged for a number outside 1..63 or given twice, more than 63 records, or a damaged block.
    static Pruefung abschnitt_pruefen(BinaryReader& ein);

    // The city of a 1-based city number, null for a number outside 1..63 or an empty slot.
    Stadt* stadt_nummer(int nummer) const {
        return nummer >= 1 && nummer <= plaetze ? staedte[static_cast<size_t>(nummer - 1)].get() : nullptr;
    }

    // Null: free slot.
    std::array<std::unique_ptr<Stadt>, plaetze> staedte;
    std::array<int32_t, flaggen> name_belegt{};
    // Empty until a name file was read.
    std::array<std::array<char, namensbreite>, namenzahl> namen{};
    static const std::array<const char*, richtungszahl> richtungen;
};

// Null while no map view exists.
extern Stadt_liste* stadt_liste;

struct Vorlagenstadt;
// A fixture's city line: the record in its slot, its attractiveness and inhabitants counted from the
// map as it stands (the fixture's buildings come after it); an error message, empty when it stands.
std::string vorlagenstadt_setzen(const Vorlagenstadt& v);

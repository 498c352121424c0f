#pragma once
// The list of 1024 building slots; a field's building number indexes it, slot 0 never holds one.
// The list owns its buildings. It creates a building of the type chosen to build and books its price,
// demolishes one with everything that hangs on it (timetable stops, ways, footprint, money), runs the
// raw producers' month, keeps vehicle stops in step with a rail terminal's tracks and reads and writes
// the building section of the level file. The map view creates and deletes it.
#include <array>
#include <memory>

#include "buildings/gebaeude_basis.h"

enum class Pruefung;
struct Pruefangaben;

class Gebaude_liste {
public:
    static constexpr int plaetze = 1024;
    static constexpr int hoechste_nummer = plaetze - 1;

    Gebaude_liste();
    ~Gebaude_liste();
    Gebaude_liste(const Gebaude_liste&) = delete;
    Gebaude_liste& operator=(const Gebaude_liste&) = delete;

    // A building of code Spieldaten::bau_typ + bau_drehung for the field (x, y) clicked, the
    // footprint's corner, under the lowest free number, which it returns; its price (of bau_typ) is
    // taken from the player. 0, with nothing created or booked, when every number is taken or the code
    // has no class. The caller stamps the footprint.
    int bauen(int x, int y);
    // Demolishes the building by its type: its stops leave every timetable, its tracks and footprint
    // go, the player pays a tenth of the price. Amenities stay; an empty slot is ignored.
    void abreissen(int nummer);
    // The editor's regenerate: every building demolished, the amenities' footprints taken off too, and
    // the list emptied.
    void alle_abreissen();
    // The raw producers' monthly output in ascending number, after the cities' month.
    void rohstoffe_takt();
    // After a game was read, once the calendar is known.
    void nach_laden();
    // After a track was added to the rail terminal `nummer` of code `typ` whose first track field is
    // (x, y): every stop keyed on (x, y) lists the first fields of all its tracks. Returns the tracks.
    int terminal_verlaengert(int x, int y, int typ, int nummer);
    // Takes the station whose stop key field is (x, y) out of every timetable and out of the
    // remembered truck timetable. The third and fourth arguments are not used.
    void haltestelle_entfernen(int x, int y, int art, int nummer);
    // Takes the rail terminal `nummer` off the map without paying: its stops leave every timetable, its
    // tracks go in the name of `firma`, then its footprint. Returns its track count.
    int bahnterminal_abbauen(int nummer, int firma);
    // Deletes the building of a slot, letting the info panel forget it first.
    void loeschen(int nummer);
    // Every building deleted, every slot empty.
    void alle_loeschen();
    // Every building's pass mark cleared.
    void zaehlmarken_loeschen();

    // The building section: the count, then per building in ascending number its header and record.
    void speichern(BinaryWriter& aus) const;
    // Replaces the list by the section; assumes a section the check passed.
    void laden(BinaryReader& ein);
    // Walks the section without keeping it: damaged for a code without a class, a number outside
    // 1..1023 or used twice, an origin off the map, or a record the class refuses. With `angaben`,
    // the stations' origins go there.
    static Pruefung abschnitt_pruefen(BinaryReader& ein, Pruefangaben* angaben = nullptr);

    // The building of a number, null for an empty slot or a number outside 1..1023.
    Gebaude_basis* bei(int nummer) const {
        return nummer >= 1 && nummer <= hoechste_nummer ? gebaeude[static_cast<size_t>(nummer)].get() : nullptr;
    }

    // The company whose station stands on the field (x, y): 1..3 a rival, 0 the player or no station.
    // Only a rival's take-over changes a station's owner; a load gives it its origin field's way owner.
    int stationsbesitzer(int x, int y) const;

    // Null: free slot.
    std::array<std::unique_ptr<Gebaude_basis>, plaetze> gebaeude;

private:
    // Demolition's end: the building deleted and the player charged a tenth of the price plus `extra`.
    void bezahlen(int nummer, int code, int extra);
};

// Null while no map view exists.
extern Gebaude_liste* gebaude_liste;

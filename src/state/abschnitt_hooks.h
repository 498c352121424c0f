#pragma once
// The level file's sections that other subsystems own: the junction table, the buildings, the
// vehicles' own records, the cities and the rivals. Each owner registers its own section here when the
// program starts (the way network, the building list, the city list, the vehicle list and the rivals):
// without its list it writes the empty list and, on reading, walks over whatever the file holds
// without keeping it, so the file layout is complete from the start. A hook registered over it (a
// test's) stands until it is taken back.
//
// Every section also has a check that walks it without changing the game: a load runs all checks on
// the whole file before the running game is cleared.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "state/haltepunkt.h"

class BinaryReader;
class BinaryWriter;
class Gegner;

// Result of walking one section or record without reading it into the game.
enum class Pruefung {
    gut,    // complete, every value in range
    kurz,   // the file ends inside it
    kaputt  // a value lies outside its range
};

enum class Abschnitt_eigner { knoten, gebaeude, staedte };

// What the checks of the sections hand on to the checks after them.
struct Pruefangaben {
    // The building section: each station's origin field (its feld_index) by the station's building
    // number. A load makes the way owner of that field the station's owner.
    std::unordered_map<int32_t, size_t> stationsorte;
};

struct Abschnitt_hook {
    std::function<void(BinaryWriter&)> schreiben;
    // Replaces the owner's whole list by the section.
    std::function<void(BinaryReader&)> laden;
    std::function<Pruefung(BinaryReader&, Pruefangaben&)> pruefen;
    // Before a load starts reading (buildings: every building deleted).
    std::function<void()> leeren;
    // Before the map is written (cities: every house under construction finished).
    std::function<void()> vor_dem_speichern;
    // After the load has read what the owner depends on (buildings: after the calendar; cities:
    // after their own section, when the city cars are counted).
    std::function<void()> nach_laden;
};

// One vehicle as the vehicle section sees it: its kind code and its own record.
class Fahrzeugsatz {
public:
    virtual ~Fahrzeugsatz() = default;
    virtual int32_t satzart() const = 0;
    virtual void speichern(BinaryWriter& aus) const = 0;
    virtual void laden(BinaryReader& ein) = 0;
};

// What the check of one vehicle record gives the sections after it: the vehicle's number and its stops,
// each by the fields of its station.
struct Fahrzeugangaben {
    int32_t nummer = 0;
    Fahrplanhalte halte{};
};

struct Fahrzeug_hook {
    // The vehicle list from its head.
    std::function<std::vector<const Fahrzeugsatz*>()> liste;
    // A new blank vehicle of a kind (1..6, 8) at the head of the list, to be filled by its laden; it
    // touches no field, junction, building or counter. The section reader only asks for kinds that exist.
    std::function<Fahrzeugsatz*(int32_t art)> platzhalter;
    // Every vehicle deleted and the vehicle-number counter set to 0.
    std::function<void()> alle_loeschen;
    // Walks one record of a kind without changing the game, giving the vehicle's number (the section
    // refuses a number that repeats among kinds 1..6) and stops.
    std::function<Pruefung(BinaryReader&, int32_t art, Fahrzeugangaben&)> satz_pruefen;
};

// The trains a rival's record names by their vehicle numbers (-1, no train, left out): those of its
// jobs and those of its finished lines.
struct Gegner_zuege {
    std::vector<int32_t> auftraege;
    std::vector<int32_t> linien;
};

struct Gegner_hook {
    std::function<void(BinaryWriter&, const Gegner&)> speichern;
    // Reads one record into the rival; Gegner::zustand -1 afterwards asks for a fresh rival.
    std::function<void(BinaryReader&, Gegner&)> laden;
    // Walks the record of the rival of company 1..3, giving the trains it names when it is whole.
    std::function<Pruefung(BinaryReader&, int32_t firma, Gegner_zuege&)> pruefen;
    // After the three records: the trains no record names that stop at a rival's stations go back to it.
    std::function<void()> nach_laden;
};

// A list's own section through its global pointer: the list's writer and reader while it exists;
// without it the empty list is written (`leer`) and a load walks over the section.
template <class Liste>
Abschnitt_hook listenabschnitt(Liste* const& liste, void (*leer)(BinaryWriter&)) {
    Abschnitt_hook h;
    h.schreiben = [&liste, leer](BinaryWriter& aus) {
        if (liste != nullptr)
            liste->speichern(aus);
        else
            leer(aus);
    };
    h.pruefen = [](BinaryReader& ein, Pruefangaben&) { return Liste::abschnitt_pruefen(ein); };
    h.laden = [&liste](BinaryReader& ein) {
        if (liste != nullptr)
            liste->laden(ein);
        else
            Liste::abschnitt_pruefen(ein);
    };
    return h;
}
// The empty list of the junctions and the buildings: a count of 0.
void leere_liste_schreiben(BinaryWriter& aus);

// The owner's own section, once at the program's start; members left empty do nothing.
void abschnitt_eigen_anmelden(Abschnitt_eigner eigner, Abschnitt_hook hook);
void fahrzeug_eigen_anmelden(Fahrzeug_hook hook);
void gegner_eigen_anmelden(Gegner_hook hook);

// Registration over the owner's own. Members left empty keep the owner's; abmelden brings the owner's
// own section back.
void abschnitt_hook_anmelden(Abschnitt_eigner eigner, Abschnitt_hook hook);
void abschnitt_hook_abmelden(Abschnitt_eigner eigner);
void fahrzeug_hook_anmelden(Fahrzeug_hook hook);
void fahrzeug_hook_abmelden();
void gegner_hook_anmelden(Gegner_hook hook);
void gegner_hook_abmelden();

// The registered hook, or the owner's own; every member is callable.
const Abschnitt_hook& abschnitt_hook(Abschnitt_eigner eigner);
const Fahrzeug_hook& fahrzeug_hook();
const Gegner_hook& gegner_hook();

// Moves the reader over `n` bytes; false, with the reader at the end and marked short, when the file
// ends first.
bool bytes_ueberspringen(BinaryReader& ein, int64_t n);

// Vehicle kinds of the vehicle section: 1 truck, 2..4 train on rail, monorail, superconductor,
// 5 ship, 6 aircraft, 8 city car.
bool fahrzeugart_gueltig(int32_t art);

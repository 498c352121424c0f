#pragma once
// Where saved games and levels live, and the one-line descriptions beside them. Saved games take the
// ten slots "%d.lvl" (the editor's "s_%d.lvl") in the save folder, each with its title in "%d.dir"
// ("s_%d.dir"); the automatic and the last save have no description. Missions and scenarios carry
// their titles in descriptions of the same form. A description is the title's bytes and nothing
// else: no terminating zero, no line end.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/level_laden_speichern.h"

inline constexpr int spielstand_slots = 10;
inline constexpr int autosave_slot = 10;  // the load list's "AUTOSAVE" row
inline constexpr int gruppen_nummern = 11;  // missions and scenarios 0..10 of a group
inline constexpr int beschreibung_hoechstlaenge = 99;

// Rows of the directory table.
inline constexpr int ordner_missionen = 5;
inline constexpr int ordner_scenarios = 6;
inline constexpr int ordner_karrieren = 7;
inline constexpr int ordner_spielstaende = 8;
inline constexpr int ordner_missionen_lokal = 14;
inline constexpr int ordner_scenarios_lokal = 15;

// Full names ("%s\\%d.lvl" and so on) in the directories of the running installation.
std::string slot_pfad(int slot, bool editor);
std::string slot_beschreibung_pfad(int slot, bool editor);
std::string autosave_pfad();
std::string lastsave_pfad();
std::string karriere_pfad(int karriere, int level);
// Groups 0..2 lie on the CD, group 3 in the program folder.
std::string mission_pfad(int gruppe, int nummer);
std::string mission_beschreibung_pfad(int gruppe, int nummer);
// The briefings beside their levels.
std::string mission_text_pfad(int gruppe, int nummer);
std::string karriere_text_pfad(int karriere, int level);
std::string scenario_pfad(int gruppe, int nummer);
std::string scenario_beschreibung_pfad(int gruppe, int nummer);

// A level file that opens for reading; read-only files count.
bool level_vorhanden(std::string_view pfad);

// The first line of a description, at most 99 characters, its line end kept; none when the file
// does not open. An empty file gives an empty title.
std::optional<std::string> beschreibung_lesen(std::string_view pfad);
// The title exactly as given, through a temporary file like every save.
Speicherergebnis beschreibung_schreiben(std::string_view pfad, std::string_view titel);

struct Listenzeile {
    std::string text;
    int nummer = 0;      // the slot, mission or scenario number the row stands for
    bool ladbar = true;  // false for an empty slot ("Leer")
};

inline constexpr std::string_view leer_zeile = "Leer";
inline constexpr std::string_view autosave_zeile = "AUTOSAVE";

// The load pop-up: slots with a description (in a game the others as "Leer", in the editor none),
// then, in a game, "AUTOSAVE" when the automatic save exists.
std::vector<Listenzeile> ladeliste(bool editor);
// The save pop-up: all ten slots, "Leer" where no description exists.
std::vector<Listenzeile> speicherliste(bool editor);
// Missions of group 0..3 and scenarios of group 0..4 (4: the editor's slots) that have a
// description; a number without one leaves no gap.
std::vector<Listenzeile> missionsliste(int gruppe);
std::vector<Listenzeile> scenarioliste(int gruppe);

// Saves the running game (in the editor its level) into a slot with its description: the slot then
// holds either the old game and title or the new ones, never a mix, and the write-error box is shown
// exactly when it holds the old ones.
Speicherergebnis spielstand_speichern(int slot, std::string_view titel);
// Loads slot 0..9 or the automatic save (slot 10); in the editor the editor's slots as levels.
Ladeergebnis spielstand_laden(int slot);
// The yearly automatic save; no description. Written in the background (level_im_hintergrund_speichern).
void autosave_speichern();

#pragma once
// A level's proof: the player's actions of its `loesung` lines played on the state the game's reader
// left, then the months of the running game until the level is won or lost.
#include <cstdint>
#include <string>

#include "beschreibung.h"

struct Labor;

struct Beweis {
    bool gewonnen = false;
    int32_t jahr = 0;            // the date it was decided: won, or the first day past the end year
    int32_t monat = 0;           // 0..11
    int64_t bester_gewinn = 0;   // the highest profit of one year the run saw
    int64_t gefordert = 0;       // the profit the level asks for
    std::string text() const;    // "gewonnen 3/1962, bester Jahresgewinn ... (gefordert ...)"
};

// Plays the proof on the game `l` holds, just read as the game starts the level's kind. Each action
// is a map lab command taken as the player takes it: a building through the site check (money
// included) with the city it records, a purchase, a drag or a loan refused is a fault, as is money
// below 0 after an action and any command that is none of the player's tools. Faults are thrown as
// Baufehler on the proof's line; a proof that does not win before the end year passes too.
Beweis beweis_spielen(const Levelbeschreibung& b, Labor& l);

// The proof's lines checked for form without playing them: each one of the player's tools, naming
// the player where it names a company, a building click as `bauen CODE X Y [city N]`.
void loesung_pruefen(const Levelbeschreibung& b);

// One `loesung` line taken as beweis_spielen takes it, on a level already started (the harness plays
// the lines in the running program).
void loesung_zeile_spielen(Labor& l, const Anweisung& a);

#pragma once
// A computer rival: the company of one rival slot 0..2 (company numbers 1..3). Three always exist;
// a slot that plays no rival holds an inactive one (state 0). A rival works in small steps
// (`denken`), one per turn the main loop gives it; all its progress lives in these fields, which are
// saved with the game, so a loaded game resumes mid-line. Its money is Spieldaten::geld[spieler].
#include <array>
#include <cstdint>
#include <forward_list>

#include "rivals/gegner_linie.h"
#include "rivals/knotenstapel.h"
#include "state/paarliste.h"

// One field of the path the breadth-first route search found.
struct Wegfeld {
    uint8_t x = 0;
    uint8_t y = 0;
};

class Gegner {
public:
    static constexpr int32_t zustand_inaktiv = 0;
    static constexpr int32_t zustand_entscheiden = 1000;
    static constexpr int32_t zustand_stadtsuche = 1;
    static constexpr int32_t zustand_naechster_auftrag = 20;

    // A rival for slot 0..2 with profile 0..4 (values outside are held to the range): company number
    // slot + 1; the profile's think interval, its start capital into Spieldaten::geld and its name as
    // the company name. Active (deciding).
    Gegner(int slot, int profil);
    Gegner(const Gegner&) = delete;
    Gegner& operator=(const Gegner&) = delete;

    // One step of the rival's turn. An inactive rival only gives the turn back.
    void denken();
    // Ends the turn: back to deciding, the think interval reloaded, no rival on turn, no job, the
    // cursors cleared.
    void zug_abgeben();
    // Drops the current job from the job list and goes on with the next one; without jobs left the
    // turn ends.
    void auftrag_verwerfen();
    // One more failed attempt; the city search starts from the first city with no candidates.
    void neue_stadt_suchen();

    // The vehicle generation of a line begun at this date: 3 (rail), from July 1990 4 (monorail), from
    // July 2010 5 (superconductor rail).
    static int32_t generation_fuer(int32_t jahr, int32_t monat);

    void wegfeld_vorne(uint8_t x, uint8_t y);
    void wegfelder_leeren();

    int32_t fehlversuche = 0;  // cities without a usable plot since the last new line
    int32_t wegfelder_anzahl = 0;
    int32_t wartezaehler = 1;  // step countdown of sliced work
    int32_t denkpause = 0;     // ticks; the rival may take a turn only below 1
    int32_t profil = 0;
    std::forward_list<Wegfeld> wegfelder;  // newest first
    int32_t uebernahme_jahr = 2060;        // first year the player may take the rival over
    int32_t uebernahme_prozent = 100;      // back to 100 with every finished line, -2 per month
    int32_t ladencode = 0;   // shop type of the line being planned
    int32_t stadt = -1;      // chosen city 0..62
    int32_t zustand = zustand_entscheiden;
    int32_t spieler = 1;     // company number: money, name, owner of its buildings and ways
    int32_t terminal_nr = 0;
    Gegner_linie* auftrag = nullptr;  // points into auftraege
    Linienliste auftraege;            // candidate plans for the next line
    Linienliste linien;               // finished lines
    // Per rail route (0: terminal 0 to 2, 1: terminal 2 to 1) the fields as laid.
    std::array<Knotenstapel, 2> strecke;
    std::array<uint8_t, 63> kandidaten{};  // candidate city indices, 255 empty
    int32_t kandidaten_anzahl = 0;
    int32_t stadt_index = 0;                 // next city the search looks at
    Gegner_linie* pruef_auftrag = nullptr;   // cursor into auftraege
    Gegner_linie* vorgaenger = nullptr;      // the record before pruef_auftrag, none at the head
    Gegner_linie* linie = nullptr;           // cursor into linien
    int32_t schritt = 0;
    std::array<int32_t, 4> plan{};
    int32_t such_x = 0;
    int32_t such_y = 0;
    int32_t start_x = 0;
    int32_t start_y = 0;
    int32_t ziel_x = 0;
    int32_t ziel_y = 0;
    int32_t letzte_richtung = -1;
    int32_t streckenlaenge = 0;
    int32_t rueckschritte = 0;
    uint8_t versuch = 0;  // 0 first attempt, 1 second, 2 given up
    Knotenstapel sackgassen;
    Paarliste paare;
    std::array<uint8_t, 12> reserviert{};  // only saved and loaded
    int32_t generation = 3;

private:
    void cursor_loeschen();
};

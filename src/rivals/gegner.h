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

class BinaryReader;
class BinaryWriter;
class Gegner_aufrufe;
struct Gegner_zuege;
struct Punkt;
enum class Pruefung;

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
    static constexpr int32_t zustand_fehlschlag = 230;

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

    // The shop's side length: 3 for the building supplies store, else 2.
    int ladengroesse() const;

    // City and plot choice, one city, row or plot per step (states 1..10).
    void stadt_pruefen();
    void bauplaetze_erzeugen();
    void bauplaetze_bewerten();
    void bebauung_zaehlen();
    void bauplatz_einordnen();
    void raeumkosten_pruefen();
    void gelaende_erproben();
    void rohstoffe_suchen();

    // Planning of the best plot into a whole line (states 20..25).
    void besten_auftrag_waehlen();
    void produkt_waehlen();
    void ladenterminal_planen();
    void fabrik_planen();
    void fabrikterminal_planen();
    void quellterminal_planen();

    // Site preparation. The check changes no height; levelling and clearing work at the rival's cost.
    // mode 0, 1, 2: the level one below, at, one above the origin's height; -1 any of them.
    int gelaende_pruefen(int x, int y, int w, int h, int modus);
    int bauplatz_pruefen(int x, int y, int w, int h);
    int bauplatz_raeumen(int x, int y, int w, int h);
    // The entrance (ex, ey) of a rail terminal of orientation `richtung` on `seite` of the object
    // nearest (gx, gy); 0 and (-1, -1) when none fits.
    int bauplatz_einpassen(int x, int y, int w, int h, int seite, int richtung, int& ex, int& ey, int gx, int gy);

    // Removes the rival's own building standing on (x, y) and takes its price back.
    void abreissen(int x, int y);

    // ---- trains and line upkeep (gegner_zuege.cpp, gegner_ausbau.cpp) ----
    // The locomotive a rival buys for rail kind 4..6: the newest model on sale, the first of the kind
    // when none is yet; -1 for another kind.
    static int lokmodell(int wegart);
    // One train of the current generation for the line: stops at terminals 1, 2 and 0, raw material
    // loaded at the first, the product at the second; paid whatever the balance.
    void zug_kaufen(Gegner_linie& l);
    // A newer model of the same kind for the line's train, in place; true when bought (the turn ended).
    bool lok_erneuern();
    // Every field of the network of that way kind reached from (x, y), each once, into paare.
    void netz_erfassen(int x, int y, int wegart);
    // Upkeep goes on with the line after the cursor; past the last the turn ends.
    void naechste_linie();

    // Erection, trains and line upkeep (own files). gebaude_errichten answers whether it built.
    bool gebaude_errichten(int typ);
    void zuege_kaufen();
    void linie_erweitern();
    void modernisieren();
    void verbinden();
    void fahrzeuge_kaufen();

    // Rail routes between the line's terminals (own files).
    void route_vorbereiten(int route);
    void route_suchen(int x, int y, int zx, int zy, int route);
    int flaeche_pruefen(int x, int y, int rx, int ry);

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

    // Where the state machine hands its work; tests put a recording double here. Not saved.
    Gegner_aufrufe* aufrufe;

    // ---- the rail routes' own operations (gegner_route*.cpp, gegner_bruecke.cpp, gegner_hindernis.cpp,
    // gegner_wegsuche.cpp, gegner_schrittregeln.cpp, gegner_flaeche.cpp) ----
    // streckenlaenge while a failed attempt's rail is being removed.
    static constexpr int32_t streckenlaenge_abbau = 50000;
    // The side (direction 0..3) on which to pass an obstacle met in direction r from (x, y) on the
    // way to (zx, zy); -1 when neither side is better.
    int umweg_seite(int r, int x, int y, int zx, int zy) const;
    // A straight bridge from (x, y) in direction r to the first landing 2..10 fields ahead: its span,
    // built and paid, or 0. The mode has no effect.
    int bruecke_versuchen(int x, int y, int r, int modus);
    bool bruecke_moeglich(int x1, int y1, int x2, int y2) const;
    // Breadth-first search for a rail path; 1 with the path in wegfelder (start excluded).
    int weg_suchen(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2);
    void weg_zurueckverfolgen(int x1, int y1, int x2, int y2, int d);
    // Lays the path from (x0, y0) and links it; true when every field got the rival's rail. A path
    // left with gaps is removed again. The list is empty afterwards.
    bool weg_legen(int x0, int y0);
    // The directions the rival's rail may leave the field in, into Spieldaten::wegmasken.
    void richtungen_berechnen(int x, int y);
    int schienenart() const { return generation + 1; }

    // ---- the record in the level file (gegner_datei.cpp) and the take-over (gegner_uebernahme.cpp) ----
    // Writes the rival's record; a short write shows in the writer's flag.
    void speichern(BinaryWriter& aus) const;
    // Reads a record in place of everything the rival held: lists, stacks, pairs, the cursors by
    // number, the lines' trains by number (owned by the rival again). zustand -1 afterwards when the
    // file ended inside the record or a value lay outside its range: the caller replaces the rival.
    void laden(BinaryReader& ein);
    // Walks the record of the rival of company `firma` without changing the game; a whole record adds
    // the trains its jobs and lines name to `zuege`.
    static Pruefung pruefen(BinaryReader& ein, int32_t firma, Gegner_zuege& zuege);
    // After all three records are read: a train of the player's that stops at a rival's stations is
    // that rival's (the records give back only their lines' trains, and a vehicle record holds no owner).
    static void stationszuege_zuordnen();
    // Hands the company to the player: ways, buildings with their industries, the lines' trains and the
    // running statistics; the plans dropped and the rival out of play for good.
    void uebernehmen();

private:
    void cursor_loeschen();
    void inaktiv_schritt();
    // The filter passes over the job list (states 3..10).
    void pruefung_weiter(bool behalten, int32_t naechster);
    void pruefung_beenden(int32_t naechster);
    // Building states of the line (gegner_denken.cpp).
    void bauplatz_vorbereiten();
    void fabrikplatz_vorbereiten();
    void terminalplatz_vorbereiten(int nr);
    void gleisenden_ebnen(int nr);
    void errichten(int typ, int32_t weiter, int32_t fehler);
    void suchscheibe(int route);
    void endfeld_verbinden(int route);
    void strecke_verbinden(int route);
    void linie_fertig();
    void entscheiden();
    void abriss_bis(int terminals);
    void terrain_neu() const;
    void objekte_neu() const;
    // Planning (gegner_planung.cpp).
    Punkt quellfeld() const;
    Punkt terminalfeld(int i) const;
    bool terminal_versuch(int i, Punkt ursprung, int w, int h, Punkt ziel);
};

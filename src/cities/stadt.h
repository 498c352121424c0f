#pragma once
// A city: a square of 27 x 27 map fields anchored at its origin corner, with its name, its planned
// street network, its influence grid, its growth countdown, its attractiveness and inhabitants, the
// amenities counted on its fields and the stations named after it. It owns the fields whose
// Feld::stadtnum holds its number, its streets (way kind 1) and its houses (Feld::stadtb).
//
// Every scan of the area reads its fields through feld(): cells past the map edge belong to no city,
// hold nothing, add nothing and are never written.
#include <array>
#include <cstddef>
#include <cstdint>
#include <forward_list>

#include "land/feld.h"

class BinaryReader;
class BinaryWriter;
class Stadt_liste;
enum class Pruefung;

class Stadt {
public:
    static constexpr int seite = 27;  // fields of the area along x and along y
    static constexpr int mitte = 13;  // the centre cell, both axes
    static constexpr int zellen = seite * seite;
    static constexpr int einrichtungsarten = 7;
    static constexpr int klassen = 6;
    static constexpr int stufen = 6;               // levels 0..5
    static constexpr int listenplaetze = 232;      // entries of one candidate list
    static constexpr int hausarten = 53;           // house types 1..53
    static constexpr int erster_fueller = 42;      // 42..47 fillers, no inhabitants
    static constexpr int erste_baustelle = 48;     // 48 + k: site of a house of class index k
    static constexpr int namenslaenge = 35;
    static constexpr int satz_block = 5899;        // Stadt::speichern's bytes
    static constexpr int keine = -1;

    struct Zelle {
        int32_t dx = keine;
        int32_t dy = keine;
    };

    // A bare record in loading mode: number 0, origin (0, 0).
    Stadt();
    // The record of city `nummer` with its origin at (x, y), in loading mode: nothing is founded.
    Stadt(int nummer, int x, int y);
    ~Stadt() { ladenliste_leeren(); }
    Stadt(const Stadt&) = delete;
    Stadt& operator=(const Stadt&) = delete;

    // ---- record (stadt.cpp)
    // The field of area cell (dx, dy), null off the map.
    Feld* feld(int dx, int dy) const;
    // The house type on a field: Feld::stadtb on a city field without forest, bridge deck or building;
    // 0 otherwise and off the map.
    static int hausart(const Feld* f);
    // Class index 0..5 of house types 1..41; 0 for fillers, construction sites and 0.
    static int klassenindex(int typ);
    // Inhabitants of a house type: those of its class for 1..41, else 0.
    static int einwohner_von(int typ);
    // The level of a cell for house building: its influence, taken as 5 when larger.
    int stufe(int dx, int dy) const;

    // One growth step; always 1.
    int takt();
    // Recounts the inhabitants and fills the candidate lists; the number of list entries minus 6.
    int bauplatz_suchen();
    void einwohner_zaehlen();
    // Recounts inhabitants, amenities and attractiveness; stores and returns the attractiveness.
    int attraktivitaet_berechnen();
    // Editor: grows the city to its next size.
    void wachsen_lassen();
    // Turns the construction site into its finished house; forgets it in every case.
    void haus_fertigstellen();
    // Releases the name, clears the city's houses, streets and field ownership.
    void aufloesen(Stadt_liste& liste);
    // The month: the inhabitants recounted, then per shop type in the order 40, 41, 21..26 the supply
    // grid built and each listed shop's month step, the list's front first (versorgung.cpp).
    void monatstakt();
    // ---- shop supply (versorgung.cpp)
    // Spieldaten::versorgung for shops of type `typ`: -1 off the city, else how many such shops cover
    // the field; the shops found on the city's fields go to the front of the shop list.
    void versorgung_aufbauen(int typ);
    void ladenliste_leeren() { ladenliste.clear(); }
    // Editor or traffic off: every city car of every city removed. Otherwise the missing cars of this
    // city created (all at once when it has none yet); surplus cars stay.
    void stadtautos_anpassen();
    // A car on a random street of the city, counted; none, and the count kept, when no street suits.
    void stadtauto_erzeugen();
    // The city's target number of cars for its inhabitants.
    int stadtauto_ziel() const;
    // A random street field for a city car: of this city, a city street, a straight piece or a ramp,
    // no vehicle on it; false when the area has none.
    bool zufalls_strasse(int& x, int& y) const;

    // The saved block: origin, countdown, attractiveness, plan, influence, name, station counter and
    // the three reserved values. Loading recomputes the attractiveness and forgets any pending site.
    void speichern(BinaryWriter& aus) const;
    void laden(BinaryReader& ein);
    // Walks one block: damaged for a plan cell outside 0..11 or an influence below -1.
    static Pruefung block_pruefen(BinaryReader& ein);
    // An origin whose area touches the map; anything else is damage and would overflow the area's sums.
    static constexpr bool ursprung_gueltig(int32_t v) { return v >= -seite && v <= karten_groesse; }

    // ---- influence (stadt.cpp)
    // 1 when the w x h rectangle at (x, y) meets the area's first 26 columns and rows.
    int ueberschneidet(int x, int y, int w, int h) const;
    // Adds delta to the influence of the map field (x, y) when it lies in the area; a sum below 0 is
    // stored as -1.
    void einfluss_addieren(int x, int y, int delta);
    int32_t& einfluss_bei(int dx, int dy) { return einfluss[index(dx, dy)]; }
    // 5 in the middle 7 x 7 cells, falling by one every two cells out to 0 on the border two wide.
    static std::array<int32_t, zellen> ringstufen();

    // ---- founding (stadt_gruenden.cpp)
    // Founds the city around the centre its record was made with; 1 on success, 0 when no central
    // cell took a first street.
    int gruenden(Stadt_liste& liste);
    void strassenplan_anlegen();
    // Piece - 1 from the plan's four neighbours of the cell.
    int planteil_berechnen(int dx, int dy) const;
    void planteil_setzen(int dx, int dy);
    // Piece index whose connections are those of piece indexes a and b together.
    static int teile_vereinen(int a, int b);
    int32_t& plan(int dx, int dy) { return strassenplan[index(dx, dy)]; }
    int plan(int dx, int dy) const { return strassenplan[index(dx, dy)]; }

    // ---- streets (strassenwachstum.cpp)
    void strasse_planen();
    void strassen_wachsen();

    // ---- houses (hausbau.cpp)
    void bestandsaufnahme();
    void haus_verkleinern();
    // 1 a site or filler placed, 0 nothing done, -2 a large town with no class to build.
    int haus_bauen();

    static std::size_t index(int dx, int dy) { return static_cast<std::size_t>(dx * seite + dy); }

    std::array<int32_t, einrichtungsarten> einrichtungen{};
    int32_t attraktivitaet = 0;
    int32_t wartezeit = 0;
    int32_t stadtautos = 0;
    int32_t terminal_zaehler = 0;
    std::array<int32_t, 3> reserviert{};
    int32_t zu_gross_letzter = keine;
    int32_t namensindex = keine;
    int32_t gegruendet = 0;
    std::array<int32_t, zellen> einfluss = ringstufen();
    std::array<int32_t, zellen> strassenplan{};
    int32_t nummer = 0;
    int32_t ursprung_x = 0;
    int32_t ursprung_y = 0;
    int32_t fehlversuche = 0;
    int32_t neue_haeuser = 0;
    std::array<int32_t, stufen> kandidaten_letzter{};
    std::array<std::array<int32_t, klassen>, stufen> haeuser_nach_stufe{};
    // Six lists of listenplaetze cells; the street and over-class lists run on from list 0.
    std::array<Zelle, stufen * listenplaetze> kandidaten{};
    int32_t baustelle_x = keine;
    int32_t baustelle_y = keine;
    int32_t baustelle_typ = 0;
    int32_t groesse = 0;
    int32_t stellen_gesamt = 0;
    int32_t stadt_einw = 0;
    int32_t strassenprojekt = keine;
    std::array<char, namenslaenge> name{};
    // Building numbers of the shops of the type the supply grid was built for last, newest first.
    std::forward_list<int32_t> ladenliste;
    int32_t sichtbar = 0;  // written by the ambient-sound scheduler
    bool im_vorlauf = false;  // the founding's growth steps run

    // Houses per type 1..53 of the city surveyed last (entry t - 1); one table for all cities.
    static std::array<int32_t, hausarten> haeuser_je_typ;

private:
    Zelle& kandidat(int liste, int i) { return kandidaten[static_cast<std::size_t>(liste * listenplaetze + i)]; }
    // Appends a cell to list L while it has room.
    void anhaengen(int liste, int dx, int dy);
    // The writes of a street piece (strassenwachstum.cpp).
    void teil_schreiben(int x, int y, int teil);
    void zur_strasse_machen(int x, int y);
    static void knotenregel(int x, int y);
    // The rarest type of first..last by haeuser_je_typ, ties to the lowest.
    static int seltenster_typ(int erster, int letzter);
    // Writes a house type as a finished house or a site of this city.
    void haus_schreiben(int x, int y, int typ);
    // A list of level L holds a cell whose Spieldaten::versorgung value is `wert`.
    bool liste_haelt(int liste, int wert) const;
    // The growth attempt of a step (cases a..c) and whether it started a house; -1 after a downgrade.
    int wachstumsversuch();
    void strasse_versuchen();
    // The growth step's car: at most one, in a game with traffic on and no world being generated.
    void stadtauto_wachstum();
    void name_waehlen(Stadt_liste& liste);
    void ziel_fuer_groesse();
};

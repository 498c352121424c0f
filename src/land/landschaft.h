#pragma once
// The landscape object: one instance behind `landschaft`, created at start-up after the directory table
// and deleted when the main window closes. It owns the terrain work on the map: raising and lowering
// corners with the levelling of their surroundings, the cost previews and the editor's brush, the slope
// shape and ground of a field, the building footprints, forest, and the world generator.
//
// Coordinates are corner coordinates (the corner (x, y) is the north-west corner of field (x, y)); the
// company is the one that pays, 0 the player. Money is taken without a test, nothing in the editor.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "land/berge.h"

class Landschaft {
public:
    // Creates the construction preview, the way network and the site rules and publishes them with
    // itself; clears the map.
    Landschaft();
    ~Landschaft();
    Landschaft(const Landschaft&) = delete;
    Landschaft& operator=(const Landschaft&) = delete;

    // Deletes the way network, the construction preview and the site rules.
    void hilfsobjekte_loeschen();
    // Clears all 65,536 fields, marks each for redrawing and flags both map layers as changed.
    void karte_loeschen();
    // Sets / clears the redraw bit of every field.
    void alles_neu_zeichnen();
    void feldchange_loeschen();

    // Raise or lower a corner by one unit and level its surroundings, all or nothing: afterwards
    // `gesperrt` tells whether a field refused the change (a refusal before the check leaves it as it was).
    void anheben(int x, int y, int firma);
    void absenken(int x, int y, int firma);
    // The dry runs: mark the corners the change would move (Feld::heben_senken) and the fields it would
    // touch (Feld::feldchange). The caller marks the start corner first.
    void nachbarn_anheben(int x, int y);
    void nachbarn_absenken(int x, int y);
    // The check of the marked fields around the corner; sets `gesperrt`. For the player the blocking
    // field gets preview mark 2, its place goes to sperr_x / sperr_y and the view owes a mouse move.
    void fahrzeuge_pruefen(int x, int y, int firma);
    // The same check without any mark, place or mouse move; true when a field blocks.
    bool hindernisse_pruefen(int x, int y);
    // Clears Feld::heben_senken on the 41 x 41 fields around the corner.
    void heben_senken_loeschen(int x, int y);
    // The rivals' test of a planned change: the dry run and the check for their company, with every
    // mark cleared again. 1 when it would be refused.
    int aenderung_testen(int x, int y, int firma, int absenken);

    // Slope shape and ground variant of one field from the heights.
    void feld_auffrischen(int x, int y);
    // Slope shape 0..14 of a field from the current heights; 0 off the map.
    int neigung(int x, int y) const;
    void neigungen_berechnen();

    // Cost units (1000 each) of a raise / lower; 0 for a corner off the map (and lowering at height 0),
    // -1 when the change is refused. Nothing changes, no mark stays while the brush size is 1.
    int anheben_kosten(int x, int y);
    int absenken_kosten(int x, int y);
    // The editor's brush over the corners x .. x + n - 1, y .. y + n - 1 (n the control panel's brush
    // size): every corner at the lowest (highest) height of the square is raised (lowered) by the player.
    void flaeche_anheben(int x, int y);
    void flaeche_absenken(int x, int y);
    // The units of a brush stroke; -1 when any step would be refused.
    int flaeche_anheben_kosten(int x, int y);
    int flaeche_absenken_kosten(int x, int y);
    // The rectangle tool's button was released; the tool does nothing yet.
    void flaechenwerkzeug() {}

    // Stamps the building of list slot `slot` with the size w x h at (x, y) by the code being placed
    // (Spieldaten::bau_typ + bau_drehung): clears ways and city houses where the code asks for it, joins
    // a terminal to the way network and registers the building with its cities.
    void gebaude_setzen(int x, int y, int slot, int w, int h);
    // Unregisters the building on (x, y) from every city its rectangle meets and clears the rectangle's
    // building words; ways and city numbers stay.
    void gebaude_entfernen(int x, int y, int w, int h);

    // --- the world generator (mountains, ground, cities, forest, industries) ---
    // A new world on the cleared map from the settings Spieldaten::gen_* and the landscape set's mountain
    // library; every stage reports to the open progress page. Without a usable library one box names the
    // file and the map stays flat water.
    void welt_generieren();
    // Slope shapes of every field, then its ground variant.
    void boden_generieren();
    // The cities by Spieldaten::gen_staedte, on the existing landscape.
    void staedte_generieren();
    // Forest patches by Spieldaten::gen_wald.
    void wald_generieren();
    // The raw-material industries: works near the larger cities, more anywhere, sawmills in forest, mines.
    void industrien_generieren();
    // The city stage's site test for size class 0..3 (0 the largest) at (x, y): no city centre within 13
    // fields, the class's level fields, at most half of the 27 x 27 fields water, the field in no city.
    bool stadtplatz_pruefen(int klasse, int x, int y);
    // The industry stage's test of type `typ` (10..13) with s x s fields at (x, y), and the building when it
    // passes: the site check, no industry of the type nearby, nothing built around it; a mine's product
    // follows `letzte_mine` (the product of the stage's previous mine, -1 none), which it updates.
    bool industrie_versuchen(int typ, int s, int x, int y, int& letzte_mine);
    // One forest patch centred on (x1, y1) with the radius max(|x2 - x1|, |y2 - y1|), at the density
    // Spieldaten::wald_dichte; also the map view's forest tool. Nothing when the square leaves the map.
    void wald_setzen(int x1, int y1, int x2, int y2);
    void wald_entfernen();
    // Developer operations without a caller in the game: every "K_N.brg" of the folder (class K 1..14,
    // number N 0..99) into a library "berge" there, at most 1000 mountains; false when it cannot be
    // written. One mountain file onto the cleared map, cell (a, b) at corner (a + 1, b + 1); false when
    // the file is missing or damaged.
    bool bergbibliothek_schreiben(std::string_view ordner);
    bool berg_laden(std::string_view pfad);

    int32_t kosteneinheiten = 0;  // units counted by the last cost preview
    // The mountain library while the world generator runs; null between runs.
    std::unique_ptr<Bergbibliothek> berge_daten;
    int32_t gesperrt = 0;  // 1: the last check found a field that forbids the change
    int32_t sperr_x = 0;   // that field, written only for the player
    int32_t sperr_y = 0;
    int32_t absenkmodus = 0;  // 0 while raising, 1 while lowering: selects the tests of the check

private:
    using Feldreihe = std::array<std::array<int, 2>, 4>;
    struct Folgende {
        std::array<std::array<int, 2>, 9> ecken{};
        int anzahl = 0;
    };
    void aendern(int x, int y, int firma, bool senken);
    Folgende folgende(int x, int y, int c) const;
    int markieren(int x, int y, bool zaehlen);
    int vormerken(int x, int y, bool zaehlen);
    void trockenlauf(int x, int y, bool senken);
    void ausgleichen(int x, int y, int firma);
    bool pruefen(int x, int y, int firma, bool melden);
    int kosten(int x, int y, bool senken);
    void ecke_markieren(int x, int y);
    void ecke_bewegen(int x, int y, int firma);
    void ecke_auffrischen(int x, int y, const Feldreihe& felder);
    void pinsel(int x, int y, bool senken);
    int pinsel_ziel(int x, int y, bool senken) const;
    int pinsel_kosten(int x, int y, bool senken);
    void berge_setzen(int landschaftstyp);
    bool berg_platzieren(const Bergeintrag& berg, int slot, int landschaftstyp);
    // A corner's height with the dry run's pending move.
    int ausstehend(int x, int y) const;
    bool im_fenster(int x, int y) const;

    // The corner around which the running operation may move corners: its 39 x 39 window keeps every
    // touched field inside the check's 41 x 41 window, even on a map whose heights break the rule.
    int mitte_x_ = 0;
    int mitte_y_ = 0;
};

// Null before start-up creates it and after the main window deleted it.
extern Landschaft* landschaft;

// The price of demolishing a city house of the type: the inhabitants of its class x 1000, a
// construction site counting as the class its type stands for; -1 for a site past those classes.
int64_t stadthaus_abrisspreis(int hausart);

// The control panel's brush size: 1, or 3..6 for the squares of 2 x 2 to 5 x 5 fields; 1 without a panel.
int pinselgroesse();

// The map line of the state dump: "karte hoehen HASH land N wald N staedte N gebaeude N" with a hash of
// the corner heights, the fields that are not water, the forest fields, the cities and the buildings.
std::string karten_zeile();

#pragma once
// The game's built-in constant tables, and the operations that fill the catalogues and the
// game-state defaults from them. Nothing here is read from a file.
#include <array>
#include <cstdint>
#include <string_view>

struct Spieldaten;

// A vehicle's pixel position inside a field's picture at zoom 1.
struct Pixelpunkt {
    uint8_t x = 0;
    uint8_t y = 0;
    friend bool operator==(const Pixelpunkt&, const Pixelpunkt&) = default;
};

// One sprite frame of a vehicle sheet: the frame's corner in the sheet, the offset of that corner
// from the vehicle's drawing point, and its size. Model rows lie below each other in the sheet.
struct Fahrzeugbild {
    int16_t x = 0;
    int16_t y = 0;
    int8_t dx = 0;
    int8_t dy = 0;
    uint8_t breite = 0;
    uint8_t hoehe = 0;
    friend bool operator==(const Fahrzeugbild&, const Fahrzeugbild&) = default;
};

// Pixel positions of the two trees drawn on a forest field.
struct Baumposition {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
};

class Vorgabedaten {
public:
    static constexpr int fahrweg_schritte = 32;  // sub-steps of a vehicle across one field
    static constexpr int fahrweg_anzahl = 20;
    static constexpr int fahrweg_zusatz_anzahl = 8;
    static constexpr int fahrzeugbild_anzahl = 84;
    static constexpr int wegstueck_anzahl = 17;   // way pieces 0..16
    static constexpr int neigung_anzahl = 15;     // slope shapes 0..14
    static constexpr int neigungscode_min = -13;  // height-difference codes -13..+13
    static constexpr int landschaftssaetze = 4;   // spring, summer, autumn, south
    static constexpr int waldarten = 5;
    static constexpr int baumarten = 11;
    static constexpr int bergarten = 7;
    static constexpr int bergwahl = 5;  // choices 0..4 of amount and height
    static constexpr int baumposition_anzahl = 30;
    static constexpr int walddichten = 4;
    static constexpr int symbol_eintrag = 97;  // entry of the large font's table that holds the symbol advance

    using Fahrweg = std::array<Pixelpunkt, fahrweg_schritte>;

    // Fills every table of this object; the game state is left alone.
    Vorgabedaten();
    // Fills the tables and stores the game-state defaults and the four catalogues, as at start-up.
    explicit Vorgabedaten(Spieldaten& spiel);
    // Frees the season sprite set of the game state (at program end).
    ~Vorgabedaten();
    Vorgabedaten(const Vorgabedaten&) = default;
    Vorgabedaten& operator=(const Vorgabedaten&) = default;

    std::array<Fahrweg, fahrweg_anzahl> fahrwege{};
    std::array<Fahrzeugbild, fahrzeugbild_anzahl> fahrzeugbilder{};
    std::array<Fahrweg, fahrweg_zusatz_anzahl> fahrwege_zusatz{};
    // Advances of the large font for the codes 26..122 (index code - 26), entry 97 the symbol advance.
    std::array<uint8_t, 98> breiten_schrift_1{};
    // Advances of the small font for the codes 26..95.
    std::array<uint8_t, 70> breiten_schrift_2{};
    std::array<uint8_t, 16> stueck_aus_maske{};
    std::array<std::array<uint8_t, wegstueck_anzahl>, 4> stueck_drehung{};
    std::array<uint8_t, wegstueck_anzahl> maske_aus_stueck{};
    // Tree kind for a random percent, per landscape set and forest variety.
    std::array<std::array<std::array<uint8_t, 100>, waldarten>, landschaftssaetze> baumarten_wahl{};
    // Slope shape for the height-difference code (index code + 13); codes that never occur give 0.
    std::array<uint8_t, 27> neigung_aus_hoehen{};
    std::array<std::array<uint8_t, neigung_anzahl>, 4> neigung_drehung{};
    // Mountains per kind that the world generator places: [set][kind][amount][height].
    std::array<std::array<std::array<std::array<int32_t, bergwahl>, bergwahl>, bergarten>, landschaftssaetze>
        bergzahlen{};
    std::array<Baumposition, baumposition_anzahl> baum_positionen{};
    // Chance in percent that a tree place stays empty at a patch's centre / rim, per set and density class.
    std::array<std::array<uint8_t, walddichten>, landschaftssaetze> wald_dichte_start{};
    std::array<std::array<uint8_t, walddichten>, landschaftssaetze> wald_dichte_ende{};
    std::array<std::array<std::array<uint8_t, baumarten>, waldarten>, landschaftssaetze> baumarten_anteile{};
    // Change in percent of the inhabitants a shop needs per unit of demand: price steps -5..+5
    // (index step + 5) and advertising levels 0..3.
    std::array<int8_t, 11> preisstufen{};
    std::array<int8_t, 4> werbestufen{};

    // Slope shape for a height-difference code; 0 for a code outside -13..+13.
    uint8_t neigung(int code) const;
    // Advance of a character code in the large / small font; codes without a glyph advance 0.
    int zeichenbreite_1(uint8_t code) const;
    int zeichenbreite_2(uint8_t code) const;
    // Advance of a text in the large / small font, without drawing it.
    int textbreite_1(std::string_view text) const;
    int textbreite_2(std::string_view text) const;
    // The list control sets the symbol advance before it draws a row with symbols.
    void symbolbreite_setzen(uint8_t breite) { breiten_schrift_1[symbol_eintrag] = breite; }

    // Catalogue fills; each writes every field of every record, so it fully resets the catalogue.
    void gebaeudetypen_anlegen(Spieldaten& spiel) const;
    void produkte_anlegen(Spieldaten& spiel) const;
    void ereignisse_anlegen(Spieldaten& spiel) const;
    // The vehicle models are filled once, at start-up.
    void fahrzeugtypen_anlegen(Spieldaten& spiel) const;

    // The season sprite set in `spieldaten`: every sheet of the landscape set, rotation and company
    // colours, the view buffers and the text line. A missing sheet brings the picture loader's box;
    // these go on with the next sheet either way.
    void grafiksatz_laden();
    // Everything that depends on the rotation, the company colours and the active rivals.
    void grafiksatz_nachladen();
    // After the animation option changed: the animation sheets loaded (those still empty) or freed; in
    // rotation 0 the loaded building sheets of the animated codes exchanged for their animated or plain
    // variants.
    void animationsblaetter_wechseln();
    // Frees what is loaded; a second call finds nothing.
    void grafiksatz_freigeben();
    // The tree sheet: the season's trees (monthly rows with the seasons option), or stumps while
    // trees are hidden.
    void baeume_laden();
    // The company-coloured sheets of one company: locomotives, wagons, product signs, its eight shop
    // and four rail terminal sheets.
    void firmenblaetter_laden(int firma);
    void firmenblaetter_freigeben(int firma);
    // The colour sheets of the three rivals: loaded for the active ones, freed for the others.
    void gegnerblaetter_nachladen();
    // Building group of a building code (plates, info texts); -1 for amenities, unknown codes and
    // -2, which callers pass for a field without a building.
    static int gebaude_gruppe(int code);

    // Class 0..7 of a city house type (the low six bits of a city field's word); 7 is a house
    // under construction.
    static int stadtgebaeude_klasse(int hausart);

private:
    void fahrwege_anlegen();
    void fahrzeugbilder_anlegen();
    void wegtabellen_anlegen();
    void neigungstabellen_anlegen();
    void schriftbreiten_anlegen();
    void bergzahlen_anlegen();
    void tabellen_anlegen();
    static void spieldaten_vorbelegen(Spieldaten& spiel);
};

// Inhabitants of a house class (also the weight of its demolition price) from
// `Spieldaten::einwohner_je_klasse`. The table holds the classes 0..6; a house under construction
// (class 7) and any index past the table house nobody yet.
inline constexpr int einwohner_baustelle = 0;
int einwohner_der_klasse(const Spieldaten& spiel, int klasse);

// The terrain sheet's pixels read again from the landscape set's season folder: "tilesg.zbf" while the
// grid is shown, "tiles.zbf" while it is hidden. Nothing without a loaded sheet.
void gelaende_pixel_laden(Spieldaten& spiel);

// The one instance, published by the main window once it has created it; null before.
extern Vorgabedaten* vorgaben;

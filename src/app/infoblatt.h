#pragma once
// The info area's pages as data: what a layout shows (labels, values, blocks of icons and boxes) and
// the two ways the panel draws it: the whole area when the kind changed, each value on its own when it
// did not. The build preview uses the same pieces and is always drawn whole.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/datum_geld_anzeige.h"

class Flaeche;
class Fahrzeug;
class Gebaude_basis;

struct Infotext {
    int x, y;
    std::string text;
    uint8_t farbe = zeilen_farbe;
};
// A 32 x 32 icon of the product picture, taken from column `quelle_x`.
struct Infosymbol {
    int x, y, quelle_x;
};
struct Infofuellung {
    platform::Rect rechteck;
    uint8_t farbe = zeilen_farbe;
};
// Erased and copied as a whole on a refresh: the cargo column, the product grid.
struct Infoblock {
    platform::Rect bereich;
    std::vector<Infotext> texte;
    std::vector<Infosymbol> symbole;
    std::vector<Infofuellung> fuellungen;
};
// An ambient effect the city field plays after drawing, panned to field (x, y).
struct Infoton {
    int effekt, x, y;
};

struct Infoblatt {
    std::vector<Infotext> beschriftungen;  // drawn only when the area is rebuilt
    std::vector<Infotext> werte;           // each refreshed in its own rectangle: from x to 160, 16 high
    std::vector<Infoblock> bloecke;
    int umbenennen = -1;          // label index of the one rename row the layout shows; -1: bar empty
    bool einzugsbereich = false;  // shops and stations mark their catchment
    std::optional<Infoton> ton;
};

// Where the area is drawn: the panel's buffer, background and fonts, the product icons, and the copy of
// a buffer rectangle to the window.
struct Info_ziel {
    Anzeige_flaechen flaechen;
    const Flaeche& symbole;
    std::function<void(platform::Rect)> zum_fenster;
};

inline constexpr int info_oben = 136;     // the info area, from here to the panel's bottom
inline constexpr int vorschau_oben = 162;  // the build preview
inline constexpr int bis_unten = 4096;     // a rectangle's bottom meaning "to the buffer's bottom"

// Background from `oben` down into the buffer, everything drawn, the area to the window.
void info_neu_zeichnen(const Info_ziel& z, const Infoblatt& b, int oben);
// Each value rectangle and block erased, redrawn and copied on its own; labels stay.
void info_werte_zeichnen(const Info_ziel& z, const Infoblatt& b);
// The rectangle a value occupies.
platform::Rect wertrechteck(const Infotext& t);

// What the area shows for a selected object; see Spieldaten::info_art. Nothing for kinds without a
// layout (0, 13, 14, above 34) and while the selection the kind needs is missing.
struct Infoauswahl {
    int art = 0;
    Gebaude_basis* gebaeude = nullptr;
    Fahrzeug* fahrzeug = nullptr;
    int x = 0, y = 0;
};
std::optional<Infoblatt> infoblatt(const Infoauswahl& a);

// The build preview of Spieldaten::bau_typ at the cursor field: a shop's with customers and demand,
// the general one for every other type.
Infoblatt laden_vorschau(int x, int y);
Infoblatt gebaeude_vorschau(int x, int y);

#pragma once
// What the shop pages share: each shop type's category (its name, the products whose price steps it
// keeps, those the product picker offers, the factory type that makes them), the current price of a
// product, a shop's customers counted afresh, its city, and the texts and pictures every page draws.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/produkt.h"

class Flaeche;
class Gebaude_basis;
class POPUP_PRODUKTE;
namespace platform {
class Surface;
}

namespace laden_angaben {

// The shop types in the order of the overview's filters.
inline constexpr std::array<int, 8> typen{21, 22, 23, 24, 25, 26, 40, 41};
// Electronic components: made for the electronics shops' goods, sold by none.
inline constexpr int bauteile = 38;
// Cells of "ps.zbf": product p at x = p * bild_breite.
inline constexpr int bild_breite = 64;
inline constexpr int bild_hoehe = 64;
inline constexpr int symbol = 32;  // the panel's product icons, product p at x = (p + 1) * 32

struct Kategorie {
    int typ;
    const char* name;  // the picker's category row
    int fabrik;        // the factory type that makes the category's goods
    int erstes;        // first product whose price step the shop keeps
    int anzahl;        // products with a price step
};
// Null for any code but a shop's.
const Kategorie* kategorie(int typ);

// The picker offers it for the type: its price step belongs to the shop, it is available, and it is
// not the components.
bool angeboten(int typ, int produkt);
// The factory of the category can be built now (July of its type's year on).
bool fabrik_baubar(int typ);
// The picker of a shop page: the type's one category with the products offered, or (without
// `mit_kategorie`) nothing; never the no-product field.
void picker_fuellen(POPUP_PRODUKTE& picker, int typ, bool mit_kategorie = true);

// The price in `jahr` after the product's two price phases; integer steps, truncated.
int64_t aktueller_preis(const Produkt& p, int jahr);
// What a unit earns at this year's price: the current price less the unit cost.
int64_t spanne(const Produkt& p);
// The price at step -5..5: 5 % a step, truncated toward zero.
int64_t verkaufspreis(int64_t preis, int stufe);

// The shop's customers: its city's coverage for the type rebuilt (unless the caller's last count was of
// the same city and type, with nothing built or demolished since), then its catchment counted. 0 when
// the origin field names no city.
int kunden_zaehlen(Gebaude_basis& g, int typ, bool versorgung_steht = false);
// The index (number - 1) of the city that owns the field; -1 for none or an empty slot.
int stadtindex_bei(int x, int y);
// The city's name; "" for an index that names none.
std::string stadtname(int index);
std::string produktname(int produkt);

// The page picture "scr_N.zbf" and strip "scb_N.zbf" of a shop type: N = type + versatz from the
// graphics row, the building-supplies and paper shops' own numbers from the expansion row.
struct Seitenbilder {
    int zeile;
    std::string seite;
    std::string leiste;
};
Seitenbilder seitenbilder(int typ, int versatz, int nummer_40, int nummer_41);

// "ps.zbf" from the expansion row.
void produktbilder_laden(Flaeche& bilder);
// The 64 x 64 picture of a product from "ps.zbf"; nothing while the sheet is missing.
void produktbild(Flaeche& ziel, const platform::Surface& bilder, int produkt, int x, int y);
// One line in the game font (font 1); nothing while the font or the widths are missing.
void schreiben(Flaeche& ziel, std::string_view text, int x, int y, uint8_t farbe);
// The 32 x 32 icon of a product from the control panel's sheet; nothing without the panel.
void symbol_zeichnen(Flaeche& ziel, int produkt, int x, int y);

}  // namespace laden_angaben

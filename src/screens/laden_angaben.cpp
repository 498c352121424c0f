/*
 * Answers the shop pages' questions from the game data. A fixed table maps each shop type to its
 * category, and the product test, the picker filling and the factory check all look the type up
 * there first. Prices come from a product's base price and its two price phases, and sale prices
 * from steps of 5 %. The city helpers read the map field under a shop's origin, and the drawing
 * helpers do nothing while a sheet, font or panel is missing.
 */
#include "screens/laden_angaben.h"

#include <cstring>

#include "app/hauptdialog.h"
#include "buildings/gebaeude_basis.h"
#include "cities/stadt.h"
#include "cities/stadt_liste.h"
#include "gfx/flaeche.h"
#include "land/karte.h"
#include "screens/popup_produkte.h"
#include "state/katalog.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace laden_angaben {

namespace {

// Directory rows passed to spieldaten->pfad: the page pictures of most shop types come from row 0,
// while the building-supplies and paper shops and the product sheet come from row 9.
constexpr int ordner_grafik = 0;
constexpr int ordner_erweiterung = 9;

// Each row is typ, name, fabrik, erstes, anzahl. For example, Spielwaren (type 21) is made by
// factory type 18 and keeps the price steps of products 8 to 16.
constexpr Kategorie kategorien[] = {
    {21, "Spielwaren", 18, 8, 9},     {22, "Sportartikel", 17, 17, 9}, {23, "Holzindustrie", 15, 26, 3},
    {24, "Schmuck", 19, 29, 3},       {25, "Elektronik", 16, 35, 9},   {26, "Autos", 14, 32, 3},
    {40, "Baubedarf", 37, 44, 9},     {41, "Papier", 38, 53, 5},
};

}  // namespace

// Linear search of the eight rows; the returned pointer refers to the static table, so it stays
// valid.
const Kategorie* kategorie(int typ) {
    for (const Kategorie& k : kategorien)
        if (k.typ == typ) return &k;
    return nullptr;
}

bool angeboten(int typ, int produkt) {
    const Kategorie* k = kategorie(typ);
    // Electronics covers products 35 to 43, so the components (38) lie inside its range and are
    // cut out here. A product in range must also be marked available with exactly 1.
    if (k == nullptr || produkt < k->erstes || produkt >= k->erstes + k->anzahl || produkt == bauteile) return false;
    return spieldaten->produkte[static_cast<size_t>(produkt)].verfuegbar == 1;
}

bool fabrik_baubar(int typ) {
    const Kategorie* k = kategorie(typ);
    // An unknown type gives false before any factory type is indexed.
    return k != nullptr && katalog::gebaude_typ_im_angebot(spieldaten->gebaeudetypen[static_cast<size_t>(k->fabrik)],
                                                           spieldaten->jahr, spieldaten->monat);
}

void picker_fuellen(POPUP_PRODUKTE& picker, int typ, bool mit_kategorie) {
    // Emptying the picker and forbidding the no-product field happen even when the type names no
    // category or the category is left out, so a reused picker keeps no former page's products.
    picker.leeren();
    picker.ohne_erlaubt = 0;
    const Kategorie* k = kategorie(typ);
    if (k == nullptr || !mit_kategorie) return;
    // The category always goes to index 0, which leeren has just made the selected one.
    picker.kategorie_hinzufuegen(0, k->name);
    for (int p = k->erstes; p < k->erstes + k->anzahl; ++p)
        if (angeboten(typ, p)) picker.produkt_hinzufuegen(0, p);
}

int64_t aktueller_preis(const Produkt& p, int jahr) {
    int64_t preis = p.preis;
    const auto [j1, j2] = p.abschlag_jahr;
    // Phase one applies from j1 on, ending at j2, or never ending when j2 is 0.
    if (j1 != 0 && jahr >= j1 && (jahr < j2 || j2 == 0)) preis = preis * p.abschlag_prozent[0] / 100;
    // Phase two scales the base price, not phase one's result. With base 1000, years 1970 and 1980
    // and percentages 80 and 50, the price is 1000 up to 1969, 800 from 1970 and 500 from 1980.
    if (j2 != 0 && jahr >= j2) preis = preis * p.abschlag_prozent[1] / 100;
    return preis;
}

// This is negative once the current price falls below the unit cost.
int64_t spanne(const Produkt& p) { return aktueller_preis(p, spieldaten->jahr) - p.stueckkosten; }

// For example, price 1000 at step -3 gives 1000 + (-15000) / 100 = 850, and price 33 at step 1
// gives 33 + 165 / 100 = 34.
int64_t verkaufspreis(int64_t preis, int stufe) { return preis + preis * stufe * 5 / 100; }

int stadtindex_bei(int x, int y) {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr || stadt_liste == nullptr) return -1;
    // The field's city number counts only if the list holds a city under it; the index is one
    // less, so city number 1 gives index 0.
    return stadt_liste->stadt_nummer(f->stadtnum()) != nullptr ? f->stadtnum() - 1 : -1;
}

int kunden_zaehlen(Gebaude_basis& g, int typ, bool versorgung_steht) {
    const int index = stadtindex_bei(g.x, g.y);
    // Without a city the coverage is left untouched and nothing is counted.
    if (index < 0) return 0;
    // The rebuild runs before the count because bedarf_berechnen reads the city's coverage for
    // this type; callers pass true only to skip a rebuild already done for the same city and type.
    if (!versorgung_steht) stadt_liste->staedte[static_cast<size_t>(index)]->versorgung_aufbauen(typ);
    return g.bedarf_berechnen();
}

std::string stadtname(int index) {
    if (stadt_liste == nullptr || index < 0 || index >= Stadt_liste::plaetze) return {};
    const Stadt* s = stadt_liste->staedte[static_cast<size_t>(index)].get();
    // strnlen stops at the array's end, so a name that fills every byte without a terminator is
    // still cut to the array's size.
    return s == nullptr ? std::string{} : std::string(s->name.data(), strnlen(s->name.data(), s->name.size()));
}

std::string produktname(int produkt) {
    if (produkt < 0 || produkt >= produkt_anzahl) return {};
    const Produkt& p = spieldaten->produkte[static_cast<size_t>(produkt)];
    // The same bound applies to the product's fixed name buffer.
    return {p.name, strnlen(p.name, sizeof p.name)};
}

Seitenbilder seitenbilder(int typ, int versatz, int nummer_40, int nummer_41) {
    const bool erweitert = typ == 40 || typ == 41;
    // For example, type 23 with versatz 10 gives "scr_33.zbf" and "scb_33.zbf" from row 0, while
    // types 40 and 41 ignore versatz and use their own numbers from row 9.
    const std::string n = std::to_string(typ == 40 ? nummer_40 : typ == 41 ? nummer_41 : typ + versatz);
    return {erweitert ? ordner_erweiterung : ordner_grafik, "scr_" + n + ".zbf", "scb_" + n + ".zbf"};
}

void produktbilder_laden(Flaeche& bilder) { bilder.laden(spieldaten->pfad(ordner_erweiterung, "ps.zbf")); }

void produktbild(Flaeche& ziel, const platform::Surface& bilder, int produkt, int x, int y) {
    if (bilder.empty()) return;
    // Product p's cell starts at x = 64 * p on the sheet's top row; product 3 is copied from (192,
    // 0).
    ziel.surface().copy(bilder, platform::Rect::from_size(produkt * bild_breite, 0, bild_breite, bild_hoehe), {x, y});
}

void schreiben(Flaeche& ziel, std::string_view text, int x, int y, uint8_t farbe) {
    // Both the font picture and its character widths are needed to lay out the line.
    if (!spieldaten->schrift_1.existiert() || vorgaben == nullptr) return;
    ziel.text(text, vorgaben->breiten_schrift_1, x, y, spieldaten->schrift_1, 16, 16, farbe);
}

void symbol_zeichnen(Flaeche& ziel, int produkt, int x, int y) {
    if (hauptdialog == nullptr || !hauptdialog->info_bild.existiert()) return;
    // The icon of product p starts at x = 32 * (p + 1), so product 0 is taken from x = 32.
    ziel.kopieren_flaeche(hauptdialog->info_bild, x, y, (produkt + 1) * symbol, 0, symbol, symbol, 0, 1);
}

}  // namespace laden_angaben

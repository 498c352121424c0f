#include "view/schilder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "gfx/schrift.h"
#include "land/karte.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "view/feld_durchlauf.h"
#include "view/zeichenknoten.h"

namespace Schilder {

namespace {

constexpr int streifen_hoehe = 15;
constexpr int schlussspalte = 191;  // the plate's closing column in the strip
constexpr int stadtzeile = 4;
constexpr int schriftfarbe = 10;
constexpr int zelle = 16;  // font 1's cell
constexpr int zeichen_klein = 32;

struct Artname {
    int typ;
    const char* text;
};
constexpr Artname artnamen[] = {
    {14, "AUTOFABRIK"},      {15, "HOLZINDUSTRIE"},    {16, "ELEKTRONIK"},
    {17, "SPORTARTIKEL"},    {18, "SPIELWAREN"},       {19, "SCHMUCK"},
    {20, "LAGERHALLE"},      {21, "SPIELWARENLADEN"},  {22, "SPORTGESCH\x1a" "FT"},
    {23, "M\x1b" "BELHAUS"}, {24, "JUWELIER"},         {25, "ELEKTROHANDEL"},
    {26, "AUTOHAUS"},        {37, "BAUBEDARF"},        {38, "PAPIERFABRIK"},
    {39, "DRUCKEREI"},       {40, "BAUMARKT"},         {41, "PAPIERFACHGESCH\x1a" "FT"},
};

bool ist_bahnterminal_reihe(int t) { return t == 6 || t == 8; }
bool ist_bahnterminal_spalte(int t) { return t == 7 || t == 9; }
bool ist_fabrik(int t) { return (t >= 14 && t <= 19) || (t >= 37 && t <= 39); }
bool hat_namensschild(int t) { return !(t >= 10 && t <= 13) && !(t >= 27 && t <= 31) && t < 42; }
// Stations and harbours show their own name.
bool eigener_name(int t) { return t <= 9 || (t >= 32 && t <= 36); }

// The footprint field that is topmost on the screen in the rotation; rail terminals keep their
// station row (column).
platform::Point namensanker(int t, int bx, int by, int b, int h, int drehung) {
    switch (drehung) {
    case 1: return {bx, ist_bahnterminal_reihe(t) ? by + h - 2 : by + h - 1};
    case 2:
        if (ist_bahnterminal_reihe(t)) return {bx + b - 1, by + h - 2};
        if (ist_bahnterminal_spalte(t)) return {bx + b - 2, by + h - 1};
        return {bx + b - 1, by + h - 1};
    case 3: return {ist_bahnterminal_spalte(t) ? bx + b - 2 : bx + b - 1, by};
    default: return {bx, by};
    }
}

platform::Point produktionsanker(int bx, int by, int b, int h, int drehung) {
    switch (drehung) {
    case 1: return {bx, by + h - 1};
    case 2: return {bx + b - 1, by + h - 1};
    case 3: return {bx + b - 1, by};
    default: return {bx, by};
    }
}

std::string_view text_bis_null(const char* text, size_t laenge) {
    if (text == nullptr) return {};
    return {text, strnlen(text, laenge)};
}

int breite(std::string_view text) { return vorgaben != nullptr ? vorgaben->textbreite_1(text) : 0; }

// A plate at (x, y) with the text on it at (x + 4, y - 2). The text's cell begins two rows above the
// plate; where its glyphs have ink there (the dots of a capital umlaut in a font that sets them in the
// cell's top rows) the plate reaches one row above that ink, so the dots show on the plate as the tops
// of the capitals do.
void schild(Flaeche& ziel, int zeile, std::string_view text, int x, int y) {
    const Spieldaten& d = *spieldaten;
    const bool schrift = vorgaben != nullptr && d.schrift_1.existiert();
    const int text_y = y - 2;
    const int tinte = text_y + (schrift ? gfx::oberste_zeile(text, d.schrift_1.surface(), zelle, zelle) : zelle);
    platte(ziel, zeile, breite(text), x, y, tinte < y ? y - tinte + 1 : 0);
    if (schrift) ziel.text(text, vorgaben->breiten_schrift_1, x + 4, text_y, d.schrift_1, zelle, zelle, schriftfarbe);
}

void stadtschilder(const Felddurchlauf& lauf, Flaeche& ziel) {
    Spieldaten& d = *spieldaten;
    if (d.zeige_stadtnamen != 1 || stadt_liste == nullptr) return;
    for (const auto& stadt : stadt_liste->staedte) {
        if (!stadt) continue;
        const int cx = stadt->ursprung_x + 13, cy = stadt->ursprung_y + 13;
        stadt->sichtbar = d.feld_sichtbar(cx, cy);
        if (stadt->sichtbar != 1) continue;
        // The centre field's own height places the plate in every rotation.
        const int hoehe = std::max(0, feld_lesen(d.felder, cx, cy, &Feld::hoehe));
        Feldpunkt p = lauf.pixel_bei_hoehe(cx, cy, hoehe);
        if (lauf.drehung() != 0) {
            p.px += -27 - lauf.x0();
            p.py += 34;
        }
        const std::string_view name = text_bis_null(stadt->name.data(), stadt->name.size());
        schild(ziel, stadtzeile, name, p.px, p.py);
    }
}

void namensschild_zeichnen(const Zeichenknoten& k, int zoom, Flaeche& ziel) {
    const Spieldaten& d = *spieldaten;
    const Gebaude_basis* g = gebaude_liste != nullptr && k.bild_x >= 0 && k.bild_x < Gebaude_liste::plaetze
                                 ? gebaude_liste->gebaeude[static_cast<size_t>(k.bild_x)].get()
                                 : nullptr;
    if (g == nullptr || k.farbe >= d.spielerfarbe.size()) return;
    const std::string_view text = eigener_name(k.bild_y) ? text_bis_null(g->name(), 64) : artname(k.bild_y);
    const int w = breite(text);
    const int x = k.links + 32 / zoom + (-8 - w) / 2;
    schild(ziel, d.spielerfarbe[k.farbe], text, x, k.oben);
}

void produktionsschild_zeichnen(const Zeichenknoten& k, Flaeche& ziel) {
    const Spieldaten& d = *spieldaten;
    if (k.farbe >= d.produktschilder.size()) return;
    const Flaeche& blatt = d.produktschilder[k.farbe];
    // Cell p - 7 shows product p; no product, one before the sheet's first or past its last shows cell 0.
    int zelle_nr = k.art - 7;
    if (k.art == -1 || zelle_nr < 1 || (zelle_nr + 1) * zeichen_klein > blatt.breite()) zelle_nr = 0;
    ziel.surface().copy(blatt.surface(),
                        platform::Rect::from_size(zelle_nr * zeichen_klein, 0, zeichen_klein, zeichen_klein),
                        {k.links, k.oben});
}

}  // namespace

std::string_view artname(int typ) {
    for (const Artname& a : artnamen)
        if (a.typ == typ) return a.text;
    return {};
}

void platte(Flaeche& ziel, int zeile, int breite, int x, int y, int hoeher) {
    const platform::Surface& streifen = spieldaten->schilder.surface();
    if (zeile < 0 || (zeile + 1) * streifen_hoehe > streifen.height() || streifen.width() <= schlussspalte) return;
    const int sy = zeile * streifen_hoehe;
    const int rumpf = breite + 7;
    // Rows [von, bis) of the strip to y + oben: the body, then the closing column.
    const auto zeilen = [&](int von, int bis, int oben) {
        const int h = bis - von;
        // A body wider than the strip goes on with the strip's middle columns.
        const int erste = std::min(rumpf, schlussspalte);
        ziel.surface().copy(streifen, platform::Rect::from_size(0, sy + von, erste, h), {x, y + oben});
        for (int spalte = erste; spalte < rumpf;) {
            const int stueck = std::min(rumpf - spalte, schlussspalte - 1);
            ziel.surface().copy(streifen, platform::Rect::from_size(1, sy + von, stueck, h), {x + spalte, y + oben});
            spalte += stueck;
        }
        ziel.surface().copy(streifen, platform::Rect::from_size(schlussspalte, sy + von, 1, h), {x + rumpf, y + oben});
    };
    // A taller plate repeats the strip's middle row: its top and bottom edges show once.
    const int mitte = streifen_hoehe / 2;
    zeilen(0, mitte, -std::max(hoeher, 0));
    for (int r = mitte - hoeher; r < mitte; ++r) zeilen(mitte, mitte + 1, r);
    zeilen(mitte, streifen_hoehe, mitte);
}

void anmelden(Zeichenliste& liste, const Feld& f, Gebaude_basis& g, int x, int y, int px, int py, int drehung,
              int zoom) {
    const Spieldaten& d = *spieldaten;
    const int t = f.geb_typ();
    if (t >= gebaude_typ_anzahl) return;
    const Gebaude_typ& typ = d.gebaeudetypen[static_cast<size_t>(t)];
    const auto besitzer = static_cast<uint8_t>(f.spieler());
    const platform::Point hier{x, y};
    if (d.zeige_gebaeudenamen == 1 && hat_namensschild(t) &&
        namensanker(t, g.x, g.y, typ.breite, typ.hoehe, drehung) == hier)
        liste.einfuegen(px, py - 19, 0, 0, f.geb_num(), t, 0, 0, 0, 0, 0, namensschild, besitzer, 0);
    if (d.zeige_produktion == 1 && ist_fabrik(t) && produktionsanker(g.x, g.y, typ.breite, typ.hoehe, drehung) == hier) {
        liste.einfuegen(px + 32 / zoom - 16, py - 4, 0, 0, 0, 0, 0, 0, 0, 0, g.produkt(), produktionsschild,
                        besitzer, 0);
    }
}

void zeichnen(const Zeichenliste& liste, const Felddurchlauf& lauf, Flaeche& ziel) {
    stadtschilder(lauf, ziel);
    for (const Zeichenknoten* k = liste.kopf(); k != nullptr; k = k->naechster)
        if (k->zeichnen == namensschild) namensschild_zeichnen(*k, lauf.zoom(), ziel);
    for (const Zeichenknoten* k = liste.kopf(); k != nullptr; k = k->naechster)
        if (k->zeichnen == produktionsschild) produktionsschild_zeichnen(*k, ziel);
}

}  // namespace Schilder

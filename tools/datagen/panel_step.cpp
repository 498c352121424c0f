// The control panel's pictures: the panel itself for each screen height in the game (butt640, butt800,
// butt102) and in the editor (the "e" variants in expand\), the button pictures with the pressed
// category buttons and the sub-button rows (butt000, expand\butt000e), the overview legends (game:
// expand\butt001, butt002; editor: butt001e, butt002e) and the product icons (expand\inf_ps.zbf).
// The panel holds the date and money displays, the category buttons at their rectangles and a dark
// info area on which the program draws its rows and lines.
#include <array>
#include <string>
#include <string_view>

#include "app/panel_geometrie.h"
#include "datagen.h"
#include "galerie.h"
#include "gfx/dib_writer.h"
#include "gfx/schrift.h"
#include "panel_symbole.h"
#include "seiten_kunst.h"
#include "state/vorgabedaten.h"

namespace {

namespace kunst = seiten_kunst;
using namespace panel_symbole::farben;
using platform::Rect;

constexpr uint8_t text_farbe = farbe::text;
constexpr uint8_t anzeige_grund = 212;  // the dark blue of the date and money displays
constexpr uint8_t info_grund = metall(1);

platform::Surface neues_bild(int w, int h) {
    platform::Surface s(w, h);
    s.colours = gfx::game_palette();
    return s;
}

// A 32 x 32 category button: raised metal, or sunken and lit blue while pressed; the symbol on it.
void kategorieknopf(platform::Surface& s, int seite, int x, int y, bool gedrueckt) {
    const Rect r = Rect::from_size(x, y, panel::knopf, panel::knopf);
    if (gedrueckt) {
        kunst::verlauf(s, r, 214, 4);
        kunst::relief(s, r, metall(13), metall(0), 2, true);
    } else {
        kunst::verlauf(s, r, metall(6), 4);
        kunst::relief(s, r, metall(14), metall(1), 2, false);
    }
    const int versatz = gedrueckt ? 1 : 0;
    panel_symbole::kategorie(s, seite, x + versatz, y + versatz);
}

// Where the editor has no button: an empty, engraved plate.
void leere_platte(platform::Surface& s, int x, int y) {
    const Rect r = Rect::from_size(x, y, panel::knopf, panel::knopf);
    kunst::fuellen(s, r, metall(3));
    kunst::relief(s, r, metall(1), metall(6), 1, true);
}

// Every cell of the category grid (game: 15 buttons; editor: its 10 buttons and 5 plates), with its top
// at `oben` for the grid's first row.
void kategorien(platform::Surface& s, bool editor, int oben, bool gedrueckt) {
    std::array<bool, 15> belegt{};
    const int erste = editor ? panel::erste_editorseite : 0;
    const int letzte = editor ? panel::seiten : panel::spielseiten;
    for (int k = erste; k < letzte; ++k) {
        const Rect r = panel::kategorie_rechteck(k);
        const int y = oben + r.top - panel::kategorien_block.top;
        kategorieknopf(s, k, r.left, y, gedrueckt);
        belegt[static_cast<size_t>(r.left / panel::knopf + 5 * ((r.top - panel::kategorien_block.top) / panel::knopf))] =
            true;
    }
    for (int i = 0; i < 15; ++i)
        if (!belegt[static_cast<size_t>(i)]) leere_platte(s, panel::knopf * (i % 5), oben + panel::knopf * (i / 5));
}

platform::Surface panelbild(const kunst::Schrift& schrift, int hoehe, bool editor) {
    platform::Surface s = neues_bild(panel::breite, hoehe);
    kunst::verlauf(s, {0, 0, panel::breite, hoehe}, metall(3), 4);
    // Date and money: two dark displays; the editor shows its name there instead.
    for (const int y : {panel::datum_y, panel::geld_y}) {
        const Rect r{3, y - 1, panel::breite - 3, y + panel::zeilen_text_hoehe};
        kunst::fuellen(s, r, anzeige_grund);
        kunst::relief(s, r, metall(0), metall(8), 1, true);
    }
    if (editor) {
        kunst::text(s, schrift, "Landschafts-", panel::text_x, panel::datum_y, gelb);
        kunst::text(s, schrift, "Editor", panel::text_x, panel::geld_y, gelb);
    }
    kategorien(s, editor, panel::kategorien_block.top, false);
    // The bar and the info area: one dark, sunken field down to the bottom.
    const Rect info{0, panel::unterer_bereich_y, panel::breite, hoehe};
    kunst::fuellen(s, info, info_grund);
    kunst::relief(s, info, metall(0), metall(6), 1, true);
    return s;
}

// A 160 x 20 sub-button row: raised metal for cream text, or sunken paper for dark text.
void zeile(platform::Surface& s, int y, bool gedrueckt) {
    const Rect r = Rect::from_size(0, y, panel::breite, panel::zeilen_hoehe);
    if (gedrueckt) {
        kunst::verlauf(s, r, papier(3), 4);
        kunst::relief(s, r, metall(2), papier(7), 1, true);
    } else {
        kunst::verlauf(s, r, metall(7), 3);
        kunst::relief(s, r, metall(12), metall(1), 1, false);
    }
}

platform::Surface knopfbild(bool editor) {
    platform::Surface s = neues_bild(panel::breite, panel::knopfbild_hoehe);
    kategorien(s, editor, 0, true);
    for (int r = 0; r < panel::zeilen; ++r) {
        zeile(s, panel::zeile_quelle_y(r, false), false);
        zeile(s, panel::zeile_quelle_y(r, true), true);
    }
    return s;
}

// --- the overview legend ---

struct Klein {
    platform::Surface glyphen;
    std::array<uint8_t, 70> breiten{};
};

void klein_text(platform::Surface& s, const Klein& k, std::string_view t, int x, int y, uint8_t f) {
    gfx::text_zeichnen(s, t, k.breiten, x, y, k.glyphen, 8, 8, f);
}

int klein_breite(const Klein& k, std::string_view t) { return textbreite(t, k.breiten); }

enum class Muster { firma, feld, linie };
struct Legendenzeile {
    std::string_view text;
    Muster muster;
    uint8_t farbe;  // of the sample: the overview symbol's colour
};

// Game rows 0..14 as the overview's entries; the editor shows rows 4..7 as its rows 0..3.
const std::array<Legendenzeile, 15> legendenzeilen{{
    {"SPIELER", Muster::firma, 0},
    {"GEGNER 1", Muster::firma, 0},
    {"GEGNER 2", Muster::firma, 0},
    {"GEGNER 3", Muster::firma, 0},
    {"STAHLWERKE", Muster::feld, 104},
    {"CHEMIEWERKE", Muster::feld, 141},
    {"S\x1aGEWERKE", Muster::feld, 134},
    {"MINEN", Muster::feld, 14},
    {"FABRIKEN", Muster::feld, beton(6)},
    {"LAGERHALLEN", Muster::feld, beton(4)},
    {"KAUFH\x1aUSER", Muster::feld, papier(5)},
    {"STRASSEN", Muster::linie, grau(11)},
    {"SCHIENEN", Muster::linie, holz(4)},
    {"MONORAIL", Muster::linie, glas(4)},
    {"SUPRALEITER", Muster::linie, gelb_t(6)},
}};

void legendenzeile(platform::Surface& s, const Klein& k, const Legendenzeile& z, int y, bool an) {
    const uint8_t schrift = an ? text_farbe : grau(7);
    const uint8_t probe = an ? z.farbe : grau(5);
    // The sample at x 16, 8 x 8: a company's square is filled by the program.
    switch (z.muster) {
    case Muster::firma:
        if (!an) kunst::relief(s, Rect::from_size(16, y, 8, 8), grau(5), grau(5), 1, false);
        break;
    case Muster::feld:
        kunst::polygon(s, std::array<platform::Point, 4>{{{20, y}, {24, y + 4}, {20, y + 8}, {16, y + 4}}}, probe);
        break;
    case Muster::linie: kunst::fuellen(s, Rect::from_size(16, y + 3, 9, 3), probe); break;
    }
    klein_text(s, k, z.text, 30, y + 1, schrift);
    // The switch box at the right: filled while the row is shown.
    const Rect box = Rect::from_size(146, y + 1, 8, 8);
    kunst::relief(s, box, grau(8), grau(8), 1, false);
    if (an) kunst::fuellen(s, {box.left + 2, box.top + 2, box.right - 2, box.bottom - 2}, farbe::green);
    if (!an) kunst::fuellen(s, Rect::from_size(30, y + 5, klein_breite(k, z.text), 1), grau(7));
}

platform::Surface legendenbild(const kunst::Schrift& schrift, const Klein& k, bool editor) {
    platform::Surface s = neues_bild(panel::breite, panel::legendenbild_hoehe);
    kunst::fuellen(s, {0, 0, panel::breite, panel::legendenbild_hoehe}, info_grund);
    kunst::fuellen(s, {2, 1, panel::breite - 2, panel::legende_kopf - 1}, metall(3));
    kunst::text(s, schrift, "Legende", panel::text_x, 1, gelb);
    const int erste = editor ? 4 : 0;
    const int anzahl = editor ? 4 : static_cast<int>(legendenzeilen.size());
    for (int r = 0; r < anzahl; ++r) {
        const Legendenzeile& z = legendenzeilen[static_cast<size_t>(erste + r)];
        legendenzeile(s, k, z, panel::legende_hell_y + panel::legende_zeile * r, true);
        legendenzeile(s, k, z, panel::legende_dunkel_y + panel::legende_zeile * r, false);
    }
    return s;
}

// --- the product icons ---

platform::Surface symbolbild() {
    platform::Surface s = neues_bild(panel::symbolbild_breite, panel::symbol);
    panel_symbole::produkt(s, panel_symbole::leerer_platz, 0, 0);
    for (int p = 0; p < 58; ++p) panel_symbole::produkt(s, p, panel::produkt_x(p), 0);
    panel_symbole::produkt(s, panel_symbole::gesperrter_platz, panel::gesperrt_x, 0);
    return s;
}

}  // namespace

DATAGEN_STEP("panel") {
    const kunst::Schrift schrift = kunst::schrift_laden(out);
    Klein klein{galerie::lesen(out, "font_2.zbf"), Vorgabedaten().breiten_schrift_2};
    const std::array<std::pair<std::string_view, int>, 3> groessen{{{"butt640", 480}, {"butt800", 600}, {"butt102", 768}}};
    for (const auto& [name, hoehe] : groessen) {
        out.write(std::string(name) + ".zbf", gfx::encode_dib(panelbild(schrift, hoehe, false)));
        out.write("expand/" + std::string(name) + "e.zbf", gfx::encode_dib(panelbild(schrift, hoehe, true)));
    }
    out.write("butt000.zbf", gfx::encode_dib(knopfbild(false)));
    out.write("expand/butt000e.zbf", gfx::encode_dib(knopfbild(true)));
    const std::vector<uint8_t> spiel = gfx::encode_dib(legendenbild(schrift, klein, false));
    const std::vector<uint8_t> editor = gfx::encode_dib(legendenbild(schrift, klein, true));
    out.write("expand/butt001.zbf", spiel);
    out.write("expand/butt002.zbf", spiel);
    out.write("butt001e.zbf", editor);
    out.write("butt002e.zbf", editor);
    out.write("expand/inf_ps.zbf", gfx::encode_dib(symbolbild()));
}

void galerie::panel_bogen(const datagen::Output& out) {
    Bogen b(out, 1200, 2340, pi::grey_first + 8);
    int x = 8;
    for (const char* name : {"butt640", "butt800", "butt102", "expand/butt640e", "expand/butt800e", "expand/butt102e"}) {
        const platform::Surface s = lesen(out, std::string(name) + ".zbf");
        b.text(name, x, 2, pi::white);
        blit(b.bild(), s, x, 20, 0, 0, s.width(), s.height(), 1);
        x += s.width() + 24;
    }
    x = 8;
    for (const char* name : {"butt000", "expand/butt000e", "expand/butt001", "butt001e"}) {
        const platform::Surface s = lesen(out, std::string(name) + ".zbf");
        b.text(name, x, 800, pi::white);
        blit(b.bild(), s, x, 820, 0, 0, s.width(), s.height(), 1);
        x += s.width() + 24;
    }
    // The category blocks of both kinds of play, released and pressed, tripled.
    int y = 820;
    for (const char* name : {"butt640", "butt000", "expand/butt640e", "expand/butt000e"}) {
        const platform::Surface s = lesen(out, std::string(name) + ".zbf");
        const int oben = std::string_view(name).find("000") != std::string_view::npos ? 0 : 39;
        for (int yy = 0; yy < 96 * 3; ++yy)
            for (int xx = 0; xx < 160 * 3; ++xx) b.bild().row(y + yy)[700 + xx] = s.at(xx / 3, oben + yy / 3);
        y += 96 * 3 + 8;
    }
    const platform::Surface s = lesen(out, "expand/inf_ps.zbf");
    b.text("expand/inf_ps (x2)", 8, 2020, pi::white);
    // Twelve icons a line, doubled.
    for (int i = 0; i < 60; ++i)
        for (int y = 0; y < 64; ++y)
            for (int xx = 0; xx < 64; ++xx)
                b.bild().row(2040 + 72 * (i / 15) + y)[8 + 76 * (i % 15) + xx] = s.at(32 * i + xx / 2, y / 2);
    b.schreiben("panel");
}

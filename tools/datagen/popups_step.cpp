// The pop-ups of loading and saving, the questions, the start decade and the city pre-run, the
// options, the name entries, the search, the career page, the mission and scenario choices, the
// briefings and the results: their pages (scr_N.zbf) with the captions the program does not draw, and
// their button strips (scb_N.zbf).
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "seiten_kunst.h"
#include "seitenlayout.h"

namespace {

namespace kunst = seiten_kunst;
namespace farbe = gfx::palette_index;

constexpr uint8_t metall = farbe::chrome_first;
constexpr uint8_t weiss = 255;
constexpr uint8_t feldgrund = farbe::grey_first + 2;  // dark, so the light list text reads

using seitenlayout::feld;
using seitenlayout::popup_seite;

// Each entry field is 17 pixels high and starts at the given top left corner; the save page and
// the name pages share this helper.
void textzeile(platform::Surface& s, int x, int y, int breite) { feld(s, platform::Rect::from_size(x, y, breite, 17), 10); }

// Each text is centred on the surface's full width by integer division, and each further line sits
// 20 pixels lower. On a 404 wide page, a 200 pixel wide line starts at x 102; a line wider than
// the surface gets a negative x.
void zeilen(platform::Surface& s, const kunst::Schrift& schrift, std::span<const std::string_view> texte, int y) {
    for (const std::string_view t : texte) {
        kunst::text(s, schrift, t, (s.width() - kunst::textbreite(schrift, t)) / 2, y, farbe::text);
        y += 20;
    }
}

// Builds a strip of the given size. The game palette is set on the surface before any button is
// drawn, and each pair places one button with its caption at strip x u. Unqualified calls to
// leiste in this file reach this helper; the calls that pass no height name seitenlayout::leiste
// explicitly.
platform::Surface leiste(const kunst::Schrift& schrift, int breite, int hoehe,
                         std::initializer_list<std::pair<int, std::string_view>> knoepfe) {
    platform::Surface s(breite, hoehe);
    s.colours = gfx::game_palette();
    for (const auto& [u, text] : knoepfe) kunst::knopf(s, schrift, u, text);
    return s;
}

// A 36 x 24 arrow button at strip x u: up image at y 0, pressed at y 40.
void pfeilknopf(platform::Surface& s, int u, bool hoch) {
    // Draws the same arrow twice. unten 0 is the up image; unten 1 is the pressed one, which
    // starts its gradient at metall + 3 instead of + 6, flips the relief and moves the arrow one
    // pixel right and down. For u 36, the pressed arrow's centre is x 55 and its top is y 47.
    for (int unten = 0; unten < 2; ++unten) {
        const platform::Rect r = platform::Rect::from_size(u, 40 * unten, 36, 24);
        kunst::verlauf(s, r, static_cast<uint8_t>(metall + (unten ? 3 : 6)), 6);
        kunst::relief(s, r, metall + 14, metall, 2, unten != 0);
        const int mx = u + 18 + unten, y0 = 40 * unten + 6 + unten;
        // Both triangles are 16 wide and 12 high around mx: oben points up, runter points down.
        const platform::Point oben[] = {{mx, y0}, {mx + 8, y0 + 12}, {mx - 8, y0 + 12}};
        const platform::Point runter[] = {{mx - 8, y0}, {mx + 8, y0}, {mx, y0 + 12}};
        kunst::polygon(s, hoch ? std::span<const platform::Point>(oben) : std::span<const platform::Point>(runter),
                       farbe::text);
    }
}

// The page and the strip share the number, so 28 gives scr_28.zbf and scb_28.zbf. auswahl writes
// its own pair because its page goes under expand/.
void schreiben(const datagen::Output& out, int nummer, const platform::Surface& seite, const platform::Surface& leiste) {
    const std::string n = std::to_string(nummer);
    out.write("scr_" + n + ".zbf", gfx::encode_dib(seite));
    out.write("scb_" + n + ".zbf", gfx::encode_dib(leiste));
}

// --- load and save ---

void laden_speichern(const datagen::Output& out, const kunst::Schrift& schrift) {
    // One strip, built once, serves both the load and the save page.
    const platform::Surface knoepfe = seitenlayout::leiste(schrift, 328, std::array{seitenlayout::Zelle{0, "OK"}, seitenlayout::Zelle{108, "Abbruch"}});
    platform::Surface laden = popup_seite(356, 360, "Spielstand laden", schrift);
    feld(laden, {21, 63, 349, 250}, feldgrund);
    schreiben(out, 28, laden, knoepfe);
    platform::Surface speichern = popup_seite(356, 360, "Spielstand speichern", schrift);
    // The save page's list stops at y 233 instead of 250, which leaves room for the description
    // caption at 257 and its entry field at 281.
    feld(speichern, {21, 63, 349, 233}, feldgrund);
    kunst::text(speichern, schrift, "Beschreibung:", 32, 257, farbe::text);
    textzeile(speichern, 32, 281, 316);
    schreiben(out, 27, speichern, knoepfe);
}

// --- questions: yes and no below the question ---

struct Frage {
    // nummer picks the output pair, so each question keeps its own file number; the table is not
    // in number order.
    int nummer;
    std::string_view titel;
    std::array<std::string_view, 2> zeilen;
};
constexpr Frage fragen[] = {
    {21, "Spielstand belegt", {"Dieser Spielstand ist schon belegt.", "Soll er \x1f" "berschrieben werden?"}},
    {22, "Ruhestand", {"Wollen Sie sich wirklich aus dem", "Gesch\x1d" "ft zur\x1f" "ckziehen?"}},
    {18, "N\x1d" "chste Stufe", {"Wollen Sie mit der n\x1d" "chsten Stufe", "Ihrer Karriere weitermachen?"}},
    {32, "Spiel beenden", {"Wollen Sie das laufende Spiel", "wirklich beenden?"}},
    {48, "Editor beenden", {"Wollen Sie den Editor", "wirklich verlassen?"}},
};

void fragen_schreiben(const datagen::Output& out, const kunst::Schrift& schrift) {
    // One strip, built once, serves every question: Nein at 0 and Ja at 108 in a 216 wide strip.
    const platform::Surface knoepfe = leiste(schrift, 216, 80, {{0, "Nein"}, {108, "Ja"}});
    for (const Frage& f : fragen) {
        platform::Surface s = popup_seite(404, 200, f.titel, schrift);
        // The two lines land at y 52 and 72, below the title.
        zeilen(s, schrift, f.zeilen, 52);
        schreiben(out, f.nummer, s, knoepfe);
    }
}

// --- start decade and city pre-run ---

void spieljahr(const datagen::Output& out, const kunst::Schrift& schrift) {
    platform::Surface s = popup_seite(320, 200, "Startjahrzehnt", schrift);
    // Nine decade boxes in three columns of three. k / 3 picks the column and k % 3 the row, so
    // the decades run down each column. For k 4 the box spans x 128 to 199 and y 82 to 98, and it
    // reads 2000.
    for (int k = 0; k < 9; ++k) {
        const platform::Rect f{56 + 72 * (k / 3), 58 + 24 * (k % 3), 127 + 72 * (k / 3), 74 + 24 * (k % 3)};
        kunst::fuellen(s, f, metall + 2);
        // A sunken 16 pixel square sits at each box's left end; the year starts 22 pixels in, past
        // it.
        kunst::relief(s, {f.left, f.top, f.left + 16, f.bottom}, metall + 12, metall, 1, true);
        kunst::text(s, schrift, std::to_string(1960 + 10 * k), f.left + 22, f.top, farbe::text);
    }
    platform::Surface knoepfe = leiste(schrift, 124, 80, {{16, "OK"}});
    // The check mark goes at the strip's origin, in the 16 pixels left free before the OK button
    // at x 16.
    kunst::haken(knoepfe, 0, 0, farbe::red);
    schreiben(out, 62, s, knoepfe);
}

// Taller than the bar page, so that the cancel button at y 178 fits.
void stadtwachstum(const datagen::Output& out, const kunst::Schrift& schrift) {
    platform::Surface s = popup_seite(320, 224, "Die St\x1d" "dte wachsen", schrift);
    kunst::fuellen(s, {50, 48, 272, 70}, metall + 2);
    // Each relief rectangle is 2 pixels larger on every side than the fill before it, so a 2 pixel
    // frame surrounds each bar: 48 to 274 around 50 to 272, and 50 to 254 around 52 to 252.
    kunst::relief(s, {48, 46, 274, 72}, metall + 12, metall, 2, true);
    kunst::fuellen(s, {52, 77, 252, 94}, metall);
    kunst::relief(s, {50, 75, 254, 96}, metall + 12, metall, 2, true);
    const std::string_view hinweis[] = {"Die Jahre vor dem Start", "werden nachgeholt."};
    // The hint lines sit at y 112 and 132, below both bars.
    zeilen(s, schrift, hinweis, 112);
    schreiben(out, 63, s, leiste(schrift, 108, 80, {{0, "Abbruch"}}));
}

// --- options: a box with its caption at each mark place ---

void optionen(const datagen::Output& out, const kunst::Schrift& schrift) {
    platform::Surface s = popup_seite(280, 400, "Optionen", schrift);
    struct Zeile {
        int x;
        std::string_view text;
    };
    // Each row's x sets its indent (16, 48 or 80), and its index k sets y = 75 + 24 k, so the ten
    // rows end at y 291. Autosave, at k 6, sits at x 80, y 219.
    constexpr Zeile reihen[] = {
        {48, "Musik"},        {48, "Fahrzeugger\x1d" "usche"}, {48, "Umgebungsger\x1d" "usche"},
        {16, "Stadtverkehr"}, {16, "Animationen"},            {16, "Jahreszeiten"},
        {80, "Autosave"},     {48, "Scrollen langsam"},       {48, "Scrollen mittel"},
        {48, "Scrollen schnell"},
    };
    kunst::text(s, schrift, "Ton", 16, 52, weiss);
    for (size_t k = 0; k < std::size(reihen); ++k)
        kunst::optionsfeld(s, schrift, reihen[k].x, 75 + 24 * static_cast<int>(k), reihen[k].text);
    platform::Surface knoepfe = leiste(schrift, 232, 80, {{16, "Abbruch"}, {124, "OK"}});
    // The check mark sits at the strip's origin as on the decade page; Abbruch starts at 16 to
    // leave it room.
    kunst::haken(knoepfe, 0, 0, farbe::red);
    schreiben(out, 64, s, knoepfe);
}

// --- names ---

void namen(const datagen::Output& out, const kunst::Schrift& schrift) {
    platform::Surface firma = popup_seite(364, 260, "Ihre Firma", schrift);
    kunst::text(firma, schrift, "Firmenname:", 32, 66, farbe::text);
    textzeile(firma, 32, 90, 192);
    kunst::text(firma, schrift, "Firmenfarbe:", 20, 124, farbe::text);
    constexpr uint8_t firmenfarben[] = {farbe::red, 195, 234, 141};
    // Four 12 pixel swatches, 64 pixels apart, at x 22, 86, 150 and 214 on y 152.
    for (int i = 0; i < 4; ++i) kunst::fuellen(firma, platform::Rect::from_size(20 + 64 * i + 2, 152, 12, 12), firmenfarben[i]);
    // OK starts at 32 because the first 32 pixels of this strip hold the two 16 by 16 frames drawn
    // next.
    platform::Surface knoepfe = leiste(schrift, 140, 80, {{32, "OK"}});
    // The chosen box framed bright and thick, the others thin and dark; transparent inside.
    kunst::relief(knoepfe, {0, 0, 16, 16}, weiss, weiss, 2, false);
    kunst::relief(knoepfe, {16, 0, 32, 16}, metall, metall, 1, false);
    schreiben(out, 39, firma, knoepfe);
    // The two rename pages share one 200 high layout, with the entry field in the same place as
    // the company name field.
    for (const auto& [nummer, titel] : {std::pair<int, std::string_view>{40, "Station umbenennen"}, {41, "Stadt umbenennen"}}) {
        platform::Surface s = popup_seite(364, 200, titel, schrift);
        kunst::text(s, schrift, "Neuer Name:", 32, 66, farbe::text);
        textzeile(s, 32, 90, 192);
        schreiben(out, nummer, s, leiste(schrift, 108, 80, {{0, "OK"}}));
    }
}

// --- search ---

void suchen(const datagen::Output& out, const kunst::Schrift& schrift) {
    platform::Surface s = popup_seite(364, 320, "Station suchen", schrift);
    feld(s, {20, 59, 252, 229}, feldgrund);
    // OK and Abbruch start at 72, leaving the first 72 pixels for the two 36 wide arrow buttons
    // drawn next.
    platform::Surface knoepfe = seitenlayout::leiste(schrift, 288, std::array{seitenlayout::Zelle{72, "OK"}, seitenlayout::Zelle{180, "Abbruch"}});
    pfeilknopf(knoepfe, 0, true);
    pfeilknopf(knoepfe, 36, false);
    schreiben(out, 44, s, knoepfe);
}


// --- careers, missions, scenarios ---

void karriere(const datagen::Output& out, const kunst::Schrift& schrift) {
    platform::Surface s = popup_seite(640, 480, "Neue Karriere", schrift);
    struct Wahl {
        int y;
        std::string_view text;
    };
    // Each difficulty caption is drawn at x 256, 12 pixels below its y.
    constexpr Wahl wahlen[] = {{91, "Schwierigkeit 100%"}, {141, "Schwierigkeit 70%"}, {191, "Schwierigkeit 50%"}};
    for (const Wahl& w : wahlen) kunst::text(s, schrift, w.text, 256, w.y + 12, farbe::text);
    const std::string_view hinweis[] = {"Jede Schwierigkeit ist eine eigene Karriere", "aus zehn Aufgaben."};
    zeilen(s, schrift, hinweis, 250);
    // Four buttons 108 apart fill the 432 wide strip, in the order Schwer, Mittel, Leicht,
    // Abbruch.
    schreiben(out, 25, s, leiste(schrift, 432, 80, {{0, "Schwer"}, {108, "Mittel"}, {216, "Leicht"}, {324, "Abbruch"}}));
}

// The tab corners carry the strip's 16 x 16 symbols; the label stands beside each.
void auswahl(const datagen::Output& out, const kunst::Schrift& schrift, int nummer, std::string_view titel, bool eigene) {
    platform::Surface s = popup_seite(356, 360, titel, schrift);
    feld(s, {21, 63, 349, 250}, feldgrund);
    constexpr std::string_view reiter[] = {"Einstieg", "Profi", "Experte", "Zusatz"};
    // The tabs are 80 apart from x 20, and each label starts 18 pixels in, so the labels start at
    // 38, 118, 198 and 278 on y 263.
    for (int t = 0; t < 4; ++t) kunst::text(s, schrift, reiter[t], 20 + 80 * t + 18, 263, farbe::text);
    // Only the scenario page has the extra Eigene tab, one row lower at y 287.
    if (eigene) kunst::text(s, schrift, "Eigene", 116 + 18, 287, farbe::text);
    platform::Surface knoepfe = seitenlayout::leiste(
        schrift, 328, std::array{seitenlayout::Zelle{32, "OK"}, seitenlayout::Zelle{140, "Abbruch"}});
    // Both symbols opaque: a tab's symbol covers whatever the other one left there.
    kunst::fuellen(knoepfe, {0, 0, 32, 16}, metall + 2);
    // The red square inside the first symbol, together with the bright double frame drawn next,
    // marks the chosen tab; the second symbol keeps only a thin frame.
    kunst::fuellen(knoepfe, {3, 3, 13, 13}, farbe::red);
    kunst::relief(knoepfe, {0, 0, 16, 16}, weiss, weiss, 2, false);
    kunst::relief(knoepfe, {16, 0, 32, 16}, metall, metall, 1, false);
    const std::string n = std::to_string(nummer);
    // The page goes under expand/ while the strip stays at the top level, so schreiben cannot
    // write this pair.
    out.write("expand/scr_" + n + ".zbf", gfx::encode_dib(s));
    out.write("scb_" + n + ".zbf", gfx::encode_dib(knoepfe));
}

// A page with its heading above y 60 and a plain text area the list draws on.
platform::Surface textseite(int breite, std::string_view titel, const kunst::Schrift& schrift) {
    platform::Surface s = popup_seite(breite, 360, titel, schrift);
    // The text area leaves a 2 pixel edge at each side and runs from y 58 to 300, below the
    // heading.
    kunst::fuellen(s, {2, 58, breite - 2, 300}, metall + 4);
    return s;
}

void briefings_und_ergebnisse(const datagen::Output& out, const kunst::Schrift& schrift) {
    // The two briefing pages are 356 wide and the four result pages 364; each page gets its own
    // strip with its own captions.
    schreiben(out, 31, textseite(356, "Ihre Mission", schrift), leiste(schrift, 108, 80, {{0, "OK"}}));
    schreiben(out, 26, textseite(356, "Ihre Aufgabe", schrift), leiste(schrift, 216, 80, {{0, "OK"}, {108, "Neu starten"}}));
    schreiben(out, 33, textseite(364, "Mission erf\x1f" "llt", schrift), leiste(schrift, 108, 80, {{0, "OK"}}));
    schreiben(out, 34, textseite(364, "Mission verloren", schrift), leiste(schrift, 108, 80, {{0, "OK"}}));
    schreiben(out, 35, textseite(364, "Aufgabe gel\x1est", schrift), leiste(schrift, 108, 80, {{0, "weiter"}}));
    schreiben(out, 36, textseite(364, "Aufgabe verfehlt", schrift),
              leiste(schrift, 216, 80, {{0, "weiter"}, {108, "nochmal"}}));
}

}  // namespace

DATAGEN_STEP("popups") {
    // The font is loaded once from out and passed to every page; out comes from the step macro.
    // The step writes 23 page and strip pairs in all.
    const kunst::Schrift schrift = kunst::schrift_laden(out);
    laden_speichern(out, schrift);
    fragen_schreiben(out, schrift);
    spieljahr(out, schrift);
    stadtwachstum(out, schrift);
    optionen(out, schrift);
    namen(out, schrift);
    suchen(out, schrift);
    karriere(out, schrift);
    auswahl(out, schrift, 29, "Neue Mission", false);
    auswahl(out, schrift, 30, "Neues Szenario", true);
    briefings_und_ergebnisse(out, schrift);
}

// The shop pages: per shop type its sales page (scr_50..55, expand/scr_71 and scr_70) and its sales
// statistics (scr_56..61, expand/scr_77 and scr_76) with their strips, the shop overview
// (expand/scr_uevk, scb_uevk) and the product help (scr_43, scb_43).
#include <string>
#include <vector>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "seiten_kunst.h"
#include "seitenlayout.h"

namespace {

namespace kunst = seiten_kunst;
namespace farbe = gfx::palette_index;

// One shop type: typ is its type code, while verkauf and statistik are the paths of its sales and
// statistics pages. The step appends ".zbf" to those paths, and leistenname derives the strip
// names from them.
struct Laden {
    int typ;
    const char* name;
    std::string verkauf;    // page file without ".zbf"
    std::string statistik;
};
// The step writes the pages in this order; the six base shops lie in the top folder and the two of
// the expansion under expand/.
const std::vector<Laden> laeden = {
    {21, "Spielwarenladen", "scr_50", "scr_56"}, {22, "Sportgesch\x1d" "ft", "scr_51", "scr_57"},
    {23, "M\x1e" "belhaus", "scr_52", "scr_58"}, {24, "Juwelier", "scr_53", "scr_59"},
    {25, "Elektrohandel", "scr_54", "scr_60"},   {26, "Autohaus", "scr_55", "scr_61"},
    {40, "Baumarkt", "expand/scr_71", "expand/scr_77"}, {41, "Papierwaren", "expand/scr_70", "expand/scr_76"},
};

// The light field on which the program writes in black.
void hell(platform::Surface& bild, platform::Rect r) {
    // Fills r first and then draws a 2-pixel relief rim just outside it, so the writing area keeps
    // the full size of r.
    kunst::fuellen(bild, r, farbe::text);
    kunst::relief(bild, {r.left - 2, r.top - 2, r.right + 2, r.bottom + 2}, farbe::chrome_first + 12,
                  farbe::chrome_first, 2, true);
}

// "scb_" for "scr_".
std::string leistenname(const std::string& seite) {
    std::string s = seite;
    // The name must contain "scr_", or find yields npos and replace throws std::out_of_range;
    // "expand/scr_71" becomes "expand/scb_71.zbf".
    s.replace(s.find("scr_"), 4, "scb_");
    return s + ".zbf";
}

// Sales page of one shop: the layout helper draws title, frames, fields and labels from these
// rectangles, and only the shop's name changes from shop to shop.
platform::Surface verkaufsseite(const kunst::Schrift& schrift, const char* name) {
    seitenlayout::Seite s;
    s.titel = name;
    s.rahmen = {{8, 60, 268, 456}, {272, 60, 508, 404}};
    s.felder = {{28, 148, 218, 170}, {16, 180, 80, 244}, {12, 246, 218, 336}, {20, 373, 216, 445},
                {278, 82, 502, 398}};
    s.texte = {{"Produkt", 20, 64}, {"Preis:", 16, 249}, {"Gewinn:", 16, 266}, {"Bedarf:", 16, 283},
               {"Lager", 280, 64}, {"Werbung", 20, 352}, {"Preisstufe", 20, 128}};
    platform::Surface bild = seitenlayout::seite(schrift, s);
    hell(bild, {20, 84, 216, 100});
    return bild;
}

platform::Surface statistikseite(const kunst::Schrift& schrift, const char* name) {
    seitenlayout::Seite s;
    s.titel = name;
    s.rahmen = {{8, 44, 168, 460}, {172, 40, 460, 330}};
    s.felder = {{24, 57, 88, 121}, {20, 124, 164, 142}, {18, 210, 166, 281}, {176, 44, 456, 284},
                {20, 389, 216, 423}, {176, 290, 456, 326}};
    s.texte = {{"Gesamtgewinn", 24, 213}, {"Gewinn im Monat", 24, 246}, {"Ansicht", 20, 368},
               {"Produkt", 20, 314}};
    platform::Surface bild = seitenlayout::seite(schrift, s);
    // Besides the light field there is the grid: lines k = 0..10 are 1 pixel high at y = 56 + 20k
    // from x 306 to 452, so the base line k = 10 lies at y 256 in the darker grey.
    hell(bild, {20, 335, 216, 352});
    // Grid lines at the value labels and the base line the bars stand on.
    for (int k = 0; k <= 10; ++k)
        kunst::fuellen(bild, {176 + 130, 44 + 12 + 20 * k, 176 + 276, 44 + 13 + 20 * k},
                       k == 10 ? farbe::grey_first + 12 : farbe::grey_first + 6);
    return bild;
}

platform::Surface uebersichtsseite(const kunst::Schrift& schrift) {
    seitenlayout::Seite s;
    s.rahmen = {{8, 50, 154, 226}, {8, 236, 154, 404}};
    s.felder = {{160, 52, 628, 392}, {20, 30, 220, 47}, {16, 261, 144, 397}};
    s.texte = {{"Filter", 16, 240}};
    // No titel is set, so the layout draws none; the 468-pixel field from x 160 to 628 is split
    // into three 156-pixel columns by 2-pixel dividers at x 314 and 470.
    platform::Surface bild = seitenlayout::seite(schrift, s);
    // The title right of the date line, which holds the page's top left corner.
    kunst::text_gross(bild, schrift, "L\x1d" "den", 300, 10, 2, farbe::white);
    // Labels beside the entry area's rows: the shop's figures, then the first product row's three.
    const std::pair<const char*, int> zeilen[] = {{"Kunden", 33},   {"Gewinn gesamt", 50}, {"Gewinn Vormonat", 67},
                                                  {"Bedarf", 119},  {"Geliefert", 136},    {"Lager", 153}};
    // Each label sits at x 14 and y = 52 + its offset, e.g. "Kunden" at 85 and "Bedarf" at 171.
    for (const auto& [text, y] : zeilen) kunst::text(bild, schrift, text, 14, 52 + y, farbe::text);
    // The columns of the three shops.
    for (int r = 1; r < 3; ++r) kunst::fuellen(bild, {160 + 156 * r - 2, 56, 160 + 156 * r - 1, 388}, farbe::grey_first + 6);
    return bild;
}

platform::Surface hilfeseite(const kunst::Schrift& schrift) {
    seitenlayout::Seite s;
    s.titel = "Produkthilfe";
    s.rahmen = {{28, 56, 340, 306}, {28, 306, 340, 410}, {344, 56, 600, 350}};
    s.felder = {{36, 66, 336, 302}, {36, 312, 336, 404}, {348, 70, 592, 346}};
    s.texte = {{"Produkt", 350, 40}};
    return seitenlayout::seite(schrift, s);
}

}  // namespace

DATAGEN_STEP("seiten_laeden") {
    // One font serves every page of the step, and each strip is built once, so the same picture is
    // written for every shop.
    const kunst::Schrift schrift = kunst::schrift_laden(out);
    platform::Surface verkauf = seitenlayout::leiste(schrift, 396, std::vector<seitenlayout::Zelle>{
                                                                       {72, "OK"}, {180, "Abbruch"}, {288, "Statistik"}});
    // Two textless buttons are added to the sales strip after its three cells; the help strip
    // below gets the same pair.
    kunst::knopf(verkauf, schrift, 0, 36, 24, "", 0);
    kunst::knopf(verkauf, schrift, 36, 36, 24, "", 1);
    const platform::Surface statistik = seitenlayout::leiste(
        schrift, 324, std::vector<seitenlayout::Zelle>{{0, "OK"}, {108, "Abbruch"}, {216, "Zur\x1f" "ck"}});
    // Four files per shop, so the eight shops yield 32: page and strip for sales, then page and
    // strip for statistics.
    for (const Laden& l : laeden) {
        out.write(l.verkauf + ".zbf", gfx::encode_dib(verkaufsseite(schrift, l.name)));
        out.write(leistenname(l.verkauf), gfx::encode_dib(verkauf));
        out.write(l.statistik + ".zbf", gfx::encode_dib(statistikseite(schrift, l.name)));
        out.write(leistenname(l.statistik), gfx::encode_dib(statistik));
    }
    platform::Surface uebersicht = seitenlayout::leiste(
        schrift, 460, std::vector<seitenlayout::Zelle>{{0, "OK"}, {108, "<<"}, {216, ">>"}});
    // The overview strip adds "Verkauf" and "Karte" to the right of its three cells at 0, 108 and
    // 216.
    kunst::knopf(uebersicht, schrift, 324, 68, 20, "Verkauf");
    kunst::knopf(uebersicht, schrift, 392, 68, 20, "Karte");
    out.write("expand/scr_uevk.zbf", gfx::encode_dib(uebersichtsseite(schrift)));
    out.write("expand/scb_uevk.zbf", gfx::encode_dib(uebersicht));
    platform::Surface hilfe = seitenlayout::leiste(schrift, 180, std::vector<seitenlayout::Zelle>{{72, "OK"}});
    kunst::knopf(hilfe, schrift, 0, 36, 24, "", 0);
    kunst::knopf(hilfe, schrift, 36, 36, 24, "", 1);
    // The product help page and its one-cell OK strip do not depend on the shop list.
    out.write("scr_43.zbf", gfx::encode_dib(hilfeseite(schrift)));
    out.write("scb_43.zbf", gfx::encode_dib(hilfe));
}

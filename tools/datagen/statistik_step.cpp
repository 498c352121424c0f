// The statistics page (scr_stat.zbf) with its graph area and grid, and its strip (scb_stat.zbf: OK and
// the list bar as wide as the statistic list).
#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "seiten_kunst.h"
#include "seitenlayout.h"

namespace {

namespace farbe = gfx::palette_index;

constexpr int graph_x = 255;
constexpr int graph_y = 46;

platform::Surface seite_zeichnen(const seiten_kunst::Schrift& schrift) {
    seitenlayout::Seite s;
    s.titel = "Statistik";
    s.rahmen = {{20, 82, 232, 389}, {244, 320, 396, 389}, {404, 290, 624, 404}};
    s.felder = {{28, 109, 224, 381}, {252, 347, 388, 381}, {graph_x, graph_y, graph_x + 360, graph_y + 240}};
    s.texte = {{"Auswahl", 28, 87}, {"Zeitraum", 252, 325}, {"Legende", 412, 293}};
    platform::Surface bild = seitenlayout::seite(schrift, s);
    // Grid lines at the value labels' heights, the first point's column to the last's.
    for (int k = 0; k <= 10; ++k)
        seiten_kunst::fuellen(bild, {graph_x + 108, graph_y + 10 + 20 * k, graph_x + 350, graph_y + 11 + 20 * k},
                              k == 10 ? farbe::grey_first + 12 : farbe::grey_first + 6);
    seiten_kunst::fuellen(bild, {graph_x + 108, graph_y + 10, graph_x + 109, graph_y + 211}, farbe::grey_first + 12);
    return bild;
}

}  // namespace

DATAGEN_STEP("seite_statistik") {
    const seiten_kunst::Schrift schrift = seiten_kunst::schrift_laden(out);
    out.write("scr_stat.zbf", gfx::encode_dib(seite_zeichnen(schrift)));
    const seitenlayout::Zelle ok[] = {{0, "OK"}};
    out.write("scb_stat.zbf", gfx::encode_dib(seitenlayout::leiste(schrift, 196, ok)));
}

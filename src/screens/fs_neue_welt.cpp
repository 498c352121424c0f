/*
 * Runs the new-world settings page. erzeugen copies the five ladder values into `wahl` (mountain
 * height inverted) and the four toggles into `neu`. It also keeps `arbeitsseite`, a copy of the
 * clean page on which the marks are drawn. A click changes `wahl` or `neu` and redraws only the
 * panel that holds it; OK writes both back to the game state and reports to the main window.
 */
#include "screens/fs_neue_welt.h"

#include "app/hauptfenster.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/window_system.h"
#include "state/spieldaten.h"

namespace {

constexpr Knopf knoepfe[] = {
    {ID_PROD_ABBRUCH, 196, 422, 108, 40, 96},
    {ID_PROD_OK, 340, 422, 108, 40, 204},
};

constexpr int ordner_grafik = 0;
constexpr int marke_x = 32;  // the mark in the strip
constexpr int marke_groesse = 16;
// A ladder leans: the left edges of its steps from the panel's left edge, and the tops of its steps.
constexpr int stufen_einzug[FS_NEUE_WELT::stufen] = {30, 28, 24, 16, 0};
// Two panel rows whose steps lie 24 apart, the last one 20, matching the panel tops 84 and 264.
constexpr int stufen_oben[2][FS_NEUE_WELT::stufen] = {{84, 108, 132, 156, 176}, {264, 288, 312, 336, 356}};
constexpr int panel_links[3] = {91, 301, 511};
constexpr int panel_oben[2] = {84, 264};
constexpr int panel_breite = 48;
constexpr int panel_hoehe = 108;
// Rows 0..4: panel column and panel row.
constexpr int zeilen_panel[FS_NEUE_WELT::zeilen][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}};
// Each toggle's corner lies inside the panel at (511, 264).
constexpr platform::Point schalter_orte[FS_NEUE_WELT::schalter] = {{511, 356}, {527, 336}, {535, 312}, {541, 264}};
constexpr platform::Point schalter_panel{511, 264};

}  // namespace

// Example: row 3, step 2 is panel column 0, row 1, so left 91 + 24 = 115, top 312, 96 by 16.
platform::Rect FS_NEUE_WELT::stufe(int r, int k) {
    const auto [spalte, reihe] = zeilen_panel[r];
    return platform::Rect::from_size(panel_links[spalte] + stufen_einzug[k], stufen_oben[reihe][k], feld_breite,
                                     feld_hoehe);
}

platform::Rect FS_NEUE_WELT::schalter_feld(int s) {
    return platform::Rect::from_size(schalter_orte[s].x, schalter_orte[s].y, feld_breite, feld_hoehe);
}

std::span<const Knopf> FS_NEUE_WELT::knopftabelle() const { return knoepfe; }

uint32_t FS_NEUE_WELT::standardknopf() const { return ID_PROD_OK; }

void FS_NEUE_WELT::erzeugen(platform::Window& eltern) {
    bilder_laden(ordner_grafik, "scr_23.zbf", ordner_grafik, "scb_23.zbf");
    const Spieldaten& d = *spieldaten;
    // Height is stored as 4 - gen_hoehe, so its ladder runs the other way: gen_hoehe 1 shows at
    // step 3. on_prod_ok inverts it back.
    wahl = {d.gen_berge, 4 - d.gen_hoehe, d.gen_wald, d.gen_industrie, d.gen_staedte};
    neu = d.gen_neu;
    arbeitsseite.erzeugen(knopfleiste, seite_breite, seite_hoehe);
    // `seite` stays unmarked; panel_zeichnen restores each panel from it before drawing marks.
    wing_kopieren(arbeitsseite.surface(), 0, 0, seite_breite, seite_hoehe, seite.surface(), 0, 0);
    fenster_erzeugen(eltern, Umgebung::kachel_beim_oeffnen);
    // Index r × 5 + k for steps, 25 + s for toggles, shifted to window coordinates for the click
    // test.
    for (int r = 0; r < zeilen; ++r)
        for (int k = 0; k < stufen; ++k) rechtecke[static_cast<size_t>(r * stufen + k)] = stufe(r, k).offset(seite_x, seite_y);
    for (int s = 0; s < schalter; ++s) rechtecke[static_cast<size_t>(zeilen * stufen + s)] = schalter_feld(s).offset(seite_x, seite_y);
}

void FS_NEUE_WELT::marke(platform::Rect feld) {
    // Copies the 16 by 16 mark at x 32 of the strip onto the field's top-left corner.
    arbeitsseite.kopieren_grafik(knopfleiste, feld.left, feld.top, marke_x, 0, marke_groesse, marke_groesse, 0, 1);
}

void FS_NEUE_WELT::panel_zeichnen(platform::Point panel, bool zeigen) {
    const platform::Rect bereich = platform::Rect::from_size(panel.x, panel.y, panel_breite, panel_hoehe);
    // An item belongs to the panel when its top-left corner lies in the panel's area, so one call
    // redraws exactly one ladder or the toggles.
    wing_kopieren(arbeitsseite.surface(), bereich.left, bereich.top, panel_breite, panel_hoehe, seite.surface(),
                  bereich.left, bereich.top);
    // A ladder marks every step from its value down; a toggle is marked while on.
    for (int r = 0; r < zeilen; ++r)
        for (int k = wahl[static_cast<size_t>(r)]; k < stufen; ++k)
            if (bereich.contains(platform::Point{stufe(r, k).left, stufe(r, k).top})) marke(stufe(r, k));
    for (int s = 0; s < schalter; ++s)
        if (neu[static_cast<size_t>(s)] == 1 && bereich.contains(platform::Point{schalter_feld(s).left, schalter_feld(s).top})) marke(schalter_feld(s));
    // OnPaint passes false: it marks all six panels first and then shows the whole page in one
    // copy.
    if (!zeigen) return;
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(knopfleiste.palette);
    wing_kopieren(c, seite_x + bereich.left, seite_y + bereich.top, panel_breite, panel_hoehe, arbeitsseite.surface(),
                  bereich.left, bereich.top);
}

void FS_NEUE_WELT::zeile_zeichnen(int zeile) {
    const auto [spalte, reihe] = zeilen_panel[zeile];
    panel_zeichnen({panel_links[spalte], panel_oben[reihe]}, true);
}

void FS_NEUE_WELT::schalter_zeichnen() { panel_zeichnen(schalter_panel, true); }

void FS_NEUE_WELT::OnPaint() {
    platform::Canvas c = window_system()->begin_paint(id());
    c.use_palette(knopfleiste.palette);
    // Three panel columns by two rows: five ladders and the toggles.
    for (const int oben : panel_oben)
        for (const int links : panel_links) panel_zeichnen({links, oben}, false);
    wing_kopieren(c, seite_x, seite_y, seite_breite, seite_hoehe, arbeitsseite.surface(), 0, 0);
}

void FS_NEUE_WELT::OnLButtonDown(uint32_t /*flags*/, platform::Point punkt) {
    for (int r = 0; r < zeilen; ++r)
        for (int k = 0; k < stufen; ++k)
            if (rechtecke[static_cast<size_t>(r * stufen + k)].contains(punkt)) {
                // Clicking step k sets the value to k, and the ladder then marks steps k through
                // 4.
                wahl[static_cast<size_t>(r)] = k;
                zeile_zeichnen(r);
            }
    for (int s = 0; s < schalter; ++s) {
        if (!rechtecke[static_cast<size_t>(zeilen * stufen + s)].contains(punkt)) continue;
        int32_t& an = neu[static_cast<size_t>(s)];
        // Each toggle flips between 0 and 1.
        an = 1 - an;
        // Everything on turns the other three on; any of them changed turns everything off.
        if (s == alles && an == 1) neu = {1, 1, 1, 1};
        if (s != alles) neu[alles] = 0;
        schalter_zeichnen();
    }
}

void FS_NEUE_WELT::on_command(uint32_t id) {
    if (id == ID_PROD_OK) on_prod_ok();
    else if (id == ID_PROD_ABBRUCH) on_prod_abbruch();
}

void FS_NEUE_WELT::on_prod_ok() {
    Spieldaten& d = *spieldaten;
    d.gen_berge = wahl[0];
    // Undoes the inversion made in erzeugen.
    d.gen_hoehe = 4 - wahl[1];
    d.gen_wald = wahl[2];
    d.gen_industrie = wahl[3];
    d.gen_staedte = wahl[4];
    d.gen_neu = neu;
    schwaerzen();
    // The report goes out only when a main window exists. 0 means OK; cancel sends 1.
    if (hauptfenster != nullptr) melden(hauptfenster->id(), UM_NEUE_WELT, 0, 0);
}

void FS_NEUE_WELT::on_prod_abbruch() {
    schwaerzen();
    if (hauptfenster != nullptr) melden(hauptfenster->id(), UM_NEUE_WELT, 0, 1);
}

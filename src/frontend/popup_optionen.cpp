/*
 * Edits the options on a copy. oeffnen takes the Optionen part of the game data into kopie. Clicks
 * toggle its seven switches or pick one of the scroll speeds, and every click redraws the page
 * with a mark for each set row. Cancel simply drops the copy. OK compares the copy with the game
 * data and sends the owning panel or the main window a command for each changed switch that has
 * one. It reloads the trees when the seasons setting changed, then writes the copy back while
 * keeping the display layers and panel side as they are.
 */
#include "frontend/popup_optionen.h"

#include "app/hauptdialog.h"
#include "app/hauptfenster.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/window_system.h"
#include "state/vorgabedaten.h"
#include "view/spiel_feld.h"

namespace {

constexpr int ordner_grafik = 0;
constexpr int marke = 16;
constexpr int erste_zeile_y = 75;
constexpr int zeilenhoehe = 24;

constexpr Knopf knoepfe[] = {
    {ID_LOAD_ABBRUCH, 24, 342, 108, 40, 16},
    {ID_LOAD_OK, 152, 342, 108, 40, 124},
};

// The switches in the table's row order: music, vehicle sounds, ambient sounds, city cars,
// animations, seasons, autosave.
constexpr int32_t Optionen::* zeilen_schalter[POPUP_OPTIONEN::schalter] = {
    &Optionen::opt_audio,      &Optionen::opt_fahrzeug,     &Optionen::opt_umgebung, &Optionen::opt_stadtverkehr,
    &Optionen::opt_animationen, &Optionen::opt_jahreszeiten, &Optionen::opt_autosave,
};

// The panel's commands of the switches it has, in the order OK gives them.
struct Panelbefehl {
    int zeile;
    uint32_t befehl;
};
constexpr Panelbefehl panelbefehle[] = {
    {0, ID_MUSIK}, {1, ID_FAHRZEUG_FX}, {2, ID_UMGEBUNGS_FX}, {3, ID_STADTVERKEHR}, {6, ID_AUTOSAVE},
};

}  // namespace

std::span<const Knopf> POPUP_OPTIONEN::knopftabelle() const { return knoepfe; }
uint32_t POPUP_OPTIONEN::standardknopf() const { return ID_LOAD_OK; }

// zeile must be below schalter; the scroll-speed rows have no entry in the table.
int32_t& POPUP_OPTIONEN::schalter_von(Optionen& o, int zeile) { return o.*zeilen_schalter[zeile]; }

bool POPUP_OPTIONEN::markiert(const Optionen& o, int zeile) {
    // A switch row counts as marked only at exactly 1. Rows from schalter onwards are marked when
    // the scroll speed equals their entry in tempi.
    if (zeile < schalter) return o.*zeilen_schalter[zeile] == 1;
    return o.opt_scrollspeed == tempi[static_cast<size_t>(zeile - schalter)];
}

int POPUP_OPTIONEN::zeile_bei(platform::Point p) {
    if (p.x < 16 || p.x > 280 || p.y < erste_zeile_y || p.y > 315) return -1;
    // Example: y 123 gives (123 - 75) / 24 = 2, so row 2. A row at or past zeilen gives -1.
    const int zeile = (p.y - erste_zeile_y) / zeilenhoehe;
    return zeile < zeilen ? zeile : -1;
}

void POPUP_OPTIONEN::oeffnen(HAUPTDIALOG& panel, int32_t, int32_t, bool sichtbar) {
    // Only the Optionen base part is copied, so edits never touch the game data before OK.
    kopie = static_cast<const Optionen&>(*spieldaten);
    bilder_laden(ordner_grafik, "scr_64.zbf", "scb_64.zbf");
    // The surface is held at 1 x 1 or larger, so it is still made when the page's size is zero.
    arbeit.erzeugen(spieldaten->gelaende_grafik, std::max(breite, 1), std::max(hoehe, 1));
    cursor_zur_mitte = true;
    ueber_karte_erzeugen(panel, sichtbar);
}

void POPUP_OPTIONEN::seite_zeichnen(platform::Canvas& c) {
    c.use_palette(spieldaten->gelaende_grafik.palette);
    if (!arbeit.existiert()) return;
    // The page is copied first so that cleared marks vanish. Each marked row then gets the
    // 16-pixel mark from x 0 of the strip.
    wing_kopieren(arbeit.surface(), 0, 0, breite, hoehe, seite.surface(), 0, 0);
    for (int z = 0; z < zeilen; ++z)
        if (markiert(kopie, z))
            arbeit.kopieren_flaeche(knopfleiste, marken[static_cast<size_t>(z)].x, marken[static_cast<size_t>(z)].y,
                                    0, 0, marke, marke, 0, 1);
    wing_kopieren(c, 0, 0, breite, hoehe, arbeit.surface(), 0, 0);
    knoepfe_zeichnen();
}

void POPUP_OPTIONEN::OnPaint() {
    platform::Canvas c = window_system()->begin_paint(id());
    seite_zeichnen(c);
}

void POPUP_OPTIONEN::OnLButtonDown(uint32_t, platform::Point punkt) {
    const int z = zeile_bei(punkt);
    if (z >= 0 && z < schalter) {
        int32_t& s = schalter_von(kopie, z);
        // Any non-zero value becomes 0, and 0 becomes 1.
        s = s == 0 ? 1 : 0;
    } else if (z >= schalter) {
        kopie.opt_scrollspeed = tempi[static_cast<size_t>(z - schalter)];
    }
    platform::Canvas c = window_system()->canvas(id());
    seite_zeichnen(c);
}

void POPUP_OPTIONEN::on_command(uint32_t id) {
    if (id == ID_LOAD_OK) on_load_ok();
    if (id == ID_LOAD_ABBRUCH) on_load_abbruch();
}

void POPUP_OPTIONEN::on_load_ok() {
    Spieldaten& d = *spieldaten;
    platform::WindowSystem& ws = *window_system();
    for (const Panelbefehl& b : panelbefehle)
        if (schalter_von(kopie, b.zeile) != schalter_von(d, b.zeile)) ws.send(besitzer_, platform::msg::command, b.befehl);
    // Animations go to the main window rather than the panel, and only when that window exists.
    if (kopie.opt_animationen != d.opt_animationen && hauptfenster != nullptr)
        ws.send(hauptfenster->id(), platform::msg::command, ID_ANIMATIONEN);
    if (kopie.opt_jahreszeiten != d.opt_jahreszeiten) {
        // Written at once, ahead of the tree reload and the view refresh that follow.
        d.opt_jahreszeiten = kopie.opt_jahreszeiten;
        if (vorgaben != nullptr) vorgaben->baeume_laden();
        d.objekte_neu = 1;
        if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
    }
    // The block back, the scroll speed with it; layers and panel side stay as they are now.
    Optionen neu = kopie;
    for (int32_t Optionen::* ebene : {&Optionen::zeige_stadtgebaeude, &Optionen::zeige_stadtnamen,
                                      &Optionen::zeige_gebaeudenamen, &Optionen::zeige_produktion,
                                      &Optionen::zeige_baeume, &Optionen::zeige_gitternetz, &Optionen::panel_seite})
        neu.*ebene = d.*ebene;
    // Only the Optionen base of the game data is assigned.
    static_cast<Optionen&>(d) = neu;
    if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    schliessen_melden(UM_OPTIONEN_SCHLIESSEN, 0);
}

void POPUP_OPTIONEN::on_load_abbruch() {
    if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    // Cancel also reports 0, so l does not tell the panel which button closed the pop-up.
    schliessen_melden(UM_OPTIONEN_SCHLIESSEN, 0);
}

std::vector<std::string> POPUP_OPTIONEN::skriptzeilen() const {
    std::string z = "optionen kopie";
    for (int k = 0; k < schalter; ++k) z += " " + std::to_string(kopie.*zeilen_schalter[k]);
    // The scroll speed is written separately because it is not one of the switches.
    z += " scroll " + std::to_string(kopie.opt_scrollspeed);
    return {z};
}

/*
 * Lets the player mark one of nine fields and reports the marked one on OK. `oeffnen` resets
 * `wahl` and creates `arbeit` at the page's size. Each draw copies the page into `arbeit`, puts
 * the mark on the chosen field and copies `arbeit` to the window, so `seite` never carries a mark
 * and an old mark never stays. OK stores `wahl` in `antwort`, sets the pointer tool and reports 0.
 */
#include "frontend/popup_spieljahr.h"

#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/window_system.h"
#include "state/spieldaten.h"
#include "view/spiel_feld.h"

namespace {

constexpr int ordner_grafik = 0;
constexpr int marke = 16;

constexpr Knopf knoepfe[] = {
    {ID_LOAD_OK, 108, 151, 108, 40, 16},
};

}  // namespace

std::span<const Knopf> POPUP_SPIELJAHR::knopftabelle() const { return knoepfe; }
uint32_t POPUP_SPIELJAHR::standardknopf() const { return ID_LOAD_OK; }

void POPUP_SPIELJAHR::oeffnen(HAUPTDIALOG& panel, int32_t, int32_t, bool sichtbar) {
    wahl = 0;
    bilder_laden(ordner_grafik, "scr_62.zbf", "scb_62.zbf");
    // Sizes below 1 become 1, so the surface is always created with a positive size.
    arbeit.erzeugen(spieldaten->gelaende_grafik, std::max(breite, 1), std::max(hoehe, 1));
    cursor_zur_mitte = true;
    ueber_karte_erzeugen(panel, sichtbar);
}

int POPUP_SPIELJAHR::feld_bei(platform::Point p) {
    int gefunden = -1;
    // The loop does not stop at a hit; a later field overrides an earlier one, and right and
    // bottom edges are exclusive.
    for (int k = 0; k < jahrzehnte; ++k) {
        const platform::Rect& f = felder[static_cast<size_t>(k)];
        if (p.x >= f.left && p.x < f.right && p.y >= f.top && p.y < f.bottom) gefunden = k;
    }
    return gefunden;
}

void POPUP_SPIELJAHR::seite_zeichnen(platform::Canvas& c) {
    c.use_palette(spieldaten->gelaende_grafik.palette);
    if (!arbeit.existiert()) return;
    // The page is copied into `arbeit` first, so only the current mark shows.
    wing_kopieren(arbeit.surface(), 0, 0, breite, hoehe, seite.surface(), 0, 0);
    // The clamp keeps the index inside `felder` whatever `wahl` holds.
    const platform::Rect& f = felder[static_cast<size_t>(std::clamp(wahl, 0, jahrzehnte - 1))];
    // The mark is the strip's 16 by 16 square from its origin, placed at the field's top-left
    // corner.
    arbeit.kopieren_flaeche(knopfleiste, f.left, f.top, 0, 0, marke, marke, 0, 1);
    wing_kopieren(c, 0, 0, breite, hoehe, arbeit.surface(), 0, 0);
    knoepfe_zeichnen();
}

void POPUP_SPIELJAHR::OnPaint() {
    platform::Canvas c = window_system()->begin_paint(id());
    seite_zeichnen(c);
}

void POPUP_SPIELJAHR::OnLButtonDown(uint32_t, platform::Point punkt) {
    const int k = feld_bei(punkt);
    // A click outside every field keeps the old choice but still redraws.
    if (k >= 0) wahl = k;
    platform::Canvas c = window_system()->canvas(id());
    seite_zeichnen(c);
}

void POPUP_SPIELJAHR::on_command(uint32_t id) {
    if (id == ID_LOAD_OK) on_load_ok();
}

void POPUP_SPIELJAHR::on_load_ok() {
    antwort.wahl = wahl;
    if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    schliessen_melden(UM_SPIELJAHR_SCHLIESSEN, 0);
}

std::vector<std::string> POPUP_SPIELJAHR::skriptzeilen() const { return {"spieljahr wahl " + std::to_string(wahl)}; }

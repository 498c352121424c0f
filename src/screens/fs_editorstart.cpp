/*
 * Runs the editor's start pop-up: groups of choice fields, each group bound to one member of the
 * window through a member pointer. oeffnen loads the page and the button strip, sets all four
 * choices to 0 and registers a dump section that reads them; the destructor removes that section.
 * A click sets the choice of the field it hits and repaints only that group's column. OK writes
 * the landscape, events and names choices through FS_SPIELSTART. OK and cancel both black out the
 * window and send UM_EDITOR_STARTEN to the owner, with a last argument of 0 for OK and 1 for
 * cancel.
 */
#include "screens/fs_editorstart.h"

#include <string>
#include <vector>

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "frontend/fs_spielstart.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/window_system.h"
#include "platform/headless/script.h"
#include "state/spieldaten.h"

namespace {

// Each group's member pointer is what clicks write and drawing reads, through this->*.
constexpr FS_EDITORSTART::Gruppe gruppen_tabelle[] = {
    {&FS_EDITORSTART::landschaft_wahl, 4, 16, 84},
    {&FS_EDITORSTART::kapital_wahl, 5, 144, 264},
    {&FS_EDITORSTART::ereignisse_aus, 2, 272, 264},
    {&FS_EDITORSTART::namen_wahl, 5, 400, 264},
};

constexpr int ordner_grafik = 0;
constexpr int ordner_erweiterung = 9;
constexpr int gewaehlt_x = 32;  // the two images in the strip
constexpr int nicht_gewaehlt_x = 80;
constexpr const char* abschnitt = "editorstart";

}  // namespace

std::span<const FS_EDITORSTART::Gruppe> FS_EDITORSTART::gruppen() { return gruppen_tabelle; }

std::span<const Knopf> FS_EDITORSTART::knopftabelle() const { return FS_SPIELSTART::knoepfe(); }

// The section's lambda captures this, so it must be removed before the window goes.
FS_EDITORSTART::~FS_EDITORSTART() { platform::script::remove_dump_section(abschnitt); }

void FS_EDITORSTART::oeffnen(platform::Window& besitzer) {
    besitzer_ = besitzer.id();
    bilder_laden(ordner_erweiterung, "scr_0b.zbf", ordner_grafik, "scb_0b.zbf");
    symbolflaeche.erzeugen(knopfleiste, symbol, symbol);
    landschaft_wahl = kapital_wahl = ereignisse_aus = namen_wahl = 0;
    platform::script::set_dump_section(abschnitt, [this] {
        return std::vector<std::string>{
            "editorstart landschaft_wahl " + std::to_string(landschaft_wahl),
            "editorstart kapital_wahl " + std::to_string(kapital_wahl),
            "editorstart ereignisse_aus " + std::to_string(ereignisse_aus),
            "editorstart namen_wahl " + std::to_string(namen_wahl)};
    });
    fenster_erzeugen(besitzer, Umgebung::kachel_beim_oeffnen);
}

// The window rectangle of field k, which is the page rectangle moved by seite_x, seite_y; the
// click test uses it.
platform::Rect FS_EDITORSTART::feld(const Gruppe& g, int k) const {
    return platform::Rect::from_size(seite_x + g.x, seite_y + g.y + feld_abstand * k, feld_breite, feld_hoehe);
}

void FS_EDITORSTART::gruppe_zeichnen(const Gruppe& g) {
    if (!seite.existiert() || !symbolflaeche.existiert()) return;
    for (int k = 0; k < g.felder; ++k) {
        const int y = g.y + feld_abstand * k;
        // A field shows as chosen exactly when the group's choice equals k.
        const int quelle_x = k == this->*g.wahl ? gewaehlt_x : nicht_gewaehlt_x;
        // Three copies through the small scratch surface: the page background under the field, the
        // strip image drawn over it, then the result back onto the page at the same place.
        symbolflaeche.surface().copy(seite.surface(), platform::Rect::from_size(g.x, y, symbol, symbol), {0, 0});
        symbolflaeche.kopieren_grafik(knopfleiste, 0, 0, quelle_x, 0, symbol, symbol, 0, 1);
        seite.surface().copy(symbolflaeche.surface(), platform::Rect::from_size(0, 0, symbol, symbol), {g.x, y});
    }
}

void FS_EDITORSTART::OnPaint() {
    platform::Canvas c = window_system()->begin_paint(id());
    c.use_palette(knopfleiste.palette);
    for (const Gruppe& g : gruppen()) gruppe_zeichnen(g);
    wing_kopieren(c, seite_x, seite_y, seite_breite, seite_hoehe, seite.surface(), 0, 0);
}

// Every field of every group is tested. A hit repaints only that group's column, feld_abstand *
// (felder - 1) + symbol pixels tall, so a group of 5 spans 4 * feld_abstand + symbol.
void FS_EDITORSTART::OnLButtonDown(uint32_t /*flags*/, platform::Point punkt) {
    for (const Gruppe& g : gruppen())
        for (int k = 0; k < g.felder; ++k) {
            if (!feld(g, k).contains(punkt)) continue;
            this->*g.wahl = k;
            gruppe_zeichnen(g);
            platform::Canvas c = window_system()->canvas(id());
            c.use_palette(knopfleiste.palette);
            wing_kopieren(c, seite_x + g.x, seite_y + g.y, symbol, feld_abstand * (g.felder - 1) + symbol,
                          seite.surface(), g.x, g.y);
        }
}

void FS_EDITORSTART::on_command(uint32_t id) {
    switch (id) {
    case ID_PROD_OK: on_prod_ok(); break;
    case ID_PROD_ABBRUCH: on_prod_abbruch(); break;
    default: break;
    }
}

void FS_EDITORSTART::on_prod_ok() {
    FS_SPIELSTART::einstellungen_schreiben(landschaft_wahl, ereignisse_aus, namen_wahl);
    schwaerzen();
    melden(besitzer_, UM_EDITOR_STARTEN, 0, 0);
}

void FS_EDITORSTART::on_prod_abbruch() {
    schwaerzen();
    melden(besitzer_, UM_EDITOR_STARTEN, 0, 1);
}

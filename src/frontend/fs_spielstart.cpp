/*
 * Runs the set-up page of a new free game. Each option column keeps its choice in a member of this
 * class, and gruppen_tabelle ties that member (by pointer to member) to the column's field count,
 * page corner and Art. Opening loads the page and strip, copies the clean page into arbeitsseite
 * and registers the harness dump section. A paint redraws the marks of every column into
 * arbeitsseite and copies all of it to the screen, while a click redraws only the column it hit.
 * OK copies the choices into Spieldaten and reports UM_SPIEL_STARTEN with 0; cancel reports it
 * with 1.
 */
#include "frontend/fs_spielstart.h"

#include <string>
#include <vector>

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/canvas.h"
#include "platform/core/window_system.h"
#include "platform/headless/script.h"
#include "state/spieldaten.h"

namespace {

using Art = FS_SPIELSTART::Art;

constexpr FS_SPIELSTART::Gruppe gruppen_tabelle[] = {
    {&FS_SPIELSTART::landschaft_wahl, 4, 16, 84, Art::frei},
    {&FS_SPIELSTART::hoehe_wahl, 5, 144, 84, Art::generator},
    {&FS_SPIELSTART::berge_wahl, 5, 272, 84, Art::generator},
    {&FS_SPIELSTART::wald_wahl, 5, 400, 84, Art::generator},
    {&FS_SPIELSTART::industrie_wahl, 5, 528, 84, Art::generator},
    {&FS_SPIELSTART::staedte_wahl, 5, 16, 264, Art::generator},
    {&FS_SPIELSTART::kapital_wahl, 5, 144, 264, Art::einstellung},
    {&FS_SPIELSTART::ereignisse_aus, 2, 272, 264, Art::einstellung},
    {&FS_SPIELSTART::namen_wahl, 5, 400, 264, Art::frei},
    {&FS_SPIELSTART::vorgabe, 4, 528, 264, Art::vorgabe},
};
// Entry 9 is the preset column, whose member is `vorgabe`; the table must keep the presets at this
// index.
const FS_SPIELSTART::Gruppe& vorgabe_gruppe = gruppen_tabelle[9];

constexpr Knopf knopf_tabelle[] = {
    {ID_PROD_OK, 332, 422, 108, 40, 96},
    {ID_PROD_ABBRUCH, 204, 422, 108, 40, 204},
};

constexpr int ordner_grafik = 0;
constexpr int ordner_erweiterung = 9;
constexpr int marke_x = 32;  // the mark image in the strip
// Preset 3 means own choice: the three fixed presets are 0 to 2.
constexpr int vorgabe_eigene = 3;
constexpr int8_t ereignisse_abgeschaltet = -2;
constexpr int8_t kein_ereignis = -1;

// Lines of the harness's state dump: the settings the page writes.
std::vector<std::string> einstellungen_zeilen() {
    if (spieldaten == nullptr) return {};
    const Spieldaten& d = *spieldaten;
    auto zeile = [](const char* name, int32_t wert) { return std::string(name) + " " + std::to_string(wert); };
    return {zeile("landschaftstyp", d.landschaftstyp), zeile("gen_berge", d.gen_berge),
            zeile("gen_hoehe", d.gen_hoehe),           zeile("gen_wald", d.gen_wald),
            zeile("gen_industrie", d.gen_industrie),   zeile("gen_staedte", d.gen_staedte),
            zeile("gen_namen", d.gen_namen)};
}

}  // namespace

std::span<const FS_SPIELSTART::Gruppe> FS_SPIELSTART::gruppen() { return gruppen_tabelle; }

std::span<const Knopf> FS_SPIELSTART::knoepfe() { return knopf_tabelle; }

std::span<const Knopf> FS_SPIELSTART::knopftabelle() const { return knoepfe(); }

uint32_t FS_SPIELSTART::standardknopf() const { return ID_PROD_OK; }

void FS_SPIELSTART::oeffnen(platform::Window& besitzer) {
    besitzer_ = besitzer.id();
    platform::script::set_dump_section("neues_spiel", einstellungen_zeilen);
    bilder_laden(ordner_erweiterung, "scr_0a.zbf", ordner_grafik, "scb_0a.zbf");
    arbeitsseite.erzeugen(knopfleiste, 640, 480);
    // `seite` keeps the unmarked page and is never drawn on; marks go only into arbeitsseite, so a
    // column can be erased by copying it back from `seite`.
    wing_kopieren(arbeitsseite.surface(), 0, 0, 640, 480, seite.surface(), 0, 0);
    fenster_erzeugen(besitzer, Umgebung::kachel_beim_oeffnen);
}

platform::Rect FS_SPIELSTART::feld(const Gruppe& g, int k) const {
    // For the capital column at (144, 264), field k = 2 lies at page y 264 + 24 * 2 = 312, a 112 x
    // 16 rectangle shifted by the page's screen offset.
    return platform::Rect::from_size(seite_x + g.x, seite_y + g.y + feld_abstand * k, feld_breite, feld_hoehe);
}

platform::Rect FS_SPIELSTART::spalte(const Gruppe& g) const {
    // The column covers only the 16-pixel mark squares: for 5 fields it is 24 * 4 + 16 = 112 high,
    // in page coordinates.
    return platform::Rect::from_size(g.x, g.y, marke_groesse, feld_abstand * (g.felder - 1) + marke_groesse);
}

void FS_SPIELSTART::marken_zeichnen(const Gruppe& g) {
    const platform::Rect s = spalte(g);
    // Without restoring the clean column first, the marks of the previous choice would stay next
    // to the new ones.
    arbeitsseite.surface().copy(seite.surface(), s, {s.left, s.top});
    const int32_t wahl = this->*g.wahl;
    for (int k = 0; k < g.felder; ++k) {
        // A generator choice of 2 in a 5-field column marks fields 2, 3 and 4; every other Art
        // marks only field 2.
        const bool markiert = g.art == Art::generator ? k >= wahl : k == wahl;
        if (markiert)
            arbeitsseite.kopieren_grafik(knopfleiste, g.x, g.y + feld_abstand * k, marke_x, 0, marke_groesse,
                                         marke_groesse, 0, 1);
    }
}

void FS_SPIELSTART::OnPaint() {
    platform::Canvas c = window_system()->begin_paint(id());
    c.use_palette(knopfleiste.palette);
    for (const Gruppe& g : gruppen()) marken_zeichnen(g);
    wing_kopieren(c, seite_x, seite_y, 640, 480, arbeitsseite.surface(), 0, 0);
}

void FS_SPIELSTART::gruppe_neu_zeichnen(const Gruppe& g) {
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(knopfleiste.palette);
    marken_zeichnen(g);
    const platform::Rect s = spalte(g);
    wing_kopieren(c, seite_x + s.left, seite_y + s.top, s.width(), s.height(), arbeitsseite.surface(), s.left,
                  s.top);
}

void FS_SPIELSTART::vorgabe_waehlen(int nummer) {
    vorgabe = nummer;
    if (nummer == vorgabe_eigene) {
        gruppe_neu_zeichnen(vorgabe_gruppe);
        return;
    }
    // 0: everything at its most with no events; 1: the middle; 2: everything at its least.
    const int32_t einstellung = nummer == 0 ? 4 : nummer == 1 ? 2 : 0;
    hoehe_wahl = berge_wahl = wald_wahl = industrie_wahl = staedte_wahl = kapital_wahl = einstellung;
    // Only preset 0 turns the random market events off.
    ereignisse_aus = nummer == 0 ? 1 : 0;
    // The whole page anew, its buttons with it.
    window_system()->invalidate(id());
    window_system()->update_now(id());
}

void FS_SPIELSTART::OnLButtonDown(uint32_t /*flags*/, platform::Point punkt) {
    for (const Gruppe& g : gruppen())
        for (int k = 0; k < g.felder; ++k) {
            // A click outside every field changes nothing.
            if (!feld(g, k).contains(punkt)) continue;
            if (g.art == Art::vorgabe) {
                // The preset column stores its choice through vorgabe_waehlen, not through the
                // member pointer.
                vorgabe_waehlen(k);
                continue;
            }
            this->*g.wahl = k;
            gruppe_neu_zeichnen(g);
            // Landscape and name choices (Art::frei) leave the preset as it is.
            if (g.art == Art::generator || g.art == Art::einstellung) {
                vorgabe = vorgabe_eigene;
                gruppe_neu_zeichnen(vorgabe_gruppe);
            }
        }
}

void FS_SPIELSTART::on_command(uint32_t id) {
    if (id == ID_PROD_OK) on_prod_ok();
    else if (id == ID_PROD_ABBRUCH) on_prod_abbruch();
}

void FS_SPIELSTART::on_prod_ok() {
    Spieldaten& d = *spieldaten;
    d.gen_berge = berge_wahl;
    // Height is stored reversed: choice 0 becomes 4 and choice 4 becomes 0. kapital_wahl is not
    // written here.
    d.gen_hoehe = 4 - hoehe_wahl;
    d.gen_wald = wald_wahl;
    d.gen_staedte = staedte_wahl;
    d.gen_industrie = industrie_wahl;
    d.gen_neu = {1, 1, 1, 1};
    // The editor's start options write through this same static function.
    einstellungen_schreiben(landschaft_wahl, ereignisse_aus, namen_wahl);
    schwaerzen();
    melden(besitzer_, UM_SPIEL_STARTEN, 0, 0);
}

void FS_SPIELSTART::einstellungen_schreiben(int32_t landschaft_wahl, int32_t ereignisse_aus, int32_t namen_wahl) {
    Spieldaten& d = *spieldaten;
    d.gen_namen = namen_wahl;
    // The fields read autumn, summer, spring, south.
    d.landschaftstyp = landschaft_wahl == 3 ? 4 : 3 - landschaft_wahl;
    // Events off gives ereignis_aktiv -2; events on gives -1.
    d.ereignis_aktiv = ereignisse_aus == 1 ? ereignisse_abgeschaltet : kein_ereignis;
}

void FS_SPIELSTART::on_prod_abbruch() {
    schwaerzen();
    // Cancel writes no settings and reports 1 in the last argument.
    melden(besitzer_, UM_SPIEL_STARTEN, 0, 1);
}

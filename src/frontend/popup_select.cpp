/*
 * Shared dialog for choosing a mission or a scenario. `oeffnen` loads the page and button strip
 * named by `bildnummer`, builds the list for tab 0 and confines the cursor to the window. A click
 * on a tab refills the list from `levels(reiter)`, with each row's level number kept in
 * `dateinummer`, and redraws the tab bar. On OK, `melden_mit` turns the selected row into its
 * level number, stores tab and number in `antwort`, and reports the subclass's close message. The
 * scenario variant adds a fifth tab on a second line and pins the cursor on every paint.
 */
#include "frontend/popup_select.h"

#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "platform/platform.h"
#include "state/spieldaten.h"
#include "view/spiel_feld.h"

namespace {

constexpr int ordner_grafik = 0;
constexpr int ordner_seiten = 9;
constexpr platform::Rect listenfeld{21, 63, 349, 250};
constexpr int symbol = 16;
constexpr platform::Rect reiterleiste{20, 263, 360, 303};
constexpr platform::Point scenario_cursor{242, 289};

constexpr Knopf knoepfe[] = {
    {ID_LOAD_OK, 212, 311, 108, 40, 32},
    {ID_LOAD_ABBRUCH, 44, 311, 108, 40, 140},
};

void cursor_einsperren(platform::WindowId id) {
    // Nothing is confined while the window does not exist; otherwise the whole window rectangle is
    // the limit.
    if (id.valid()) platform::platform().cursor().confine(platform::platform().windows().window_rect(id));
}

}  // namespace

std::span<const Knopf> Auswahl_popup::knopftabelle() const { return knoepfe; }
uint32_t Auswahl_popup::standardknopf() const { return ID_LOAD_OK; }

// Tabs sit in one row 80 pixels apart; tab 2 starts at x 180 and is 70 by 16.
platform::Rect Auswahl_popup::reiter_feld(int t) const { return platform::Rect::from_size(20 + 80 * t, 263, 70, 16); }

platform::Rect POPUP_SELECT_SCENARIO::reiter_feld(int t) const {
    // Tab 4 goes on a second line at 116, 287; tabs 0 to 3 keep the common row.
    return t == 4 ? platform::Rect::from_size(116, 287, 70, 16) : Auswahl_popup::reiter_feld(t);
}

void Auswahl_popup::oeffnen(HAUPTDIALOG& panel, int32_t, int32_t, bool sichtbar) {
    const std::string n(bildnummer());
    seite.laden(spieldaten->pfad(ordner_seiten, "scr_" + n + ".zbf"));
    knopfleiste.laden(spieldaten->pfad(ordner_grafik, "scb_" + n + ".zbf"));
    breite = seite.breite();
    hoehe = -seite.hoehe();
    ueber_karte_erzeugen(panel, sichtbar);
    liste_erzeugen(listenfeld);
    // Each opening starts again at tab 0, row 0, before the list is filled.
    reiter = 0;
    zeile = 0;
    liste_fuellen();
    cursor_einsperren(id());
}

void Auswahl_popup::liste_fuellen() {
    dateinummer.fill(-1);
    anzahl = 0;
    if (!liste) return;
    liste->leeren();
    for (const Listenzeile& z : levels(reiter)) {
        // Levels beyond `zeilen` are dropped, since `dateinummer` holds only that many entries.
        if (anzahl >= zeilen) break;
        liste->zeile_anhaengen(z.text);
        dateinummer[static_cast<size_t>(anzahl++)] = z.nummer;
    }
    // An empty tab shows no bar.
    if (anzahl > 0) liste->waehlen(0);
}

// The tab symbols go into the page itself, so every later copy of the page shows them.
void Auswahl_popup::inhalt_zeichnen() {
    if (!seite.existiert() || !knopfleiste.existiert()) return;
    for (int t = 0; t < reiterzahl(); ++t) {
        const platform::Rect f = reiter_feld(t);
        // The chosen tab takes the strip's first 16-pixel symbol (source x 0), the others the
        // second (source x 16).
        seite.kopieren_flaeche(knopfleiste, f.left, f.top, t == reiter ? 0 : symbol, 0, symbol, symbol, 0, 1);
    }
}

// Only the tab bar strip is copied to the window after the symbols are redrawn, followed by the
// list.
void Auswahl_popup::tabs_zeichnen() {
    inhalt_zeichnen();
    if (!id().valid()) return;
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(spieldaten->gelaende_grafik.palette);
    c.copy(seite.surface(), reiterleiste, {reiterleiste.left, reiterleiste.top});
    liste_zeigen();
}

void Auswahl_popup::OnLButtonDown(uint32_t, platform::Point punkt) {
    for (int t = 0; t < reiterzahl(); ++t) {
        const platform::Rect f = reiter_feld(t);
        // Right and bottom edges are exclusive; the first tab hit wins and ends the loop.
        if (punkt.x < f.left || punkt.x >= f.right || punkt.y < f.top || punkt.y >= f.bottom) continue;
        reiter = t;
        // A tab change starts at row 0, because the old row may not exist in the new tab.
        zeile = 0;
        liste_fuellen();
        tabs_zeichnen();
        return;
    }
}

void Auswahl_popup::on_liste_gewaehlt() {
    // On an empty tab the row stays as it was, but the list is still redrawn.
    if (anzahl > 0) zeile = liste->auswahl;
    liste_zeigen();
}

void Auswahl_popup::on_command(uint32_t befehl) {
    if (befehl == ID_LOAD_OK) on_load_ok();
    if (befehl == ID_LOAD_ABBRUCH) on_load_abbruch();
}

void Auswahl_popup::melden_mit(int32_t l) {
    // Only with l == 0 does `zeile` change from a row to its level number: row 2 with
    // dateinummer[2] = 17 reports 17. The clamp keeps the index inside `dateinummer`.
    if (l == 0) zeile = dateinummer[static_cast<size_t>(std::clamp(zeile, 0, zeilen - 1))];
    antwort.gruppe = reiter;
    antwort.nummer = zeile;
    if (hauptdialog != nullptr) hauptdialog->info_loeschen();
    if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    schliessen_melden(schliessen_nachricht(), l);
}

// Cancel reports lParam 1 and leaves `antwort` and the map tool untouched.
void Auswahl_popup::on_load_abbruch() { schliessen_melden(schliessen_nachricht(), 1); }

// With no rows the tab is reported with lParam 1, the value cancel also sends, and `zeile` stays a
// row index.
void POPUP_SELECT_MISSION::on_load_ok() { melden_mit(anzahl < 1 ? 1 : 0); }
uint32_t POPUP_SELECT_MISSION::schliessen_nachricht() const { return UM_SELECT_MISSION_SCHLIESSEN; }

// A row without a level keeps the pop-up open.
void POPUP_SELECT_SCENARIO::on_load_ok() {
    cursor_freigeben();
    // An unfilled row holds -1, so OK on it returns without reporting; the cursor is already
    // released by then.
    if (dateinummer[static_cast<size_t>(std::clamp(zeile, 0, zeilen - 1))] < 0) return;
    melden_mit(0);
}
uint32_t POPUP_SELECT_SCENARIO::schliessen_nachricht() const { return UM_SELECT_SCENARIO_SCHLIESSEN; }

void POPUP_SELECT_SCENARIO::OnPaint() {
    // Every paint confines the cursor again and puts it at the window's position plus 242, 289.
    cursor_einsperren(id());
    platform::platform().cursor().move_to({pos_x + scenario_cursor.x, pos_y + scenario_cursor.y});
    Listen_popup::OnPaint();
}

std::vector<std::string> Auswahl_popup::skriptzeilen() const {
    std::vector<std::string> z{std::string(name()) + " reiter " + std::to_string(reiter) + " zeile " +
                               std::to_string(zeile) + " anzahl " + std::to_string(anzahl)};
    // One further line per row gives its level number and its text.
    for (int r = 0; r < anzahl; ++r)
        z.push_back(std::string(name()) + " level " + std::to_string(dateinummer[static_cast<size_t>(r)]) + " " +
                    (liste ? liste->zeilentext(r) : ""));
    return z;
}

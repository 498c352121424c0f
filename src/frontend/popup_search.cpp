/*
 * Lists the player's buildings of certain types by name and, on OK, moves the map view to the
 * chosen one. `liste_fuellen` walks the building list's slots in order and keeps those `gelistet`
 * accepts. It records each row's slot in `gebaeude`, so row r stands for slot gebaeude[r]. Up and
 * down page by `seitenlaenge` rows, and `gewaehlt` follows the list's selection. OK and cancel
 * both reset the map tool and report `UM_SEARCH_SCHLIESSEN`; lParam is 0 only for OK on a
 * non-empty list.
 */
#include "frontend/popup_search.h"

#include <algorithm>

#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "buildings/gebaeude_basis.h"
#include "buildings/gebaeude_liste.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "view/spiel_feld.h"

namespace {

constexpr int ordner_grafik = 0;
constexpr platform::Rect listen_feld{20, 59, 252, 229};

constexpr Knopf knoepfe[] = {
    {ID_LISTE_UP, 260, 122, 36, 24, 0},
    {ID_LISTE_DOWN, 260, 147, 36, 24, 36},
    {ID_LOAD_OK, 212, 271, 108, 40, 72},
    {ID_LOAD_ABBRUCH, 44, 271, 108, 40, 180},
};

}  // namespace

std::span<const Knopf> POPUP_SEARCH::knopftabelle() const { return knoepfe; }
uint32_t POPUP_SEARCH::standardknopf() const { return ID_LOAD_OK; }

bool POPUP_SEARCH::gelistet(int typ, int besitzer) {
    // Only the player's own buildings, and only types 0..9 and 32..36 inclusive; type 10 or 31 is
    // left out.
    return besitzer == besitzer_spieler && ((typ >= 0 && typ < 10) || (typ >= 32 && typ <= 36));
}

void POPUP_SEARCH::oeffnen(HAUPTDIALOG& panel, int32_t, int32_t, bool sichtbar) {
    bilder_laden(ordner_grafik, "scr_44.zbf", "scb_44.zbf");
    ueber_karte_erzeugen(panel, sichtbar);
    liste_erzeugen(listen_feld);
    liste_fuellen();
    if (sound_verwaltung != nullptr) sound_verwaltung->cd_fortsetzen();
}

void POPUP_SEARCH::liste_fuellen() {
    liste->leeren();
    gebaeude.fill(-1);
    int n = 0;
    // With no building list the loop ends at once, leaving an empty list.
    for (int i = 0; gebaude_liste != nullptr && i < Gebaude_liste::plaetze; ++i) {
        const Gebaude_basis* b = gebaude_liste->gebaeude[static_cast<size_t>(i)].get();
        if (b == nullptr || !gelistet(b->typ, b->besitzer)) continue;
        const char* name = b->name();
        // A building without a name still gets an empty row, so rows and `gebaeude` entries stay
        // in step.
        liste->zeile_anhaengen(name != nullptr ? name : "");
        // n counts only kept buildings, so the row index and the slot index differ once any slot
        // is skipped.
        gebaeude[static_cast<size_t>(n++)] = i;
    }
    // Starts at the top with row 0 chosen, even when the list is empty.
    liste->erste_zeile_setzen(0);
    liste->waehlen(0);
    gewaehlt = 0;
}

void POPUP_SEARCH::on_liste_gewaehlt() {
    gewaehlt = liste->auswahl;
    liste_zeigen();
}

void POPUP_SEARCH::on_command(uint32_t id) {
    switch (id) {
    case ID_LISTE_UP: on_liste_up(); break;
    case ID_LISTE_DOWN: on_liste_down(); break;
    case ID_LOAD_OK: on_load_ok(); break;
    case ID_LOAD_ABBRUCH: on_load_abbruch(); break;
    default: break;
    }
}

void POPUP_SEARCH::on_liste_up() {
    // Pages up only when a whole page fits above: with erste_zeile 5 and seitenlaenge 10 the test
    // gives -5 and nothing moves.
    if (liste->erste_zeile - seitenlaenge < 0) return;
    liste->erste_zeile_setzen(liste->erste_zeile - seitenlaenge);
    liste_zeigen();
}

void POPUP_SEARCH::on_liste_down() {
    // Pages down only while the new first row is still a row: with 25 rows the first row goes 0,
    // 10, 20 and then stops.
    if (liste->erste_zeile + seitenlaenge >= liste->anzahl) return;
    liste->erste_zeile_setzen(liste->erste_zeile + seitenlaenge);
    liste_zeigen();
}

void POPUP_SEARCH::on_load_ok() {
    // Whether any row exists decides the reported lParam, even when the view cannot be moved.
    const bool zeilen = liste->anzahl > 0;
    if (zeilen && spiel_feld != nullptr && gebaude_liste != nullptr) {
        // The clamp keeps the chosen row within the listed rows before its slot is looked up.
        const int i = gebaeude[static_cast<size_t>(std::clamp(gewaehlt, 0, liste->anzahl - 1))];
        // The slot may be empty by now; the view then stays where it is.
        if (const Gebaude_basis* b = gebaude_liste->gebaeude[static_cast<size_t>(i)].get()) {
            spiel_feld->feld_x = b->x;
            spiel_feld->feld_y = b->y;
        }
    }
    if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZURUECK;
    schliessen_melden(UM_SEARCH_SCHLIESSEN, zeilen ? 0 : 1);
}

void POPUP_SEARCH::on_load_abbruch() {
    if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZURUECK;
    schliessen_melden(UM_SEARCH_SCHLIESSEN, 1);
}

std::vector<std::string> POPUP_SEARCH::skriptzeilen() const {
    std::string z = "search gewaehlt " + std::to_string(gewaehlt) + " erste " +
                    std::to_string(liste ? liste->erste_zeile : 0) + " gebaeude";
    // One slot number is added for each listed row.
    for (int r = 0; liste && r < liste->anzahl; ++r) z += " " + std::to_string(gebaeude[static_cast<size_t>(r)]);
    return {z};
}

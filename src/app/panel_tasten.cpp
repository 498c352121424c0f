// The keys of a running game (table 108): most choose a panel page as a click does and then press one
// of its rows; others switch a layer, turn the building being placed, keep view bookmarks, or move the
// panel to the other side. The main window's command handler calls them while a game runs.
#include "app/panel_tasten.h"

#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "buildings/gebaeude_liste.h"
#include "buildings/gebaeudeklassen.h"
#include "controls/randscroll.h"
#include "land/landschaft.h"
#include "platform/platform.h"
#include "rivals/gegner.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "view/spiel_feld.h"

namespace {

platform::WindowSystem& fenstersystem() { return platform::platform().windows(); }

// Conditions of a page key.
constexpr uint8_t nur_spiel = 1;         // nothing in the editor
constexpr uint8_t nicht_uebersicht = 2;  // nothing while the view shows the overview
constexpr uint8_t nicht_pause = 4;       // nothing while the game is paused

// A key that chooses a page (in a game, in the editor; -1 none) and may then press a row.
struct Seitentaste {
    uint32_t taste;
    uint8_t bedingungen;
    int spielseite, editorseite;
    int zeile;  // -1 none
    uint32_t befehl;
};
constexpr Seitentaste seitentasten[] = {
    {ID_TASTE_Q, 0, 0, 15, 0, ID_BEENDEN_PANEL},
    {ID_TASTE_L, 0, 1, 1, 0, ID_LOAD},
    {ID_TASTE_S, 0, 1, 1, 1, ID_SAVE},
    {ID_TASTE_O, 0, 2, 2, -1, 0},
    {ID_TASTE_B, nur_spiel, 7, -1, -1, 0},
    {ID_TASTE_I, nicht_uebersicht, 9, 18, -1, 0},
    {ID_TASTE_G, nur_spiel | nicht_uebersicht | nicht_pause, 11, -1, -1, 0},
    {ID_TASTE_N, nur_spiel | nicht_uebersicht | nicht_pause, 11, -1, 0, ID_NEUES_GEBAEUDE},
    {ID_TASTE_W, nur_spiel | nicht_uebersicht | nicht_pause, 12, -1, -1, 0},
    {ID_TASTE_R, nicht_uebersicht | nicht_pause, 13, 22, -1, 0},
    {ID_TASTE_H, nicht_uebersicht | nicht_pause, 13, 22, -1, 0},
    {ID_TASTE_A, nur_spiel | nicht_uebersicht | nicht_pause, 14, -1, -1, 0},
    {ID_TASTE_1, 0, 10, 19, 0, ID_1_1_ANSICHT},
    {ID_TASTE_2, 0, 10, 19, 1, ID_1_2_ANSICHT},
    {ID_TASTE_3, 0, 10, 19, 2, ID_1_4_ANSICHT},
    {ID_TASTE_4, 0, 10, 19, 3, ID_1_16_ANSICHT},
    {ID_TASTE_F, nur_spiel, 10, -1, 4, ID_SUCHEN},
    {ID_TASTE_P, nur_spiel, 0, -1, -1, 0},
    {ID_TASTE_Z, nur_spiel, 6, -1, -1, ID_FZ_UBER},
    {ID_TASTE_K, nur_spiel, 6, -1, -1, ID_KH_UEBER},
    {ID_TASTE_E, nur_spiel, 6, -1, -1, ID_FA_UEBER},
};

// The company page's row of an overview button (0 shops, 1 factories, 2 vehicles): after statistics
// and board, the rival information in a free game with a rival and the goal in a career take a row.
int uebersicht_zeile(const Spieldaten& d, int knopf) {
    bool gegner = false;
    for (const auto& g : d.gegner) gegner |= g && g->zustand != Gegner::zustand_inaktiv;
    const bool frei_mit_gegner = d.spielart == Spielart::frei && gegner;
    return (frei_mit_gegner || d.spielart == Spielart::karriere ? 3 : 2) + knopf;
}

// The layer keys 5, 6, 7, 8, 9, 0 in the order of the layer page's rows.
constexpr std::array<uint32_t, 6> ebenentasten{ID_TASTE_5, ID_TASTE_6, ID_TASTE_7,
                                               ID_TASTE_8, ID_TASTE_9, ID_TASTE_0};

// Layer k switched; an open layer page (tool -3) shows the new switch on its row.
void ebenentaste(int k) {
    const int32_t an = HAUPTDIALOG::ebene_umschalten(k);
    HAUPTDIALOG& panel = *hauptdialog;
    if (spiel_feld->werkzeug != HAUPTDIALOG::ohne_werkzeug_ebenen || k >= panel.unterleiste_anzahl) return;
    panel.unterleiste_gedrueckt[static_cast<size_t>(k)] = an != 0 ? 1 : 0;
    panel.unterleiste_zeichnen();
}

// Building types whose placing turns: the terminals of type 0, 6 and 33.
bool drehbar(int32_t bau_typ) { return bau_typ == 0 || bau_typ == 6 || bau_typ == 33; }

}  // namespace

void taste(uint32_t id) {
    if (hauptdialog == nullptr || spiel_feld == nullptr) return;
    if (id >= ID_TASTE_F1 && id <= ID_TASTE_F10) {
        lesezeichen_springen(static_cast<int>(id - ID_TASTE_F1));
        return;
    }
    if (id >= ID_TASTE_SHIFT_F1 && id <= ID_TASTE_SHIFT_F10) {
        lesezeichen_setzen(static_cast<int>(id - ID_TASTE_SHIFT_F1));
        return;
    }
    switch (id) {
    case ID_TASTE_SPACE:
    case ID_TASTE_UP:
    case ID_TASTE_RIGHT:
    case ID_TASTE_DOWN:
    case ID_TASTE_LEFT: bau_drehen(id); return;
    case ID_TASTE_M: panel_seite_wechseln(); return;
    default: break;
    }
    for (size_t k = 0; k < ebenentasten.size(); ++k)
        if (id == ebenentasten[k]) {
            ebenentaste(static_cast<int>(k));
            return;
        }
    seitentaste(id);
}


void seitentaste(uint32_t taste) {
    Spieldaten& d = *spieldaten;
    HAUPTDIALOG& panel = *hauptdialog;
    const Seitentaste* gefunden = nullptr;
    for (const Seitentaste& t : seitentasten)
        if (t.taste == taste) gefunden = &t;
    if (gefunden == nullptr) return;
    const Seitentaste& t = *gefunden;
    const bool editor = d.spielart == Spielart::editor;
    if ((t.bedingungen & nur_spiel) != 0 && editor) return;
    if ((t.bedingungen & nicht_uebersicht) != 0 && spiel_feld->zoom > 15) return;
    if ((t.bedingungen & nicht_pause) != 0 && d.pause != 0) return;
    const int seite = editor ? t.editorseite : t.spielseite;
    if (seite < 0) return;

    if (taste == ID_TASTE_R) d.abriss_modus = 1;
    if (taste == ID_TASTE_H) d.abriss_modus = 0;
    if (taste == ID_TASTE_Z || taste == ID_TASTE_K || taste == ID_TASTE_E) spiel_feld->werkzeug = -6;
    panel.seite_waehlen(seite);

    if (taste == ID_TASTE_Q && editor) return;
    if (taste == ID_TASTE_N && d.bau_typ < 0) return;  // the page itself opened the building shop
    if (taste == ID_TASTE_P) {
        const int zeile = d.spielart == Spielart::mission ? 4 : 5;
        panel.unterleiste_gedrueckt[static_cast<size_t>(zeile)] = d.pause != 0 ? 0 : 1;
        panel.unterleiste_zeichnen();
        fenstersystem().send(panel.id(), platform::msg::command, ID_PAUSE);
        return;
    }
    if (taste == ID_TASTE_Z || taste == ID_TASTE_K || taste == ID_TASTE_E) {
        panel.zeile_druecken(uebersicht_zeile(d, static_cast<int>(t.befehl - ID_KH_UEBER)), t.befehl);
        return;
    }
    if (t.zeile >= 0) panel.zeile_druecken(t.zeile, t.befehl);
}

// Space turns a terminal through its four orientations, the arrows set one; other buildings stand at
// 0. The preview is computed again for the field under the cursor.
void bau_drehen(uint32_t taste) {
    Spieldaten& d = *spieldaten;
    SPIEL_FELD& ansicht = *spiel_feld;
    const bool dreht = drehbar(d.bau_typ);
    switch (taste) {
    case ID_TASTE_SPACE: d.bau_drehung = dreht ? (d.bau_drehung + 1) % 4 : 0; break;
    case ID_TASTE_UP: d.bau_drehung = 0; break;
    default: d.bau_drehung = dreht ? static_cast<int32_t>(taste - ID_TASTE_UP) : 0; break;
    }
    ansicht.feld_x = ansicht.feld_y = -1;
    if (taste != ID_TASTE_UP) ansicht.letztes_feld_x = ansicht.letztes_feld_y = -1;
    fenstersystem().send(ansicht.id(), platform::msg::mouse_move, 0, 0);
    if (taste == ID_TASTE_UP) ansicht.letztes_feld_x = ansicht.letztes_feld_y = -1;
}

// Shift+F1..F10: the field at the view's reference corner; nothing in the editor or the overview.
void lesezeichen_setzen(int k) {
    Spieldaten& d = *spieldaten;
    const SPIEL_FELD& ansicht = *spiel_feld;
    if (d.spielart == Spielart::editor || ansicht.zoom == 16) return;
    d.lesezeichen[static_cast<size_t>(2 * k)] = static_cast<int32_t>(ansicht.ursprung_a());
    d.lesezeichen[static_cast<size_t>(2 * k + 1)] = static_cast<int32_t>(ansicht.ursprung_c());
}

// F1..F10: the view jumps to the bookmark, at zoom 1 when it showed the overview.
void lesezeichen_springen(int k) {
    const Spieldaten& d = *spieldaten;
    SPIEL_FELD& ansicht = *spiel_feld;
    const int32_t x = d.lesezeichen[static_cast<size_t>(2 * k)];
    const int32_t y = d.lesezeichen[static_cast<size_t>(2 * k + 1)];
    if (x == -1 || y == -1 || d.spielart == Spielart::editor) return;
    if (ansicht.zoom == 16) {
        ansicht.zoom = 1;
        if (ansicht.werkzeug == WERKZEUG_ZURUECK) {
            fenstersystem().send(hauptdialog->id(), platform::msg::command, ID_1_1_ANSICHT);
            hauptdialog->panel_zeigen();
        }
    }
    ansicht.scroll_h = (x - y) / 2;
    ansicht.scroll_v = (x + y - 40) / 2;
    ansicht.nur_fahrzeuge = 0;
    ansicht.nach_sprung();
}

// M: the map view, the panel and the eight edge zones change sides; sizes and stacking stay.
void panel_seite_wechseln() {
    Spieldaten& d = *spieldaten;
    d.panel_seite = d.panel_seite != 0 ? 0 : 1;
    for (const Fensterlage& lage : panel_lagen(d)) {
        const platform::Window* fenster = nullptr;
        if (lage.rand < 0)
            fenster = lage.rand == lage_ansicht ? static_cast<platform::Window*>(spiel_feld) : hauptdialog;
        else
            fenster = spiel_feld->scrollleisten[static_cast<size_t>(lage.rand)].get();
        if (fenster != nullptr) fenstersystem().move(fenster->id(), lage.ort, lage.rand < 0);
    }
}

std::array<Fensterlage, 10> panel_lagen(const Spieldaten& d) {
    const int w = d.bildschirm_breite, h = d.bildschirm_hoehe, v = d.sicht_breite;
    const int x0 = d.fenster_x, y0 = d.fenster_y;
    const bool links = d.panel_seite != 0;
    // Edge zones by their slot in SPIEL_FELD::scrollleisten: U, D, L, R, UR, DR, UL, DL.
    enum { oben, unten, li, re, oben_rechts, unten_rechts, oben_links, unten_links };
    const int rechts_x = links ? x0 + w - 20 : x0 + w - 182;
    const int links_x = links ? x0 + 162 : x0;
    const int band_x = links ? x0 + 182 : x0 + 20;
    return {{
        {lage_ansicht, links ? platform::Point{w - v - 2, 0} : platform::Point{0, 0}},
        {lage_panel, links ? platform::Point{0, 0} : platform::Point{v + 2, 0}},
        {unten, {band_x, y0 + h - 20}},
        {re, {rechts_x, y0 + 20}},
        {li, {links_x, y0 + 20}},
        {oben, {band_x, y0}},
        {oben_links, {links_x, y0}},
        {oben_rechts, {rechts_x, y0}},
        {unten_links, {links_x, y0 + h - 20}},
        {unten_rechts, {rechts_x, y0 + h - 20}},
    }};
}


void animationen_umschalten() {
    Spieldaten& d = *spieldaten;
    d.opt_animationen = d.opt_animationen != 0 ? 0 : 1;
    if (vorgaben != nullptr) vorgaben->animationsblaetter_wechseln();
    if (spiel_feld != nullptr && d.opt_animationen == 0) spiel_feld->animationen_loeschen();
    if (d.opt_animationen != 0 && gebaude_liste != nullptr)
        for (const auto& g : gebaude_liste->gebaeude)
            if (g != nullptr) gebaeude_animation_anmelden(g->typ, g->x, g->y);
    if (landschaft != nullptr) landschaft->alles_neu_zeichnen();
    d.landschaft_neu = 1;
    d.objekte_neu = 1;
    if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
    if (sound_verwaltung != nullptr) sound_verwaltung->cd_fortsetzen();
}

// The control panel's 25 pages: each sets the map tool, builds the sub-button bar and may open a window.
#include <array>

#include "app/hauptdialog.h"
#include "app/hauptfenster.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "land/wegenetz.h"
#include "rivals/gegner.h"
#include "sites/markierung.h"
#include "state/spieldaten.h"
#include "view/spiel_feld.h"

namespace {

using Zeilen = std::span<const Leistenzeile>;

// The labels of every page; the accented letters are glyph codes of the game font, split off so that
// no letter is read as part of the escape.
constexpr std::array<std::array<std::string_view, panel::zeilen>, panel::seiten> beschriftungen{{
    {"Beenden", "Neues Spiel", "Neue Mission", "Neues Scenario", "Zur\x1f" "ckziehen", "Pause",
     "N\x1d" "chster Level"},
    {"Laden", "Speichern"},
    {"Musik", "Fahrzeug-FX", "Umgebungs-FX", "Stadtverkehr", "Autosave"},
    {"Gitternetz", "B\x1d" "ume", "Stadtgeb\x1d" "ude", "Stadtnamen", "Geb\x1d" "udenamen", "Produktion"},
    {},
    {"Nordansicht", "Ostansicht", "S\x1f" "dansicht", "Westansicht"},
    {"Statistik", "Vorstand", "Spielziel", "Gegnerinfo", "Kaufh\x1d" "user", "Fabriken", "Fahrzeuge"},
    {},
    {"Produktnews", "Fahrzeugnews", "Geb\x1d" "udenews", "Wirtschaftnews", "Gegnernews"},
    {"Stadt umbenennen", "Terminal umbenennen"},
    {"1:1-Ansicht", "1:2-Ansicht", "1:4-Ansicht", "1:16-\x1c" "bersicht", "Suchen"},
    {"Neues Geb\x1d" "ude"},
    {"Strasse", "Schienen", "Monorail", "Supraleiter", "Br\x1f" "cke", "Tunnel", "Neuer Bahnsteig"},
    {"Abreissen", "Heben / Senken", "Heben / Senken (2x2)", "Heben / Senken (3x3)", "Heben / Senken (4x4)",
     "Heben / Senken (5x5)"},
    {},
    {},
    {"Laden", "Speichern"},
    {"Gitternetz", "B\x1d" "ume", "Stadtgeb\x1d" "ude", "Stadtnamen", "Geb\x1d" "udenamen", "Produktion"},
    {"Stadt umbenennen", "Terminal umbenennen"},
    {"1:1-Ansicht", "1:2-Ansicht", "1:4-Ansicht", "1:16-\x1c" "bersicht"},
    {"Einstellungen", "Neu generieren"},
    {"Dorf", "Markt", "Kleinstadt", "Mittelstadt", "Grossstadt"},
    {"Abreissen", "Heben / Senken", "Heben / Senken (2x2)", "Heben / Senken (3x3)", "Heben / Senken (4x4)",
     "Heben / Senken (5x5)"},
    {"Bundestrasse", "Br\x1f" "cke", "Tunnel"},
    {"Chemiewerk", "Stahlwerk", "S\x1d" "gewerk", "Silbermine", "Goldmine", "Brilliantmine"},
}};

// Each entry pairs a label index within the page's row of beschriftungen with the command its
// button sends. seite_beginnen places the entries in array order, so the bar position is the array
// index, not the label index.
constexpr Leistenzeile laden_speichern[] = {{0, ID_LOAD}, {1, ID_SAVE}};
constexpr Leistenzeile e_laden_speichern[] = {{0, ID_E_LOAD}, {1, ID_E_SAVE}};
constexpr Leistenzeile ebenen[] = {{0, ID_GITTERNETZ}, {1, ID_BAEUME},        {2, ID_STADTGEBAEUDE},
                                   {3, ID_STADTNAME},  {4, ID_GEBAEUDENAMEN}, {5, ID_PRODUKTION}};
constexpr Leistenzeile e_ebenen[] = {{0, ID_E_GITTERNETZ}, {1, ID_E_BAUM}, {2, ID_E_STADTHAUS}, {3, ID_E_STADTNAME}};
// The two middle commands are derived as ID_ROTATION_NORD + 1 and + 2, so those command values
// must stay consecutive.
constexpr Leistenzeile drehungen[] = {
    {0, ID_ROTATION_NORD}, {1, ID_ROTATION_NORD + 1}, {2, ID_ROTATION_NORD + 2}, {3, ID_ROTATION_WEST}};
// The Gegnernews entry is last so that seite_aufbauen can drop it with first(4) outside free play.
constexpr Leistenzeile news[] = {
    {0, ID_PRODUKTNEWS}, {1, ID_PRODUKTNEWS + 1}, {2, ID_PRODUKTNEWS + 2}, {3, ID_PRODUKTNEWS + 3}, {4, ID_GEGNERNEWS}};
constexpr Leistenzeile zoom_suche[] = {
    {0, ID_1_1_ANSICHT}, {1, ID_1_2_ANSICHT}, {2, ID_1_4_ANSICHT}, {3, ID_1_16_ANSICHT}, {4, ID_SUCHEN}};
constexpr Leistenzeile e_zoom[] = {{0, ID_E_1_1}, {1, ID_E_1_2}, {2, ID_E_1_4}, {3, ID_E_1_16}};
constexpr Leistenzeile neues_gebaeude[] = {{0, ID_NEUES_GEBAEUDE}};
// Rows 3 and 4 use ID_H3 + 1 and + 2, so those command values must stay consecutive. abrissseite
// presses row 0 or 1 and clears rows 0..5.
constexpr Leistenzeile abriss[] = {{0, ID_ABREISSEN}, {1, ID_HEBEN_SENKEN}, {2, ID_H3},
                                   {3, ID_H3 + 1},    {4, ID_H3 + 2},       {5, ID_H6}};
// Only the first two commands differ from abriss; the brush sizes send the same commands in the
// editor.
constexpr Leistenzeile e_abriss[] = {{0, ID_E_ABREISSEN}, {1, ID_E_HEBEN_SENKEN}, {2, ID_H3},
                                     {3, ID_H3 + 1},      {4, ID_H3 + 2},         {5, ID_H6}};
constexpr Leistenzeile landschaft[] = {{0, ID_EINSTELLUNG}, {1, ID_NEU_GEN}};
// zeilen_setzen(0, 4, d.stadt_groesse_wahl) presses the row matching the chosen size, so the order
// here is the size order.
constexpr Leistenzeile staedte[] = {{0, ID_E_DORF}, {1, ID_E_DORF + 1}, {2, ID_E_DORF + 2}, {3, ID_E_DORF + 3},
                                    {4, ID_GROSSSTADT}};
// Row 0 is always shown pressed; rows 1 and 2 mirror the field's bridge and tunnel modes.
constexpr Leistenzeile e_wege[] = {{0, ID_BUNDESSTRASSE}, {1, ID_BRUECKE_40369}, {2, ID_TUNNEL_40368}};
constexpr Leistenzeile industrien[] = {{0, ID_CHEMIE},     {1, ID_STAHLWERK}, {2, ID_SAEGEWERK},
                                       {3, ID_SILBERMINE}, {4, ID_GOLDMINE},  {5, ID_BRILLIANT}};

// The game page by kind of play: a career shows the next-level question on row 4, a mission has no
// retiring; the pause row follows.
constexpr Leistenzeile spiel_frei[] = {{0, ID_BEENDEN_PANEL}, {1, ID_NEUES_SPIEL}, {2, ID_NEUE_MISSION_PANEL},
                                       {3, ID_NEUES_SCEANRIO}, {4, ID_ZURUECKZIEHEN}, {5, ID_PAUSE}};
// Label 6 (next level) sits at bar position 4. Pause must stay the last entry in all three game
// tables, because spielseite sets the pressed state of the last row from d.pause.
constexpr Leistenzeile spiel_karriere[] = {{0, ID_BEENDEN_PANEL}, {1, ID_NEUES_SPIEL},  {2, ID_NEUE_MISSION_PANEL},
                                           {3, ID_NEUES_SCEANRIO}, {6, ID_NAECHSTER_LEVEL}, {5, ID_PAUSE}};
// Only five entries, so the pause row is bar position 4 here.
constexpr Leistenzeile spiel_mission[] = {{0, ID_BEENDEN_PANEL}, {1, ID_NEUES_SPIEL}, {2, ID_NEUE_MISSION_PANEL},
                                          {3, ID_NEUES_SCEANRIO}, {5, ID_PAUSE}};

// Only this table shows label 3 (rival info). It is chosen only in free play while at least one
// rival is active.
constexpr Leistenzeile firma_gegner[] = {{0, ID_STATISTIK_PANEL}, {1, ID_VORSTAND}, {3, ID_GEGNERINFO},
                                         {4, ID_KH_UEBER},        {5, ID_FA_UEBER}, {6, ID_FZ_UBER}};
// Free play without active rivals: label 3 is left out, and the entries after it move up one
// position.
constexpr Leistenzeile firma_allein[] = {
    {0, ID_STATISTIK_PANEL}, {1, ID_VORSTAND}, {4, ID_KH_UEBER}, {5, ID_FA_UEBER}, {6, ID_FZ_UBER}};
// A career adds label 2 (goal) in place of the rival info.
constexpr Leistenzeile firma_karriere[] = {{0, ID_STATISTIK_PANEL}, {1, ID_VORSTAND}, {2, ID_SPIELZIEL},
                                           {4, ID_KH_UEBER},        {5, ID_FA_UEBER}, {6, ID_FZ_UBER}};
// A mission shows the goal but leaves out label 1 (board).
constexpr Leistenzeile firma_mission[] = {
    {0, ID_STATISTIK_PANEL}, {2, ID_SPIELZIEL}, {4, ID_KH_UEBER}, {5, ID_FA_UEBER}, {6, ID_FZ_UBER}};

// The way bar grows with the date: the monorail from July 1990, the superconductor from July 2010.
constexpr Leistenzeile wege_start[] = {
    {0, ID_ASPHALTSSTRASSE}, {1, ID_SCHIENE}, {4, ID_BRUECKE}, {5, ID_TUNNEL}, {6, ID_NEUER_BAHNSTEIG}};
// wegeseite expects bridge, tunnel and platform to be the last three entries of every way table.
constexpr Leistenzeile wege_1990[] = {{0, ID_ASPHALTSSTRASSE}, {1, ID_SCHIENE}, {2, ID_MONORAIL},
                                      {4, ID_BRUECKE},         {5, ID_TUNNEL},  {6, ID_NEUER_BAHNSTEIG}};
constexpr Leistenzeile wege_2010[] = {{0, ID_ASPHALTSSTRASSE}, {1, ID_SCHIENE}, {2, ID_MONORAIL}, {3, ID_SUPRALEITER},
                                      {4, ID_BRUECKE},         {5, ID_TUNNEL},  {6, ID_NEUER_BAHNSTEIG}};

// True from month 6 of the given year onward. For example, 1990 with monat 5 gives false, 1990
// with monat 6 gives true, and any later year gives true.
bool ab_juli(const Spieldaten& d, int jahr) { return d.jahr > jahr || (d.jahr == jahr && d.monat >= 6); }

// Null slots and inactive rivals are skipped, so an empty or all-null list gives false.
bool gegner_aktiv(const Spieldaten& d) {
    for (const auto& g : d.gegner)
        if (g && g->zustand != Gegner::zustand_inaktiv) return true;
    return false;
}

// Maps the zoom factor to its bar row, e.g. 4 → 2. Any other factor gives -1, which zeilen_setzen
// ignores, leaving no zoom row pressed.
int zoom_zeile(int zoom) { return zoom == 1 ? 0 : zoom == 2 ? 1 : zoom == 4 ? 2 : zoom == 16 ? 3 : -1; }

}  // namespace

// Out-of-range indices, and rows a page does not list (the whole of pages 4, 7, 14 and 15), give
// an empty view.
std::string_view HAUPTDIALOG::beschriftung(int p, int i) {
    if (p < 0 || p >= panel::seiten || i < 0 || i >= panel::zeilen) return {};
    return beschriftungen[static_cast<size_t>(p)][static_cast<size_t>(i)];
}

// Every branch starts the page through seite_beginnen, which clears the info area and sets the map
// tool. Pressed states are then written before leiste_zeigen, so the bar is drawn with them. Pages
// 9 and 18 share the info page, and unknown numbers do nothing.
void HAUPTDIALOG::seite_aufbauen(int p) {
    const Spieldaten& d = *spieldaten;
    switch (p) {
    case 0: spielseite(); break;
    case 1: seite_beginnen(ohne_werkzeug_laden, laden_speichern); leiste_zeigen(); break;
    case 2: fensterseite(ohne_werkzeug_ton, UM_OPTIONEN_OEFFNEN, true); break;
    case 3: ebenenseite(ebenen); break;
    case 4: fensterseite(ohne_werkzeug_hilfe, UM_PRODUKT_HILFE_OEFFNEN, false); break;
    case 5:
        seite_beginnen(ohne_werkzeug_drehung, drehungen);
        // Clears rows 0..3 and presses the row of the current rotation; a value outside 0..3
        // leaves none pressed.
        zeilen_setzen(0, 3, d.drehung);
        leiste_zeigen();
        break;
    case 6: firmenseite(); break;
    case 7: fensterseite(ohne_werkzeug_bilanz, UM_BILANZ_OEFFNEN, true); break;
    case 8:
        // Outside free play the rival news row is cut off.
        seite_beginnen(ohne_werkzeug_news, d.spielart == Spielart::frei ? Zeilen(news) : Zeilen(news).first(4));
        leiste_zeigen();
        break;
    case 9:
    case 18: infoseite(); break;
    case 10: zoomseite(zoom_suche); break;
    case 11: gebaeudeseite(); break;
    case 12: wegeseite(); break;
    case 13: abrissseite(abriss); break;
    // Pointer tool with an empty bar.
    case 14: seite_beginnen(WERKZEUG_ZEIGER, {}); leiste_zeigen(); break;
    case 15:
        // Set to 0 here, whereas spielseite sets it to 255 before the end window opens.
        was_danach = 0;
        fensterseite(ohne_werkzeug_spiel, UM_ENDE_OEFFNEN, true);
        break;
    case 16: seite_beginnen(ohne_werkzeug_laden, e_laden_speichern); leiste_zeigen(); break;
    case 17: ebenenseite(e_ebenen); break;
    case 19: zoomseite(e_zoom); break;
    case 20: seite_beginnen(ohne_werkzeug_landschaft, landschaft); leiste_zeigen(); break;
    case 21:
        seite_beginnen(WERKZEUG_STADT, staedte);
        zeilen_setzen(0, 4, d.stadt_groesse_wahl);
        leiste_zeigen();
        break;
    case 22: abrissseite(e_abriss); break;
    case 23:
        seite_beginnen(WERKZEUG_STRASSE, e_wege);
        // Road building kind 1 is chosen before the bar is shown. Rows 1 and 2 keep their earlier
        // pressed state when there is no field.
        if (wegenetz != nullptr) wegenetz->bauart_setzen(1);
        unterleiste_gedrueckt[0] = 1;
        if (spiel_feld != nullptr) {
            unterleiste_gedrueckt[1] = spiel_feld->brueckenmodus;
            unterleiste_gedrueckt[2] = spiel_feld->tunnelmodus;
        }
        leiste_zeigen();
        break;
    case 24: seite_beginnen(WERKZEUG_GEBAEUDE, industrien); leiste_zeigen(); break;
    default: break;
    }
}

// Only rows below zeilen.size() are written; higher rows keep older text and commands, but
// unterleiste_anzahl limits what counts. Pressed states are not reset here and are left to the
// callers.
void HAUPTDIALOG::seite_beginnen(int32_t werkzeug, std::span<const Leistenzeile> zeilen) {
    info_loeschen();
    werkzeug_setzen(werkzeug);
    unterleiste_anzahl = static_cast<int32_t>(zeilen.size());
    for (size_t r = 0; r < zeilen.size(); ++r) {
        unterleiste_text[r] = zeilen[r].text;
        knopf_befehl[r] = zeilen[r].befehl;
    }
}

void HAUPTDIALOG::leiste_zeigen() {
    unterleiste_zeichnen();
    panel_zeigen();
}

// The clear range is cut at panel::zeilen. For example, (0, 3, 2) clears rows 0, 1 and 3 and
// presses 2. A target of -1 only clears.
void HAUPTDIALOG::zeilen_setzen(int von, int bis, int zeile) {
    for (int r = von; r <= bis && r < panel::zeilen; ++r) unterleiste_gedrueckt[static_cast<size_t>(r)] = 0;
    if (zeile >= 0 && zeile < panel::zeilen) unterleiste_gedrueckt[static_cast<size_t>(zeile)] = 1;
}

// The bar is emptied and shown first, then the message goes either to the panel itself (an_panel)
// or to the main window.
void HAUPTDIALOG::fensterseite(int32_t werkzeug, uint32_t nachricht, bool an_panel) {
    seite_beginnen(werkzeug, {});
    leiste_zeigen();
    if (an_panel)
        an_mich(nachricht);
    else
        an_hauptfenster(nachricht);
}

// The pause row is the last entry: index 5 for free play and career, 4 for a mission. A spielart
// outside these three leaves the bar empty and writes no pressed state.
void HAUPTDIALOG::spielseite() {
    const Spieldaten& d = *spieldaten;
    was_danach = 255;
    Zeilen zeilen;
    if (d.spielart == Spielart::frei) zeilen = spiel_frei;
    if (d.spielart == Spielart::karriere) zeilen = spiel_karriere;
    if (d.spielart == Spielart::mission) zeilen = spiel_mission;
    seite_beginnen(ohne_werkzeug_spiel, zeilen);
    if (!zeilen.empty()) unterleiste_gedrueckt[zeilen.size() - 1] = d.pause != 0 ? 1 : 0;
    leiste_zeigen();
}

void HAUPTDIALOG::firmenseite() {
    const Spieldaten& d = *spieldaten;
    Zeilen zeilen;
    // Free play picks the table with rival info only while some rival is not inactive.
    if (d.spielart == Spielart::frei) zeilen = gegner_aktiv(d) ? Zeilen(firma_gegner) : Zeilen(firma_allein);
    if (d.spielart == Spielart::karriere) zeilen = firma_karriere;
    if (d.spielart == Spielart::mission) zeilen = firma_mission;
    seite_beginnen(ohne_werkzeug_firma, zeilen);
    leiste_zeigen();
}

void HAUPTDIALOG::ebenenseite(std::span<const Leistenzeile> zeilen) {
    const Spieldaten& d = *spieldaten;
    seite_beginnen(ohne_werkzeug_ebenen, zeilen);
    // The flags follow the label order of ebenen. e_ebenen has four entries, so only the first
    // four flags are read.
    const std::array<int32_t, 6> schalter{d.zeige_gitternetz,    d.zeige_baeume,        d.zeige_stadtgebaeude,
                                          d.zeige_stadtnamen,    d.zeige_gebaeudenamen, d.zeige_produktion};
    for (size_t r = 0; r < zeilen.size(); ++r) unterleiste_gedrueckt[r] = schalter[r] != 0 ? 1 : 0;
    leiste_zeigen();
}

void HAUPTDIALOG::infoseite() {
    // Both selections and both info kinds are reset, so the area starts empty on this page.
    gewaehltes_fahrzeug = nullptr;
    gewaehltes_gebaeude = nullptr;
    spieldaten->info_art = 0;
    letzte_info_art = 0;
    seite_beginnen(WERKZEUG_INFO, {});
    leiste_zeigen();
}

void HAUPTDIALOG::zoomseite(std::span<const Leistenzeile> zeilen) {
    // Without a field the zoom counts as 1. It is stored in zoom_wahl before the bar is built.
    const int zoom = spiel_feld != nullptr ? spiel_feld->zoom : 1;
    spieldaten->zoom_wahl = zoom;
    seite_beginnen(WERKZEUG_ZURUECK, zeilen);
    zeilen_setzen(0, 3, zoom_zeile(zoom));
    leiste_zeigen();
}

void HAUPTDIALOG::gebaeudeseite() {
    const Spieldaten& d = *spieldaten;
    // While a dialog is open or the game is paused, only the panel is redrawn; the tool and bar
    // stay as they were.
    if (d.dialog_offen != 0 || d.pause != 0) {
        panel_zeigen();
        return;
    }
    // With a negative bau_typ the bar is empty and the main window is asked to open the building
    // purchase window.
    if (d.bau_typ < 0) {
        seite_beginnen(WERKZEUG_GEBAEUDE, {});
        panel_zeigen();
        an_hauptfenster(UM_GEBAUDE_KAUF_OEFFNEN);
        return;
    }
    seite_beginnen(WERKZEUG_GEBAEUDE, neues_gebaeude);
    leiste_zeigen();
    // The preview is drawn after the bar, then the panel is shown again so the preview appears.
    terminal_vorschau_info();
    panel_zeigen();
}

void HAUPTDIALOG::wegeseite() {
    const Spieldaten& d = *spieldaten;
    const int w = d.weg_art;
    if (markierung != nullptr) markierung->kosten = 0;  // no price of an earlier route on the new page
    // The table is picked by date: June 2010 still gives wege_1990 with six entries, July 2010
    // gives wege_2010 with seven.
    const Zeilen zeilen = ab_juli(d, 2010) ? Zeilen(wege_2010) : ab_juli(d, 1990) ? Zeilen(wege_1990) : Zeilen(wege_start);
    // Way kinds from 2 up use the rail tool, lower kinds the road tool. The building kind passed
    // to wegenetz is w + 1 in both cases.
    seite_beginnen(w >= 2 ? WERKZEUG_SCHIENE : WERKZEUG_STRASSE, zeilen);
    if (wegenetz != nullptr) {
        if (w >= 2)
            wegenetz->bauart_waehlen(w + 1);
        else
            wegenetz->bauart_setzen(w + 1);
    }
    // The way kinds have rows 0..3 (asphalt, rail, monorail, superconductor) while the bar shows them;
    // the gravel road has none.
    const int n = unterleiste_anzahl;
    // Kind w sits at row w - 1, and n - 3 is the number of kind rows shown. Before 1990, n = 5
    // gives two kind rows, so kind 3 (monorail) presses nothing. Kind 0 never presses a row.
    if (w >= 1 && w - 1 < n - 3) unterleiste_gedrueckt[static_cast<size_t>(w - 1)] = 1;
    if (spiel_feld != nullptr) {
        // The last three positions are always bridge, tunnel and platform, whichever table is
        // shown.
        unterleiste_gedrueckt[static_cast<size_t>(n - 3)] = spiel_feld->brueckenmodus;
        unterleiste_gedrueckt[static_cast<size_t>(n - 2)] = spiel_feld->tunnelmodus;
        unterleiste_gedrueckt[static_cast<size_t>(n - 1)] = spiel_feld->bahnsteigmodus;
        // An active platform mode overrides the tool chosen in seite_beginnen.
        if (spiel_feld->bahnsteigmodus == 1) werkzeug_setzen(WERKZEUG_BAHNSTEIG);
    }
    leiste_zeigen();
}

void HAUPTDIALOG::abrissseite(std::span<const Leistenzeile> zeilen) {
    // A non-zero abriss_modus chooses demolition and row 0; otherwise raise/lower and row 1. Rows
    // 2..5 are cleared either way.
    const bool abreissen = spieldaten->abriss_modus != 0;
    seite_beginnen(abreissen ? WERKZEUG_ABREISSEN : WERKZEUG_HEBEN_SENKEN, zeilen);
    zeilen_setzen(0, 5, abreissen ? 0 : 1);
    // Raise/lower always starts with pinsel 1, which is the only brush for which kosten_zeigen
    // shows land prices.
    if (!abreissen) pinsel = 1;
    leiste_zeigen();
}

// The commands of the control panel's sub-buttons: the same ids come from the keys and the options
// pop-up. Most keep the pressed rows of the bar in step with the state they change.
#include <array>

#include "app/hauptdialog.h"
#include "app/hauptfenster.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "land/karte.h"
#include "land/landschaft.h"
#include "land/wegenetz.h"
#include "platform/platform.h"
#include "sound/sound_verwaltung.h"
#include "state/levelparameter.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "vehicles/fahrzeug_liste.h"
#include "view/spiel_feld.h"

namespace {

// Any nonzero value becomes 0 and 0 becomes 1; 2, for example, becomes 0.
void umschalten(int32_t& schalter) { schalter = schalter != 0 ? 0 : 1; }

// An editor industry: the row, the building code and the mine's product.
struct Industrie {
    uint32_t befehl;
    int zeile, bau_typ, minen_art;
};
constexpr Industrie industrie_tabelle[] = {
    {ID_CHEMIE, 0, 12, 0},     {ID_STAHLWERK, 1, 13, 0}, {ID_SAEGEWERK, 2, 11, 0},
    {ID_SILBERMINE, 3, 10, 1}, {ID_GOLDMINE, 4, 10, 0},  {ID_BRILLIANT, 5, 10, 2},
};

// The news pop-ups a repeat opens, by kind: product, vehicle, building, economy, rival.
constexpr std::array<uint32_t, 5> news_nachrichten{UM_NEUES_PRODUKT_OEFFNEN, UM_NEUES_FAHRZEUG_OEFFNEN,
                                                   UM_NEUES_GEBAUDE_OEFFNEN, UM_SCENARIO_OEFFNEN,
                                                   UM_GEGNER_LINIE_FERTIG};

// Info kinds of the info area: city fields and terminals.
bool ist_stadtfeld(int art) { return art == 15 || art == 21 || art == 22; }
bool ist_terminal(int art) { return art >= 16 && art <= 19; }

// Way kinds 2 and up use the rail tool; lower kinds use the road tool.
int32_t weg_werkzeug() { return spieldaten->weg_art >= 2 ? WERKZEUG_SCHIENE : WERKZEUG_STRASSE; }

// After the layers were stale: the overview drawn again, or the view updated with both layers.
void ansicht_neu() {
    // At the overview zoom the overview is redrawn directly. Otherwise both layers are marked
    // stale before the update.
    if (spiel_feld == nullptr) return;
    if (spiel_feld->zoom == 16) {
        spiel_feld->uebersicht_zeichnen();
        return;
    }
    spieldaten->landschaft_neu = 1;
    spieldaten->objekte_neu = 1;
    spiel_feld->ansicht_aktualisieren();
}

}  // namespace

// k is 0..5 in the order grid, trees, city buildings, city names, building names, production.
// Returns the flag as it stands after the toggle. Without a view, nothing is toggled and the
// result is 0.
int32_t HAUPTDIALOG::ebene_umschalten(int k) {
    if (spiel_feld == nullptr) return 0;
    const Spieldaten& d = *spieldaten;
    switch (k) {
    case 0: spiel_feld->gitternetz_umschalten(); return d.zeige_gitternetz;
    case 1: spiel_feld->baeume_umschalten(); return d.zeige_baeume;
    case 2: spiel_feld->stadtgebaeude_umschalten(); return d.zeige_stadtgebaeude;
    case 3: spiel_feld->stadtnamen_umschalten(); return d.zeige_stadtnamen;
    case 4: spiel_feld->gebaeudenamen_umschalten(); return d.zeige_gebaeudenamen;
    case 5: spiel_feld->produktion_umschalten(); return d.zeige_produktion;
    default: return 0;
    }
}

// Ranges of consecutive ids give an index by subtraction: rotation, news, brush, city size, layers
// and the end choice.
void HAUPTDIALOG::befehl_ausfuehren(uint32_t id) {
    Spieldaten& d = *spieldaten;
    switch (id) {
    case ID_SAVE:
    case ID_E_SAVE: an_mich(UM_SAVE_OEFFNEN); break;
    case ID_LOAD:
    case ID_E_LOAD: an_mich(UM_LOAD_OEFFNEN); break;
    case ID_MUSIK:
        umschalten(d.opt_audio);
        if (sound_verwaltung == nullptr) break;
        if (d.opt_audio == 1) {
            // cd_spielt is set before the next track is asked for.
            sound_verwaltung->cd_spielt = 1;
            sound_verwaltung->cd_naechster_titel();
        } else {
            sound_verwaltung->cd_pause();
        }
        break;
    case ID_FAHRZEUG_FX: umschalten(d.opt_fahrzeug); break;
    case ID_UMGEBUNGS_FX: umschalten(d.opt_umgebung); break;
    case ID_STADTVERKEHR: stadtverkehr(); break;
    case ID_AUTOSAVE: umschalten(d.opt_autosave); break;
    case ID_ROTATION_NORD:
    case ID_ROTATION_NORD + 1:
    case ID_ROTATION_NORD + 2:
    case ID_ROTATION_WEST: drehen(static_cast<int>(id - ID_ROTATION_NORD)); break;
    case ID_STATISTIK_PANEL:
        an_hauptfenster(UM_STATISTIK_OEFFNEN);
        zeilen_setzen(0, 3, -1);
        unterleiste_zeichnen();
        break;
    case ID_VORSTAND: an_mich(UM_SPIELZIEL_OEFFNEN); break;
    case ID_SPIELZIEL: {
        const uint32_t gruppe = levelparameter.karriere >> 8u;
        const int32_t stufe = levelparameter.karriere & 0xff;
        // Reopens the current briefing from the career word. Free play opens nothing. For a
        // career, aufgabe_erneut = 1 marks a repeat; briefing_schliessen clears it.
        if (d.spielart == Spielart::mission) an_mich(UM_MISSION_TEXT_OEFFNEN, gruppe, stufe);
        if (d.spielart == Spielart::karriere) {
            d.aufgabe_erneut = 1;
            an_mich(UM_KARRIERE_TEXT_OEFFNEN, gruppe, stufe);
        }
        break;
    }
    case ID_GEGNERINFO: an_mich(UM_GEGNER_INFO_OEFFNEN); break;
    case ID_PRODUKTNEWS:
    case ID_PRODUKTNEWS + 1:
    case ID_PRODUKTNEWS + 2:
    case ID_PRODUKTNEWS + 3:
    case ID_GEGNERNEWS: news_wiederholen(static_cast<int>(id - ID_PRODUKTNEWS)); break;
    case ID_1_1_ANSICHT:
    case ID_E_1_1: zoom_waehlen(1, 0); break;
    case ID_1_2_ANSICHT:
    case ID_E_1_2: zoom_waehlen(2, 1); break;
    case ID_1_4_ANSICHT:
    case ID_E_1_4: zoom_waehlen(4, 2); break;
    case ID_1_16_ANSICHT: uebersicht_waehlen(false); break;
    case ID_E_1_16: uebersicht_waehlen(true); break;
    // Posted, not sent, so the search pop-up opens after this command returns.
    case ID_SUCHEN: platform::platform().windows().post(this->id(), UM_SEARCH_OEFFNEN); break;
    case ID_NEUES_GEBAEUDE:
        if (hauptfenster != nullptr) platform::platform().windows().post(hauptfenster->id(), UM_GEBAUDE_KAUF_OEFFNEN);
        break;
    case ID_SCHOTTERSTRASSE:
    case ID_ASPHALTSSTRASSE:
    case ID_SCHIENE:
    case ID_MONORAIL:
    case ID_SUPRALEITER: weg_art_waehlen(id); break;
    case ID_TUNNEL: tunnel_bruecke(true, false); break;
    case ID_BRUECKE: tunnel_bruecke(false, false); break;
    case ID_TUNNEL_40368: tunnel_bruecke(true, true); break;
    case ID_BRUECKE_40369: tunnel_bruecke(false, true); break;
    case ID_NEUER_BAHNSTEIG: bahnsteig(); break;
    case ID_BUNDESSTRASSE:
        zeilen_setzen(0, 0, 0);
        leiste_zeigen();
        break;
    case ID_ABREISSEN:
    case ID_E_ABREISSEN: abreissen_waehlen(); break;
    case ID_HEBEN_SENKEN:
    case ID_E_HEBEN_SENKEN: pinsel_waehlen(1); break;
    case ID_H3:
    case ID_H3 + 1:
    case ID_H3 + 2:
    case ID_H6: pinsel_waehlen(static_cast<int>(id - ID_H3) + 3); break;
    case ID_RENAME: umbenennen(); break;
    case ID_EINSTELLUNG:
        an_hauptfenster(UM_NEUE_WELT_OEFFNEN);
        zeilen_setzen(0, 1, -1);
        unterleiste_zeichnen();
        break;
    case ID_NEU_GEN: neu_generieren(); break;
    case ID_E_DORF:
    case ID_E_DORF + 1:
    case ID_E_DORF + 2:
    case ID_E_DORF + 3:
    case ID_GROSSSTADT:
        // The city size index is 0..4, also used as the pressed row.
        d.stadt_groesse_wahl = static_cast<int32_t>(id - ID_E_DORF);
        zeilen_setzen(0, 4, d.stadt_groesse_wahl);
        unterleiste_zeichnen();
        break;
    case ID_BEENDEN_PANEL:
    case ID_NEUES_SPIEL:
    case ID_NEUE_MISSION_PANEL:
    case ID_NEUES_SCEANRIO:
        // The index is kept until the end question is answered; frage_schliessen reads it. Retire
        // and next level set 4, which frage_schliessen handles before its switch.
        was_danach = static_cast<uint8_t>(id - ID_BEENDEN_PANEL);
        an_mich(UM_ENDE_OEFFNEN);
        break;
    case ID_ZURUECKZIEHEN:
        was_danach = 4;
        an_mich(UM_ZURUECK_OEFFNEN);
        break;
    case ID_NAECHSTER_LEVEL:
        was_danach = 4;
        an_mich(UM_NAECHSTER_LEVEL_OEFFNEN);
        break;
    case ID_PAUSE: umschalten(d.pause); break;
    case ID_GITTERNETZ:
    case ID_BAEUME:
    case ID_STADTGEBAEUDE:
    case ID_STADTNAME:
    case ID_GEBAEUDENAMEN:
    case ID_PRODUKTION: ebene_umschalten(static_cast<int>(id - ID_GITTERNETZ)); break;
    case ID_E_GITTERNETZ:
    case ID_E_BAUM:
    case ID_E_STADTHAUS:
    case ID_E_STADTNAME: ebene_umschalten(static_cast<int>(id - ID_E_GITTERNETZ)); break;
    case ID_KH_UEBER:
    case ID_FA_UEBER:
    case ID_FZ_UBER: {
        static constexpr std::array<uint32_t, 3> uebersichten{UM_KH_UEBER_OEFFNEN, UM_FA_UEBER_OEFFNEN,
                                                              UM_FZ_UEBER_OEFFNEN};
        zeilen_setzen(0, 5, -1);
        unterleiste_zeichnen();
        an_hauptfenster(uebersichten[id - ID_KH_UEBER]);
        break;
    }
    case ID_SILBERMINE:
    case ID_GOLDMINE:
    case ID_BRILLIANT:
    case ID_SAEGEWERK:
    case ID_CHEMIE:
    case ID_STAHLWERK: industrie_waehlen(id); break;
    default: break;
    }
}

void HAUPTDIALOG::drehen(int richtung) {
    Spieldaten& d = *spieldaten;
    // The rotation's row and value are set first. The graphics set is reloaded only while terrain
    // graphics exist.
    zeilen_setzen(0, 3, richtung);
    d.drehung = richtung;
    unterleiste_zeichnen();
    if (vorgaben != nullptr && d.gelaende_grafik.existiert()) vorgaben->grafiksatz_nachladen();
    if (spiel_feld == nullptr) return;
    spiel_feld->scrollbereich_setzen();
    d.landschaft_neu = 1;
    d.objekte_neu = 1;
    if (landschaft != nullptr) landschaft->alles_neu_zeichnen();
    // Both buffers are blackened before the zoom and view are redrawn, so no old image shows
    // through.
    SPIEL_FELD::puffer_schwaerzen({SPIEL_FELD::puffer_objekte, SPIEL_FELD::puffer_gelaende});
    spiel_feld->zoom_geaendert();
    if (spiel_feld->zoom == 16)
        spiel_feld->ansicht_1_16();
    else
        spiel_feld->ansicht_aktualisieren();
}

void HAUPTDIALOG::zoom_waehlen(int zoom, int zeile) {
    // Stores the choice and presses its row: zoom 4 presses row 2.
    spieldaten->zoom_wahl = zoom;
    zeilen_setzen(0, 3, zeile);
    leiste_zeigen();
}

// The 1:16 buttons switch to the overview at once; the editor's also pauses the music.
void HAUPTDIALOG::uebersicht_waehlen(bool editor) {
    if (sound_verwaltung != nullptr) {
        sound_verwaltung->stummschalten();
        if (editor) sound_verwaltung->cd_pause();
    }
    spieldaten->zoom_wahl = 16;
    // Row 3 is the 1:16 row.
    zeilen_setzen(0, 3, 3);
    unterleiste_zeichnen();
    if (spiel_feld != nullptr) spiel_feld->ansicht_1_16();
    panel_zeigen();
}

// The way bar has 5, 6 or 7 rows: the way kinds first, then bridge, tunnel and platform.
int HAUPTDIALOG::wegeleiste_arten() const {
    // The way bar is recognised by its last button being the platform. Rows 0..n-4 are way kinds,
    // then bridge, tunnel and platform. For example, 7 rows give 4 kinds, bridge at 4, tunnel at 5
    // and platform at 6. Any other bar gives 0.
    const int n = unterleiste_anzahl;
    if (n < 5 || n > 7 || knopf_befehl[static_cast<size_t>(n - 1)] != ID_NEUER_BAHNSTEIG) return 0;
    return n - 3;
}

void HAUPTDIALOG::weg_art_waehlen(uint32_t befehl) {
    Spieldaten& d = *spieldaten;
    // The offset from the gravel road is the way kind; the way network gets kind + 1. Platform
    // mode ends.
    const int art = static_cast<int>(befehl - ID_SCHOTTERSTRASSE);
    d.weg_art = art;
    if (wegenetz != nullptr) wegenetz->bauart_setzen(art + 1);
    if (spiel_feld != nullptr) spiel_feld->bahnsteigmodus = 0;
    werkzeug_setzen(weg_werkzeug());
    // The gravel road has no row: it shows as the road where the bar has a monorail.
    const int arten = wegeleiste_arten();
    // Kind k presses row k - 1. Gravel (kind 0) takes row 0 only when there are at least 3 kinds.
    // With 2 kinds it has no row, so the bar is left unchanged.
    const int zeile = art == 0 ? (arten >= 3 ? 0 : -1) : art - 1;
    if (zeile < 0 || zeile >= arten) return;
    zeilen_setzen(0, arten - 1, zeile);
    // The platform row is released.
    unterleiste_gedrueckt[static_cast<size_t>(arten + 2)] = 0;
    unterleiste_zeichnen();
}

void HAUPTDIALOG::tunnel_bruecke(bool tunnel, bool editor) {
    if (spiel_feld == nullptr) return;
    SPIEL_FELD& f = *spiel_feld;
    // Tunnel and bridge modes exclude each other: toggling one clears the other, and the platform
    // mode always ends.
    if (tunnel) {
        umschalten(f.tunnelmodus);
        f.brueckenmodus = 0;
    } else {
        umschalten(f.brueckenmodus);
        f.tunnelmodus = 0;
    }
    f.bahnsteigmodus = 0;
    werkzeug_setzen(editor ? WERKZEUG_STRASSE : weg_werkzeug());
    if (editor) {
        // The editor's bar is recognised by 3 rows with ID_BUNDESSTRASSE first: row 1 is the
        // bridge, row 2 the tunnel.
        if (unterleiste_anzahl == 3 && knopf_befehl[0] == ID_BUNDESSTRASSE) {
            unterleiste_gedrueckt[1] = f.brueckenmodus;
            unterleiste_gedrueckt[2] = f.tunnelmodus;
        }
    } else if (const int arten = wegeleiste_arten(); arten > 0) {
        unterleiste_gedrueckt[static_cast<size_t>(arten)] = f.brueckenmodus;
        unterleiste_gedrueckt[static_cast<size_t>(arten + 1)] = f.tunnelmodus;
        unterleiste_gedrueckt[static_cast<size_t>(arten + 2)] = 0;
    }
    unterleiste_zeichnen();
}

void HAUPTDIALOG::bahnsteig() {
    if (spiel_feld == nullptr) return;
    SPIEL_FELD& f = *spiel_feld;
    // Toggles platform mode, with its own tool on and the way tool back when off.
    if (f.bahnsteigmodus != 0) {
        f.bahnsteigmodus = 0;
        werkzeug_setzen(weg_werkzeug());
    } else {
        werkzeug_setzen(WERKZEUG_BAHNSTEIG);
        f.bahnsteigmodus = 1;
    }
    // The obstruction reason is cleared before the line is redrawn.
    bauhindernis = 0;
    aktion_unmoeglich_zeigen();
    if (const int arten = wegeleiste_arten(); arten > 0)
        unterleiste_gedrueckt[static_cast<size_t>(arten + 2)] = f.bahnsteigmodus;
    unterleiste_zeichnen();
}

void HAUPTDIALOG::tunnelknopf_loesen() { zeile_loesen(ID_TUNNEL, ID_TUNNEL_40368); }

void HAUPTDIALOG::brueckenknopf_loesen() { zeile_loesen(ID_BRUECKE, ID_BRUECKE_40369); }

void HAUPTDIALOG::zeile_loesen(uint32_t spiel, uint32_t editor) {
    // The game bar's row is tried first, then the editor's. When neither bar has the button,
    // nothing changes.
    int zeile = zeile_von(spiel);
    if (zeile < 0) zeile = zeile_von(editor);
    if (zeile < 0) return;
    unterleiste_gedrueckt[static_cast<size_t>(zeile)] = 0;
    unterleiste_zeichnen();
}

void HAUPTDIALOG::abreissen_waehlen() {
    // Demolish presses row 0 of the land bar.
    info_bereich_loeschen();
    spieldaten->abriss_modus = 1;
    werkzeug_setzen(WERKZEUG_ABREISSEN);
    zeilen_setzen(0, 5, 0);
    leiste_zeigen();
}

// Raise and lower with a brush of one field (1) or of 2 x 2 .. 5 x 5 fields (3..6).
void HAUPTDIALOG::pinsel_waehlen(int pinselgroesse) {
    spieldaten->abriss_modus = 0;
    werkzeug_setzen(WERKZEUG_HEBEN_SENKEN);
    pinsel = pinselgroesse;
    // Brush 1 presses row 1; brushes 3..6 press rows 2..5, so 4 presses row 3.
    zeilen_setzen(0, 5, pinselgroesse == 1 ? 1 : pinselgroesse - 1);
    unterleiste_zeichnen();
}

void HAUPTDIALOG::stadtverkehr() {
    Spieldaten& d = *spieldaten;
    umschalten(d.opt_stadtverkehr);
    // Turning city traffic on lets the city list adjust its cars. Turning it off removes them and
    // redraws the whole landscape so that none stay drawn.
    if (d.opt_stadtverkehr == 1) {
        if (stadt_liste != nullptr) stadt_liste->stadtautos_anpassen();
        return;
    }
    fahrzeug_liste.stadtautos_entfernen();
    if (landschaft != nullptr) landschaft->alles_neu_zeichnen();
    d.landschaft_neu = 1;
    if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
}

void HAUPTDIALOG::news_wiederholen(int art) {
    const int32_t v = spieldaten->letzte_news[static_cast<size_t>(art)];
    // -1 means no news of this kind has come yet: the row is released and nothing opens.
    if (v == -1) {
        zeilen_setzen(0, 4, -1);
        unterleiste_zeichnen();
        return;
    }
    an_mich(news_nachrichten[static_cast<size_t>(art)], static_cast<uint32_t>(v), 0);
}

// The rename row of the info area: the city of a city field, or the terminal on the field. A field
// without a city or a number that names no building opens nothing.
void HAUPTDIALOG::umbenennen() {
    const Feld* feld = karte_feld(info_x, info_y);
    if (ist_stadtfeld(letzte_info_art)) {
        // A city field passes its city number minus one. A building number counts only in
        // 1..plaetze-1 and only while a building is there.
        const int c = feld != nullptr ? feld->stadtnum() : 0;
        if (stadt_liste != nullptr && stadt_liste->stadt_nummer(c) != nullptr)
            an_mich(UM_STADTNAME_OEFFNEN, 0, c - 1);
        return;
    }
    if (!ist_terminal(letzte_info_art)) return;
    const int n = feld != nullptr ? feld->geb_num() : 0;
    if (n >= 1 && n < Gebaude_liste::plaetze && gebaude_liste != nullptr &&
        gebaude_liste->gebaeude[static_cast<size_t>(n)] != nullptr)
        an_mich(UM_TERMINALNAME_OEFFNEN, 0, n);
}

void HAUPTDIALOG::neu_generieren() {
    // Building rotation is reset before the world is made anew.
    spieldaten->bau_drehung = 0;
    if (hauptfenster != nullptr) hauptfenster->welt_neu_erzeugen();
    zeilen_setzen(0, 1, -1);
    unterleiste_zeichnen();
    ansicht_neu();
}

void HAUPTDIALOG::industrie_waehlen(uint32_t befehl) {
    Spieldaten& d = *spieldaten;
    // Each command appears once in the table, so at most one row matches. A command not in the
    // table changes nothing.
    for (const Industrie& i : industrie_tabelle) {
        if (i.befehl != befehl) continue;
        zeilen_setzen(0, 5, i.zeile);
        unterleiste_zeichnen();
        werkzeug_setzen(WERKZEUG_GEBAEUDE);
        d.bau_typ = i.bau_typ;
        d.minen_art = i.minen_art;
        d.bau_drehung = 0;
        if (spiel_feld != nullptr) spiel_feld->maus_bewegt = 1;
    }
}

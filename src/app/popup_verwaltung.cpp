// The panel's pop-ups: opening by the kind's row, the common close, hidden news brought up in the
// closing kind's order, and the close handlers of the pop-ups that change the game but not the level.
#include <algorithm>

#include "app/hauptdialog.h"
#include "app/popup_dienste.h"
#include "app/hauptfenster.h"
#include "app/um_nachrichten.h"
#include "land/karte.h"
#include "land/landschaft.h"
#include "land/wegenetz.h"
#include "platform/core/game_random.h"
#include "platform/platform.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "view/spiel_feld.h"

namespace {

using P = Popupart;
using namespace popupdienst;

// Every window call in this file goes through the platform's window system returned here.
platform::WindowSystem& fenstersystem() { return platform::platform().windows(); }

// The start-decade choice is clamped to 0..8, so the start year runs from 1960 up to 1960 + 10 * 8
// = 2040.
constexpr int letzter_start_decade = 8;
// The city-growth pop-up's total is this times the skipped decades: a choice of 3 gives 480 * 3 =
// 1440.
constexpr int vorlauf_je_jahrzehnt = 480;

// Both question kinds set dialog_offen when they open and clear it again when they close.
bool ist_frage(const Popupzeile& z) { return z.wie == Oeffnen::frage || z.wie == Oeffnen::frage_neu; }

// Which order a closing kind brings up hidden news in.
std::optional<Newsfolge> folge_von(Popupart art) {
    // Kinds not listed, such as spieljahr or load, give none, so their close brings up no hidden
    // news. The five name and briefing kinds share the second order.
    switch (art) {
    case P::scenario: return Newsfolge::scenario;
    case P::neues_produkt: return Newsfolge::neues_produkt;
    case P::neues_fahrzeug: return Newsfolge::neues_fahrzeug;
    case P::neues_gebaude: return Newsfolge::neues_gebaude;
    case P::neue_gegner_linie: return Newsfolge::neue_gegner_linie;
    case P::gegner_info: return Newsfolge::gegner_info;
    case P::search: return Newsfolge::search;
    case P::bilanz: return Newsfolge::bilanz;
    case P::spielziel: return Newsfolge::spielziel;
    case P::abbau: case P::terminalname: case P::stadtname: case P::mission_text: case P::karriere_text: return Newsfolge::zweite;
    default: return std::nullopt;
    }
}

}  // namespace

// Returns the owning slot by reference, so callers can reset or replace the pop-up in place.
// optionen, and any value the switch does not name, end in the options slot.
std::unique_ptr<Panel_popup>& HAUPTDIALOG::popup(Popupart art) {
    switch (art) {
    case P::spieljahr: return this->spieljahr;
    case P::search: return this->search;
    case P::neues_gebaude: return this->neues_gebaude;
    case P::neues_fahrzeug: return this->neues_fahrzeug;
    case P::neues_produkt: return this->neues_produkt;
    case P::neue_gegner_linie: return this->neue_gegner_linie;
    case P::gegner_info: return this->gegner_info;
    case P::scenario: return this->scenario;
    case P::load: return this->load;
    case P::save: return this->save;
    case P::naechster_level: return this->naechster_level;
    case P::zurueck: return this->zurueck;
    case P::bilanz: return this->bilanz;
    case P::spielziel: return this->spielziel;
    case P::select_mission: return this->select_mission;
    case P::select_scenario: return this->select_scenario;
    case P::ende: return this->ende;
    case P::mission_lost: return this->mission_lost;
    case P::mission_won: return this->mission_won;
    case P::karriere_lost: return this->karriere_lost;
    case P::karriere_won: return this->karriere_won;
    case P::spielername: return this->spielername;
    case P::terminalname: return this->terminalname;
    case P::stadtname: return this->stadtname;
    case P::abbau: return this->abbau;
    case P::mission_text: return this->mission_text;
    case P::karriere_text: return this->karriere_text;
    case P::optionen: break;
    }
    return this->optionen;
}

// --- shared operations ---

void HAUPTDIALOG::wegzug_abbrechen() {
    // Acts only while the rail or road tool is chosen. The start cell goes back to -1, the pending
    // route is deleted, and the play field gets a left-button release, as if the drag had ended.
    if (spiel_feld == nullptr || (spiel_feld->werkzeug != WERKZEUG_SCHIENE && spiel_feld->werkzeug != WERKZEUG_STRASSE))
        return;
    spiel_feld->zug_start_x = spiel_feld->zug_start_y = -1;
    if (wegenetz != nullptr) wegenetz->route_loeschen();
    fenstersystem().send(spiel_feld->id(), platform::msg::lbutton_up, 0, 0);
}

// An empty slot is left alone. The repaint area defaults to the whole screen. When the pop-up has
// a valid window and a play field exists, the window's corners are turned into the field's client
// coordinates, so only the area it covered is redrawn. The rectangle is read before the reset,
// while the pop-up still exists.
void HAUPTDIALOG::popup_entfernen(std::unique_ptr<Panel_popup>& zeiger) {
    if (!zeiger) return;
    const Spieldaten& d = *spieldaten;
    platform::Rect r{0, 0, d.bildschirm_breite, d.bildschirm_hoehe};
    if (zeiger->id().valid() && spiel_feld != nullptr) {
        const platform::Rect fenster = fenstersystem().window_rect(zeiger->id());
        const platform::Point a = fenstersystem().to_client(spiel_feld->id(), {fenster.left, fenster.top});
        const platform::Point b = fenstersystem().to_client(spiel_feld->id(), {fenster.right, fenster.bottom});
        r = {a.x, a.y, b.x, b.y};
    }
    zeiger.reset();
    if (spiel_feld != nullptr) spiel_feld->rechteck_ausgeben(r);
}

// Shows at most one pop-up: the first existing kind of the order, and only while no window is
// open; fenster_offen = 1 then skips the rest. With kinds A then B both waiting and the flag at 0,
// A shows. B stays hidden until A's close clears the flag and calls this again.
void HAUPTDIALOG::news_nachholen(Newsfolge folge) {
    Spieldaten& d = *spieldaten;
    for (const Popupart art : newsfolge(folge)) {
        Panel_popup* p = popup(art).get();
        if (p == nullptr || d.fenster_offen != 0) continue;
        fenstersystem().show(p->id(), true);
        fenstersystem().invalidate(p->id());
        fenstersystem().update_now(p->id());
        d.fenster_offen = 1;
    }
}

// Switches to the zoom stored in zoom_wahl, resumes sound and CD, and centres on the field cell.
// For example, feld_x 60 and feld_y 20 give scroll_h (60 - 20) / 2 = 20 and scroll_v (60 + 20 -
// 40) / 2 = 20.
void HAUPTDIALOG::karte_zentrieren() {
    if (spiel_feld == nullptr) return;
    SPIEL_FELD& a = *spiel_feld;
    a.zoom = spieldaten->zoom_wahl;
    if (sound_verwaltung != nullptr) {
        sound_verwaltung->fortsetzen();
        sound_verwaltung->cd_fortsetzen();
    }
    a.scroll_h = (a.feld_x - a.feld_y) / 2;
    a.scroll_v = (a.feld_x + a.feld_y - 40) / 2;
    a.nach_sprung();
}

// --- opening ---

int32_t HAUPTDIALOG::popup_oeffnen(const Popupzeile& z, uint32_t w, int32_t l) {
    // Builds the row's pop-up first and records its news. It then applies the row's flags in
    // order: question state, keyboard off, stage cleared for results, mouse off, drag cancelled.
    // An open pop-up of the same kind is kept or replaced as the row says, and the new one opens
    // with an argument chosen by kind. Always returns 0.
    std::unique_ptr<Panel_popup> neu = popup_erzeugen(z.art);
    Spieldaten& d = *spieldaten;
    // The news is remembered even where no pop-up of its kind can show it.
    if (z.news_eintrag >= 0) d.letzte_news[static_cast<size_t>(z.news_eintrag)] = static_cast<int32_t>(w);
    // Without a pop-up to show, only the news record stays; the row's keyboard, mouse and drag
    // effects are skipped as well.
    if (!neu) return 0;
    // The balance sheet skips the question and replace rules below and takes its own path.
    if (z.art == P::bilanz) {
        bilanz_oeffnen(std::move(neu));
        return 0;
    }
    if (ist_frage(z)) {
        d.dialog_offen = 1;
        if (z.cd_pause && sound_verwaltung != nullptr) sound_verwaltung->cd_pause();
    }
    // The main window's keyboard stays off while a pop-up is open. tastatur_wenn_frei turns it
    // back on once a close leaves no window open.
    an_hauptfenster(UM_TASTATUR_AUS);
    if (z.wie == Oeffnen::ergebnis) buehne_raeumen(z.art);
    if (z.maus) maus(0);
    if (z.wegzug_abbrechen) wegzug_abbrechen();
    // When karriere_won_oeffnen refuses, the new pop-up is dropped, although the steps above have
    // already run.
    if (z.art == P::karriere_won && !karriere_won_oeffnen()) return 0;

    std::unique_ptr<Panel_popup>& zeiger = popup(z.art);
    // Replacing rows, new questions and results throw out an open pop-up of the kind. Any other
    // row keeps the open one and drops the new one.
    const bool ersetzen = z.wie == Oeffnen::ersetzen || z.wie == Oeffnen::frage_neu || z.wie == Oeffnen::ergebnis;
    if (zeiger && !ersetzen) {
        // A second career briefing brings the open one up again with the new career and level.
        if (z.art == P::karriere_text) zeiger->oeffnen(*this, static_cast<int32_t>(w), l, fenstersystem().visible(zeiger->id()));
        return 0;
    }
    if (zeiger) {
        // The old pop-up's visible window counted as open; clearing the flag lets its replacement
        // open visible.
        if (z.sichtbar_folgt && fenstersystem().visible(zeiger->id())) d.fenster_offen = 0;
        zeiger.reset();
    }
    // The pop-up's argument is w. The two renaming kinds get l instead. abbau gets the building
    // number at the field cell, or 0 without a field or off the map.
    int32_t argument = static_cast<int32_t>(w);
    if (z.art == P::terminalname || z.art == P::stadtname) argument = l;
    if (z.art == P::abbau) {
        // abbau marks a window open before visibility is worked out below.
        d.fenster_offen = 1;
        argument = spiel_feld != nullptr && auf_der_karte(spiel_feld->feld_x, spiel_feld->feld_y)
                       ? feld_an(spiel_feld->feld_x, spiel_feld->feld_y).geb_num()
                       : 0;
    }
    // A hideable kind opens hidden while another window is open, and news_nachholen shows it
    // later. With verdeckbar set and fenster_offen at 1, sichtbar is false.
    const bool sichtbar = !(z.verdeckbar && d.fenster_offen == 1);
    // Questions set the flag before oeffnen runs, not only after it.
    if (ist_frage(z)) d.fenster_offen = 1;
    zeiger = std::move(neu);
    zeiger->oeffnen(*this, argument, l, sichtbar);
    // Result kinds leave the flag as oeffnen and the cleared stage left it. Every other kind
    // counts as an open window from here on.
    if (z.wie != Oeffnen::ergebnis) d.fenster_offen = 1;
    return 0;
}

// Mouse and keyboard go off and a road or rail drag ends. Then eleven news and briefing kinds are
// dropped by a plain reset: there is no repaint as in popup_entfernen, and their waiting news is
// not brought up.
void HAUPTDIALOG::bilanz_oeffnen(std::unique_ptr<Panel_popup> neu) {
    Spieldaten& d = *spieldaten;
    maus(0);
    an_hauptfenster(UM_TASTATUR_AUS);
    wegzug_abbrechen();
    for (const Popupart art : {P::gegner_info, P::neue_gegner_linie, P::abbau, P::karriere_text, P::mission_text, P::neues_produkt, P::neues_fahrzeug, P::neues_gebaude, P::scenario, P::spielziel, P::search})
        popup(art).reset();
    if (bilanz) {
        // A second request only repaints the open sheet.
        if (fenstersystem().visible(bilanz->id())) {
            fenstersystem().show(bilanz->id(), true);
            fenstersystem().invalidate(bilanz->id());
            fenstersystem().update_now(bilanz->id());
        }
        return;
    }
    // Under an open full-screen page the sheet opens hidden. Otherwise the flag is cleared first
    // and the sheet opens visible. Either way it counts as open afterwards.
    if (vollbild_offen == 0) d.fenster_offen = 0;
    bilanz = std::move(neu);
    bilanz->oeffnen(*this, 0, 0, vollbild_offen == 0);
    d.fenster_offen = 1;
}

// The result pop-ups take the stage: every other pop-up and screen goes, the panel shows the game page.
void HAUPTDIALOG::buehne_raeumen(Popupart art) {
    // Career results also mute the sound and pause the CD; other result kinds leave both as they
    // are. Then every pop-up and the info go, the pointer tool is chosen, and the panel shows the
    // empty game page with no previous page. Finally the main window is told to close all its
    // screens.
    if ((art == P::karriere_lost || art == P::karriere_won) && sound_verwaltung != nullptr) {
        sound_verwaltung->stummschalten();
        sound_verwaltung->cd_pause();
    }
    popups_schliessen();
    info_loeschen();
    werkzeug_setzen(WERKZEUG_ZEIGER);
    seite = leere_spielseite;
    kategorien_zeichnen();
    vorige_seite = 0;
    panel_zeigen();
    an_hauptfenster(UM_ALLE_SCHLIESSEN);
}

// --- closing ---

Popup_antwort HAUPTDIALOG::schliessen_beginnen(const Popupzeile& z, std::optional<Newsfolge> folge) {
    // The slot must hold a pop-up; popup_schliessen checks this before any close handler runs. The
    // answer is copied before the removal destroys the pop-up. fenster_offen is cleared before
    // news_nachholen, so the first waiting news of the order can show.
    Spieldaten& d = *spieldaten;
    if (ist_frage(z)) d.dialog_offen = 0;
    maus(1);
    std::unique_ptr<Panel_popup>& zeiger = popup(z.art);
    Popup_antwort antwort = zeiger->antwort;
    popup_entfernen(zeiger);
    d.fenster_offen = 0;
    if (folge) news_nachholen(*folge);
    return antwort;
}

void HAUPTDIALOG::tastatur_wenn_frei() {
    // Right after a news was brought up the flag is 1, so the keyboard stays off.
    if (spieldaten->fenster_offen == 0) an_hauptfenster(UM_TASTATUR_EIN);
}

// Closing a news pop-up reopened from the news page returns to the empty game page.
void HAUPTDIALOG::zur_spielseite_wenn_news() {
    // Acts only under the news page's tool; any other tool keeps its page.
    if (werkzeug() != ohne_werkzeug_news) return;
    werkzeug_setzen(WERKZEUG_ZEIGER);
    info_loeschen();
    seite = leere_spielseite;
    kategorien_zeichnen();
    panel_zeigen();
}

int32_t HAUPTDIALOG::popup_schliessen(const Popupzeile& z, uint32_t w, int32_t l) {
    // Only the pop-up itself sends its close; one that does not exist is ignored.
    if (!popup(z.art)) return 0;
    // Closes that change the level are taken by level_schliessen. When it returns true, nothing
    // below runs. Kinds the switch does not name do nothing further.
    if (level_schliessen(z, l)) return 0;
    switch (z.art) {
    case P::scenario:
    case P::neues_produkt:
    case P::neues_fahrzeug:
    case P::neues_gebaude:
    case P::neue_gegner_linie:
    // The five news kinds and the balance sheet share one close handler.
    case P::bilanz: news_schliessen(z, l); break;
    case P::gegner_info: gegner_info_schliessen(z, l); break;
    case P::search: search_schliessen(z, l); break;
    case P::spieljahr: spieljahr_schliessen(w); break;
    case P::spielername: spielername_schliessen(); break;
    case P::terminalname: umbenennen_schliessen(z, true); break;
    case P::stadtname: umbenennen_schliessen(z, false); break;
    case P::spielziel:
        schliessen_beginnen(z, Newsfolge::spielziel);
        zeilen_setzen(0, 3, -1);
        unterleiste_zeichnen();
        tastatur_wenn_frei();
        break;
    case P::optionen:
        // News that came while the options were open waited hidden: they come up now, not never.
        schliessen_beginnen(z, Newsfolge::zweite);
        seite = leere_spielseite;
        kategorien_zeichnen();
        werkzeug_setzen(WERKZEUG_ZEIGER);
        tastatur_wenn_frei();
        break;
    case P::abbau:
        schliessen_beginnen(z, Newsfolge::zweite);
        // The rival-line news comes up even right after another news.
        if (neue_gegner_linie) {
            // The pop-up is shown without an immediate update and without the fenster_offen check
            // that news_nachholen makes. The flag set here keeps the keyboard off.
            fenstersystem().show(neue_gegner_linie->id(), true);
            fenstersystem().invalidate(neue_gegner_linie->id());
            spieldaten->fenster_offen = 1;
        }
        tastatur_wenn_frei();
        break;
    default: break;
    }
    return 0;
}

void HAUPTDIALOG::news_schliessen(const Popupzeile& z, int32_t l) {
    // A scenario news unblocks the music: the music restarts only if it was blocked, and the block
    // is cleared either way. A rival-line news closed with l 0 centres on its field. A zoom of 16
    // becomes 1 and any other zoom is kept, so zoom 16 centres at zoom 1 and zoom 4 stays 4. A
    // balance sheet opened from its own tool also returns to the game page.
    Spieldaten& d = *spieldaten;
    if (z.art == P::scenario) {
        // The first news after a level's start lets the music play.
        if (d.musik_gesperrt == 1) musik_neu_starten();
        d.musik_gesperrt = 0;
    }
    schliessen_beginnen(z, folge_von(z.art));
    zur_spielseite_wenn_news();
    if (z.art == P::neue_gegner_linie && l == 0 && spiel_feld != nullptr) {
        d.zoom_wahl = spiel_feld->zoom == 16 ? 1 : spiel_feld->zoom;
        if (d.zoom_wahl < 16) karte_zentrieren();
    }
    if (z.art == P::bilanz && werkzeug() == ohne_werkzeug_bilanz) {
        seite = leere_spielseite;
        kategorien_zeichnen();
        werkzeug_setzen(WERKZEUG_ZEIGER);
    }
    tastatur_wenn_frei();
}

void HAUPTDIALOG::gegner_uebernommen(int slot) {
    Spieldaten& d = *spieldaten;
    // The slot is taken modulo the rival count, so an index past the end wraps: with three rivals,
    // slot 4 picks rival 1.
    const auto& g = d.gegner[static_cast<size_t>(slot) % d.gegner.size()];
    if (g) g->uebernehmen();
    ansicht_neu();
    // The panel changes only when no rival is left active.
    bool einer_aktiv = false;
    for (const auto& r : d.gegner) einer_aktiv |= r && r->zustand != Gegner::zustand_inaktiv;
    if (einer_aktiv) return;
    // The company page loses its rival rows: rebuilt while it is shown, else the bar cleared.
    if (werkzeug() == ohne_werkzeug_firma) {
        seite_aufbauen(seite);
    } else {
        unterleiste_anzahl = 3;
        // The bar count drops to 3. The lower panel area, from its top row down to the
        // background's full height, is copied back from the background into the buffer at the same
        // place.
        const int unten = hintergrund.surface().height();
        puffer.surface().copy(hintergrund.surface(), {0, panel::unterer_bereich_y, panel::breite, unten},
                              {0, panel::unterer_bereich_y});
    }
}

void HAUPTDIALOG::gegner_info_schliessen(const Popupzeile& z, int32_t l) {
    // The answer is copied before the pop-up goes; when l is 1 it carries the rival chosen for a
    // takeover. A rival news opened from the news page returns to the empty game page. The panel
    // is shown in every case.
    const Popup_antwort antwort = schliessen_beginnen(z, Newsfolge::gegner_info);
    zeilen_setzen(0, 4, -1);
    unterleiste_zeichnen();
    if (l == 1) gegner_uebernommen(antwort.gewaehlt);
    if (werkzeug() == ohne_werkzeug_news) {
        werkzeug_setzen(WERKZEUG_ZEIGER);
        info_loeschen();
        seite = leere_spielseite;
        kategorien_zeichnen();
    }
    panel_zeigen();
    tastatur_wenn_frei();
}

void HAUPTDIALOG::search_schliessen(const Popupzeile& z, int32_t l) {
    Spieldaten& d = *spieldaten;
    // Button 4 of the lower bar is released. With l 0, zoom 16 becomes 1, then row 3 takes zoom /
    // 2 (zoom 8 sets 4) before the map centres on the field cell. Any other l only redraws the
    // bar.
    schliessen_beginnen(z, Newsfolge::search);
    unterleiste_gedrueckt[4] = 0;
    if (l == 0) {
        if (d.zoom_wahl == 16) {
            d.zoom_wahl = 1;
            zeilen_setzen(0, 3, 0);
        }
        if (d.zoom_wahl < 16) {
            zeilen_setzen(0, 3, d.zoom_wahl / 2);
            unterleiste_zeichnen();
            karte_zentrieren();
        }
    } else {
        unterleiste_zeichnen();
    }
    tastatur_wenn_frei();
}

void HAUPTDIALOG::spieljahr_schliessen(uint32_t w) {
    // Closes without schliessen_beginnen, so no hidden news comes up here. The choice is clamped:
    // 3 gives 1990, 12 gives 8 and so 2040, and a negative choice gives 1960. The date restarts at
    // month 0, week 0.
    Spieldaten& d = *spieldaten;
    maus(1);
    const int c = std::clamp(spieljahr->antwort.wahl, 0, letzter_start_decade);
    d.jahr = 1960 + 10 * c;
    // A rival may be taken over 10 to 20 years after the start.
    for (auto& g : d.gegner)
        if (g) g->uebernahme_jahr = d.jahr + 10 + platform::zufall() % 11;
    d.monat = 0;
    d.woche = 0;
    datum_zeichnen();
    popup_entfernen(spieljahr);
    d.fenster_offen = 0;
    d.landschaft_neu = d.objekte_neu = 0;
    // With decades skipped, the method ends here. The music stays blocked, dialog_offen is left as
    // it is, and the keyboard stays off while the growth pop-up runs.
    if (c > 0) {
        // The main loop grows the cities through the skipped decades with this pop-up open.
        stadtwachstum = std::make_unique<POPUP_STADTWACHSTUM>();
        stadtwachstum->oeffnen(*this, static_cast<int32_t>(w), 0, true);
        stadtwachstum->erledigt = 0;
        stadtwachstum->gesamt = vorlauf_je_jahrzehnt * c;
        return;
    }
    // Without skipped decades the game starts at once: the music is unblocked and restarted, the
    // dialog flag is cleared, and the keyboard comes back if no window is open.
    if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
    d.musik_gesperrt = 0;
    musik_neu_starten();
    d.dialog_offen = 0;
    tastatur_wenn_frei();
}

void HAUPTDIALOG::spielername_schliessen() {
    Spieldaten& d = *spieldaten;
    d.dialog_offen = 0;
    an_hauptfenster(UM_TASTATUR_EIN);
    maus(1);
    const Popup_antwort antwort = spielername->antwort;
    // The colour is the choice's low two bits, so any wahl lands in 0..3; for example, 6 gives 2.
    const int c = antwort.wahl & 3;
    // Only a change turns all four companies around the ring and reloads the graphics set: c = 2
    // gives 2, 3, 0, 1.
    if (c != d.spielerfarbe[0]) {
        // The rivals follow in the colour ring: c + 1, c + 2, c - 1.
        for (int firma = 0; firma < 4; ++firma) d.spielerfarbe[static_cast<size_t>(firma)] = static_cast<uint8_t>((c + firma) & 3);
        if (vorgaben != nullptr) vorgaben->grafiksatz_nachladen();
    }
    d.spielerfarbe[0] = static_cast<uint8_t>(c);
    // The typed name without the cursor mark after it.
    const auto laenge = static_cast<size_t>(std::clamp<int32_t>(antwort.laenge, 0, static_cast<int32_t>(antwort.text.size())));
    d.spielername_setzen(0, std::string_view(antwort.text).substr(0, laenge));
    popup_entfernen(spielername);
    ansicht_neu();
    // A free game goes on to the rival choice screen. Other kinds clear the window flag, bring up
    // the name's news order and set every rival inactive.
    if (d.spielart == Spielart::frei) {
        an_hauptfenster(UM_SELECT_GEGNER_OEFFNEN);
    } else {
        d.fenster_offen = 0;
        news_nachholen(Newsfolge::spielername);
        for (auto& g : d.gegner)
            if (g) g->zustand = Gegner::zustand_inaktiv;
        tastatur_wenn_frei();
    }
    // The editor keeps its own tool.
    if (!editor()) werkzeug_setzen(WERKZEUG_ZEIGER);
}

void HAUPTDIALOG::umbenennen_schliessen(const Popupzeile& z, bool terminal) {
    Spieldaten& d = *spieldaten;
    // The keyboard comes back before the close.
    d.dialog_offen = 0;
    an_hauptfenster(UM_TASTATUR_EIN);
    schliessen_beginnen(z, Newsfolge::zweite);
    // Briefings that waited hidden are shown while no window is open, mission before career,
    // without an immediate update.
    for (const Popupart art : {P::mission_text, P::karriere_text})
        if (popup(art) && d.fenster_offen == 0) {
            fenstersystem().show(popup(art)->id(), true);
            fenstersystem().invalidate(popup(art)->id());
            d.fenster_offen = 1;
        }
    unterleiste_gedrueckt[0] = 0;
    unterleiste_zeichnen();
    werkzeug_setzen(WERKZEUG_INFO);
    an_mich(UM_INFO_ANZEIGEN);
    // The map is redrawn whole only when names of the renamed kind are drawn: building names for a
    // terminal, city names otherwise.
    if ((terminal ? d.zeige_gebaeudenamen : d.zeige_stadtnamen) != 0) {
        d.landschaft_neu = d.objekte_neu = 1;
        if (landschaft != nullptr) landschaft->alles_neu_zeichnen();
        if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
    }
    tastatur_wenn_frei();
}

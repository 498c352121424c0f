// What the active tool does with a press, a release and a right click of the mouse on the map.
// A press while a drag is still open (its release went to an edge zone, which holds the mouse) ends
// that drag and drops its route; releases build and demolish only what a drag begun in the view asks.
#include "app/hauptdialog.h"
#include "app/um_nachrichten.h"
#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "land/karte.h"
#include "land/landschaft.h"
#include "land/wegenetz.h"
#include "platform/platform.h"
#include "sites/bauregeln.h"
#include "sites/markierung.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "state/werkzeug_tabellen.h"
#include "vehicles/fahrzeug_liste.h"
#include "view/spiel_feld.h"
#include "view/werkzeug_dienste.h"

namespace {

constexpr int effekt_bauen = 2;
constexpr int kanal_bauen = 0;
using namespace werkzeug;

void markierung_loeschen() {
    if (markierung != nullptr) markierung->loeschen();
}

void klang(int effekt) {
    if (sound_verwaltung != nullptr) sound_verwaltung->abspielen(effekt, kanal_bauen, 0);
}

}  // namespace

Feld* SPIEL_FELD::feld_unter_cursor() const { return karte_feld(feld_x, feld_y); }

bool SPIEL_FELD::zug_in_der_ansicht() const { return auf_der_karte(zug_start_x, zug_start_y); }

void SPIEL_FELD::zug_beenden() { zug_start_x = zug_start_y = -1; }

void SPIEL_FELD::klick_merken() {
    const platform::Point p = cursor_im_fenster();
    klick_x = p.x;
    klick_y = p.y;
}

void SPIEL_FELD::an_hauptfenster(uint32_t code, bool posten) const {
    platform::WindowSystem& fenster = platform::platform().windows();
    const platform::WindowId ziel = fenster.owner(id());
    if (posten)
        fenster.post(ziel, code);
    else
        fenster.send(ziel, code);
}

void SPIEL_FELD::an_panel(uint32_t code) const {
    if (hauptdialog != nullptr) platform::platform().windows().send(hauptdialog->id(), code);
}

void SPIEL_FELD::OnLButtonDown(uint32_t flags, platform::Point punkt) {
    if (zug_start_x != -1 || zug_start_y != -1) {
        if (wegenetz != nullptr) wegenetz->route_loeschen();
        zug_beenden();
    }
    switch (werkzeug) {
    case WERKZEUG_BAHNSTEIG:
        // The field of the last mouse move: no hit test.
        if (const Feld* f = feld_unter_cursor(); f != nullptr && f->spieler() == 0 && bauregeln != nullptr) {
            bauregeln->bahnsteig_anbauen(feld_x, feld_y);
            beide_flaggen();
            ansicht_aktualisieren();
        }
        zug_beenden();
        break;
    case WERKZEUG_INFO: info_klick(flags, punkt); break;
    case WERKZEUG_ZEIGER: zeiger_klick(flags, punkt); break;
    case WERKZEUG_HEBEN_SENKEN: heben_senken(false); break;
    case WERKZEUG_STRASSE:
    case WERKZEUG_SCHIENE: weg_druecken(flags, punkt); break;
    case WERKZEUG_GEBAEUDE: gebaeude_klick(flags, punkt); break;
    case WERKZEUG_STADT:
        treffer(flags, punkt.x, punkt.y);
        if (feld_unter_cursor() != nullptr && stadt_liste != nullptr) stadt_liste->stadt_gruenden(feld_x, feld_y);
        beide_flaggen();
        zug_beenden();
        ansicht_aktualisieren();
        break;
    case WERKZEUG_WALD:
    case WERKZEUG_ABREISSEN:
    case WERKZEUG_RECHTECK:
        zug_start_x = feld_x;
        zug_start_y = feld_y;
        break;
    case WERKZEUG_FABRIKEN:
        if (landschaft != nullptr) landschaft->industrien_generieren();
        break;
    case WERKZEUG_ZURUECK: zurueck_klick(flags, punkt); break;
    default: break;
    }
}

void SPIEL_FELD::OnLButtonUp(uint32_t flags, platform::Point punkt) {
    switch (werkzeug) {
    case WERKZEUG_STRASSE:
    case WERKZEUG_SCHIENE: weg_loslassen(); break;
    case WERKZEUG_WALD:
        if (zug_in_der_ansicht() && landschaft != nullptr)
            landschaft->wald_setzen(zug_start_x, zug_start_y, feld_x, feld_y);
        spieldaten->objekte_neu = 1;
        ansicht_aktualisieren();
        break;
    case WERKZEUG_RECHTECK:
        if (landschaft != nullptr) landschaft->flaechenwerkzeug();
        break;
    case WERKZEUG_ABREISSEN: abriss_loslassen(flags, punkt); break;
    default: break;
    }
    zug_beenden();
    if (werkzeug != WERKZEUG_INFO) markierung_loeschen();
}

void SPIEL_FELD::OnRButtonDown(uint32_t flags, platform::Point punkt) {
    switch (werkzeug) {
    case WERKZEUG_ZEIGER: {
        treffer(flags, punkt.x, punkt.y);
        klick_merken();
        Fahrzeug* v = fahrzeug_liste.leer() ? nullptr : fahrzeug_liste.fahrzeug_unter_maus(klick_x, klick_y);
        // The player's vehicles stop and go again; an aircraft only while it is not in the foreground.
        if (v != nullptr && v->besitzer == 0 && (v->modell < Fahrzeug::erstes_flugzeug || v->auf_bruecke == 0))
            v->aktiv = v->aktiv != 0 ? 0 : 1;
        break;
    }
    case WERKZEUG_HEBEN_SENKEN: heben_senken(true); break;
    case WERKZEUG_STADT:
        // Removal deletes a whole city: the field under the click, not the one of the last move, which
        // the move throttle or a view jump may have left on another city.
        treffer(flags, punkt.x, punkt.y);
        if (const Feld* f = feld_unter_cursor(); f != nullptr && !f->wald() && f->stadtnum() >= 1) {
            if (stadt_liste != nullptr) stadt_liste->stadt_entfernen(feld_x, feld_y);
            beide_flaggen();
            ansicht_aktualisieren();
        }
        break;
    default: break;
    }
}

void SPIEL_FELD::info_klick(uint32_t flags, platform::Point punkt) {
    Spieldaten& d = *spieldaten;
    d.info_art = 0;
    zug_beenden();
    treffer(flags, punkt.x, punkt.y);
    HAUPTDIALOG* panel = hauptdialog;
    if (panel != nullptr && panel->gewaehltes_fahrzeug != nullptr) {
        panel->gewaehltes_fahrzeug->ausgewaehlt = 0;
        panel->gewaehltes_fahrzeug = nullptr;
    }
    Fahrzeug* v = nullptr;
    if (!fahrzeug_liste.leer()) {
        klick_merken();
        v = fahrzeug_liste.fahrzeug_unter_maus(klick_x, klick_y);
        if (panel != nullptr) panel->gewaehltes_fahrzeug = v;
    }
    const auto feld_merken = [&] {
        if (panel != nullptr) {
            panel->info_x = feld_x;
            panel->info_y = feld_y;
        }
    };
    const auto zeigen = [&](int art) {
        d.info_art = art;
        feld_merken();
    };
    if (v != nullptr) {
        zeigen(20);
        v->ausgewaehlt = 1;
    } else if (const Feld* f = feld_unter_cursor()) {
        // Each finding overrides the one before: the way, the building, the city house.
        if (f->wegart() == Wegart::stadtstrasse) zeigen(22);
        if (f->wegart() >= Wegart::schotter) zeigen(23);
        if (f->gebaude() && f->geb_num() != 0) {
            feld_merken();
            if (const int k = bauregeln != nullptr ? bauregeln->feld_gebaude_typ(feld_x, feld_y) : -2; k != -2) {
                Gebaude_basis* g = gebaeude(*f);
                if (panel != nullptr) panel->gewaehltes_gebaeude = g;
                if (const auto art = info_art_fuer(k, g != nullptr ? g->produkt() : -1)) d.info_art = *art;
            }
        }
        if (stadthaus(*f)) zeigen(21);
    }
    an_panel(UM_INFO_ANZEIGEN);
}

void SPIEL_FELD::zeiger_klick(uint32_t flags, platform::Point punkt) {
    Spieldaten& d = *spieldaten;
    zug_beenden();
    treffer(flags, punkt.x, punkt.y);
    d.umschalt_klick = 0;
    const Feld* f = feld_unter_cursor();
    if (f == nullptr) return;
    if (f->spieler() == 0 && !fahrzeug_liste.leer()) {
        klick_merken();
        const Fahrzeug* v = fahrzeug_liste.fahrzeug_unter_maus(klick_x, klick_y);
        // Other companies' vehicles open nothing.
        if (v != nullptr && v->besitzer == 0) {
            if ((flags & platform::MK_SHIFT) != 0) d.umschalt_klick = 1;
            an_hauptfenster(UM_FAHRPLAN_OEFFNEN, true);
            d.fahrplan_merken = 0;
            return;
        }
    }
    stationsklick(*f);
}

void SPIEL_FELD::stationsklick(const Feld& f) {
    Spieldaten& d = *spieldaten;
    Gebaude_basis* g = gebaeude(f);
    if (g == nullptr) return;
    const int art = terminal_art(feld_x, feld_y);
    const bool bahnsteig = art == terminal_bahnsteig && f.belegt() == 0 && f.wegart() != 0;
    const bool lkw = art == terminal_lkw && f.belegt() == 0;
    if (bahnsteig || lkw) {
        if (g->ist_belegt(feld_x, feld_y) == 0 && f.spieler() == 0) {
            an_hauptfenster(lkw ? UM_FAHRZEUG_KAUF_LKW_OEFFNEN : UM_FAHRZEUG_KAUF_OEFFNEN, true);
            if (lkw) d.fahrplan_merken = 1;
        }
        return;
    }
    switch (zeiger_aktion(Vorgabedaten::gebaude_gruppe(f.geb_typ()))) {
    case Zeigeraktion::abbau: an_panel(UM_ABBAU_OEFFNEN); break;
    case Zeigeraktion::produktion: an_hauptfenster(UM_PRODUKTION_OEFFNEN, false); break;
    case Zeigeraktion::lagerhalle: an_hauptfenster(UM_LAGERHALLE_OEFFNEN, false); break;
    case Zeigeraktion::verkauf: an_hauptfenster(UM_VERKAUF_OEFFNEN, false); break;
    case Zeigeraktion::schiffkauf:
        if (g->ist_belegt(0, 0) <= 0) an_hauptfenster(UM_FAHRZEUG_KAUF_SCHIFF_OEFFNEN, false);
        break;
    case Zeigeraktion::flugkauf:
        if (g->anzahl() <= 2) an_hauptfenster(UM_FAHRZEUG_KAUF_FLUG_OEFFNEN, false);
        break;
    case Zeigeraktion::nichts: break;
    }
}

void SPIEL_FELD::heben_senken(bool senken) {
    if (landschaft == nullptr) return;
    Landschaft& land = *landschaft;
    const int pinsel = pinselgroesse();
    if (feld_unter_cursor() != nullptr) {
        if (pinsel == 1)
            senken ? land.absenken(feld_x, feld_y, 0) : land.anheben(feld_x, feld_y, 0);
        else
            senken ? land.flaeche_absenken(feld_x, feld_y) : land.flaeche_anheben(feld_x, feld_y);
    }
    spieldaten->landschaft_neu = 1;
    zug_beenden();
    umrisse_loeschen();
    // The corner's tile (the brush square from there) keeps its mark; a field that refused the change
    // shows as such.
    const int drehung = spieldaten_drehung();
    const int ux = feld_x - Felddurchlauf::bezug_dx(drehung), uy = feld_y - Felddurchlauf::bezug_dy(drehung);
    for (int j = 0; j < pinsel; ++j)
        for (int k = 0; k < pinsel; ++k) feld_setzen(spieldaten->felder, ux + j, uy + k, &Feld::cursor_setzen, 1);
    if (land.gesperrt == 1) feld_setzen(spieldaten->felder, land.sperr_x, land.sperr_y, &Feld::cursor_setzen, 2);
    ansicht_aktualisieren();
    umrisse_aufbauen();
    if (hauptdialog != nullptr) hauptdialog->kosten_zeigen();
}

void SPIEL_FELD::weg_druecken(uint32_t flags, platform::Point punkt) {
    if (tunnelmodus == 0) {
        zug_start_x = feld_x;
        zug_start_y = feld_y;
    } else {
        zug_beenden();
        treffer(flags, punkt.x, punkt.y);
        if (feld_unter_cursor() != nullptr && wegenetz != nullptr) wegenetz->tunnel_bauen(feld_x, feld_y);
        beide_flaggen();
        if (hauptdialog != nullptr) {
            hauptdialog->tunnelknopf_loesen();
            hauptdialog->unterleiste_zeichnen();
        }
        tunnelmodus = 0;
        ansicht_aktualisieren();
        if (const Feld* f = feld_unter_cursor(); f != nullptr && f->tportal()) klang(effekt_bauen);
    }
    // A bridge is built on the release.
    if (brueckenmodus != 0) {
        zug_start_x = feld_x;
        zug_start_y = feld_y;
    }
}

void SPIEL_FELD::weg_loslassen() {
    Spieldaten& d = *spieldaten;
    if (tunnelmodus != 0) return;
    if (brueckenmodus == 0) {
        // The route the drag preview planned from the drag start; the builders lay nothing when it
        // does not begin next to that start.
        if (wegenetz != nullptr && !zug_in_der_ansicht())
            wegenetz->route_loeschen();
        else if (wegenetz != nullptr && werkzeug == WERKZEUG_STRASSE)
            wegenetz->strasse_bauen(zug_start_x, zug_start_y, feld_x, feld_y);
        else if (wegenetz != nullptr)
            wegenetz->schiene_bauen(zug_start_x, zug_start_y, feld_x, feld_y);
        loslassen_abschliessen();
        return;
    }
    // Without money, or without a drag begun on the map, the bridge mode stays armed.
    if (d.geld[0] <= 0 || !zug_in_der_ansicht() || wegenetz == nullptr) return;
    wegenetz->bruecke_bauen(zug_start_x, zug_start_y, feld_x, feld_y, 0);
    if (feld_an(zug_start_x, zug_start_y).brueckenende()) klang(effekt_bauen);
    if (hauptdialog != nullptr) {
        hauptdialog->brueckenknopf_loesen();
        hauptdialog->unterleiste_zeichnen();
    }
    beide_flaggen();
    zug_beenden();
    brueckenmodus = 0;
    ansicht_aktualisieren();
}

void SPIEL_FELD::gebaeude_klick(uint32_t flags, platform::Point punkt) {
    Spieldaten& d = *spieldaten;
    zug_beenden();
    treffer(flags, punkt.x, punkt.y);
    // No type chosen, or one past the catalogue: nothing to build.
    const int typ = d.bau_typ, platziert = typ + d.bau_drehung;
    if (feld_unter_cursor() == nullptr || typ < 0 || platziert < 0 || platziert >= gebaude_typ_anzahl) return;
    const Gebaude_typ& t = d.gebaeudetypen[static_cast<size_t>(platziert)];
    if (bauregeln == nullptr || bauregeln->bauplatz_pruefen(feld_x, feld_y, t.breite, t.hoehe) != 1) return;
    const int nummer = gebaude_liste != nullptr ? gebaude_liste->bauen(feld_x, feld_y) : 0;
    if (nummer < 1) return;
    if (landschaft != nullptr) landschaft->gebaude_setzen(feld_x, feld_y, nummer, t.breite, t.hoehe);
    klang(effekt_bauen);
    beide_flaggen();
    ansicht_aktualisieren();
}

void SPIEL_FELD::zurueck_klick(uint32_t flags, platform::Point punkt) {
    Spieldaten& d = *spieldaten;
    zug_beenden();
    if (d.zoom_wahl > 15) return;
    treffer(flags, punkt.x, punkt.y);
    // Nothing under the cursor: the overview stays.
    if (feld_unter_cursor() == nullptr) return;
    zoom = d.zoom_wahl;
    if (hauptdialog != nullptr) hauptdialog->panel_zeigen();
    // The overview muted the sounds.
    if (sound_verwaltung != nullptr) sound_verwaltung->fortsetzen();
    scroll_h = (feld_x - feld_y) * 0.5;
    scroll_v = (feld_x + feld_y) * 0.5 + (d.bildschirm_breite == 640 ? zoom - basis : -basis);
    zoom_geaendert();
    umrisse_loeschen();
    markierung_loeschen();
    nach_sprung();
}

void SPIEL_FELD::abriss_loslassen(uint32_t flags, platform::Point punkt) {
    Spieldaten& d = *spieldaten;
    treffer(flags, punkt.x, punkt.y);
    // The preview's total, paid once; shift held on release cancels. The editor prices nothing, so a
    // total left from a game holds nothing back there.
    const bool bezahlbar =
        d.spielart == Spielart::editor || (abriss_vorschau_kosten >= 0 && d.geld[0] >= abriss_vorschau_kosten);
    if (zug_in_der_ansicht() && bezahlbar && (flags & platform::MK_SHIFT) == 0)
        abriss_rechteck();
    loslassen_abschliessen();
}

// After a way or demolition release: the marks go, the field under the cursor keeps one.
void SPIEL_FELD::loslassen_abschliessen() {
    Spieldaten& d = *spieldaten;
    d.landschaft_neu = 1;
    zug_beenden();
    markierung_loeschen();
    umrisse_loeschen();
    feld_setzen(d.felder, feld_x, feld_y, &Feld::cursor_setzen, 1);
    ansicht_aktualisieren();
    umrisse_aufbauen();
}

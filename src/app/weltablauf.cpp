// The main window's part of world generation: the editor's new-world page, the progress page, and the
// regeneration by the four switches Spieldaten::gen_neu that the page's OK and the control panel's
// regenerate command share.
#include "app/hauptdialog.h"
#include "app/hauptfenster.h"
#include "app/um_nachrichten.h"
#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "land/landschaft.h"
#include "platform/platform.h"
#include "screens/fs_gen_fortschritt.h"
#include "screens/fs_neue_welt.h"
#include "state/spieldaten.h"
#include "view/spiel_feld.h"

namespace {

// Schalter values index Spieldaten::gen_neu, in order 0 to 3. Stufe values are progress stages and
// also index FS_GEN_FORTSCHRITT::erledigt.
enum Schalter { staedte, industrien, wald, alles };
enum Stufe { land, stadt_stufe, wald_stufe, industrie_stufe };

void gebaeude_abreissen() {
    if (gebaude_liste != nullptr) gebaude_liste->alle_abreissen();
}

void staedte_entfernen() {
    if (stadt_liste != nullptr) stadt_liste->alle_entfernen();
}

}  // namespace

// The early return when the page is already open makes the repeated UM_FORTSCHRITT_OEFFNEN
// messages from welt_neu_erzeugen harmless. update_now paints the page at once, before the caller
// goes on to the next generation step.
int32_t HAUPTFENSTER::on_fortschritt_oeffnen() {
    if (offen(Bildschirm::fortschritt)) return 0;
    anlegen<FS_GEN_FORTSCHRITT>(Bildschirm::fortschritt).erzeugen(*this);
    platform::WindowSystem& fenster = platform::platform().windows();
    const platform::WindowId seite = bildschirm(Bildschirm::fortschritt)->id();
    fenster.show(seite, true);
    fenster.update_now(seite);
    return 0;
}

// The keyboard unload and the window flags set here are undone by on_neue_welt_schliessen. The
// page's parent is the play field when one exists, otherwise the main window.
int32_t HAUPTFENSTER::on_neue_welt_oeffnen() {
    // The sound plays on under the page.
    tastatur_entladen();
    fenster_flaggen_setzen();
    FS_NEUE_WELT& seite = anlegen<FS_NEUE_WELT>(Bildschirm::neue_welt);
    seite.erzeugen(spiel_feld != nullptr ? static_cast<platform::Window&>(*spiel_feld) : *this);
    return 0;
}

// Only l == 0 regenerates the world; any other value just closes the page. At zoom 16 only the
// overview is redrawn. Otherwise landscape and objects are flagged and the view is refreshed.
int32_t HAUPTFENSTER::on_neue_welt_schliessen(int32_t l) {
    loeschen(Bildschirm::neue_welt);
    spieldaten->bau_drehung = 0;
    fenster_flaggen_loeschen();
    if (l == 0) welt_neu_erzeugen();
    if (spiel_feld != nullptr && spiel_feld->zoom == 16) {
        spiel_feld->uebersicht_zeichnen();
    } else {
        spieldaten->landschaft_neu = 1;
        spieldaten->objekte_neu = 1;
        if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
    }
    // The progress page is closed here even when no regeneration ran.
    platform::platform().windows().send(id(), UM_FORTSCHRITT_SCHLIESSEN);
    tastatur_laden();
    return 0;
}

// The alles switch overrides the other three. It tears down buildings, forest and cities, then
// clears the map and generates a new world. Otherwise cities, forest and industries are
// regenerated in that fixed order, and only when a landscape exists.
void HAUPTFENSTER::welt_neu_erzeugen() {
    Spieldaten& d = *spieldaten;
    platform::WindowSystem& fenster = platform::platform().windows();
    struct Marke {
        int stufe, wert;
    };
    // Opens the progress page unless it is open; then sets its stage (-1 leaves it) and the given marks.
    const auto fortschritt = [&](int stufe, std::initializer_list<Marke> marken) {
        fenster.send(id(), UM_FORTSCHRITT_OEFFNEN);
        FS_GEN_FORTSCHRITT* f = fortschritt_fenster();
        if (f == nullptr) return;
        if (stufe >= 0) f->stufe = stufe;
        for (const Marke m : marken) f->erledigt[static_cast<size_t>(m.stufe)] = m.wert;
    };
    const auto schalter = [&](Schalter s) { return d.gen_neu[static_cast<size_t>(s)] != 0; };
    if (schalter(alles)) {
        fortschritt(land, {{land, 0}, {stadt_stufe, 0}, {wald_stufe, 0}, {industrie_stufe, 0}});
        gebaeude_abreissen();
        if (landschaft != nullptr) landschaft->wald_entfernen();
        staedte_entfernen();
        if (landschaft != nullptr) {
            landschaft->karte_loeschen();
            landschaft->welt_generieren();
        }
    } else if (landschaft != nullptr) {
        // Pending steps are marked undone first. Example: with only wald set, this line clears the
        // forest mark, then the stage moves to wald with land and stadt marked done.
        if (schalter(wald)) fortschritt(-1, {{wald_stufe, 0}});
        if (schalter(industrien)) fortschritt(-1, {{industrie_stufe, 0}});
        if (schalter(staedte)) {
            fortschritt(stadt_stufe, {{land, 1}, {stadt_stufe, 0}});
            // Old cities go before new ones are placed, just as buildings are torn down before
            // industries are generated.
            staedte_entfernen();
            landschaft->staedte_generieren();
        }
        if (schalter(wald)) {
            fortschritt(wald_stufe, {{land, 1}, {stadt_stufe, 1}});
            landschaft->wald_entfernen();
            landschaft->wald_generieren();
        }
        if (schalter(industrien)) {
            fortschritt(industrie_stufe, {{land, 1}, {stadt_stufe, 1}, {wald_stufe, 1}, {industrie_stufe, 0}});
            gebaeude_abreissen();
            landschaft->industrien_generieren();
        }
    }
    // Closing here and again in on_neue_welt_schliessen is fine, as the regenerate command from
    // the control panel has no page to close.
    fenster.send(id(), UM_FORTSCHRITT_SCHLIESSEN);
}

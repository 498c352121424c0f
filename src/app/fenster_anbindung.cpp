/*
 * Fills one Fenster_dienste with callbacks and installs it through fenster_dienste_setzen. Each
 * lambda reads the global window pointer (spiel_feld, hauptdialog, fz_ueber_fenster or the
 * progress window) when it is called, not when it is bound. So a call made while that window does
 * not exist does nothing, or returns std::nullopt or null where the service returns a value. Some
 * entries are bound straight to free functions and get no such check here.
 */
#include "app/fenster_anbindung.h"

#include <utility>

#include "app/hauptdialog.h"
#include "app/hauptschleife.h"
#include "app/the_app.h"
#include "screens/fs_abbau.h"
#include "screens/fs_fz_ueber.h"
#include "screens/fs_gen_fortschritt.h"
#include "state/fenster_dienste.h"
#include "view/spiel_feld.h"

void fenster_dienste_anbinden() {
    Fenster_dienste d;
    d.ansicht_aktualisieren = [] {
        if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
    };
    // Differs from ansicht_aktualisieren only by resetting nur_fahrzeuge to 0 before the refresh.
    d.ansicht_ganz_aktualisieren = [] {
        if (spiel_feld == nullptr) return;
        spiel_feld->nur_fahrzeuge = 0;
        spiel_feld->ansicht_aktualisieren();
    };
    d.animation_neu = [](int x, int y, int art) {
        if (spiel_feld != nullptr) spiel_feld->animation_neu(x, y, art);
    };
    d.animation_entfernen = [](int x, int y) {
        if (spiel_feld != nullptr) spiel_feld->animation_entfernen(x, y);
    };
    d.umrisse_loeschen = [] {
        if (spiel_feld != nullptr) spiel_feld->umrisse_loeschen();
    };
    // std::nullopt tells "no map view" apart from every tool value, including the negative ones.
    d.werkzeug = []() -> std::optional<int32_t> {
        if (spiel_feld == nullptr) return std::nullopt;
        return spiel_feld->werkzeug;
    };
    // Only moves the selected field; nothing is redrawn here.
    d.feld_waehlen = [](int x, int y) {
        if (spiel_feld == nullptr) return;
        spiel_feld->feld_x = x;
        spiel_feld->feld_y = y;
    };
    d.stereo_balance = [](int x, int y) -> std::optional<int> {
        if (spiel_feld == nullptr) return std::nullopt;
        return spiel_feld->stereo_balance(x, y);
    };
    // Only raises the flag; the mouse movement itself is handled later, by whatever reads
    // mausbewegung_offen.
    d.mausbewegung_nachholen = [] { mausbewegung_offen = 1; };

    d.gewaehltes_gebaeude = []() -> const Gebaude_basis* {
        return hauptdialog != nullptr ? hauptdialog->gewaehltes_gebaeude : nullptr;
    };
    d.gebaeude_entfernt = [](const Gebaude_basis& g) {
        if (hauptdialog != nullptr) hauptdialog->gebaeude_entfernt(g);
    };
    d.fahrzeug_entfernt = [](const Fahrzeug& f) {
        if (hauptdialog != nullptr) hauptdialog->fahrzeug_entfernt(f);
    };
    // The reason is stored first because aktion_unmoeglich_zeigen draws from
    // hauptdialog->bauhindernis.
    d.bauhindernis_zeigen = [](int grund) {
        if (hauptdialog == nullptr) return;
        hauptdialog->bauhindernis = grund;
        hauptdialog->aktion_unmoeglich_zeigen();
    };
    d.pinsel = []() -> std::optional<int> {
        if (hauptdialog == nullptr) return std::nullopt;
        return hauptdialog->pinsel;
    };
    d.datum_zeichnen = [] {
        if (hauptdialog != nullptr) hauptdialog->datum_zeichnen();
    };
    d.autosave = [] {
        if (hauptdialog != nullptr) hauptdialog->autosave();
    };

    // Bound directly, so this entry calls abbau_aktualisieren even while no window exists.
    d.abbau_aktualisieren = abbau_aktualisieren;
    d.fz_ueber_fahrzeug_entfernt = [](const Fahrzeug& f) {
        if (fz_ueber_fenster != nullptr) fz_ueber_fenster->fahrzeug_entfernen(&f);
    };

    // Reports whether the progress window exists; the other progress calls are bound to their free
    // functions.
    d.fortschritt_offen = [] { return fortschritt_fenster() != nullptr; };
    d.fortschritt_beginnen = fortschritt_beginnen;
    d.fortschritt_schritt = fortschritt_schritt;
    d.fortschritt_fertig = fortschritt_fertig;
    d.fortschritt_zeichnen = [] {
        if (FS_GEN_FORTSCHRITT* f = fortschritt_fenster()) f->fortschritt_zeichnen();
    };

    d.an_hauptfenster = an_hauptfenster;
    d.an_panel = an_panel;
    // The finished set is moved in, so d must not be used after this line.
    fenster_dienste_setzen(std::move(d));
}

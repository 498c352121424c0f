// The timetable page's commands: OK writes the working copies into the vehicle (and hands the load
// orders to like trucks after a Shift-click, and remembers a bought truck's timetable for its
// terminal), cancel throws them away, delete stop, new vehicle, scrap.
#include <algorithm>

#include "app/um_nachrichten.h"
#include "platform/core/window_system.h"
#include "platform/platform.h"
#include "screens/popup_produkte.h"
#include "timetable/fahrplan_intern.h"
#include "timetable/fs_fahrplan_neu.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"
#include "view/spiel_feld.h"

namespace {

// Only field 0 of each stop is compared, so two stops that differ only in their further fields
// still count as equal.
bool erstes_feld_gleich(const Haltepunkt& a, const Haltepunkt& b) { return a.x[0] == b.x[0] && a.y[0] == b.y[0]; }

// A truck of the same model class that runs the same ten stops with the same load orders.
bool gleicher_lkw(const Fahrzeug& f, const Fahrzeug& v, const std::array<uint8_t, 60>& produkte_vorher) {
    // The model class is `modell % 3`; models 2 and 5 share class 2. The stops are compared
    // against `v`'s stops as they stand at the call.
    if (f.art != Fahrzeug::art_lkw || f.modell % 3 != v.modell % 3) return false;
    for (size_t s = 0; s < f.halte.size(); ++s)
        if (!erstes_feld_gleich(f.halte[s], v.halte[s])) return false;
    for (size_t i = 0; i < produkte_vorher.size(); ++i)
        if (f.ladeauftraege[i / 6][i % 6].produkt != produkte_vorher[i]) return false;
    return true;
}

}  // namespace

void FS_FAHRPLAN_NEU::schliessen() {
    if (produkte) produkte->verbergen();
    schwaerzen();
    // The main window deletes the page inside the send.
    melden(besitzer_, UM_FAHRPLAN_SCHLIESSEN, 0, 0);
}

void FS_FAHRPLAN_NEU::on_ok() {
    if (produkte) produkte->verbergen();
    // Without a listed vehicle, nothing is written and the page closes as on cancel.
    if (!fahrzeug_gelistet()) {
        schliessen();
        return;
    }
    Fahrzeug& v = *fahrzeug;
    // This compares the vehicle's current stops with the working copy, so it must run before
    // `halte_schreiben` overwrites them.
    if (v.aktueller_halt >= 0 && v.aktueller_halt < Fahrzeug::halte_anzahl) {
        const auto neu_erstes_gleich = [&v](int s) {
            const Haltepunkt& h = v.halte[static_cast<size_t>(s)];
            return h.x[0] == fahrplan::halt_x(s, 0) && h.y[0] == fahrplan::halt_y(s, 0);
        };
        // For ships, each stop whose first field moved has the section into it and the one after
        // it recomputed, with the last stop wrapping to stop 0. Then every section of the page's
        // stops is renewed anyway.
        if (modus == modus_schiff) {
            for (int i = 0; i < halteanzahl; ++i)
                if (!neu_erstes_gleich(i)) {
                    v.abschnitt_neu(i);
                    v.abschnitt_neu(i == halteanzahl - 1 ? 0 : i + 1);
                }
            for (int i = 0; i < seiten_halte; ++i) v.abschnitt_neu(i);
        }
        // Only the stop the vehicle is heading for is flagged, and only if its first field
        // changed.
        if (!neu_erstes_gleich(v.aktueller_halt)) v.halt_geaendert = 1;
    }
    fahrplan::halte_schreiben(v);
    if (modus == modus_lkw && spieldaten->umschalt_klick != 0) {
        // This snapshot of `v`'s old load orders is taken before the copy below overwrites them;
        // `gleicher_lkw` matches other trucks against it.
        std::array<uint8_t, 60> vorher{};
        for (size_t i = 0; i < vorher.size(); ++i) vorher[i] = v.ladeauftraege[i / 6][i % 6].produkt;
        for (const auto& f : fahrzeug_liste.fahrzeuge) {
            if (!gleicher_lkw(*f, v, vorher)) continue;
            // Only rows below `halteanzahl` are copied; a matching truck's later rows keep their
            // products.
            for (int s = 0; s < halteanzahl; ++s)
                for (int j = 0; j < 6; ++j)
                    f->ladeauftraege[static_cast<size_t>(s)][static_cast<size_t>(j)].produkt =
                        ladeplan[static_cast<size_t>(s * 6 + j)];
        }
    }
    v.halteanzahl = halteanzahl;
    for (int s = 0; s < halteanzahl; ++s)
        for (int j = 0; j < 6; ++j) {
            // A ship's slots past `letzter_ladeplatz` get `leer`, whatever the plan holds.
            const bool ohne_fach = modus == modus_schiff && j > letzter_ladeplatz;
            v.ladeauftraege[static_cast<size_t>(s)][static_cast<size_t>(j)].produkt =
                ohne_fach ? fahrplan::leer : ladeplan[static_cast<size_t>(s * 6 + j)];
        }
    v.halt_haken = halt_haken;
    v.halt_wert = halt_wert;
    // The memory is written only for trucks, and only while the option is 1.
    if (spieldaten->fahrplan_merken == 1 && modus == modus_lkw) gedaechtnis_schreiben();
    schliessen();
}

void FS_FAHRPLAN_NEU::on_abbruch() { schliessen(); }

void FS_FAHRPLAN_NEU::on_knoten_loeschen() {
    const int g = gewaehlter_halt;
    // Nothing is deleted when only one stop is left, while the picker is open on the selection, or
    // when the selected stop is out of range or unused.
    if (halteanzahl < 2 || g == picker_offen || g < 0 || g >= seiten_halte || !halt_benutzt(g)) return;
    for (int s = g; s < Fahrzeug::halte_anzahl - 1; ++s) {
        for (int i = 0; i < 4; ++i) {
            fahrplan::halt_x(s, i) = fahrplan::halt_x(s + 1, i);
            fahrplan::halt_y(s, i) = fahrplan::halt_y(s + 1, i);
        }
        std::copy_n(ladeplan.begin() + 6 * (s + 1), 6, ladeplan.begin() + 6 * s);
        halt_haken[static_cast<size_t>(s)] = halt_haken[static_cast<size_t>(s + 1)];
    }
    // Ten stops, but the load plan of the page covers them all: the last row empties.
    for (int i = 0; i < 4; ++i) fahrplan::halt_x(9, i) = fahrplan::halt_y(9, i) = fahrplan::leer;
    // Offset 54 is 9 times 6, the last stop's six slots.
    std::fill_n(ladeplan.begin() + 54, 6, fahrplan::leer);
    halt_haken[9] = 0;
    --halteanzahl;
    // Deleting stop 3 of 4 with stop 3 selected leaves 3 stops, and the selection moves to 2.
    if (gewaehlter_halt >= halteanzahl) gewaehlter_halt = halteanzahl - 1;
    tafel_zeichnen();
    if (modus == modus_schiff && fahrzeug_gelistet())
        for (int i = 0; i < seiten_halte; ++i) fahrzeug->abschnitt_neu(i);
    auswahl_aktualisieren();
    tafel_zeigen(0, 0, tafel_breite, tafel_hoehe);
    karte_ausgeben();
}

void FS_FAHRPLAN_NEU::on_neues_fahrzeug() {
    if (produkte) produkte->verbergen();
    uint32_t nachricht = UM_FAHRZEUG_KAUF_OEFFNEN;
    if (modus == modus_lkw) nachricht = UM_FAHRZEUG_KAUF_LKW_OEFFNEN;
    else if (modus == modus_schiff) nachricht = UM_FAHRZEUG_KAUF_SCHIFF_OEFFNEN;
    else if (modus == modus_flugzeug) nachricht = UM_FAHRZEUG_KAUF_FLUG_OEFFNEN;
    // The page stays under the shop; the main window hides it.
    schwaerzen();
    // The message is queued rather than sent, so the page goes on living under the shop.
    melden_spaeter(besitzer_, nachricht, 0, 0);
}

void FS_FAHRPLAN_NEU::on_verschrotten() {
    if (produkte) produkte->verbergen();
    if (!fahrzeug_gelistet()) return;
    const Fahrzeug* weg = fahrzeug;
    // The page's pointer and pause state are cleared before the list removes the vehicle, so the
    // page keeps no pointer to it.
    fahrzeug = nullptr;
    angehalten = {};
    fahrzeug_liste.loeschen(*weg);
    // Both flags ask for a redraw, because the scrapped vehicle vanishes from the map.
    spieldaten->landschaft_neu = 1;
    spieldaten->objekte_neu = 1;
    if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
    schliessen();
}

void FS_FAHRPLAN_NEU::gedaechtnis_schreiben() const {
    Fahrplan_gedaechtnis& m = spieldaten->fahrplan_gemerkt;
    const Fahrzeug& v = *fahrzeug;
    // Without a field view, -1 is stored; `gedaechtnis_uebernehmen` returns early without a view,
    // so such a record is never adopted.
    m.feld_x = spiel_feld != nullptr ? spiel_feld->feld_x : -1;
    m.feld_y = spiel_feld != nullptr ? spiel_feld->feld_y : -1;
    m.klasse = v.modell % 3;
    for (size_t s = 0; s < v.halte.size(); ++s) {
        m.halte[s] = v.halte[s];
        for (size_t j = 0; j < 6; ++j) m.ladeauftraege[s][j].produkt = v.ladeauftraege[s][j].produkt;
    }
    m.halt_haken = v.halt_haken;
    m.halt_wert = v.halt_wert;
}

void FS_FAHRPLAN_NEU::gedaechtnis_uebernehmen() {
    const Fahrplan_gedaechtnis& m = spieldaten->fahrplan_gemerkt;
    if (modus != modus_lkw || spieldaten->fahrplan_merken != 1 || spiel_feld == nullptr) return;
    Fahrzeug& v = *fahrzeug;
    // A stored record applies only at the same terminal field and model class; a class-1 record is
    // not used for model 3, which is class 0.
    if (m.feld_x != spiel_feld->feld_x || m.feld_y != spiel_feld->feld_y || m.klasse != v.modell % 3) return;
    for (size_t s = 0; s < v.halte.size(); ++s) {
        v.halte[s] = m.halte[s];
        for (size_t j = 0; j < 6; ++j) v.ladeauftraege[s][j].produkt = m.ladeauftraege[s][j].produkt;
    }
    v.halt_haken = m.halt_haken;
    v.halt_wert = m.halt_wert;
    // The working copy is reloaded from the vehicle, so the page shows the adopted stops.
    fahrplan::halte_laden(v);
}

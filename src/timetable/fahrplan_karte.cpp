// The timetable minimap, 2 x 2 pixels per field: shaded terrain, the vehicle kind's ways (reached or
// not), its stations grey or choosable with their pick rectangles, and the numbered stop markers.
// Built once when the page opens; after each change of the stops the station markers are painted
// again over it and the pick table is filled afresh.
#include <functional>
#include <string>

#include "buildings/gebaeude_basis.h"
#include "gfx/palette_entries.h"
#include "land/karte.h"
#include "land/wegenetz.h"
#include "state/vorgabedaten.h"
#include "timetable/fahrplan_intern.h"
#include "timetable/fs_fahrplan_neu.h"
#include "vehicles/fahrzeug.h"

namespace {

namespace pi = gfx::palette_index;

// A marker covers 8 x 8 pixels, which is 4 x 4 fields.
constexpr int marke_seite = 8;

uint8_t gelaendefarbe(const Feld& f) {
    switch (f.teile_diff()) {
    // Flat fields at height 0 return 0 and keep the background colour; slope shapes are split into
    // a light group and a dark group.
    case 0: return f.hoehe() >= 1 ? pi::minimap_flat : 0;
    case 1:
    case 4:
    case 5:
    case 8:
    case 9:
    case 11:
    case 12: return pi::minimap_slope_light;
    case 2:
    case 3:
    case 6:
    case 7:
    case 10:
    case 13:
    case 14: return pi::minimap_slope_dark;
    default: return 0;
    }
}

platform::Point platz(Gebaude_basis& b, int code) { return fahrplan::markerplatz(code, b.x, b.y, b.anzahl()); }

}  // namespace

bool FS_FAHRPLAN_NEU::karte_hotspot(uint8_t farbe) {
    // These three colours are what a click may hit: stop markers, their digits and choosable
    // stations.
    return farbe == pi::stop_marker || farbe == pi::minimap_selectable_station || farbe == pi::marker_text;
}

bool FS_FAHRPLAN_NEU::auswahl_anhaengen(int x, int y, int gebaeude) {
    // This returns false without writing once the next index would reach `auswahl_plaetze`, so
    // `auswahl_letzter` stays within the table.
    if (auswahl_letzter + 1 >= static_cast<int>(auswahl_plaetze)) return false;
    // The pick rectangle covers the marker and stores the station's list number.
    auswahlliste[static_cast<size_t>(++auswahl_letzter)] = {x, y, x + marke_seite, y + marke_seite, gebaeude};
    return true;
}

void FS_FAHRPLAN_NEU::karte_aufbauen() {
    if (!karte.existiert() || spieldaten == nullptr) return;
    karte.fuellen(0, 0, karte_seite, karte_seite, pi::minimap_background);
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y)
            if (const uint8_t c = gelaendefarbe(spieldaten->felder[feld_index(x, y)]); c != 0)
                karte.fuellen(2 * x, 2 * y, 2, 2, c);
    // The pick table is emptied before the network is drawn, because the network pass appends the
    // choosable stations.
    auswahl_letzter = -1;
    switch (modus) {
    case modus_lkw: netz_zeichnen_lkw(); break;
    case modus_zug: netz_zeichnen_zug(); break;
    case modus_schiff: netz_zeichnen_schiff(); break;
    case modus_flugzeug: netz_zeichnen_flugzeug(); break;
    default: break;
    }
    // The count includes every used stop among the page's stops, not just the leading ones.
    halteanzahl = 0;
    for (int s = 0; s < seiten_halte; ++s) halteanzahl += halt_benutzt(s) ? 1 : 0;
    haltemarken_zeichnen();
}

void FS_FAHRPLAN_NEU::haltemarken_zeichnen() {
    for (int s = 0; s < seiten_halte; ++s) {
        Gebaude_basis* b = fahrplan::station_des_halts(s);
        if (b == nullptr) continue;
        const int code = fahrplan::code_von(*b);
        if (!fahrplan::code_der_art(modus, code)) continue;
        const platform::Point p = platz(*b, code);
        karte.fuellen(p.x, p.y, marke_seite, marke_seite, pi::stop_marker);
        // The stop's number, counting from 1, is written in the small font, 2 pixels in from the
        // marker's left edge.
        if (vorgaben != nullptr)
            karte.text_bild(std::to_string(s + 1), vorgaben->breiten_schrift_2, p.x + 2, p.y, spieldaten->schrift_2, 8,
                            8, pi::marker_text);
    }
}

void FS_FAHRPLAN_NEU::netz_zeichnen(const Netzregeln& r) {
    // The vehicle's own rail layer is its `art` plus 2; with no vehicle this is 0, which matches
    // no layer here.
    const int eigene_schiene = fahrzeug != nullptr ? fahrzeug->art + 2 : 0;
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y) {
            const int w = spieldaten->felder[feld_index(x, y)].wegart();
            // With `alle_strassen`, layers 1 to 3 are shown; otherwise only road layer 1 and the
            // vehicle's own rail layer.
            const bool gezeigt = r.alle_strassen ? w >= 1 && w <= 3 : w == 1 || w == eigene_schiene;
            // Only unreached ways are painted here; reached fields are painted afterwards.
            if (!erreicht(x, y) && gezeigt) karte.fuellen(2 * x, 2 * y, 2, 2, pi::minimap_unreachable_way);
        }
    if (r.grau)
        stationen_durchgehen(
            [this](const Station& st) {
                // For trucks every station is greyed first, and the pass below repaints the usable
                // ones. Stations on city fields are never greyed.
                const bool grau = modus == modus_lkw || !st.erreichbar;
                if (grau && spieldaten->felder[feld_index(st.b->x, st.b->y)].stadtnum() == 0)
                    karte.fuellen(st.p.x, st.p.y, marke_seite, marke_seite, pi::minimap_unreachable_station);
            },
            false);
    // Reached fields are painted for the modes ordered before the ship mode, not for ships or
    // aircraft.
    if (modus < modus_schiff)
        for (int x = 0; x < 256; ++x)
            for (int y = 0; y < 256; ++y)
                if (erreicht(x, y)) karte.fuellen(2 * x, 2 * y, 2, 2, pi::minimap_reachable);
    // This pass checks the entrance, so a truck station becomes choosable only when its entrance
    // field is reached too.
    stationen_durchgehen(
        [this](const Station& st) {
            if (!st.erreichbar) return;
            karte.fuellen(st.p.x, st.p.y, marke_seite, marke_seite, pi::minimap_selectable_station);
            auswahl_anhaengen(st.p.x, st.p.y, st.nummer);
        },
        true);
}

void FS_FAHRPLAN_NEU::stationen_durchgehen(const std::function<void(const Station&)>& tun, bool eingang_pruefen) const {
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y) {
            // Each station once, at its origin.
            const Feld& f = spieldaten->felder[feld_index(x, y)];
            Gebaude_basis* b = fahrplan::gebaeude_auf(x, y);
            // Only a building's origin field passes, so a station spread over many fields is
            // visited once.
            if (b == nullptr || b->x != x || b->y != y) continue;
            const int code = fahrplan::code_von(*b);
            if (!fahrplan::code_der_art(modus, code)) continue;
            tun({b, f.geb_num(), platz(*b, code), station_erreichbar(f.geb_num(), code, x, y, eingang_pruefen)});
        }
}

bool FS_FAHRPLAN_NEU::station_erreichbar(int nummer, int code, int x, int y, bool eingang_pruefen) const {
    switch (modus) {
    case modus_lkw: {
        if (!erreicht(x, y)) return false;
        if (!eingang_pruefen) return true;
        // The set-up also asks for the field in front of the entrance.
        const int ex = x + (code == 1 ? 1 : code == 3 ? -1 : 0), ey = y + (code == 0 ? -1 : code == 2 ? 1 : 0);
        return wegenetz != nullptr && wegenetz->terminal_art(x, y) == 1 && erreicht(ex, ey);
    }
    case modus_zug:
        // Trains test whether any of the station's own fields, in the 4 x 4 block from its shifted
        // origin, was reached.
        if (eingang_pruefen && (wegenetz == nullptr || wegenetz->terminal_art(x, y) <= 0)) return false;
        return gebaeude_erreichbar(nummer, 4) == 1;
    case modus_schiff: return gebaeude_erreichbar(nummer, 5) == 1;
    // Aircraft reach every airport; no search is done for them.
    default: return true;
    }
}

// The pairs are {`alle_strassen`, `grau`}; only aircraft skip the grey pass, and only trucks show
// all road layers.
void FS_FAHRPLAN_NEU::netz_zeichnen_lkw() { netz_zeichnen({true, true}); }
void FS_FAHRPLAN_NEU::netz_zeichnen_zug() { netz_zeichnen({false, true}); }
void FS_FAHRPLAN_NEU::netz_zeichnen_schiff() { netz_zeichnen({false, true}); }
void FS_FAHRPLAN_NEU::netz_zeichnen_flugzeug() { netz_zeichnen({false, false}); }

void FS_FAHRPLAN_NEU::auswahl_aktualisieren() {
    switch (modus) {
    case modus_lkw: auswahl_lkw(); break;
    case modus_zug: auswahl_zug(); break;
    case modus_schiff: auswahl_schiff(); break;
    case modus_flugzeug: auswahl_flugzeug(); break;
    default: break;
    }
}

// Unlike `netz_zeichnen`, this pass does not check the entrance, and aircraft stations are never
// greyed.
void FS_FAHRPLAN_NEU::auswahl_durchgang() {
    if (!karte.existiert()) return;
    // The table is filled afresh: what this pass paints choosable is what the lookup finds.
    auswahl_letzter = -1;
    stationen_durchgehen(
        [this](const Station& st) {
            const bool grau = modus == modus_lkw || !st.erreichbar;
            if (modus != modus_flugzeug && grau && spieldaten->felder[feld_index(st.b->x, st.b->y)].stadtnum() == 0)
                karte.fuellen(st.p.x, st.p.y, marke_seite, marke_seite, pi::minimap_unreachable_station);
            if (!st.erreichbar) return;
            karte.fuellen(st.p.x, st.p.y, marke_seite, marke_seite, pi::minimap_selectable_station);
            auswahl_anhaengen(st.p.x, st.p.y, st.nummer);
        },
        false);
    // The stop markers are painted last, so they cover the station colours painted beneath them.
    haltemarken_zeichnen();
}

void FS_FAHRPLAN_NEU::auswahl_lkw() { auswahl_durchgang(); }
void FS_FAHRPLAN_NEU::auswahl_zug() { auswahl_durchgang(); }
void FS_FAHRPLAN_NEU::auswahl_schiff() { auswahl_durchgang(); }
void FS_FAHRPLAN_NEU::auswahl_flugzeug() { auswahl_durchgang(); }

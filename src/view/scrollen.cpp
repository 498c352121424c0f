// Scrolling by the edge zones' messages. Outside the overview a step moves the scroll position by
// whole steps, shifts the four view buffers by the matching pixels, has the exposed band drawn and
// recomposes the band of the back buffer; the sender's following update shows it. The overview moves
// by fixed steps and is drawn again whole.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "controls/randscroll.h"
#include "state/spieldaten.h"
#include "view/spiel_feld.h"

namespace {

enum Richtung { hoch, runter, links, rechts };

// Which coordinate a step moves, and its sign for the codes up / left, by rotation.
struct Achse {
    bool bewegt_v;  // scroll_v, else scroll_h
    int zurueck;    // +1 or -1
};
constexpr Achse achsen[2][4] = {
    {{false, -1}, {true, +1}, {false, +1}, {true, -1}},  // WM_HSCROLL
    {{true, -1}, {false, -1}, {true, +1}, {false, +1}},  // WM_VSCROLL
};

constexpr int letzte = karten_groesse - 1;  // the last row and column

struct Ursprung {
    int64_t x, y;
};

Ursprung ursprung(const Sicht_geometrie& s) { return {s.ursprung_a(), s.ursprung_c()}; }

// Whether the origin field left the map on the side the step moves it toward.
bool verlassen(const Ursprung& o, bool bewegt_v, int vorzeichen) {
    if (bewegt_v) return vorzeichen < 0 ? o.x < 0 || o.y < 0 : o.x > letzte || o.y > letzte;
    return vorzeichen < 0 ? o.x < 0 || o.y > letzte : o.x > letzte || o.y < 0;
}

// A page step's coordinate with the origin field stopped on the map's edge; both tests on the
// uncorrected position, the second winning.
double am_rand(const Sicht_geometrie& s, bool bewegt_v, int vorzeichen) {
    const Ursprung o = ursprung(s);
    const double h = s.scroll_h, v = s.scroll_v, b = s.basis;
    double neu = bewegt_v ? v : h;
    if (bewegt_v && vorzeichen < 0) {
        if (o.x < 0) neu = -b - h;
        if (o.y < 0) neu = h - b;
    } else if (bewegt_v) {
        if (o.x > letzte) neu = letzte - b - h;
        if (o.y > letzte) neu = letzte - b + h;
    } else if (vorzeichen < 0) {
        if (o.x < 0) neu = -b - v;
        if (o.y > letzte) neu = v + b - letzte;
    } else {
        if (o.x > letzte) neu = letzte - b - v;
        if (o.y < 0) neu = v + b;
    }
    return neu;
}

}  // namespace

void SPIEL_FELD::OnVScroll(uint32_t code, uint32_t anzahl) { scrollen(true, code, anzahl); }

void SPIEL_FELD::OnHScroll(uint32_t code, uint32_t anzahl) { scrollen(false, code, anzahl); }

void SPIEL_FELD::scrollen(bool senkrecht, uint32_t code, uint32_t anzahl) {
    if (code > SB_PAGEDOWN) return;
    const Spieldaten& d = *spieldaten;
    const Achse achse = achsen[senkrecht ? 1 : 0][spieldaten_drehung()];
    const bool zurueck = code == SB_LINEUP || code == SB_PAGEUP;
    const bool seite = code == SB_PAGEUP || code == SB_PAGEDOWN;
    const int vorzeichen = zurueck ? achse.zurueck : -achse.zurueck;
    const int richtung = senkrecht ? (zurueck ? hoch : runter) : (zurueck ? links : rechts);
    double& koordinate = achse.bewegt_v ? scroll_v : scroll_h;
    const double alt = koordinate;
    const double p = senkrecht ? vposition() : hposition();
    // The bar set to a value; its clamped position.
    const auto balken = [&](double wert) {
        senkrecht ? vposition_setzen(wert) : hposition_setzen(wert);
        return senkrecht ? vposition() : hposition();
    };
    const auto zuruecknehmen = [&] {
        koordinate = alt;
        balken(alt);
    };

    if (zoom > 15) {
        const int s = senkrecht ? 25 : d.bildschirm_breite > 640 ? 60 : 70;
        koordinate = balken(p + vorzeichen * s);
        if (verlassen(ursprung(*this), achse.bewegt_v, vorzeichen)) {
            zuruecknehmen();
            return;
        }
        // A step the range shortened is drawn where it stopped.
        if (koordinate != alt) {
            uebersicht_zeichnen();
            ansicht_aktualisieren();
        }
        return;
    }

    if (!seite) {
        int n = static_cast<int>(anzahl);
        double ziel = p + static_cast<double>(vorzeichen) * n * zoom;
        koordinate = balken(ziel);
        bool abgelehnt = false;
        if (koordinate != ziel) {
            // Shortened to the whole lines left before the range's end, or refused.
            n = static_cast<int>(std::trunc(std::abs(koordinate - alt)));
            ziel = alt + static_cast<double>(vorzeichen) * n * zoom;
            koordinate = balken(ziel);
            abgelehnt = koordinate != ziel;
        }
        if (abgelehnt || verlassen(ursprung(*this), achse.bewegt_v, vorzeichen)) {
            zuruecknehmen();
            return;
        }
        verschieben(richtung, (senkrecht ? 32 : 64) * n);
    } else {
        koordinate = alt + static_cast<double>(vorzeichen) * 10 * zoom;
        if (verlassen(ursprung(*this), achse.bewegt_v, vorzeichen)) koordinate = am_rand(*this, achse.bewegt_v, vorzeichen);
        if (koordinate == alt) return;
        koordinate = balken(koordinate);
        const int m = static_cast<int>(std::trunc(std::abs(koordinate - alt)));
        if (senkrecht) {
            verschieben(richtung, 32 * m / zoom);
        } else {
            // Across, a page is drawn whole.
            puffer_schwaerzen({puffer_gelaende, puffer_bruecken, puffer_objekte, puffer_hinten});
            streifen_links = streifen_oben = 0;
            streifen_rechts = d.sicht_breite;
            streifen_unten = d.sicht_hoehe;
        }
    }
    schritt_abschliessen();
}

// Each buffer copied onto itself by d pixels, the exposed strip cleared; that strip is the band.
void SPIEL_FELD::verschieben(int richtung, int d) {
    Spieldaten& s = *spieldaten;
    const int w = s.sicht_breite, h = s.sicht_hoehe;
    const bool senkrecht = richtung == hoch || richtung == runter;
    d = std::clamp(d, 0, senkrecht ? h : w);
    platform::Rect quelle, band;
    platform::Point ziel{};
    switch (richtung) {
    case hoch:
        quelle = platform::Rect::from_size(0, 0, w, h - d), ziel = {0, d}, band = {0, 0, w, d};
        break;
    case runter:
        quelle = platform::Rect::from_size(0, d, w, h - d), ziel = {0, 0}, band = {0, h - d, w, h};
        break;
    case links:
        quelle = platform::Rect::from_size(0, 0, w - d, h), ziel = {d, 0}, band = {0, 0, d, h};
        break;
    default:
        quelle = platform::Rect::from_size(d, 0, w - d, h), ziel = {0, 0}, band = {w - d, 0, w, h};
        break;
    }
    for (int p : {puffer_gelaende, puffer_bruecken, puffer_objekte, puffer_hinten}) {
        Flaeche& f = s.sicht_puffer[static_cast<size_t>(p)];
        f.surface().copy(f.surface(), quelle, ziel);
        f.fuellen(band.left, band.top, band.width(), band.height(), 0);
    }
    streifen_links = band.left;
    streifen_oben = band.top;
    streifen_rechts = band.right;
    streifen_unten = band.bottom;
}

// The band drawn into the layers and composed into the back buffer. The layer flags stay set, so the
// next ordinary update repaints the object layer whole.
void SPIEL_FELD::schritt_abschliessen() {
    Spieldaten& d = *spieldaten;
    d.landschaft_neu = 1;
    d.objekte_neu = 1;
    nur_fahrzeuge = 1;
    streifen_zeichnen();
    const int x = streifen_links, y = streifen_oben, w = streifen_rechts - x, h = streifen_unten - y;
    if (w <= 0 || h <= 0) return;
    auto& puffer = d.sicht_puffer;
    Flaeche& hinten = puffer[puffer_hinten];
    hinten.surface().copy(puffer[puffer_gelaende].surface(), platform::Rect::from_size(x, y, w, h), {x, y});
    for (int ebene : {puffer_bruecken, puffer_objekte})
        hinten.kopieren_flaeche(puffer[static_cast<size_t>(ebene)], x, y, x, y, w, h, 0, 1);
}

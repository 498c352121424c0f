// The hit test: the inverse of the field sweep. The cursor's screen column picks a line of fields that
// runs straight down the screen; walking it from the top finds the last field whose top corner lies above
// the cursor, and the hit mask of that field's slope cell (t_mask.zbf) says whether the point belongs to
// it or to one of the two neighbours below its left edges. Then, on a new field, the marks and the active
// tool's preview.
#include <algorithm>
#include <cstdlib>

#include "app/hauptdialog.h"
#include "land/landschaft.h"
#include "sites/bauregeln.h"
#include "sites/markierung.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "view/spiel_feld.h"

namespace {

struct Versatz {
    int x, y;
};

struct Drehungswerte {
    Versatz schritt;   // one step down the screen
    Versatz hoehe;     // from a walk field to the corner whose height it reads: the tile's top corner
    Versatz ecke;      // from the last step's field to the corner under the cursor
    Versatz kachel;    // from the corner to the field whose tile holds it
    Versatz maske_1;   // correction for mask value 1
    Versatz maske_3;   // correction for mask value 3
};
constexpr Drehungswerte werte[4] = {
    {{1, 1}, {0, 0}, {0, 0}, {0, 0}, {-1, 0}, {0, 1}},
    {{1, -1}, {0, -1}, {0, -1}, {0, -1}, {0, 1}, {1, 0}},
    {{-1, -1}, {0, 0}, {0, 0}, {-1, -1}, {1, 0}, {0, -1}},
    {{-1, 1}, {-1, 0}, {-1, 0}, {-1, 0}, {0, -1}, {-1, 0}},
};

constexpr int maske_breite = 960;  // 15 cells of 64 pixels, one per slope column

int hoehe(const Spieldaten& d, int x, int y) { return feld_lesen(d.felder, x, y, &Feld::hoehe); }

}  // namespace

void SPIEL_FELD::maus_feld(int drehung, uint32_t flags, int x, int y) {
    const Spieldaten& d = *spieldaten;
    const int z = zoom;
    const Drehungswerte& w = werte[drehung & 3];
    const bool schmal = d.bildschirm_breite == 640;

    // The cursor shifted for the zoom; the top-left field.
    const int e = z == 1 ? 0 : z == 2 ? 16 : z == 4 ? 24 : 32;
    const int f = z == 1 ? 0 : z == 2 ? 32 : z == 4 ? 48 : 64;
    const int xs = x + e, ys = y - 48 + f;
    const int a = static_cast<int>(ursprung_a()), c = static_cast<int>(ursprung_c());
    const int s = spalten, r = zeilen;
    const int s2 = schmal ? s - 2 : s, r2 = schmal ? r - 2 : r;
    Versatz links_oben{};
    switch (drehung) {
    case 0: links_oben = {a - s * z, c - r * z}; break;
    case 1: links_oben = {a - r * z, c + s2 * z}; break;
    case 2: links_oben = {a + s2 * z, c + r2 * z}; break;
    default: links_oben = {a + r2 * z, c - s * z}; break;
    }

    // The screen column and the walk's start field.
    const int k_rand = d.bildschirm_breite == 800 ? 35 : 50;
    const int spalte = (xs + k_rand) / (32 / z) + 1 + (drehung == 3 ? 2 : 0);
    const int q = (spalte + 1) / 2, p = (spalte + 1) % 2;
    Versatz start = links_oben;
    switch (drehung) {
    case 0: start.x += q + 2, start.y += 2 - q - p; break;
    case 1: start.x += 2 - q - p, start.y -= q; break;
    case 2: start.x -= q + 1, start.y += q - 1 + p; break;
    default: start.x += q + p - 1, start.y += q + 1; break;
    }

    // Down the screen until a field's top lies below the cursor or the walk leaves the map. The walk
    // begins one step above the start field, so that a field whose top lies above the view's first
    // rows is found too; a top exactly at the start row (o = 0) ends it like any other.
    int o = 0, letzter = -2;
    bool gemessen = false;
    for (int k = -1;; ++k) {
        if (gemessen && o > ys) break;
        const bool im_rand = drehung == 0 ? start.y + k <= 255 : drehung == 3 ? start.x - k >= -1 : start.y - k >= -1;
        if (!im_rand) break;
        const int hx = start.x + k * w.schritt.x + w.hoehe.x, hy = start.y + k * w.schritt.y + w.hoehe.y;
        if (auf_der_karte(hx, hy)) {
            o = (32 / z) * k - p * (16 / z) - (8 / z) * hoehe(d, hx, hy);
            gemessen = true;
        }
        letzter = k;
    }
    const int k_stern = letzter - 1;
    Versatz ecke{start.x + k_stern * w.schritt.x + w.ecke.x, start.y + k_stern * w.schritt.y + w.ecke.y};

    // The point in the mask cell of the corner's tile.
    const bool auf_karte = auf_der_karte(ecke.x, ecke.y);
    long index = 0;
    if (auf_karte) {
        const int form = feld_lesen(d.felder, ecke.x + w.kachel.x, ecke.y + w.kachel.y, &Feld::teile_diff);
        // An unknown slope counts as flat.
        const int m = form >= 0 && form < Vorgabedaten::neigung_anzahl
                          ? vorgaben->neigung_drehung[static_cast<size_t>(drehung)][static_cast<size_t>(form)]
                          : 0;
        const int g = ys - (32 / z) * k_stern + p * (16 / z) + (8 / z) * hoehe(d, ecke.x, ecke.y);
        const int zeile = drehung == 0 ? std::abs(g) % 40 : g % 40;
        const int cx = xs + k_rand - (32 / z) * (spalte - (drehung == 3 ? 3 : 1));
        index = 64L * m + (cx + static_cast<long>(maske_breite) * zeile) * z;
    } else {
        index = x + static_cast<long>(y) * d.sicht_breite;
    }
    const platform::Surface& maske = d.t_maske.surface();
    const long pixel = maske.width() >= maske_breite ? static_cast<long>(maske_breite) * maske.height() : 0;
    if (index < 0 || index >= pixel) {
        // Outside the mask nothing lies under the cursor.
        feld_x = feld_y = -1;
        return;
    }
    if (auf_karte) {
        const uint8_t wert = maske.row(static_cast<int>(index / maske_breite))[index % maske_breite];
        const Versatz v = wert == 1 ? w.maske_1 : wert == 3 ? w.maske_3 : Versatz{0, 0};
        ecke.x += v.x;
        ecke.y += v.y;
    }
    feld_x = ecke.x;
    feld_y = ecke.y;
    // Raise and lower work on the corner under the cursor, every other tool on the tile that holds it.
    if (werkzeug != WERKZEUG_HEBEN_SENKEN) {
        feld_x += w.kachel.x;
        feld_y += w.kachel.y;
    }
    feld_x = std::clamp(feld_x, 0, 254);
    feld_y = std::clamp(feld_y, 0, 254);

    if (feld_x == letztes_feld_x && feld_y == letztes_feld_y) return;
    if (werkzeug == WERKZEUG_ZEIGER || werkzeug == WERKZEUG_INFO || werkzeug == WERKZEUG_ZURUECK) return;
    markieren_und_vorschau(flags);
    spieldaten->landschaft_neu = 0;
    spieldaten->objekte_neu = 0;
    ansicht_aktualisieren();
}

void SPIEL_FELD::markieren_und_vorschau(uint32_t flags) {
    Spieldaten& d = *spieldaten;
    const auto marke = [&d](int x, int y, int farbe) { feld_setzen(d.felder, x, y, &Feld::cursor_setzen, farbe); };
    const bool editor = d.spielart == Spielart::editor;
    marke(letztes_feld_x, letztes_feld_y, 0);
    marke(feld_x, feld_y, 1);
    if (markierung != nullptr) markierung->geaendert = 1;

    if (werkzeug == WERKZEUG_HEBEN_SENKEN) {
        if (markierung != nullptr) markierung->loeschen();
        const Versatz u = werte[d.drehung & 3].kachel;
        const int n = hauptdialog != nullptr ? hauptdialog->pinsel : 1;
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k) marke(feld_x + j + u.x, feld_y + k + u.y, 1);
        if (markierung != nullptr) markierung->geaendert = 1;
        if (!editor && hauptdialog != nullptr) hauptdialog->kosten_zeigen();
    }
    letztes_feld_x = feld_x;
    letztes_feld_y = feld_y;
    if (landschaft != nullptr && landschaft->gesperrt == 1) {
        marke(landschaft->sperr_x, landschaft->sperr_y, 0);
        landschaft->gesperrt = 0;
    }

    if (markierung == nullptr) return;
    Markierung& m = *markierung;
    const bool gezogen = flags == platform::MK_LBUTTON;
    switch (werkzeug) {
    case WERKZEUG_STRASSE:
    case WERKZEUG_SCHIENE:
        if (tunnelmodus != 0) {
            if (d.geld[0] > 0) m.tunnel_vorschau(feld_x, feld_y);
        } else if (gezogen) {
            m.loeschen();
            if (d.geld[0] > 0) {
                if (brueckenmodus != 0)
                    m.bruecken_vorschau(zug_start_x, zug_start_y, feld_x, feld_y);
                else
                    m.weg_vorschau(zug_start_x, zug_start_y, feld_x, feld_y);
            }
        }
        if (!editor && hauptdialog != nullptr) hauptdialog->wegbaukosten_zeigen();
        break;
    case WERKZEUG_ABREISSEN:
        if (gezogen) {
            m.loeschen();
            // The rectangle is held to 19 fields a side around the drag start.
            if (std::abs(feld_x - zug_start_x) >= 10) feld_x = zug_start_x + (feld_x > zug_start_x ? 9 : -9);
            if (std::abs(feld_y - zug_start_y) >= 10) feld_y = zug_start_y + (feld_y > zug_start_y ? 9 : -9);
            m.rechteck(zug_start_x, zug_start_y, feld_x, feld_y, 1);
        }
        if (!editor && hauptdialog != nullptr) hauptdialog->abrisskosten_zeigen();
        break;
    case WERKZEUG_STADT:
        marke(feld_x, feld_y, 1);
        m.geaendert = 1;
        break;
    case WERKZEUG_RECHTECK:
        m.loeschen();
        m.zeile(zug_start_x, feld_x, zug_start_y, 1);
        m.zeile(zug_start_x, feld_x, feld_y, 1);
        m.spalte(zug_start_y, feld_y, feld_x, 1);
        m.spalte(zug_start_y, feld_y, zug_start_x, 1);
        break;
    case WERKZEUG_WALD:
    case WERKZEUG_FABRIKEN:
        if (gezogen) {
            m.loeschen();
            m.quadrat(zug_start_x, zug_start_y, feld_x, feld_y, 1);
        }
        break;
    case WERKZEUG_GEBAEUDE: gebaeude_vorschau(); break;
    default: break;
    }
}

// The footprint of the building being placed, its catchment and its entrances.
void SPIEL_FELD::gebaeude_vorschau() {
    Spieldaten& d = *spieldaten;
    const int t = d.bau_typ;
    const int platziert = t + d.bau_drehung;
    // No type chosen (or none the catalogue has): nothing to preview.
    if (t < 0 || platziert < 0 || platziert >= gebaude_typ_anzahl || markierung == nullptr) return;
    Markierung& m = *markierung;
    const Gebaude_typ& typ = d.gebaeudetypen[static_cast<size_t>(platziert)];
    const Gebaude_typ& eigen = d.gebaeudetypen[static_cast<size_t>(t)];
    const int x = feld_x, y = feld_y, b = typ.breite, h = typ.hoehe;
    const bool passt = bauregeln != nullptr && bauregeln->bauplatz_pruefen(x, y, b, h) == 1;
    m.loeschen();
    const bool laden = (t >= 21 && t <= 26) || t == 40 || t == 41;
    if (t == 33 || t < 10 || t == 32)
        m.rechteck(x - 5, y - 5, x + b + 4, y + h + 4, 2);
    else if (t == 10 || t == 11)
        m.rechteck(x - 4, y - 4, x + eigen.breite + 3, y + eigen.hoehe + 3, 2);
    else if (laden)
        m.rechteck(x - 3, y - 3, x + eigen.breite + 2, y + eigen.hoehe + 2, 2);

    const auto eingang = [&d](int ex, int ey) { feld_setzen(d.felder, ex, ey, &Feld::cursorricht_setzen, 1); };
    if (t == 33) {
        for (int i = 0; i < 2; ++i) {
            switch (platziert) {
            case 33: eingang(x + 1 + i, y), eingang(x + 1 + i, y + 1), eingang(x + 1 + i, y + 2); break;
            case 34: eingang(x, y + i), eingang(x + 1, y + i), eingang(x + 2, y + i); break;
            case 35: eingang(x + i, y), eingang(x + i, y + 1), eingang(x + i, y + 2); break;
            case 36: eingang(x, y + 1 + i), eingang(x + 1, y + 1 + i), eingang(x + 2, y + 1 + i); break;
            default: break;
            }
        }
    } else if (t == 0) {
        eingang(x, y);
    } else if (t == 6) {
        for (int i = 0; i < 4; ++i) {
            switch (platziert) {
            case 6: eingang(x + i, y); break;
            case 7: eingang(x + 1, y + i); break;
            case 8: eingang(x + i, y + 1); break;
            case 9: eingang(x, y + i); break;
            default: break;
            }
        }
    }
    m.rechteck(x, y, x + b - 1, y + h - 1, passt ? 1 : 3);
    if (hauptdialog == nullptr) return;
    if (laden)
        hauptdialog->gebaude_vorschau_info();
    else if (d.spielart != Spielart::editor)
        hauptdialog->terminal_vorschau_info();
}

// The terrain layer: ground tiles, the ways that lie flat on them, tunnel mouths, the track rows of rail
// terminals, truck terminals and the airport's ground picture, and in rotation 0 the current frames of
// the tile animations that lie under the objects. Only fields whose redraw bit is set are painted; the
// rest of the terrain buffer keeps its pixels.
#include <type_traits>

#include "buildings/gebaeude_liste.h"
#include "gfx/bild.h"
#include "gfx/grafik_flaeche.h"
#include "land/karte.h"
#include "land/wegenetz.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "view/gelaendemaler.h"
#include "view/spiel_feld.h"

namespace {

constexpr int zelle_breite = 64;
constexpr int zelle_hoehe = 40;
constexpr int tunnelspalten = 16;  // a tunnel mouth's column: 16 + its slope column
constexpr int flughafen = 32;

// 1 truck terminal, 4 platform, 5 rail terminal, 0 anything else.
int terminal_art(int x, int y) { return wegenetz != nullptr ? wegenetz->terminal_art(x, y) : 0; }

// The three fields in front of a field: those the sweep paints after it and over it.
constexpr int vorne[4][3][2] = {
    {{1, 0}, {1, 1}, {0, 1}},
    {{1, 0}, {1, -1}, {0, -1}},
    {{0, -1}, {-1, -1}, {-1, 0}},
    {{-1, 0}, {-1, 1}, {0, 1}},
};

int zeilen(const platform::Surface& blatt) { return blatt.height() / zelle_hoehe; }

}  // namespace

Gelaendemaler::Gelaendemaler(Spieldaten& d, Flaeche& ziel, int drehung, int zoom, platform::Rect clip)
    : d_(d), ziel_(ziel), drehung_(drehung & 3), z_(zoom), clip_(clip) {}

template <class Blatt>
void Gelaendemaler::blit(const Blatt& blatt, int x, int y, int sx, int sy, int w, int h) {
    if constexpr (std::is_same_v<Blatt, Grafik_flaeche>)
        ziel_.kopieren_grafik_clip(blatt, x, y, sx, sy, w, h, 0, z_, clip_.left, clip_.right, clip_.top, clip_.bottom);
    else
        ziel_.kopieren_bild_clip(blatt, x, y, sx, sy, w, h, 0, z_, clip_.left, clip_.right, clip_.top, clip_.bottom);
}

void Gelaendemaler::terminals_davor(int x, int y) {
    for (const auto& v : vorne[drehung_]) {
        const int nx = x + v[0], ny = y + v[1];
        if (auf_der_karte(nx, ny) && terminal_art(nx, ny) > 0) feld_an(nx, ny).feldchange_setzen(1);
    }
}

void Gelaendemaler::feld(const Feldpunkt& p) {
    const Feld& f = feld_an(p.x, p.y);
    const int form = f.teile_diff();
    const int spalte = form < Vorgabedaten::neigung_anzahl
                           ? vorgaben->neigung_drehung[static_cast<size_t>(drehung_)][static_cast<size_t>(form)]
                           : -1;
    if (spalte >= 0 && f.teile_art() < zeilen(d_.gelaende_grafik.surface()))
        blit(d_.gelaende_grafik, p.px, p.py, zelle_breite * spalte, zelle_hoehe * f.teile_art(), zelle_breite,
             zelle_hoehe);
    if (f.wegart() > 0) weg(f, p, spalte);
    if (f.gebaude() && f.geb_num() != 0) gebaeude(f, p);
    if (terminal_art(p.x, p.y) == 1 && f.geb_typ() <= 3)
        blit(d_.gebaude_grafik[static_cast<size_t>(f.geb_typ())], p.px, p.py + (-25) / z_, 0, 0, 64, 56);
}

void Gelaendemaler::weg(const Feld& f, const Feldpunkt& p, int spalte) {
    const int reihe = f.wegart() - 1;
    if (reihe >= zeilen(d_.strassen.surface())) return;
    int quelle = -1;
    if (f.tportal()) {
        if (spalte >= 0) quelle = tunnelspalten + spalte;
    } else if (f.brueckenende()) {
        return;  // the bridge layer draws it
    } else if (f.wegteil() >= 1 && f.wegteil() <= Vorgabedaten::wegstueck_anzahl) {
        quelle = vorgaben->stueck_drehung[static_cast<size_t>(drehung_)][static_cast<size_t>(f.wegteil() - 1)];
    }
    if (quelle >= 0)
        blit(d_.strassen, p.px, p.py, zelle_breite * quelle, zelle_hoehe * reihe, zelle_breite, zelle_hoehe);
}

// Track rows of rail terminals off the station row, and the airport's ground slices.
void Gelaendemaler::gebaeude(const Feld& f, const Feldpunkt& p) {
    const Gebaude_basis* g =
        gebaude_liste != nullptr ? gebaude_liste->gebaeude[static_cast<size_t>(f.geb_num())].get() : nullptr;
    if (g == nullptr) return;
    const int typ = f.geb_typ();
    if ((typ == 6 || typ == 8) && p.y != g->y)
        blit(d_.gebaude_grafik[5], p.px, p.py - 2, (drehung_ % 2) * 96, 93, 64, 32);
    else if ((typ == 7 || typ == 9) && p.x != g->x)
        blit(d_.gebaude_grafik[4], p.px, p.py - 2, ((drehung_ + 1) % 2) * 96, 93, 64, 32);
    else if (typ == flughafen)
        flughafenscheibe(p, p.x - g->x, p.y - g->y);
}

// The airport's upper half, 5 x 5 fields.
void Gelaendemaler::flughafenscheibe(const Feldpunkt& p, int dx, int dy) {
    const Bild& blatt = d_.gebaude_grafik[flughafen];
    const int oben = blatt.surface().height() / 2 - 160;
    if (dx < 0 || dx > 4 || dy < 0 || dy > 4 || oben < 0) return;
    const Scheibe s = footprint_scheibe(drehung_, 5, 5, dx, dy, oben);
    const int y = p.py - s.hoch / z_ - (drehung_ == 0 ? 1 : 0);
    blit(blatt, p.px, y, s.quelle_x, s.quelle_y, s.breite, s.hoehe);
}

void SPIEL_FELD::landschaft_zeichnen() {
    Spieldaten& d = *spieldaten;
    if (vorgaben == nullptr) return;
    const Felddurchlauf lauf = durchlauf();
    const platform::Rect alles = platform::Rect::from_size(0, 0, d.sicht_breite, d.sicht_hoehe);
    Gelaendemaler maler(d, d.sicht_puffer[puffer_gelaende], lauf.drehung(), lauf.zoom(), alles);
    lauf.durchlaufen(d.felder, [&](const Feldpunkt& p) {
        if (!feld_an(p.x, p.y).feldchange()) return;
        maler.terminals_davor(p.x, p.y);
        maler.feld(p);
    });
    if (lauf.drehung() == 0) rotation0_animationen(lauf, alles);
}

// The frames of the animations under the objects, painted back to front.
void SPIEL_FELD::rotation0_animationen(const Felddurchlauf& lauf, platform::Rect clip) {
    Spieldaten& d = *spieldaten;
    const int z = lauf.zoom();
    zeichenknoten.leeren();
    zeichenknoten.ansicht_setzen(d.sicht_breite, d.sicht_hoehe);
    for (Feld_animation* a = animationen; a != nullptr; a = a->naechste) {
        a->sichtbar = static_cast<uint8_t>(d.feld_sichtbar(a->x, a->y));
        if (a->art >= animationsart_anzahl) continue;
        const Animations_art& k = animationsarten[a->art];
        if (k.ebene == 0) continue;
        const Feldpunkt p = lauf.pixel(d.felder, a->x, a->y);
        const int ax = p.px + k.dx / z, ay = p.py + k.dy / z;
        zeichenknoten.einfuegen(ax, ay, ax + k.breite / z, ay + k.hoehe / z, ax, ay, a->bild * k.breite, 0, k.breite,
                                k.hoehe, a->art, 0, k.ebene, 0);
    }
    for (const Zeichenknoten* n = zeichenknoten.kopf(); n != nullptr; n = n->naechster)
        if (n->farbe == 1)
            d.sicht_puffer[puffer_gelaende].kopieren_flaeche_clip(d.animationen[static_cast<size_t>(n->art)], n->links,
                                                                 n->oben, n->quelle_x, n->quelle_y, n->breite,
                                                                 n->hoehe, 0, z, clip.left, clip.right,
                                                                 clip.top, clip.bottom);
    zeichenknoten.leeren();
}

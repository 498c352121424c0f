// The object layer: everything that stands on the ground, repainted whole into the cleared object and
// bridge buffers on every call, with the plates after the sweep and, in rotation 0, the animation
// frames in the terrain buffer.
#include <algorithm>
#include <array>

#include "buildings/gebaeude_liste.h"
#include "gfx/grafiksatz.h"
#include "land/karte.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "view/objektmaler.h"
#include "view/schilder.h"
#include "view/spiel_feld.h"

namespace {

// Cell size in the slope sheet `d_.hang`: slope feet, city ground and portals are each one 64 x 40
// cell of it.
constexpr int zelle_breite = 64;
constexpr int zelle_hoehe = 40;
// Tree sprites are 44 x 72; tree number n (1..hoechster_baum) is sheet column (n - 1) * 44, and
// the sheet row is chosen by month.
constexpr int baum_breite = 44;
constexpr int baum_hoehe = 72;
constexpr int hoechster_baum = 33;
// Source x of the city ground cell, just past the four slope-foot cells at 0, 64, 128 and 192.
constexpr int stadtboden_x = 256;
// Portal for slope column c (1..4) is at 320 + (c - 1) * 64.
constexpr int erste_portalspalte = 320;
constexpr int flughafen = 32;
constexpr int bahnsteig_zeile = 5;   // the platform row sheet along x
constexpr int bahnsteig_spalte = 4;  // along y

// Bridge sheet columns (in 64-pixel cells) of entries 1..12 per rotation; entry 12 is the next
// rotation's entry 0, which piece 11 reads.
constexpr std::array<std::array<int8_t, 12>, 4> bruecken_spalten{{
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    {4, 5, 6, 7, 1, 0, 3, 2, 10, 11, 8, 9},
    {1, 0, 3, 2, 5, 4, 7, 6, 8, 9, 10, 11},
    {5, 4, 7, 6, 0, 1, 2, 3, 10, 11, 8, 9},
}};

bool ist_bahnterminal_reihe(int t) { return t == 6 || t == 8; }
bool ist_bahnterminal_spalte(int t) { return t == 7 || t == 9; }
bool ist_hafen(int t) { return t >= 33 && t <= 36; }

// Index of a building type among the shop codes, or -1; gebaeude() reads laden_grafik[firma * 8 +
// index].
int laden_eintrag(int t) {
    for (size_t e = 0; e < grafiksatz::laden_codes.size(); ++e)
        if (grafiksatz::laden_codes[e] == t) return static_cast<int>(e);
    return -1;
}

int zeilen(const Bild& b) { return b.surface().height(); }

}  // namespace

// Example: rotation 1, entry 5 reads bruecken_spalten[1][4] = 1, giving source x 64.
int Objektmaler::brueckenspalte(int drehung, int eintrag) {
    if (drehung < 0 || drehung > 3 || eintrag < 1 || eintrag > 12) return -1;
    return zelle_breite * bruecken_spalten[static_cast<size_t>(drehung)][static_cast<size_t>(eintrag - 1)];
}

// `drehung & 3` keeps the rotation in 0..3, so brueckenspalte() and the rotation tables never see
// it out of range.
Objektmaler::Objektmaler(SPIEL_FELD& ansicht, int drehung, int zoom, platform::Rect clip, bool flughafen_oben)
    : ansicht_(ansicht),
      d_(*spieldaten),
      gelaende_(d_.sicht_puffer[SPIEL_FELD::puffer_gelaende]),
      bruecken_(d_.sicht_puffer[SPIEL_FELD::puffer_bruecken]),
      objekte_(d_.sicht_puffer[SPIEL_FELD::puffer_objekte]),
      drehung_(drehung & 3),
      z_(zoom),
      clip_(clip),
      flughafen_oben_(flughafen_oben) {}

// Slope column of the field's corner shape in this rotation; 0 means flat or unknown, and callers
// draw slope feet only for 1..4.
int Objektmaler::spalte(const Feld& f) const {
    const int form = f.teile_diff();
    if (form >= Vorgabedaten::neigung_anzahl || vorgaben == nullptr) return 0;
    return vorgaben->neigung_drehung[static_cast<size_t>(drehung_)][static_cast<size_t>(form)];
}

void Objektmaler::blit(Flaeche& ziel, const Bild& blatt, int x, int y, int sx, int sy, int w, int h) {
    ziel.kopieren_bild_clip(blatt, x, y, sx, sy, w, h, 0, z_, clip_.left, clip_.right, clip_.top, clip_.bottom);
}

// A building field draws only its building; any other field draws house, trees, portal and bridge
// in that order, later ones over earlier ones.
void Objektmaler::feld(const Feldpunkt& p) {
    const Feld& f = feld_an(p.x, p.y);
    const int px = p.px, py = p.py - 1;
    if (f.gebaude() && f.geb_num() != 0) {
        gebaeude(f, p.x, p.y, px, py);
        return;
    }
    haus(f, px, py);
    baeume(f, px, py);
    portal(f, px, py);
    bruecke(f, px, py);
}

// `oben` is the sheet's rows minus 16 per footprint field of b + h. Example: 96 rows over 2 x 2
// gives 96 - 64 = 32; a negative value makes scheibe() draw nothing.
Objektmaler::Teil Objektmaler::ganz(const Bild& blatt, int b, int h) {
    return {&blatt, 0, zeilen(blatt), zeilen(blatt) - 16 * (b + h)};
}

Objektmaler::Teil Objektmaler::haelfte(const Bild& blatt, bool untere, int b, int h) {
    const int halb = zeilen(blatt) / 2;
    return {&blatt, untere ? halb : 0, halb, halb - 16 * (b + h)};
}

// s.hoch is in unzoomed pixels, so it is divided by the zoom before lifting the slice.
void Objektmaler::scheibe(Flaeche& ziel, const Teil& t, int b, int h, int dx, int dy, int px, int py) {
    if (t.blatt == nullptr || t.oben < 0 || dx < 0 || dx >= b || dy < 0 || dy >= h) return;
    const Scheibe s = footprint_scheibe(drehung_, b, h, dx, dy, t.oben);
    blit(ziel, *t.blatt, px, py - s.hoch / z_, s.quelle_x, t.y0 + s.quelle_y, s.breite, s.hoehe);
}

// dx, dy is the field's place in the footprint, counted from the building's origin. The owner of
// the origin field, not of this field, chooses the company sheets. Plates are offered for every
// field; anmelden() keeps only the anchor field's.
void Objektmaler::gebaeude(const Feld& f, int x, int y, int px, int py) {
    Gebaude_basis* g =
        gebaude_liste != nullptr ? gebaude_liste->gebaeude[static_cast<size_t>(f.geb_num())].get() : nullptr;
    const int t = f.geb_typ();
    if (g == nullptr || t >= gebaude_typ_anzahl) return;
    const Gebaude_typ& typ = d_.gebaeudetypen[static_cast<size_t>(t)];
    const int b = typ.breite, h = typ.hoehe;
    const int dx = x - g->x, dy = y - g->y;
    const Feld* ursprung = karte_feld(g->x, g->y);
    const size_t firma = ursprung != nullptr ? static_cast<size_t>(ursprung->spieler()) : 0;
    Schilder::anmelden(ansicht_.zeichenknoten, f, *g, x, y, px, py, drehung_, z_);

    if (t <= 3) {
        // Each offset term is divided on its own: at zoom 2 this gives -7 + -5 + 1 = -11.
        blit(objekte_, d_.gebaude_grafik[static_cast<size_t>(t)], px, py + (-14) / z_ + (-11) / z_ + 1, 0, 56, 64, 56);
    } else if (ist_bahnterminal_reihe(t) || ist_bahnterminal_spalte(t)) {
        // Every row (column) of a rail terminal is a footprint of its own: the station row from the
        // company's sheet, the platform rows from the platform sheet's upper half.
        const bool reihe = ist_bahnterminal_reihe(t);
        // Only the terminal's first row (or column) is the station; the rest are platforms.
        const bool station = reihe ? y == g->y : x == g->x;
        // A row terminal is sliced as a 4 x 1 footprint and a column terminal as 1 x 4, whatever
        // its full size.
        const int rb = reihe ? 4 : 1, rh = reihe ? 1 : 4;
        // Terminal sheets come four per company, with type 6..9 as index 0..3.
        const Teil teil = station ? ganz(d_.terminal_grafik[firma * 4 + static_cast<size_t>(t - 6)], rb, rh)
                                  : haelfte(d_.gebaude_grafik[reihe ? bahnsteig_zeile : bahnsteig_spalte], false, rb, rh);
        scheibe(objekte_, teil, rb, rh, reihe ? dx : 0, reihe ? 0 : dy, px, py);
    } else if (const int e = laden_eintrag(t); e >= 0) {
        scheibe(objekte_, ganz(d_.laden_grafik[firma * 8 + static_cast<size_t>(e)], b, h), b, h, dx, dy, px, py);
    } else if (t == flughafen) {
        const Bild& blatt = d_.gebaude_grafik[flughafen];
        // Lower half into the object buffer; the upper half goes to the terrain buffer, drawn
        // under the objects.
        scheibe(objekte_, haelfte(blatt, true, b, h), b, h, dx, dy, px, py);
        if (flughafen_oben_) scheibe(gelaende_, haelfte(blatt, false, b, h), b, h, dx, dy, px, py);
    } else if (ist_hafen(t)) {
        const int c = spalte(f);
        // Slope columns 2 and 3 lift the harbour 8 / zoom pixels, as for city houses.
        if (c == 2 || c == 3) py -= 8 / z_;
        if (c >= 1 && c <= 4) blit(objekte_, d_.hang, px, py, (c - 1) * zelle_breite, 0, zelle_breite, zelle_hoehe);
        // The row or column on the water side stands higher, over the lower coast.
        const bool wasserseite = (t == 33 && dx == 2) || (t == 35 && dx == 0) || (t == 34 && dy == 0) || (t == 36 && dy == 2);
        if (wasserseite) py -= 8 / z_;
        scheibe(objekte_, ganz(d_.gebaude_grafik[static_cast<size_t>(t)], b, h), b, h, dx, dy, px, py);
    } else {
        scheibe(objekte_, ganz(d_.gebaude_grafik[static_cast<size_t>(t)], b, h), b, h, dx, dy, px, py);
    }
}

void Objektmaler::haus(const Feld& f, int px, int py) {
    const int k = f.stadtb();
    // Houses only on city fields that have no forest, bridge or building, and only for kinds
    // 1..haus_arten.
    if (f.stadtnum() == 0 || f.wald() || f.bridge() || f.gebaude() || k == 0 || k > grafiksatz::haus_arten) return;
    const int c = spalte(f);
    const int hoch = c == 2 || c == 3 ? 8 / z_ : 0;
    if (c >= 1 && c <= 4) blit(objekte_, d_.hang, px, py - hoch + 1, (c - 1) * zelle_breite, 0, zelle_breite, zelle_hoehe);
    if (d_.zeige_stadtgebaeude == 1) {
        const Bild& blatt = d_.gebaude_grafik[static_cast<size_t>(grafiksatz::erster_hausslot + k - 1)];
        const int p = zeilen(blatt);
        // Bottom-aligned to a 32-row cell: a 48-row sprite at zoom 1 starts 16 rows above py.
        blit(objekte_, blatt, px, py + (32 - p) / z_ - hoch, 0, 0, zelle_breite, p);
    } else {
        blit(objekte_, d_.hang, px, py + 1 - hoch, stadtboden_x, 0, zelle_breite, zelle_hoehe);
    }
}

void Objektmaler::baeume(const Feld& f, int px, int py) {
    if (!f.wald() || vorgaben == nullptr) return;
    // The tree row is written into the view's baumzeile on every forest field, so it is shared
    // state, not local.
    int32_t& zeile = ansicht_.baumzeile;
    zeile = d_.zeige_baeume == 1 && d_.opt_jahreszeiten == 1 ? d_.monat * baum_hoehe : 0;
    // A month row past the end of the sheet draws no trees.
    if (zeile < 0 || zeile + baum_hoehe > zeilen(d_.baeume)) return;
    // Only bit 14 chooses the row of offsets: the table has two variants.
    const Baumposition& o =
        vorgaben->baum_positionen[static_cast<size_t>(2 * spalte(f) + (f.baum_versatzreihe() & 1))];
    const auto baum = [&](int n, int xo, int yo) {
        if (n > 0 && n <= hoechster_baum)
            blit(objekte_, d_.baeume, px + xo / z_, py + yo / z_ - baum_hoehe / z_, (n - 1) * baum_breite, zeile,
                 baum_breite, baum_hoehe);
    };
    baum(f.baum2(), o.x1, o.y1);
    baum(f.baum1(), o.x2, o.y2);
}

void Objektmaler::portal(const Feld& f, int px, int py) {
    if (!f.tportal()) return;
    const int c = spalte(f);
    // Offsets are integer-divided per zoom: at zoom 2, column 3 gives 1 - 4 = -3. Index 0 is
    // unused because c is checked to be 1..4.
    const int versatz[5][2] = {{0, 0}, {0, 0}, {2 / z_, -4 / z_}, {0, 2 / z_ - 8 / z_}, {0, (-1) / z_}};
    if (c < 1 || c > 4) return;
    blit(objekte_, d_.hang, px + versatz[c][0], py + versatz[c][1], erste_portalspalte + (c - 1) * zelle_breite, 0,
         zelle_breite, zelle_hoehe);
}

void Objektmaler::bruecke(const Feld& f, int px, int py) {
    if (!f.bridge()) return;
    const int p = f.bridgeteil(), art = f.brueckentyp();
    // Kinds 2..6 are 64-row sheet rows; piece 10 draws nothing.
    if (art < 2 || art > 6 || p < 1 || p > 11 || p == 10) return;
    const int zeile = (art - 2) * 64;
    // Pieces 1..8 are a single sprite in the bridge buffer, 16 / zoom up.
    if (p < 9) {
        blit(bruecken_, d_.bruecken, px, py - 16 / z_, brueckenspalte(drehung_, p), zeile, 64, 64);
        return;
    }
    // Pieces 9 and 11 are drawn in two parts, 32 / zoom up: entry p + 1 behind, in the bridge
    // buffer, and entry p in front, in the object buffer.
    blit(bruecken_, d_.bruecken, px, py - 32 / z_, brueckenspalte(drehung_, p + 1), zeile, 64, 64);
    blit(objekte_, d_.bruecken, px, py - 32 / z_, brueckenspalte(drehung_, p), zeile, 64, 64);
}

// Repaints the whole view: the draw nodes are reset to the view size, and the object and bridge
// buffers are blacked before the sweep fills them.
void SPIEL_FELD::objekte_zeichnen() {
    Spieldaten& d = *spieldaten;
    zeichenfenster = platform::Rect::from_size(0, 0, d.sicht_breite, d.sicht_hoehe);
    zeichenknoten.leeren();
    zeichenknoten.ansicht_setzen(d.sicht_breite, d.sicht_hoehe);
    puffer_schwaerzen({puffer_objekte, puffer_bruecken});
    const Felddurchlauf lauf = durchlauf();
    Objektmaler maler(*this, lauf.drehung(), lauf.zoom(), zeichenfenster);
    lauf.durchlaufen(d.felder, [&](const Feldpunkt& p) { maler.feld(p); });
    // Plates are drawn only after the sweep, so they lie over every object.
    Schilder::zeichnen(zeichenknoten, lauf, d.sicht_puffer[puffer_objekte]);
    // Clearing the nodes again leaves none from this pass for the next one.
    zeichenknoten.leeren();
    if (lauf.drehung() == 0) rotation0_animationen(lauf, zeichenfenster);
    // Built once: a field with only heben_senken set to 1, given to bits_loeschen for every map
    // field after drawing.
    static const Feld heben_senken = [] {
        Feld f;
        f.heben_senken_setzen(1);
        return f;
    }();
    bits_loeschen(d.felder, heben_senken);
}

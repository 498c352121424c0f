// Outlines of the marked fields: rebuilt from the preview marks after every view update and drawn
// straight onto the window over the composed picture (so anything that repaints the window from the
// back buffer erases them until the next drawing), and the stereo position of a field.
#include <cstdlib>

#include "platform/platform.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "vehicles/fahrzeug_liste.h"
#include "view/spiel_feld.h"
#include "view/umriss.h"

namespace {

// These are field outlines per colour group. Their points lie in umriss_punkte at (gruppe * 1000 +
// n) * 5, so the third yellow outline (group 1, n 2) starts at index 5010. Five points close the
// diamond, the last repeating the first.
constexpr int umrisse_je_gruppe = 1'000;
constexpr int punkte_je_umriss = 5;
constexpr int pfeil_hang = 160;

constexpr platform::Rgb weiss{255, 255, 255};
constexpr platform::Rgb gelb{255, 255, 8};
constexpr platform::Rgb rot{255, 0, 0};

// The seven points of the orientation arrow per direction, at zoom 1 from the tile's top-left corner.
constexpr platform::Point pfeile[4][7] = {
    {{29, 9}, {42, 9}, {42, 16}, {37, 13}, {21, 21}, {19, 20}, {35, 12}},
    {{22, 9}, {37, 17}, {43, 14}, {43, 21}, {30, 21}, {36, 18}, {20, 10}},
    {{21, 15}, {26, 18}, {43, 10}, {44, 11}, {28, 19}, {34, 22}, {21, 22}},
    {{21, 9}, {34, 9}, {28, 12}, {44, 20}, {43, 21}, {27, 13}, {21, 16}},
};

// Sums the view's and the building's rotation. A harbour (33) turns a further quarter: by 1 for
// rotations 0 and 2, by 3 otherwise. The double modulo keeps negative sums in 0..3: a sum of -1
// gives 3, and a harbour at view 0 with rotation 1 sums to 4, hence 0.
int richtung(int drehung, int bau_drehung, int bau_typ) {
    constexpr int hafen = 33;
    int d = drehung + bau_drehung;
    if (bau_typ == hafen) d += bau_drehung == 0 || bau_drehung == 2 ? 1 : 3;
    return ((d % 4) + 4) % 4;
}

}  // namespace

// Frees each node in order. The head ends null and the tail is reset, so the next append starts a
// new list.
void SPIEL_FELD::umrisse_loeschen() {
    while (umrisse != nullptr) {
        Umriss* weiter = umrisse->naechster;
        delete umrisse;
        umrisse = weiter;
    }
    umrisse_ende_ = nullptr;
}

// Appends at the tail to keep creation order; the tail must be valid whenever the head is set.
void SPIEL_FELD::umriss_anhaengen(int x1, int x2, int y1, int y2, int gruppe, int hang, int a, int b, int art) {
    auto* u = new Umriss{x1, x2, y1, y2, gruppe, hang, a, b, art, 0, nullptr};
    (umrisse == nullptr ? umrisse : umrisse_ende_->naechster) = u;
    umrisse_ende_ = u;
}

// Always starts from an empty list. It sweeps with the view's current sweep, so outlines land
// where the view drew their fields.
void SPIEL_FELD::umrisse_aufbauen() {
    umrisse_loeschen();
    const Spieldaten& d = *spieldaten;
    if (vorgaben == nullptr) return;
    // The overview's outlines follow the overview's own sweep, so marks meet their fields there too.
    const Felddurchlauf lauf = durchlauf();
    const int z = lauf.zoom();
    const auto& spalten_je_form = vorgaben->neigung_drehung[static_cast<size_t>(lauf.drehung())];
    lauf.durchlaufen(d.felder, [&](const Feldpunkt& p) {
        const Feld& f = feld_an(p.x, p.y);
        const int marke = f.cursor();
        if (marke == 0) return;
        // Outlines sit one pixel above the tile's position.
        const int px = p.px, py = p.py - 1;
        const int form = f.teile_diff();
        const int c = form < Vorgabedaten::neigung_anzahl ? spalten_je_form[static_cast<size_t>(form)] : 0;
        // The raise/lower tool shows mark 1 as a corner square 28/z right of the tile edge and any
        // other mark as the red brush outline, never as a field outline.
        if (werkzeug == WERKZEUG_HEBEN_SENKEN) {
            if (marke == 1)
                umriss_anhaengen(px + 28 / z, px, py, py, 0, 0, 0, 0, umriss_ecke);
            else
                umriss_anhaengen(px, px + 64, py, py + 40, 0, c, 1, 1, umriss_pinsel);
            return;
        }
        // The field of a building that carries its orientation shows the arrow over a white outline.
        const bool pfeil = werkzeug == WERKZEUG_GEBAEUDE && marke == 1 && f.cursorricht() != 0;
        if (pfeil)
            umriss_anhaengen(px, px, py, py, richtung(lauf.drehung(), d.bau_drehung, d.bau_typ), pfeil_hang, 64, 40,
                             umriss_pfeil);
        // Marks 1, 2 and 3 become the white, yellow and red groups, and a mark above 3 gives a
        // group the drawing skips. A field under an arrow is always white.
        umriss_anhaengen(px, px + 64, py, py + 40, pfeil ? umriss_weiss : marke - 1, c, 1, 1, umriss_feld);
    });
    // Draws at once only while the vehicle list is empty; otherwise the built list waits for the
    // next call of umrisse_zeichnen.
    if (fahrzeug_liste.leer()) umrisse_zeichnen();
}

// Arrows, corner squares and brush outlines are drawn as their nodes come. Field diamonds are only
// collected per group and stroked after the loop, so they lie over everything else.
void SPIEL_FELD::umrisse_zeichnen() {
    const Spieldaten& d = *spieldaten;
    platform::Canvas fenster = platform::platform().windows().canvas(id());
    fenster.use_palette(d.gelaende_grafik.palette);
    const int z = zoom;
    std::array<int, 3> anzahl{};
    // Builds the diamond from the slope column's corner heights: the top 32/z right of the edge,
    // the right at 62/z, the bottom back at 32/z, the left at 1, and the first point again. At
    // zoom 2 the top sits 16 pixels in.
    const auto raute = [&](const Umriss& u, platform::Point* ziel) {
        const auto& e = umriss_ecken[static_cast<size_t>(u.hang)];
        ziel[0] = {u.x1 + 32 / z, u.y1 + 1};
        ziel[1] = {u.x1 + 62 / z, u.y1 + e[0] / z};
        ziel[2] = {u.x1 + 32 / z, u.y1 + e[1] / z + 1};
        ziel[3] = {u.x1 + 1, u.y1 + e[2] / z};
        ziel[4] = ziel[0];
    };
    // The loop stops as soon as any group holds 1000 outlines, and every later node of any kind is
    // dropped.
    const auto frei = [&] {
        return anzahl[0] < umrisse_je_gruppe && anzahl[1] < umrisse_je_gruppe && anzahl[2] < umrisse_je_gruppe;
    };
    for (const Umriss* u = umrisse; u != nullptr && frei(); u = u->naechster) {
        // Guards the index into umriss_ecken; a field or brush outline with any other column is
        // skipped.
        const bool mit_hang = u->hang >= 0 && u->hang < static_cast<int>(umriss_ecken.size());
        switch (u->art) {
        case umriss_feld: {
            if (!mit_hang || u->gruppe < 0 || u->gruppe > 2) break;
            auto& n = anzahl[static_cast<size_t>(u->gruppe)];
            raute(*u, &umriss_punkte[static_cast<size_t>((u->gruppe * umrisse_je_gruppe + n) * punkte_je_umriss)]);
            ++n;
            break;
        }
        case umriss_pfeil: {
            if (u->gruppe < 0 || u->gruppe > 3) break;
            std::array<platform::Point, 7> punkte{};
            for (size_t i = 0; i < punkte.size(); ++i)
                punkte[i] = {u->x1 + pfeile[u->gruppe][i].x / z, u->y1 + pfeile[u->gruppe][i].y / z};
            fenster.polygon(punkte, fenster.resolve(weiss), fenster.resolve(weiss));
            break;
        }
        // The square is 8/z pixels on a side: 8 at zoom 1, 4 at zoom 2.
        case umriss_ecke: fenster.fill(platform::Rect::from_size(u->x1, u->y1, 8 / z, 8 / z), fenster.resolve(weiss)); break;
        case umriss_pinsel: {
            if (!mit_hang) break;
            std::array<platform::Point, punkte_je_umriss> punkte{};
            raute(*u, punkte.data());
            // Drawn at once in red, three pixels wide.
            fenster.polyline(punkte, 3, fenster.resolve(rot));
            break;
        }
        default: break;
        }
    }
    // Red over white over yellow.
    for (const auto& [gruppe, farbe] : {std::pair{umriss_gelb, gelb}, std::pair{umriss_weiss, weiss}, std::pair{umriss_rot, rot}}) {
        // Each colour is resolved once for its whole group.
        const uint8_t index = fenster.resolve(farbe);
        for (int i = 0; i < anzahl[static_cast<size_t>(gruppe)]; ++i)
            fenster.polyline(std::span<const platform::Point>(
                                 &umriss_punkte[static_cast<size_t>((gruppe * umrisse_je_gruppe + i) * punkte_je_umriss)],
                                 punkte_je_umriss),
                             1, index);
    }
}

// Scales the field's distance from the origin's diagonal by zoom times the map's column-row
// spread. With x - y 10 past the origin's, zoom 1 and 100 more columns than rows, the result is
// 2000 * 10 / 100 = 200. A zero distance or zero divisor gives 0, and int64 keeps 2000 * d from
// overflowing.
int SPIEL_FELD::stereo_balance(int x, int y) const {
    const int64_t d = (int64_t{x} - y) - (ursprung_a() - ursprung_c());
    const int64_t teiler = std::llabs(int64_t{zoom} * (spalten - zeilen));
    if (d == 0 || teiler == 0) return 0;
    return static_cast<int>(2000 * d / teiler);
}

#pragma once
// The field sweep: the order in which every drawer of the map view visits the visible fields, and the
// pixel at which each field's 64 x 40 cell lies in the view buffers. The view is walked as rows of
// fields running down and to the left on the screen: in a first phase each row starts one step further
// along the top edge and grows by two fields, then the rows start down the right edge, and in a last
// phase they shrink again. Inside a row the fields come in screen order, so every field is painted after
// the fields behind it and before the three in front of it.
//
// A field's cell lies where its reference corner (the corner at the top of its diamond in that rotation)
// puts it, raised by its height; the pixel depends only on the field, the scroll position, the rotation
// and the zoom. Also here: the footprint slice rule, by which a building's picture is cut into one slice
// per footprint field so that the sweep paints it between the fields around it.
#include <span>

#include "land/feld.h"
#include "land/karte.h"
#include "state/sichtbarkeit.h"

struct Feldpunkt {
    int x = 0, y = 0;    // the field
    int px = 0, py = 0;  // top-left corner of its cell in the view buffers
};

class Felddurchlauf {
public:
    // The view at zoom 1, 2, 4 or 16 (the overview, 4 x 2 pixels a field) in rotation 0..3 on a screen
    // 640, 800 or 1024 pixels wide.
    Felddurchlauf(const Sicht_geometrie& sicht, int drehung, int bildschirm_breite);

    // Calls f(const Feldpunkt&) for every visible field of 0..253 x 0..253, in sweep order.
    template <class F>
    void durchlaufen(std::span<const Feld, feld_anzahl> karte, F&& f) const;

    // The cell pixel of any field by the same rule (reference corner height read from the map).
    Feldpunkt pixel(std::span<const Feld, feld_anzahl> karte, int x, int y) const;
    // The same for a given height of the reference corner.
    Feldpunkt pixel_bei_hoehe(int x, int y, int hoehe) const;

    // The corner whose height places a field's cell: the field itself in rotation 0, (x, y + 1),
    // (x + 1, y + 1), (x + 1, y) in rotations 1..3.
    static int bezug_dx(int drehung);
    static int bezug_dy(int drehung);

    int zoom() const { return z_; }
    // Pixels the first row's start moves left at a zoom: 0, 16, 24, 32 for zoom 1, 2, 4, 16.
    static int zoom_abzug(int z) { return z == 1 ? 0 : z == 2 ? 16 : z == 4 ? 24 : 32; }
    // Pixel x of the first row's start before that adjustment: -35 on an 800-pixel screen, else -50.
    int x0() const { return x0_; }
    int drehung() const { return drehung_; }

private:
    struct Schritt {
        int x, y;
    };
    int z_;
    int drehung_;
    Schritt start_{};           // one top-edge step before the first row
    Schritt oben_{}, reihe_{}, rechts_{};
    int zeilen_ = 0, phase1_ = 0, phase2_ = 0;  // already multiplied by the zoom
    int x0_ = 0;               // pixel x of the first row's start
};

// The slice of a building's picture part that one footprint field draws. The part is 32 (B + H) pixels
// wide, its footprint diamond lies at its bottom with `oben` rows of the part above its top corner.
struct Scheibe {
    int quelle_x = 0, quelle_y = 0;  // in the picture part
    int breite = 64, hoehe = 32;
    int hoch = 0;  // rows of the slice above the field's cell top at zoom 1 (the back edge's whole column)
};
// dx, dy: the field's place in the footprint of B x H fields (B along x, H along y).
Scheibe footprint_scheibe(int drehung, int b, int h, int dx, int dy, int oben);

// ---------------------------------------------------------------- implementation of the sweep

template <class F>
void Felddurchlauf::durchlaufen(std::span<const Feld, feld_anzahl> karte, F&& f) const {
    const int z = z_;
    const int bx = bezug_dx(drehung_), by = bezug_dy(drehung_);
    int sx = start_.x, sy = start_.y;
    int laenge = 0;
    int zeile_x = 0, zeile_y = -17;
    for (int k = 0; k < zeilen_; ++k) {
        if (k < phase1_) {
            laenge += 2;
            sx += oben_.x;
            sy += oben_.y;
            zeile_x = x0_ + k * (64 / z) - zoom_abzug(z);
            zeile_y = -17;
        } else {
            sx += rechts_.x;
            sy += rechts_.y;
            zeile_y += 32 / z;
            if (k >= phase2_) laenge -= 2;
        }
        for (int i = 0; i < laenge; ++i) {
            const int x = sx + i * reihe_.x;
            const int y = sy + i * reihe_.y;
            if (x < 0 || x > 253 || y < 0 || y > 253) continue;
            const int h = karte[feld_index(x + bx, y + by)].hoehe();
            f(Feldpunkt{x, y, zeile_x - i * (32 / z), zeile_y + (16 * i) / z - (8 * h) / z});
        }
    }
}

#include "view/feld_durchlauf.h"

#include <algorithm>
#include <cstdint>

namespace {

// Rows by screen width, before the zoom: all rows, end of the first phase, end of the second.
struct Zeilenzahl {
    int alle, phase1, phase2;
};
Zeilenzahl zeilenzahl(int bildschirm_breite, int zoom) {
    if (bildschirm_breite == 1024) return {42, 16, 28};
    if (bildschirm_breite == 800) return {33, 12, 23};
    return zoom == 1 ? Zeilenzahl{27, 9, 19} : Zeilenzahl{26, 9, 18};
}

}  // namespace

int Felddurchlauf::bezug_dx(int drehung) { return drehung == 2 || drehung == 3 ? 1 : 0; }
int Felddurchlauf::bezug_dy(int drehung) { return drehung == 1 || drehung == 2 ? 1 : 0; }

Felddurchlauf::Felddurchlauf(const Sicht_geometrie& sicht, int drehung, int bildschirm_breite)
    : z_(sicht.zoom == 2 || sicht.zoom == 4 || sicht.zoom == 16 ? sicht.zoom : 1), drehung_(drehung & 3) {
    const int z = z_;
    // The bars keep the position near the map, so the sums fit an int.
    const int a = static_cast<int>(std::clamp<int64_t>(sicht.ursprung_a(), -1'000'000, 1'000'000));
    const int b = static_cast<int>(std::clamp<int64_t>(sicht.ursprung_c(), -1'000'000, 1'000'000));
    const bool schmal = bildschirm_breite == 640;
    const int s2 = schmal ? sicht.spalten - 2 : sicht.spalten;
    const int z2 = schmal ? sicht.zeilen - 2 : sicht.zeilen;
    switch (drehung_) {
    case 0:
        start_ = {a - sicht.spalten * z, b - sicht.zeilen * z};
        oben_ = {1, -1}, reihe_ = {0, 1}, rechts_ = {1, 1};
        break;
    case 1:
        start_ = {a - sicht.zeilen * z, b + s2 * z};
        oben_ = {-1, -1}, reihe_ = {1, 0}, rechts_ = {1, -1};
        break;
    case 2:
        start_ = {a + s2 * z, b + z2 * z};
        oben_ = {-1, 1}, reihe_ = {0, -1}, rechts_ = {-1, -1};
        break;
    default:
        start_ = {a + z2 * z, b - sicht.spalten * z};
        oben_ = {1, 1}, reihe_ = {-1, 0}, rechts_ = {-1, 1};
        break;
    }
    const Zeilenzahl n = zeilenzahl(bildschirm_breite, z);
    zeilen_ = n.alle * z;
    phase1_ = n.phase1 * z;
    phase2_ = n.phase2 * z;
    x0_ = bildschirm_breite == 800 ? -35 : -50;
}

Feldpunkt Felddurchlauf::pixel_bei_hoehe(int x, int y, int hoehe) const {
    // The field as the first row's start plus b right-edge steps and c steps along a row: each
    // right-edge step moves the cell 32/z down, each row step 32/z left and 16/z down.
    const int dx = x - (start_.x + oben_.x);
    const int dy = y - (start_.y + oben_.y);
    const int det = rechts_.x * reihe_.y - rechts_.y * reihe_.x;  // +1 or -1
    const int b = (dx * reihe_.y - dy * reihe_.x) * det;
    const int c = (rechts_.x * dy - rechts_.y * dx) * det;
    const int z = z_;
    return {x, y, x0_ - zoom_abzug(z) - c * (32 / z), -17 + b * (32 / z) + (16 * c) / z - (8 * hoehe) / z};
}

Feldpunkt Felddurchlauf::pixel(std::span<const Feld, feld_anzahl> karte, int x, int y) const {
    return pixel_bei_hoehe(x, y, feld_lesen(karte, x + bezug_dx(drehung_), y + bezug_dy(drehung_), &Feld::hoehe));
}

Scheibe footprint_scheibe(int drehung, int b, int h, int dx, int dy, int oben) {
    int c = 0, r = 0;
    bool hinten = false;
    switch (drehung & 3) {
    case 0:
        c = (h - 1) + dx - dy, r = dx + dy;
        hinten = dx == 0 || dy == 0;
        break;
    case 1:
        c = (b - 1) + (h - 1) - dx - dy, r = (h - 1) + dx - dy;
        hinten = dx == 0 || dy == h - 1;
        break;
    case 2:
        c = (b - 1) - dx + dy, r = (b - 1) + (h - 1) - dx - dy;
        hinten = dx == b - 1 || dy == h - 1;
        break;
    default:
        c = dx + dy, r = (b - 1) - dx + dy;
        hinten = dx == b - 1 || dy == 0;
        break;
    }
    const int s = oben + 16 * r;
    if (hinten) return {32 * c, 0, 64, s + 32, s};
    return {32 * c, s, 64, 32, 0};
}

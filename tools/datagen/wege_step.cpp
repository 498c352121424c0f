// Ways and everything drawn with them: streets.zbf (6 way kinds x 17 pieces and 4 tunnel mouths, rotation-0
// terms), hang.zbf (slope feet, bare city ground, tunnel portals), bridge.zbf (5 kinds x 8 ends and the
// middle pieces split into back and front), ueber.zbf (the overview symbols).
//
// A way piece is the union of half-bands from the field's centre to the middles of the edges its
// directions name (N = y - 1, edge A-B; E = x + 1, edge B-D; S = y + 1, edge C-D; W = x - 1, edge A-C);
// curves are quarter rings about the corner between their two edges.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "datagen.h"
#include "gelaende.h"
#include "gfx/dib_writer.h"
#include "iso.h"
#include "karte.h"
#include "wege.h"

namespace {

namespace pi = gfx::palette_index;
using iso::Material;
using iso::Musterwert;
using iso::Szene;
using iso::Vec;

constexpr int norden = 1, osten = 2, sueden = 4, westen = 8;
constexpr int stuecke = 17;
constexpr int wegarten = 6;

// Directions of pieces 1..17 (level crossings: the road's).
constexpr int richtungen[stuecke] = {norden | sueden, osten | westen, osten | sueden | westen, norden | osten | sueden,
                                     norden | sueden | westen, norden | osten | westen, norden | osten, sueden | westen,
                                     osten | sueden, norden | westen, 15, norden | sueden, osten | westen,
                                     osten | westen, norden | sueden, norden | sueden, osten | westen};
// Ramp pieces 12..15 lie on slope shapes 1, 4, 2, 3.
constexpr int rampenform[4] = {1, 4, 2, 3};

// The local coordinates of a point of the field on a piece: across (t, from the centre line) and along (s).
struct Lage {
    bool drauf = false;
    double t = 0, s = 0;
    bool kreuzung = false;  // inside the junction square of a T or crossing
};

Lage lage(int richtung, double u, double v, double breite) {
    Lage l;
    const bool kurve = richtung == (norden | osten) || richtung == (sueden | westen) || richtung == (osten | sueden) ||
                       richtung == (norden | westen);
    if (kurve) {
        const double ecke_u = (richtung & osten) ? 1 : 0, ecke_v = (richtung & sueden) ? 1 : 0;
        const double r = std::hypot(u - ecke_u, v - ecke_v);
        l.t = r - 0.5;
        l.s = std::atan2(v - ecke_v, u - ecke_u) * 0.5;
        l.drauf = std::abs(l.t) <= breite;
        return l;
    }
    double best = 1e9;
    auto arm = [&](int d, double tt, double ss, bool im_arm) {
        if (!(richtung & d) || !im_arm || std::abs(tt) > breite || std::abs(tt) >= best) return;
        best = std::abs(tt);
        l.drauf = true;
        l.t = tt;
        l.s = ss;
    };
    arm(norden, u - 0.5, v, v <= 0.5 + breite);
    arm(sueden, 0.5 - u, 1 - v, v >= 0.5 - breite);
    arm(osten, v - 0.5, u, u >= 0.5 - breite);
    arm(westen, 0.5 - v, 1 - u, u <= 0.5 + breite);
    const int arme = __builtin_popcount(static_cast<unsigned>(richtung));
    l.kreuzung = arme > 2 && std::abs(u - 0.5) <= breite && std::abs(v - 0.5) <= breite;
    return l;
}

// One cell of the streets sheet: kind 1..6, piece 1..17 or a tunnel mouth (tunnel 1..4).
void wegzelle(platform::Surface& blatt, int art, int stueck, int tunnel) {
    int form = 0;
    int richtung = stueck > 0 ? richtungen[stueck - 1] : 0;
    if (stueck >= 12 && stueck <= 15) form = rampenform[stueck - 12];
    if (tunnel > 0) {
        form = tunnel;
        richtung = tunnel == 1 || tunnel == 3 ? norden | sueden : osten | westen;
    }
    const int spalte = tunnel > 0 ? 16 + tunnel : stueck - 1;
    const int ox = spalte * iso::feld_breite, oy = (art - 1) * iso::zelle_hoehe;
    const bool bahnkreuzung = stueck == 16 || stueck == 17;
    // A level crossing carries the road of its row (asphalt on the rail rows) and a rail across it.
    const int strasse = art >= 4 && bahnkreuzung ? 3 : art;
    const int schiene = art >= 4 ? art : 4;
    const int quer = stueck == 16 ? osten | westen : norden | sueden;
    for (int y = 0; y < iso::zelle_hoehe; ++y)
        for (int x = 0; x < iso::feld_breite; ++x) {
            if (!gelaende::bedeckt(form, x, y)) continue;
            double u, v;
            gelaende::feldpunkt(form, x + 0.5, y + 0.5, u, v);
            u = std::clamp(u, 0.0, 1.0);
            v = std::clamp(v, 0.0, 1.0);
            const double hell = gelaende::hangslicht(form, u, v);
            int farbe = 0;
            // A tunnel mouth's way ends at the portal, which the object layer draws over it.
            if (tunnel > 0 && ((tunnel == 1 && v < 0.42) || (tunnel == 4 && u < 0.42) || (tunnel == 2 && u > 0.58) ||
                               (tunnel == 3 && v > 0.58)))
                continue;
            const Lage l = lage(richtung, u, v, wege::breite(strasse));
            if (l.drauf) farbe = wege::farbe(strasse, l.t, l.s, l.kreuzung, hell, x, y);
            if (bahnkreuzung) {
                const Lage q = lage(quer, u, v, wege::breite(schiene));
                const int f = q.drauf ? wege::schienen_ueber_strasse(schiene, q.t, q.s, hell) : 0;
                if (f > 0) farbe = f;
                // Barrier posts at the four corners of the crossing, red and white.
                const double pu = std::abs(u - 0.5), pv = std::abs(v - 0.5);
                if (std::abs(pu - 0.36) < 0.035 && std::abs(pv - 0.36) < 0.035)
                    farbe = (x + y) % 2 ? pi::red : pi::white;
            }
            if (farbe > 0) blatt.row(oy + y)[ox + x] = static_cast<uint8_t>(farbe);
        }
}

platform::Surface strassenblatt() {
    platform::Surface blatt = iso::blatt(21 * iso::feld_breite, wegarten * iso::zelle_hoehe);
    for (int art = 1; art <= wegarten; ++art) {
        for (int stueck = 1; stueck <= stuecke; ++stueck) wegzelle(blatt, art, stueck, 0);
        for (int tunnel = 1; tunnel <= 4; ++tunnel) wegzelle(blatt, art, 0, tunnel);
    }
    return blatt;
}

// ------------------------------------------------------------------ hang.zbf

const Material stein{iso::grau, 0.55};
const Material pflaster{iso::beton, 0.55};

// A platform at the slope's top level over the field, walled down to the ground on its low sides.
void sockel(Szene& s, int form, const Material& deck, const iso::Muster& deckmuster = {}) {
    const auto& e = iso::erhoben[static_cast<size_t>(form)];
    const int hoch = *std::max_element(e.begin(), e.end());
    auto z = [&](int ecke) { return 8.0 * (e[static_cast<size_t>(ecke)] - hoch); };
    const Vec a{0, 0, 0}, b{1, 0, 0}, c{0, 1, 0}, d{1, 1, 0};
    const Vec ag{0, 0, z(0)}, bg{1, 0, z(1)}, cg{0, 1, z(2)}, dg{1, 1, z(3)};
    s.flaeche({a, b, d, c}, deck, deckmuster);
    // Walls on the four sides, from the ground's edge up to the platform's.
    s.flaeche({cg, dg, d, c}, stein, wege::mauer);
    s.flaeche({dg, bg, b, d}, stein, wege::mauer);
    s.flaeche({ag, cg, c, a}, stein, wege::mauer);
    s.flaeche({bg, ag, a, b}, stein, wege::mauer);
}

// A tunnel portal in the hillside of slope column c (1..4), placed as the object layer draws it.
void portal(Szene& s, int c) {
    const bool entlang_y = c == 1 || c == 3;  // the way runs along y
    // Portal plane across the way, a little uphill of the middle.
    const double lage = c == 1 || c == 4 ? 0.42 : 0.58;
    const auto hoehe_bei = [&](double q) { return 8 * iso::form_hoehe(c, entlang_y ? 0.5 : q, entlang_y ? q : 0.5); };
    const double boden = hoehe_bei(lage);
    const double oben = boden + 14;
    auto p = [&](double quer, double laengs, double z) { return entlang_y ? Vec{quer, laengs, z} : Vec{laengs, quer, z}; };
    const bool sichtbar = c == 1 || c == 4;
    const double dicke = 0.08;
    const double vorn = sichtbar ? lage : lage - dicke, hinten = vorn + dicke;
    // The stone face with its arch: the pattern leaves the opening dark.
    const iso::Muster bogen = [](double uu, double vv) {
        const double mitte = 0.5 * 32 * 0.84;
        const double dx = (uu - mitte) / 9.5;
        const double bogenhoehe = 8 + 4 * std::sqrt(std::max(0.0, 1 - dx * dx));
        if (std::abs(uu - mitte) < 9.5 && vv < bogenhoehe) return Musterwert{0, pi::opaque_black + 1};
        return wege::mauer(uu, vv);
    };
    s.flaeche({p(0.08, vorn, boden - 2), p(0.92, vorn, boden - 2), p(0.92, vorn, oben), p(0.08, vorn, oben)}, stein,
              sichtbar ? bogen : iso::Muster(wege::mauer));
    s.flaeche({p(0.08, vorn, oben), p(0.92, vorn, oben), p(0.92, hinten, oben), p(0.08, hinten, oben)},
              Material{iso::grau, 0.7});
    s.flaeche({p(0.92, vorn, boden - 2), p(0.92, hinten, boden - 2), p(0.92, hinten, oben), p(0.92, vorn, oben)}, stein,
              wege::mauer);
    s.flaeche({p(0.08, vorn, boden - 2), p(0.08, hinten, boden - 2), p(0.08, hinten, oben), p(0.08, vorn, oben)}, stein,
              wege::mauer);
}

platform::Surface hangblatt() {
    platform::Surface blatt = iso::blatt(9 * iso::feld_breite, iso::zelle_hoehe);
    for (int c = 1; c <= 4; ++c) {
        Szene s(blatt);
        s.begrenzen((c - 1) * 64, 0, c * 64, 40);
        iso::Blick b;
        b.ox = (c - 1) * 64 + 32;
        b.oy = 0;
        s.blick_setzen(b);
        sockel(s, c, pflaster, wege::pflastermuster);
    }
    {
        Szene s(blatt);
        s.begrenzen(256, 0, 320, 40);
        iso::Blick b;
        b.ox = 256 + 32;
        s.blick_setzen(b);
        s.flaeche({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, pflaster, wege::pflastermuster);
    }
    // Portal cells are drawn at offsets: (px, py), (px + 2, py - 4), (px, py - 6), (px, py - 1).
    constexpr int versatz[4][2] = {{0, 0}, {2, -4}, {0, -6}, {0, -1}};
    for (int c = 1; c <= 4; ++c) {
        Szene s(blatt);
        const int links = (4 + c) * 64;
        s.begrenzen(links, 0, links + 64, 40);
        iso::Blick b;
        b.ox = links + 32 - versatz[c - 1][0];
        b.oy = -versatz[c - 1][1];
        s.blick_setzen(b);
        portal(s, c);
        s.umriss(0.15);
    }
    return blatt;
}

// ------------------------------------------------------------------ ueber.zbf

platform::Surface ueberblatt() {
    platform::Surface blatt = iso::blatt(15 * iso::feld_breite, 5 * iso::zelle_hoehe);
    auto flaeche = [&](int spalte, int zeile, int form, uint8_t farbe) {
        for (int y = 0; y < iso::zelle_hoehe; ++y)
            for (int x = 0; x < iso::feld_breite; ++x)
                if (gelaende::bedeckt(form, x, y)) blatt.row(zeile * 40 + y)[spalte * 64 + x] = farbe;
    };
    for (int k = 0; k < 4; ++k) {
        const auto rampe = static_cast<uint8_t>(pi::company_ramps_first + k * pi::company_ramp_length);
        flaeche(0, k, 0, static_cast<uint8_t>(rampe + 3));
        for (int c = 1; c < iso::formen; ++c) flaeche(c, k, c, static_cast<uint8_t>(rampe + 6));
    }
    // Neutral symbols: city, mine, sawmill, chemical works, steelworks.
    constexpr uint8_t neutral[5] = {139, 14, 134, 141, 104};
    for (int i = 0; i < 5; ++i) flaeche(i, 4, 0, neutral[i]);
    return blatt;
}

}  // namespace

namespace karte {

void wege_schreiben(const datagen::Output& out, Auftraege& auftraege) {
    auftraege.push_back([&out] { out.write("streets.zbf", gfx::encode_dib(strassenblatt())); });
    auftraege.push_back([&out] { out.write("hang.zbf", gfx::encode_dib(hangblatt())); });
    auftraege.push_back([&out] { out.write("bridge.zbf", gfx::encode_dib(wege::brueckenblatt())); });
    auftraege.push_back([&out] { out.write("ueber.zbf", gfx::encode_dib(ueberblatt())); });
}

}  // namespace karte

// Trees of every landscape set: <set>/baum.zbf (12 monthly rows), trees6.zbf (one row, the seasons option off)
// and stumpf.zbf (stumps, trees hidden); 33 sprites of 44 x 72 in a row, kind k in columns 3k .. 3k + 2.
// A sprite's foot stands at (22, 69): the map view puts the sprite's bottom edge at the tree's place.
//
// Kinds: 0 oak, 1 birch, 2 beech, 3 poplar, 4 fruit tree, 5 spruce, 6 pine, 7 larch, 8 palm, 9 cypress,
// 10 cactus; the south set grows mostly 8..10. Broadleaves bud, blossom, turn and drop their leaves over
// the months; conifers carry snow in winter.
#include <algorithm>
#include <cmath>
#include <string>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "iso.h"
#include "karte.h"

namespace {

namespace pi = gfx::palette_index;
using iso::Material;
using iso::Musterwert;
using iso::Szene;
using iso::Vec;

// One sprite cell; column spalte = kind × 3 + variant starts at x = spalte × 44, so kind 2 variant
// 1 starts at 308.
constexpr int breite = 44, hoehe = 72;
constexpr int arten = 11, varianten = 3;
constexpr int fuss_x = 22, fuss_y = 69;

enum class Laub { kahl, knospen, frisch, bluete, voll, gelblich, herbst, welk };

// What a broadleaf wears in a month (0 January).
Laub laub_im_monat(int monat) {
    // Indexed by month 0..11, so monat must stay in that range; May (4) gives bluete.
    constexpr Laub plan[12] = {Laub::kahl,  Laub::kahl,  Laub::knospen,  Laub::frisch, Laub::bluete, Laub::voll,
                               Laub::voll,  Laub::voll,  Laub::gelblich, Laub::herbst, Laub::welk,   Laub::kahl};
    return plan[monat];
}
// December, January and February.
bool winter(int monat) { return monat <= 1 || monat == 11; }

const Material rinde{iso::stamm, 0.45};
const Material birkenrinde{iso::papier, 0.75};

// The crown's material for a broadleaf in its state; fruit trees blossom, others just turn fresh green.
Material krone(Laub l, bool obstbaum, int saat) {
    switch (l) {
    case Laub::frisch: return {iso::laub, 0.78};
    case Laub::bluete: return obstbaum ? Material{iso::bluete, 0.7} : Material{iso::laub, 0.7};
    case Laub::gelblich: return {{53, 8}, 0.55};
    case Laub::herbst:
        return saat % 3 == 0 ? Material{iso::dachziegel, 0.65} : saat % 3 == 1 ? Material{{69, 8}, 0.6} : Material{{53, 8}, 0.75};
    case Laub::welk: return {{61, 8}, 0.55};
    default: return {iso::laub, 0.5};
    }
}

// Thins a crown out: knospen and welk leave gaps, kahl keeps only twigs.
iso::Muster duenner(double anteil, int saat, uint8_t twig) {
    return [anteil, saat, twig](double x, double y) {
        const double n = iso::rauschen(static_cast<int>(x) / 2, static_cast<int>(y) / 2, saat);
        if (n > anteil) {
            if (twig != 0 && iso::rauschen(static_cast<int>(x), static_cast<int>(y), saat + 3) > 0.72) return Musterwert{0, twig};
            return Musterwert{0, -2};
        }
        return Musterwert{};
    };
}

// Snow lying on the upper side of a crown.
iso::Muster schnee(double oben, int saat) {
    return [oben, saat](double x, double y) {
        if (y < oben && iso::rauschen(static_cast<int>(x), static_cast<int>(y), saat) > 0.45)
            return Musterwert{0, iso::ton(iso::grau, 0.97)};
        return Musterwert{};
    };
}

// g scales the whole tree. The trunk runs 8g past stamm_hoehe into the crown; for a poplar at g =
// 0.85 that is 10.2 + 6.8 pixels. Birches get the thinner paper bark with a dark ring every 5
// pixels of v.
void laubbaum(Szene& s, int art, int monat, double g, int saat) {
    const Laub l = laub_im_monat(monat);
    const bool birke = art == 1, pappel = art == 3, obst = art == 4;
    const double stamm_hoehe = (pappel ? 12 : obst ? 10 : birke ? 18 : 16) * g;
    const double r = (birke ? 0.028 : 0.04) * g;
    s.zylinder(0, 0, r, 0, stamm_hoehe + 8 * g, birke ? birkenrinde : rinde, birke ? iso::Muster([](double, double v) {
        return std::fmod(v, 5.0) < 1 ? Musterwert{0, pi::opaque_black + 2} : Musterwert{};
    })
                                                                                      : iso::Muster{});
    // Crown as a few overlapping lobes.
    struct Lappen {
        double x, y, z, rx, rz;
    };
    std::vector<Lappen> lappen;
    // x and y are in fields, z and rz in pixels; all are scaled by g below.
    if (pappel) {
        lappen = {{0, 0, 34, 0.16, 26}, {0.03, -0.02, 44, 0.12, 16}};
    } else if (birke) {
        lappen = {{0, 0, 34, 0.2, 16}, {-0.05, 0.04, 27, 0.16, 11}};
    } else if (obst) {
        lappen = {{0, 0, 20, 0.26, 11}, {0.08, -0.05, 24, 0.17, 9}, {-0.08, 0.06, 22, 0.17, 9}};
    } else if (art == 2) {
        lappen = {{0, 0, 32, 0.27, 20}, {0.05, 0.05, 40, 0.18, 12}};
    } else {
        lappen = {{0, 0, 28, 0.32, 15}, {0.14, -0.08, 33, 0.2, 12}, {-0.12, 0.1, 31, 0.2, 12}, {0.02, 0.0, 38, 0.2, 11}};
    }
    const uint8_t twig = iso::ton(iso::stamm, 0.25);
    for (size_t i = 0; i < lappen.size(); ++i) {
        const Lappen& lp = lappen[i];
        const Vec mitte{lp.x * g, lp.y * g, lp.z * g};
        const double rx = lp.rx * g, rz = lp.rz * g;
        // A seed per lobe, so the lobes of one tree get different noise.
        const int seed = saat * 13 + static_cast<int>(i);
        if (l == Laub::kahl || l == Laub::knospen) {
            // Bare: a sparse net of twigs; buds add a green haze, winter some snow.
            iso::Muster m = duenner(l == Laub::knospen ? 0.3 : 0.0, seed, twig);
            if (winter(monat)) {
                const double oben = s.sy(mitte) - rz * 0.3;
                m = [m, oben, seed, twig](double x, double y) {
                    Musterwert w = m(x, y);
                    if (w.fest == twig && y < oben && iso::rauschen(static_cast<int>(x), static_cast<int>(y), seed + 9) > 0.5)
                        w.fest = iso::ton(iso::grau, 0.97);
                    return w;
                };
            }
            // continue skips the leaf material, which bare lobes must not get.
            s.ellipsoid(mitte, rx, rx, rz, Material{iso::laub, 0.7}, 0.4, seed, m);
            continue;
        }
        const Material mat = krone(l, obst, saat + static_cast<int>(i));
        iso::Muster m;
        if (l == Laub::welk) m = duenner(0.55, seed, twig);
        // In August a fruit tree in full leaf gets red dots where the noise is above 0.93.
        if (obst && l == Laub::voll && monat == 7)
            m = [seed](double x, double y) {
                return iso::rauschen(static_cast<int>(x), static_cast<int>(y), seed) > 0.93 ? Musterwert{0, pi::red}
                                                                                            : Musterwert{};
            };
        s.ellipsoid(mitte, rx, rx, rz, mat, 0.45, seed, m);
    }
}

// A larch turns yellow in October (9), is bare from November through March (10, 11, 0, 1, 2) and
// otherwise is lighter than a spruce.
void nadelbaum(Szene& s, int art, int monat, double g, int saat) {
    const bool laerche = art == 7, kiefer = art == 6, zypresse = art == 9;
    Material nadeln{iso::laub, zypresse ? 0.28 : kiefer ? 0.42 : 0.32};
    bool kahl = false;
    if (laerche) {
        nadeln.ton = 0.55;
        if (monat == 9) nadeln = Material{{53, 8}, 0.7};
        if (monat == 10 || winter(monat) || monat == 2) kahl = true;
    }
    const bool verschneit = winter(monat);
    const uint8_t twig = iso::ton(iso::stamm, 0.3);
    // The pine is a tall trunk of 40g with three flattened crown lumps at heights 40g and 45g,
    // offset sideways.
    if (kiefer) {
        s.zylinder(0, 0, 0.035 * g, 0, 40 * g, Material{{61, 8}, 0.5});
        for (int i = 0; i < 3; ++i) {
            const Vec m{(i - 1) * 0.1 * g, (1 - i) * 0.06 * g, (40 + 5 * (i % 2)) * g};
            s.ellipsoid(m, 0.2 * g, 0.2 * g, 7 * g, nadeln, 0.5, saat + i,
                        verschneit ? schnee(s.sy(m) - 2, saat + i) : iso::Muster{});
        }
        return;
    }
    if (zypresse) {
        s.zylinder(0, 0, 0.03 * g, 0, 8 * g, rinde);
        const Vec m{0, 0, 32 * g};
        s.ellipsoid(m, 0.11 * g, 0.11 * g, 27 * g, nadeln, 0.45, saat);
        return;
    }
    // Spruce and larch: tiers of cones.
    s.zylinder(0, 0, 0.035 * g, 0, 14 * g, rinde);
    const int stufen = 4;
    // Four overlapping tiers: they start at 8, 19, 30 and 41 × g, each 24g tall, with radius
    // shrinking from 0.34 to 0.13 fields.
    for (int i = 0; i < stufen; ++i) {
        const double z0 = (8 + i * 11) * g, z1 = z0 + 24 * g;
        const double r = (0.34 - i * 0.07) * g;
        if (kahl) {
            for (int k = 0; k < 6; ++k) {
                // Six twigs 60 degrees apart (1.047 rad), turned one radian per tier so the tiers
                // do not line up.
                const double w = k * 1.047 + i;
                s.linie({0, 0, z0 + 6 * g}, {r * std::cos(w), r * std::sin(w), z0 + 2 * g}, twig);
            }
            continue;
        }
        s.kegel(0, 0, r, z0, z1, nadeln, 0.5, saat + i);
        if (verschneit) {
            // The snow cone is 55 % as wide and starts 45 % up the tier, so only the tier's upper
            // part looks white.
            const double rs = r * 0.55;
            s.kegel(0, 0, rs, z0 + 24 * g * 0.45 + 1, z1 + 1, Material{iso::grau, 0.95});
        }
    }
    // The thin trunk reaches 60g, below the top tier's tip at 41g + 24g = 65g.
    s.zylinder(0, 0, 0.02 * g, 0, (8 + stufen * 11 + 8) * g, rinde);
}

// Takes no month, so palm, cypress and cactus look the same all year.
void suedbaum(Szene& s, int art, double g, int saat) {
    if (art == 8) {
        // Palm: a leaning ringed trunk and a star of fronds.
        const double neigung = (saat % 2 ? 0.06 : -0.05) * g;
        // Ten trunk segments of alternating shade, each shifted a tenth further along the lean;
        // their top ends at 42g, near the head at 44g.
        for (int i = 0; i < 10; ++i) {
            const double z = i * 4.2 * g;
            s.zylinder(neigung * i / 10, -neigung * i / 20, 0.04 * g, z, z + 4.4 * g, Material{iso::holz, 0.5 + 0.08 * (i % 2)});
        }
        const Vec kopf{neigung, -neigung / 2, 44 * g};
        for (int k = 0; k < 7; ++k) {
            const double w = k * 0.9 + saat;
            const Vec spitze = kopf + Vec{0.3 * g * std::cos(w), 0.3 * g * std::sin(w), -10 * g};
            for (int j = 1; j <= 5; ++j) {
                const double f = j / 5.0;
                // Each frond is five small lumps on the line from head to tip, lifted in the
                // middle by up to 5g through sin(f × 3.1), which makes it arch.
                const Vec p = kopf + (spitze - kopf) * f + Vec{0, 0, 5 * g * std::sin(f * 3.1)};
                s.ellipsoid(p, 0.05 * g, 0.05 * g, 2.6 * g, Material{iso::laub, 0.55}, 0.3, saat + k * 5 + j);
            }
        }
        s.ellipsoid(kopf, 0.06 * g, 0.06 * g, 3 * g, Material{iso::holz, 0.35});
        return;
    }
    if (art == 9) {
        s.zylinder(0, 0, 0.03 * g, 0, 8 * g, rinde);
        s.ellipsoid({0, 0, 30 * g}, 0.12 * g, 0.12 * g, 25 * g, Material{iso::laub, 0.3}, 0.45, saat);
        return;
    }
    // Cactus: a ribbed column with two arms.
    const Material gruen{iso::laub, 0.5};
    // A rib in the first third of every 3 pixels of u.
    const iso::Muster rippen = [](double u, double) { return std::fmod(u, 3.0) < 1 ? Musterwert{-0.2, -1} : Musterwert{}; };
    s.zylinder(0, 0, 0.07 * g, 0, 34 * g, gruen, rippen);
    s.ellipsoid({0, 0, 34 * g}, 0.07 * g, 0.07 * g, 3 * g, gruen);
    // The side of the lower arm follows saat's parity; the upper arm goes to the other side.
    const double seite = saat % 2 ? 1 : -1;
    s.zylinder(0.13 * g * seite, 0.05 * g, 0.05 * g, 12 * g, 24 * g, gruen, rippen);
    s.liegender_zylinder({0.0, 0.05 * g - 0.05 * g, 10 * g}, 0.13 * g * seite, 0.05 * g, true, gruen);
    s.zylinder(-0.1 * g * seite, -0.06 * g, 0.045 * g, 16 * g, 26 * g, gruen, rippen);
}

void stumpf(Szene& s, int art, double g) {
    const bool birke = art == 1;
    // Palms, cypresses and cacti (from kind 8) get a narrower stump.
    const double r = (art >= 8 ? 0.05 : 0.06) * g;
    static const Material schnitt{iso::holz, 0.85};
    // schnitt is passed as the cap of the cylinder, the cut face; it is static, so one instance
    // serves every stump.
    s.zylinder(0, 0, r, 0, 5 * g, birke ? birkenrinde : rinde, {}, &schnitt);
    // Rings on the cut.
    s.ellipsoid({0, 0, 5 * g}, r * 0.4, r * 0.4, 0.5, Material{iso::holz, 0.6});
    // A tuft of grass beside the stump, seeded by the kind.
    s.ellipsoid({r * 1.6, r * 0.4, 0}, r * 1.4, r * 1.0, 3 * g, Material{iso::laub, 0.45}, 0.5, art);
}

// Each sprite's scene is clipped to its own column, so lobes reaching past 44 pixels do not draw
// into the neighbours, and the view's origin is put on the foot.
platform::Surface baumreihe(int monat, bool stuempfe, int satz) {
    platform::Surface blatt = iso::blatt(arten * varianten * breite, hoehe);
    for (int art = 0; art < arten; ++art)
        for (int v = 0; v < varianten; ++v) {
            const int spalte = art * varianten + v;
            Szene s(blatt);
            s.begrenzen(spalte * breite, 0, spalte * breite + breite, hoehe);
            iso::Blick b;
            b.ox = spalte * breite + fuss_x;
            b.oy = fuss_y;
            s.blick_setzen(b);
            // The variants grow by size: 0.85, 1.01 and 1.17.
            const double g = 0.85 + 0.16 * v;
            // The seed mixes kind, variant and set, so the same kind looks different in each set.
            const int saat = art * 31 + v * 7 + satz;
            // Kinds 0..4 are broadleaves, 5..7 conifers, and 8..10 go to suedbaum; kind 9 is sent
            // there too.
            if (stuempfe)
                stumpf(s, art, g);
            else if (art <= 4)
                laubbaum(s, art, monat, g, saat);
            else if (art <= 7 || art == 9)
                art == 9 ? suedbaum(s, art, g, saat) : nadelbaum(s, art, monat, g, saat);
            else
                suedbaum(s, art, g, saat);
            s.umriss(0.25);
        }
    return blatt;
}

// Twelve rows of the full 33-sprite strip, one per month, stacked top to bottom.
platform::Surface baumblatt(int satz) {
    platform::Surface blatt = iso::blatt(arten * varianten * breite, 12 * hoehe);
    for (int monat = 0; monat < 12; ++monat) {
        // The south has no winter: its trees keep their summer look.
        const platform::Surface reihe = baumreihe(satz == 3 ? 6 : monat, false, satz);
        blatt.copy(reihe, reihe.bounds(), {0, monat * hoehe});
    }
    return blatt;
}

}  // namespace

namespace karte {

// Queues two jobs per set; out is captured by reference, so it must outlive the queued jobs. The
// seasonless trees6 row is July, and the stump row's month does not matter, as stumps ignore it.
void baeume_schreiben(const datagen::Output& out, Auftraege& auftraege) {
    for (int satz = 0; satz < 4; ++satz) {
        const std::string ordner(satz_ordner[static_cast<size_t>(satz)]);
        auftraege.push_back([&out, satz, ordner] { out.write(ordner + "/baum.zbf", gfx::encode_dib(baumblatt(satz))); });
        auftraege.push_back([&out, satz, ordner] {
            out.write(ordner + "/trees6.zbf", gfx::encode_dib(baumreihe(6, false, satz)));
            out.write(ordner + "/stumpf.zbf", gfx::encode_dib(baumreihe(0, true, satz)));
        });
    }
}

}  // namespace karte

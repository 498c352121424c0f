// Building sheets 0..43 in four rotations (spring/ for codes 0..31, south/ for 32..43), coloured ones in the
// four company colours, the rotation-0 "a" sheets without their animated parts; and the animation sheets
// ani_1..7, ani_9..12 and expand/ani_13..16 whose frames register with those pictures.
//
// A code's sheet is 32 (B + H) wide with its footprint diamond at the bottom and `oben` rows above the
// diamond's top corner, so the map view's slices put every field's part where it belongs. Special
// layouts: truck terminals 64 x 112 (ground half over building half); platform rows 160 x 186 with the
// track cells at (0, 93) and (96, 93); rail terminals one 4 x 1 station row; the airport in two halves.
#include <string>
#include <vector>

#include "datagen.h"
#include "gebaeude_modelle.h"
#include "gebaeudeblatt.h"
#include "gfx/animationsarten.h"
#include "gfx/dib_writer.h"
#include "gfx/grafiksatz.h"
#include "iso.h"
#include "karte.h"
#include "state/gebaeude_typ.h"
#include "state/katalog.h"

namespace gebaeudeblatt {

namespace {

constexpr int rand_ = 160;  // room around a picture for frames that reach beyond it

bool platformreihe(int code) { return code == 4 || code == 5; }

// Footprint the code's picture is laid out on.
void grundriss(int code, int& b, int& h) {
    const modelle::Masse m = modelle::masse(code);
    b = m.b;
    h = m.h;
    if (code == 4) b = 1, h = 4;
    if (code == 5) b = 4, h = 1;
    if (code == 6 || code == 8) b = 4, h = 1;
    if (code == 7 || code == 9) b = 1, h = 4;
}

void zeichnen(platform::Surface& ziel, int code, int drehung, int bild, int links, int top) {
    int b, h;
    grundriss(code, b, h);
    const int oben = modelle::masse(code).oben;
    iso::Szene s(ziel, iso::Blick::teil(drehung, b, h, oben, links, top));
    modelle::gebaeude(s, code, bild);
    s.umriss(0.2);
}

}  // namespace

platform::Surface bild(int code, int drehung, int frame) {
    if (code <= 3) {
        platform::Surface blatt = iso::blatt(64, 112);
        for (const bool unten : {true, false}) {
            iso::Szene s(blatt);
            s.begrenzen(0, unten ? 0 : 56, 64, unten ? 56 : 112);
            iso::Blick b;
            b.drehung = drehung;
            b.ox = 32;
            b.oy = unten ? 25 : 80;
            s.blick_setzen(b);
            modelle::lkw_terminal(s, code, unten);
            if (!unten) s.umriss(0.2);
        }
        return blatt;
    }
    int b, h;
    grundriss(code, b, h);
    const int oben = modelle::masse(code).oben;
    const int breite = 32 * (b + h), teil = oben + 16 * (b + h);
    if (platformreihe(code)) {
        platform::Surface blatt = iso::blatt(breite, 186);
        {
            iso::Szene s(blatt, iso::Blick::teil(drehung, b, h, 13));
            s.begrenzen(0, 0, breite, 93);
            modelle::gebaeude(s, code, -1);
            s.umriss(0.2);
        }
        // Track cells: along the screen's falling diagonal at x 0, its rising one at x 96.
        for (int zelle = 0; zelle < 2; ++zelle) {
            iso::Szene s(blatt);
            s.begrenzen(zelle * 96, 93, zelle * 96 + 64, 125);
            iso::Blick bl;
            bl.drehung = zelle;
            bl.ox = zelle * 96 + 32;
            bl.oy = 93;
            s.blick_setzen(bl);
            modelle::bahnsteiggleis(s);
        }
        return blatt;
    }
    if (code == 32) {
        platform::Surface blatt = iso::blatt(breite, 2 * teil);
        {
            iso::Szene s(blatt, iso::Blick::teil(drehung, b, h, oben, 0, 0));
            s.begrenzen(0, 0, breite, teil);
            modelle::gebaeude(s, code, -2);
        }
        iso::Szene s(blatt, iso::Blick::teil(drehung, b, h, oben, 0, teil));
        s.begrenzen(0, teil, breite, 2 * teil);
        modelle::gebaeude(s, code, -1);
        s.umriss(0.2);
        return blatt;
    }
    platform::Surface blatt = iso::blatt(breite, teil);
    zeichnen(blatt, code, drehung, frame, 0, 0);
    return blatt;
}

namespace {

// Where a kind's frame lies in its building's rotation-0 picture. The map view places the frame at
// the field's cell (its dx, dy from the cell's top-left corner) and the building's slices one pixel
// higher, so the frame starts one row lower in the picture.
platform::Point frame_ursprung(int art) {
    const int code = animation_gebaeude[static_cast<size_t>(art)];
    const Animations_art& a = animationsarten[static_cast<size_t>(art)];
    int b, h;
    grundriss(code, b, h);
    return {32 * (h - 1) + a.dx, modelle::masse(code).oben + a.dy + 1};
}

}  // namespace

platform::Surface ansicht(int code) {
    if (code <= 3) {
        platform::Surface s = iso::blatt(64, 60);
        iso::Blick b;
        b.ox = 32;
        b.oy = 25;
        for (const bool unten : {true, false}) {
            iso::Szene szene(s, b);
            modelle::lkw_terminal(szene, code, unten);
            szene.umriss(0.2);
        }
        return s;
    }
    const modelle::Masse m = modelle::masse(code);
    platform::Surface s = iso::blatt(32 * (m.b + m.h), m.oben + 16 * (m.b + m.h));
    iso::Szene szene(s, iso::Blick::teil(0, m.b, m.h, m.oben));
    // The plot it stands on, so that a building with open ground (the airfield) does not float.
    szene.flaeche({{0, 0, 0}, {double(m.b), 0, 0}, {double(m.b), double(m.h), 0}, {0, double(m.h), 0}},
                  {iso::boden(1, 0), 0.55});
    modelle::gebaeude(szene, code, -1);
    szene.umriss(0.2);
    return s;
}

platform::Surface ohne_animation(int code) {
    platform::Surface blatt = bild(code, 0);
    const int art = animation_der_gebaeudeart(code);
    const Animations_art& a = animationsarten[static_cast<size_t>(art)];
    const platform::Point o = frame_ursprung(art);
    // Only what moves leaves the picture (with a pixel around it, so that a frame sampled at zoom 2 or 4
    // still closes the gap): the rest of the frame's rectangle shows the still picture over the frame.
    std::vector<uint8_t> bewegt(static_cast<size_t>(a.breite) * a.hoehe, 0);
    for (int f = 0; f < animation_blattbilder(art); ++f) {
        const platform::Surface frame = animationsbild(art, f);
        for (int y = 0; y < a.hoehe; ++y)
            for (int x = 0; x < a.breite; ++x) {
                const int bx = o.x + x, by = o.y + y;
                const bool drin = bx >= 0 && by >= 0 && bx < blatt.width() && by < blatt.height();
                if (!drin || frame.row(y)[x] != blatt.row(by)[bx]) bewegt[static_cast<size_t>(y * a.breite + x)] = 1;
            }
    }
    for (int y = 0; y < a.hoehe; ++y)
        for (int x = 0; x < a.breite; ++x) {
            bool nah = false;
            for (int dy = -1; dy <= 1 && !nah; ++dy)
                for (int dx = -1; dx <= 1 && !nah; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    nah = nx >= 0 && ny >= 0 && nx < a.breite && ny < a.hoehe && bewegt[static_cast<size_t>(ny * a.breite + nx)];
                }
            const int bx = o.x + x, by = o.y + y;
            if (nah && bx >= 0 && by >= 0 && bx < blatt.width() && by < blatt.height()) blatt.row(by)[bx] = 0;
        }
    return blatt;
}

platform::Surface animationsbild(int art, int frame) {
    const int code = animation_gebaeude[static_cast<size_t>(art)];
    const Animations_art& a = animationsarten[static_cast<size_t>(art)];
    int b, h;
    grundriss(code, b, h);
    const int oben = modelle::masse(code).oben;
    platform::Surface gross = iso::blatt(32 * (b + h) + 2 * rand_, oben + 16 * (b + h) + 2 * rand_);
    if (a.ebene == 0) {
        // Smoke over everything: puffs rising and drifting from the chimney top, one more per frame.
        iso::Szene s(gross, iso::Blick::teil(0, b, h, oben, rand_, rand_));
        const iso::Vec quelle = modelle::schornsteinspitze(code);
        for (int k = 0; k < 4; ++k) {
            const double t = ((frame + 2 * k) % 8) / 8.0;
            const iso::Vec p = quelle + iso::Vec{0.04 * t, -0.04 * t, 4 + 30 * t};
            s.ellipsoid(p, 0.05 + 0.05 * t, 0.05 + 0.05 * t, 3 + 3 * t, iso::Material{iso::grau, 0.85 - 0.2 * t}, 0.3, k + frame);
        }
    } else {
        iso::Szene s(gross, iso::Blick::teil(0, b, h, oben, rand_, rand_));
        modelle::gebaeude(s, code, frame);
        s.umriss(0.2);
    }
    const platform::Point o = frame_ursprung(art);
    platform::Surface frame_bild = iso::blatt(a.breite, a.hoehe);
    frame_bild.copy(gross, platform::Rect::from_size(rand_ + o.x, rand_ + o.y, a.breite, a.hoehe), {0, 0});
    return frame_bild;
}

}  // namespace gebaeudeblatt

namespace karte {

void gebaeude_schreiben(const datagen::Output& out, Auftraege& auftraege) {
    static std::array<Gebaude_typ, gebaude_typ_anzahl> typen{};
    katalog::gebaeudetypen_anlegen(typen);
    for (int code = 0; code < grafiksatz::gebaeude_codes; ++code) {
        auftraege.push_back([&out, code] {
            const Gebaude_typ& t = typen[static_cast<size_t>(code)];
            const std::string ordner = code < grafiksatz::erster_erweiterter_code ? "spring/" : "south/";
            const bool laden = grafiksatz::ist_laden(code);
            const bool farbig = t.farbig != 0 || laden;
            for (int r = 0; r < 4; ++r) {
                platform::Surface blatt = gebaeudeblatt::bild(code, r);
                if (!farbig) {
                    out.write(ordner + grafiksatz::gebaeude_datei(r, t.bild_suffix, -1, false), gfx::encode_dib(blatt));
                    continue;
                }
                for (int f = 0; f < 4; ++f) {
                    platform::Surface bunt = blatt;
                    iso::firmenfarbe(bunt, f);
                    const std::string name = laden ? grafiksatz::laden_datei(r, t.bild_suffix, f)
                                                   : grafiksatz::gebaeude_datei(r, t.bild_suffix, f, false);
                    out.write(ordner + name, gfx::encode_dib(bunt));
                }
            }
            if (grafiksatz::hat_animierte_variante(code))
                out.write(ordner + grafiksatz::gebaeude_datei(0, t.bild_suffix, -1, true),
                          gfx::encode_dib(gebaeudeblatt::ohne_animation(code)));
        });
    }
}

void animationen_schreiben(const datagen::Output& out, Auftraege& auftraege) {
    for (int art = 0; art < animationsart_anzahl; ++art)
        auftraege.push_back([&out, art] {
            const Animations_art& a = animationsarten[static_cast<size_t>(art)];
            const int bilder = animation_blattbilder(art);
            platform::Surface blatt = iso::blatt(a.breite * bilder, a.hoehe);
            // A one-shot kind's rest picture is its frame 16.
            for (int f = 0; f < bilder; ++f)
                blatt.copy(gebaeudeblatt::animationsbild(art, f), platform::Rect::from_size(0, 0, a.breite, a.hoehe),
                           {f * a.breite, 0});
            const int n = animation_datei[static_cast<size_t>(art)];
            out.write((n >= erste_erweiterte_animation ? "expand/" : "") + grafiksatz::animation_datei_name(n),
                      gfx::encode_dib(blatt));
        });
}

}  // namespace karte

// The gallery's pages: every map sheet, and composed scenes of the map.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include "galerie.h"
#include "gebaeude_modelle.h"
#include "gfx/animationsarten.h"
#include "gfx/grafiksatz.h"
#include "iso.h"
#include "karte.h"
#include "state/gebaeude_typ.h"
#include "state/katalog.h"
#include "state/vorgabedaten.h"

namespace {

constexpr int groesse = 10;

// A small landscape: a hill rising from a lake, with a rock step.
int hoehe(int x, int y) {
    // Height falls 0.9 per unit from the top at (6, 4), and the step takes 2 more where x+y < 4;
    // the result is floored and clamped to 0..9. Examples: (6,4) gives 6.5, so 6; (0,0) gives 6.5
    // - 6.49 - 2, below 0, so 0.
    const double d = std::hypot(x - 6.0, y - 4.0);
    const double h = 6.5 - 0.9 * d - (x + y < 4 ? 2 : 0);
    return std::clamp(static_cast<int>(std::floor(h)), 0, 9);
}

// Same lookup as the map scene's, but against iso::erhoben; 0 when no pattern matches.
int form_von(int a, int b, int c, int d) {
    const int basis = std::min({a, b, c, d});
    for (int f = 0; f < iso::formen; ++f) {
        const auto& e = iso::erhoben[static_cast<size_t>(f)];
        if (e[0] == a - basis && e[1] == b - basis && e[2] == c - basis && e[3] == d - basis) return f;
    }
    return 0;
}

// Terrain of the small landscape at one zoom, drawn back to front as the terrain layer sweeps; with a tree
// sheet, its western flank forested and single trees elsewhere, placed as the object layer places them.
void gelaende_szene(platform::Surface& ziel, const platform::Surface& tiles, int ox, int oy, int zoom,
                    const platform::Surface* baeume = nullptr, int erster_baum = 1) {
    std::array<std::array<int, groesse + 1>, groesse + 1> h{};
    for (int x = 0; x <= groesse; ++x)
        for (int y = 0; y <= groesse; ++y) h[x][y] = hoehe(x, y);
    // Keep neighbouring corners within one unit, as the terrain does.
    for (int runde = 0; runde < 10; ++runde)
        for (int x = 0; x <= groesse; ++x)
            for (int y = 0; y <= groesse; ++y)
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx > groesse || ny > groesse) continue;
                        // Only ever raises corners. Each neighbour, diagonals included, is lifted
                        // to at least one below this corner; ten sweeps let lifted corners pass
                        // the limit on to theirs.
                        h[nx][ny] = std::max(h[nx][ny], h[x][y] - 1);
                    }
    const Vorgabedaten v;
    // Two full sweeps: terrain first, then trees, so no tree is cut by a tile of a nearer row.
    for (bool objekte : {false, true})
        for (int summe = 0; summe <= 2 * (groesse - 1); ++summe)
            for (int x = 0; x < groesse; ++x) {
                const int y = summe - x;
                if (y < 0 || y >= groesse) continue;
                const int a = h[x][y], b = h[x + 1][y], c = h[x][y + 1], d = h[x + 1][y + 1];
                const int form = form_von(a, b, c, d);
                const int basis = std::min({a, b, c, d});
                // The screen row uses only the height of corner (x, y).
                const int px = ox + (32 * (x - y)) / zoom, py = oy + (16 * (x + y) - 8 * a) / zoom;
                if (objekte) {
                    const bool wald = y >= 6 || (x * 5 + y * 3) % 7 == 0;
                    // Trees need a tree sheet, never stand on fields touching height 0, and appear
                    // only where wald holds: rows y ≥ 6 or fields picked by the hash.
                    if (baeume == nullptr || basis == 0 || !wald) continue;
                    // Two tree spots per slope form; the parity of x+y chooses between the form's
                    // two entries.
                    const Baumposition& o = v.baum_positionen[static_cast<size_t>(2 * form + (x + y) % 2)];
                    const int monat = 5;
                    // n picks the sprite. It wraps to 9 sprites when the set starts past 1 (the
                    // south's from 25), otherwise to all 24; row 5 of the sheet is the month.
                    for (const auto& [n, xo, yo] : {std::tuple{(x * 7 + y * 11) % 24, o.x1, o.y1}, std::tuple{(x * 5 + y * 3) % 24, o.x2, o.y2}})
                        galerie::blit(ziel, *baeume, px + xo / zoom, py - 1 + yo / zoom - 72 / zoom,
                                      (erster_baum - 1 + n % (erster_baum > 1 ? 9 : 24)) * 44, monat * 72, 44, 72, zoom);
                    continue;
                }
                // Tile row by height: 0 at height 0; 1 to 3 for ordinary ground; 4 for fields
                // between 4 and 5; 5 to 7 from 5 up; 8 at exactly 8; 9 to 11 above 8. Example:
                // basis 6 at (1,2) gives 5 + (1+4)%3 = 7.
                int variante = 1 + (x * 7 + y * 3) % 3;
                if (basis == 0) variante = 0;
                else if (basis == 4 && std::max({a, b, c, d}) == 5) variante = 4;
                else if (basis >= 5) variante = basis == 8 ? 8 : basis > 8 ? 9 + (x + y) % 3 : 5 + (x + 2 * y) % 3;
                galerie::blit(ziel, tiles, px, py, 64 * form, 40 * variante, 64, 40, zoom);
            }
}

// Per landscape set: its tilesg sheet whole, then a sheet of eight scenes. The upper row is bare
// and the lower has trees; the first column reads tilesg, the others tiles.zbf, at zoom 1, 1, 2
// and 4.
void gelaende_seiten(const datagen::Output& out) {
    for (std::string_view satz : karte::satz_ordner) {
        galerie::blatt_bogen(out, std::string(satz) + "/tilesg.zbf", "gelaende_" + std::string(satz), 64, 40,
                             galerie::pi::opaque_black);
        const platform::Surface tiles = galerie::lesen(out, std::string(satz) + "/tilesg.zbf");
        const platform::Surface ohne = galerie::lesen(out, std::string(satz) + "/tiles.zbf");
        const platform::Surface baeume = galerie::lesen(out, std::string(satz) + "/baum.zbf");
        const int erster_baum = satz == "south" ? 25 : 1;  // the south grows palms, cypresses and cacti
        galerie::Bogen b(out, 1880, 880, galerie::pi::opaque_black);
        b.text("Landschaft " + std::string(satz) + ": Zoom 1 mit Gitter, ohne Gitter, Zoom 2, Zoom 4; darunter mit Baeumen (Juni)",
               4, 2, galerie::pi::white);
        gelaende_szene(b.bild(), tiles, 330, 100, 1);
        gelaende_szene(b.bild(), ohne, 990, 100, 1);
        gelaende_szene(b.bild(), ohne, 1500, 100, 2);
        gelaende_szene(b.bild(), ohne, 1780, 100, 4);
        gelaende_szene(b.bild(), tiles, 330, 520, 1, &baeume, erster_baum);
        gelaende_szene(b.bild(), ohne, 990, 520, 1, &baeume, erster_baum);
        gelaende_szene(b.bild(), ohne, 1500, 520, 2, &baeume, erster_baum);
        gelaende_szene(b.bild(), ohne, 1780, 520, 4, &baeume, erster_baum);
        b.schreiben("szene_gelaende_" + std::string(satz));
    }
    // The terrain mask sheet, drawn on a lighter grey.
    galerie::blatt_bogen(out, "t_mask.zbf", "t_mask", 64, 40, galerie::pi::grey_first + 6);
}

// A building on flat ground the way the map view draws it: ground tiles, then the picture's slices per
// footprint field by the slice rule, rows back to front.
void gebaeude_auf_feld(platform::Surface& ziel, const platform::Surface& tiles, const platform::Surface& bild, int b, int h,
                       int oben, int drehung, int x0, int y0) {
    const int part_b = drehung % 2 ? h : b, part_h = drehung % 2 ? b : h;
    (void)part_b;
    // One footprint field's slice: column c and row r in the picture's 32- and 16-pixel grid, and
    // rand for fields on the edges whose slice reaches the picture's top.
    struct Scheibe {
        int c, r;
        bool rand;
    };
    std::vector<Scheibe> scheiben;
    for (int dx = 0; dx < b; ++dx)
        for (int dy = 0; dy < h; ++dy) {
            Scheibe sch{};
            // Rotation 0 matches the map scene's rule. The other cases turn the footprint, each
            // naming its own back edges.
            switch (drehung) {
            case 0: sch = {(h - 1) + dx - dy, dx + dy, dx == 0 || dy == 0}; break;
            case 1: sch = {(b - 1) + (h - 1) - dx - dy, (h - 1) + dx - dy, dx == 0 || dy == h - 1}; break;
            case 2: sch = {(b - 1) - dx + dy, (b - 1) + (h - 1) - dx - dy, dx == b - 1 || dy == h - 1}; break;
            default: sch = {dx + dy, (b - 1) - dx + dy, dx == b - 1 || dy == 0}; break;
            }
            scheiben.push_back(sch);
        }
    (void)part_h;
    // Ground first: the flat tile (column 0) of row 1, at each slice's diamond.
    for (const Scheibe& sch : scheiben)
        galerie::blit(ziel, tiles, x0 + 32 * sch.c, y0 + oben + 16 * sch.r, 64 * 0, 40 * 1, 64, 40, 1);
    // Back rows first, so nearer slices cover farther ones. The order among slices of one row is
    // left to std::sort.
    std::sort(scheiben.begin(), scheiben.end(), [](const Scheibe& a, const Scheibe& c) { return a.r < c.r; });
    for (const Scheibe& sch : scheiben) {
        const int s_ = oben + 16 * sch.r;
        // Edge slices draw the whole column from the picture's top; inner slices draw only their
        // 32-row diamond strip.
        if (sch.rand)
            galerie::blit(ziel, bild, x0 + 32 * sch.c, y0, 32 * sch.c, 0, 64, s_ + 32, 1);
        else
            galerie::blit(ziel, bild, x0 + 32 * sch.c, y0 + s_, 32 * sch.c, s_, 64, 32, 1);
    }
}

// A vehicle sheet three times enlarged, an arrow over each heading column.
void fahrzeug_seite(const datagen::Output& out, const std::string& datei, const std::string& name) {
    const platform::Surface blatt = galerie::lesen(out, datei);
    constexpr int faktor = 3;
    galerie::Bogen b(out, blatt.width() * faktor + 40, blatt.height() * faktor + 70, galerie::pi::grey_first + 9);
    b.text(datei, 4, 2, galerie::pi::white);
    const Vorgabedaten v;
    // One direction per heading column, turning clockwise on screen from straight up.
    constexpr double pfeile[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    // Frame group for fahrzeugrahmen, from the name: lk and sf give 0, lo 1, sh 2, fl 3, and all
    // others 4.
    const int gruppe = name.starts_with("lk") || name == "sf" ? 0 : name.starts_with("lo") ? 1 : name.starts_with("sh") ? 2 : name.starts_with("fl") ? 3 : 4;
    for (int c = 0; c < 8; ++c) {
        // Each arrow starts over the frame's left edge plus 6, times three. Twelve 2-by-2 dots
        // step 0.8 pixels along the heading.
        const int mx = 20 + (karte::fahrzeugrahmen(v, gruppe, c).x + 6) * faktor, my = 36;
        for (int t = 0; t < 12; ++t) {
            const int x = mx + static_cast<int>(pfeile[c][0] * t * 0.8), y = my + static_cast<int>(pfeile[c][1] * t * 0.8);
            b.bild().fill(platform::Rect::from_size(x, y, 2, 2), galerie::pi::yellow);
        }
    }
    for (int y = 0; y < blatt.height() * faktor; ++y)
        for (int x = 0; x < blatt.width() * faktor; ++x) {
            // Nearest-neighbour enlargement. Colour 0 is skipped as the transparent key, leaving
            // the background.
            const uint8_t f = blatt.at(x / faktor, y / faktor);
            if (f != 0) b.bild().row(60 + y)[20 + x] = f;
        }
    b.schreiben(name);
}

// All 53 house types of each landscape set on their fields, rotation 0, and type 30 in four rotations.
void haus_seiten(const datagen::Output& out) {
    for (std::string_view satz : karte::satz_ordner) {
        const platform::Surface tiles = galerie::lesen(out, std::string(satz) + "/tiles.zbf");
        galerie::Bogen b(out, 14 * 76 + 20, 4 * 160 + 40, galerie::pi::grey_first + 7);
        b.text("Stadthaeuser " + std::string(satz) + " (Typ 1..53, Drehung 0)", 4, 2, galerie::pi::white);
        for (int art = 1; art <= 53; ++art) {
            const platform::Surface haus = galerie::lesen(out, std::string(satz) + "/g0_" + std::to_string(33 + art) + ".zbf");
            // Fourteen types per row at a 76-pixel pitch, rows 160 high. The tile's top lies at
            // y+118 and the house's bottom at y+150, at the diamond's foot.
            const int x = 10 + ((art - 1) % 14) * 76, y = 40 + ((art - 1) / 14) * 160;
            galerie::blit(b.bild(), tiles, x, y + 150 - 32, 0, 40, 64, 40, 1);
            galerie::blit(b.bild(), haus, x, y + 150 - haus.height(), 0, 0, 64, haus.height(), 1);
            b.text(std::to_string(art), x + 2, y + 2, galerie::pi::white);
        }
        b.schreiben("haeuser_" + std::string(satz));
    }
}

void gebaeude_seiten(const datagen::Output& out) {
    std::array<Gebaude_typ, gebaude_typ_anzahl> typen{};
    katalog::gebaeudetypen_anlegen(typen);
    const platform::Surface tiles = galerie::lesen(out, "spring/tiles.zbf");
    for (int code = 0; code < grafiksatz::gebaeude_codes; ++code) {
        const Gebaude_typ& t = typen[static_cast<size_t>(code)];
        // Codes before erster_erweiterter_code read the spring folder, the rest the south one.
        const std::string ordner = code < grafiksatz::erster_erweiterter_code ? "spring/" : "south/";
        const bool laden = grafiksatz::ist_laden(code);
        // Shops are always in colour; colourless buildings ask for colour -1.
        const bool farbig = t.farbig != 0 || laden;
        auto datei = [&](int r, int f, bool a) {
            return ordner + (laden ? grafiksatz::laden_datei(r, t.bild_suffix, f) : grafiksatz::gebaeude_datei(r, t.bild_suffix, farbig ? f : -1, a));
        };
        // Rotation 0's picture sets the sheet size for all four rotations.
        const platform::Surface probe = galerie::lesen(out, datei(0, 0, false));
        const int w = probe.width(), hoehe = probe.height();
        galerie::Bogen bogen(out, std::max(4 * (w + 40) + 60, 900), 2 * hoehe + 160, galerie::pi::grey_first + 7);
        bogen.text(std::to_string(code) + " " + t.name + "  (" + std::to_string(t.breite) + " x " + std::to_string(t.hoehe) + ")", 4, 2,
                   galerie::pi::white);
        const modelle::Masse m = modelle::masse(code);
        // Codes from 10 on, except 32, are cut into slices and set on ground tiles; the others are
        // shown whole.
        const bool geschnitten = code >= 10 && code != 32;
        for (int r = 0; r < 4; ++r) {
            // Rotation r is drawn in company colour r.
            const platform::Surface bild = galerie::lesen(out, datei(r, r % 4, false));
            const int x = 20 + r * (w + 40), y = 40;
            bogen.text("Drehung " + std::to_string(r), x, 20, galerie::pi::white);
            if (geschnitten)
                gebaeude_auf_feld(bogen.bild(), tiles, bild, m.b, m.h, m.oben, r, x, y);
            else
                galerie::blit(bogen.bild(), bild, x, y, 0, 0, bild.width(), bild.height(), 1);
        }
        // Zoom 2 and 4 of rotation 0, and the animated variant with its frames.
        const platform::Surface bild0 = galerie::lesen(out, datei(0, 0, false));
        const int y2 = hoehe + 70;
        bogen.text("Zoom 2, Zoom 4", 20, y2 - 18, galerie::pi::white);
        galerie::blit(bogen.bild(), bild0, 20, y2, 0, 0, w, hoehe, 2);
        // Zoom 4 sits right of the zoom-2 picture, which is w/2 wide. The animated variant follows
        // after a further w/4.
        galerie::blit(bogen.bild(), bild0, 40 + w / 2, y2, 0, 0, w, hoehe, 4);
        if (grafiksatz::hat_animierte_variante(code)) {
            const platform::Surface a = galerie::lesen(out, datei(0, 0, true));
            const int x = 80 + w / 2 + w / 4;
            bogen.text("ohne Animation / mit Bild 0", x, y2 - 18, galerie::pi::white);
            galerie::blit(bogen.bild(), a, x, y2, 0, 0, w, hoehe, 1);
            const int art = animation_der_gebaeudeart(code);
            const Animations_art& an = animationsarten[static_cast<size_t>(art)];
            const int n = animation_datei[static_cast<size_t>(art)];
            const platform::Surface frames =
                galerie::lesen(out, (n >= erste_erweiterte_animation ? "expand/" : "") + grafiksatz::animation_datei_name(n));
            const int xa = x + w + 20;
            // As the map view lays them: the frame under the picture, one row below the picture's place.
            galerie::blit(bogen.bild(), frames, xa + 32 * (m.h - 1) + an.dx, y2 + m.oben + an.dy + 1, 0, 0, an.breite,
                          an.hoehe, 1);
            galerie::blit(bogen.bild(), a, xa, y2, 0, 0, w, hoehe, 1);
        }
        bogen.schreiben("gebaeude_" + std::to_string(code));
    }
}

}  // namespace

namespace karte {

// Writes every gallery page in turn; each call reads the sheets it needs from out.
void galerie_schreiben(const datagen::Output& out) {
    karten_szene(out);
    gelaende_seiten(out);
    gebaeude_seiten(out);
    for (const char* n : {"lk0", "lo1", "wa2", "sf"}) fahrzeug_seite(out, std::string(n) + ".zbf", n);
    for (const char* n : {"sh3", "fl0"}) fahrzeug_seite(out, std::string("expand/") + n + ".zbf", n);
    galerie::blatt_bogen(out, "streets.zbf", "streets", 64, 40, galerie::pi::grey_first + 8);
    galerie::blatt_bogen(out, "hang.zbf", "hang", 64, 40, galerie::pi::grey_first + 8);
    galerie::blatt_bogen(out, "bridge.zbf", "bridge", 64, 64, galerie::pi::grey_first + 8);
    galerie::blatt_bogen(out, "ueber.zbf", "ueber", 64, 40, galerie::pi::grey_first + 8);
    galerie::blatt_bogen(out, "signs.zbf", "signs", 0, 15, galerie::pi::grey_first + 8);
    galerie::blatt_bogen(out, "spring/baum.zbf", "baum_spring", 44, 72, galerie::pi::grey_first + 8);
    galerie::blatt_bogen(out, "south/trees6.zbf", "trees6_south", 44, 72, galerie::pi::grey_first + 8);
    galerie::blatt_bogen(out, "spring/stumpf.zbf", "stumpf_spring", 44, 72, galerie::pi::grey_first + 8);
    haus_seiten(out);
    galerie::panel_bogen(out);
    galerie::kaufbilder_bogen(out);
    for (int art = 0; art < animationsart_anzahl; ++art) {
        const int n = animation_datei[static_cast<size_t>(art)];
        const std::string datei = (n >= erste_erweiterte_animation ? "expand/" : "") + grafiksatz::animation_datei_name(n);
        galerie::blatt_bogen(out, datei, "ani_" + std::to_string(n), animationsarten[static_cast<size_t>(art)].breite, 0,
                             galerie::pi::grey_first + 8);
    }
    for (int f = 0; f < 4; ++f)
        galerie::blatt_bogen(out, "expand/prosgn_" + std::to_string(f) + ".zbf", "prosgn_" + std::to_string(f), 32, 0,
                             galerie::pi::grey_first + 8);
}

}  // namespace karte

// Plates on the map: signs.zbf (name-plate strips in the four company colours and the city plate, text in
// colour 10 is written on them) and expand/prosgn_0..3.zbf, a 32 x 32 production sign per product 8..57
// in each company colour: a framed pictogram of the shop trade the good belongs to and its short name.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>

#include "datagen.h"
#include "gfx/dib_datei.h"
#include "gfx/dib_writer.h"
#include "gfx/schrift.h"
#include "iso.h"
#include "karte.h"
#include "state/katalog.h"
#include "state/produkt.h"
#include "state/vorgabedaten.h"

namespace {

namespace pi = gfx::palette_index;

constexpr int streifen_breite = 192;
constexpr int streifen_hoehe = 15;

void schildstreifen(platform::Surface& s, int zeile, uint8_t dunkel, uint8_t hell, uint8_t schatten) {
    const int y0 = zeile * streifen_hoehe;
    for (int y = 0; y < streifen_hoehe; ++y)
        for (int x = 0; x < streifen_breite; ++x) {
            uint8_t f = dunkel;
            if (y == 0 || x == 0) f = hell;
            if (y == streifen_hoehe - 1) f = schatten;
            // The closing column: the plate's right edge.
            if (x == streifen_breite - 1) f = y == 0 ? hell : schatten;
            s.row(y0 + y)[x] = f;
        }
}

platform::Surface schilderblatt() {
    platform::Surface s = iso::blatt(streifen_breite, 5 * streifen_hoehe);
    for (int k = 0; k < 4; ++k) {
        const auto r = static_cast<uint8_t>(pi::company_ramps_first + k * pi::company_ramp_length);
        // Yellow needs its darkest shades to carry white text.
        schildstreifen(s, k, static_cast<uint8_t>(r + (k == 3 ? 0 : 1)), static_cast<uint8_t>(r + 5), pi::opaque_black);
    }
    schildstreifen(s, 4, iso::ton(iso::dunkelholz, 0.15), iso::ton(iso::papier, 0.6), pi::opaque_black);
    return s;
}

// ------------------------------------------------------------------ product signs

struct Klein {
    platform::Surface bild;
    std::array<uint8_t, 70> breiten{};
};

Klein kleine_schrift(const datagen::Output& out) {
    const auto pfad = out.root() / "font_2.zbf";
    std::ifstream datei(pfad, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    const std::optional<Dib> dib = dib_lesen(bytes);
    if (!dib) throw std::runtime_error("the product signs need " + pfad.string());
    Klein k;
    k.bild = platform::Surface(dib->breite, dib->hoehe);
    for (int y = 0; y < dib->hoehe; ++y)
        std::copy_n(dib->pixel.begin() + static_cast<std::ptrdiff_t>(y) * dib->breite, dib->breite, k.bild.row(y));
    k.breiten = Vorgabedaten().breiten_schrift_2;
    return k;
}

void punkt(platform::Surface& s, int x, int y, uint8_t f) {
    if (x >= 0 && y >= 0 && x < s.width() && y < s.height()) s.row(y)[x] = f;
}
void rechteck(platform::Surface& s, int x, int y, int w, int h, uint8_t f) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) punkt(s, x + i, y + j, f);
}
void kreis(platform::Surface& s, double mx, double my, double r, uint8_t f) {
    for (int y = static_cast<int>(my - r) - 1; y <= static_cast<int>(my + r) + 1; ++y)
        for (int x = static_cast<int>(mx - r) - 1; x <= static_cast<int>(mx + r) + 1; ++x)
            if (std::hypot(x + 0.5 - mx, y + 0.5 - my) <= r) punkt(s, x, y, f);
}

// The trade's pictogram in a 20 x 14 box at (x, y), with an accent colour that tells goods apart.
void pictogramm(platform::Surface& s, int laden, int x, int y, uint8_t akzent) {
    const uint8_t dunkel = pi::opaque_black + 2, metall = iso::ton(iso::metall, 0.8);
    switch (laden) {
    case 21:  // toys: a ball with a stripe
        kreis(s, x + 10, y + 7, 6.5, akzent);
        rechteck(s, x + 4, y + 6, 13, 2, pi::white);
        break;
    case 22:  // sports: racket and ball
        kreis(s, x + 8, y + 5, 5, dunkel);
        kreis(s, x + 8, y + 5, 3.5, akzent);
        for (int i = 0; i < 6; ++i) punkt(s, x + 11 + i, y + 8 + i, dunkel);
        kreis(s, x + 16, y + 4, 2, pi::yellow);
        break;
    case 23:  // furniture: a chair
        rechteck(s, x + 5, y + 1, 3, 12, akzent);
        rechteck(s, x + 5, y + 7, 11, 3, akzent);
        rechteck(s, x + 14, y + 9, 2, 5, akzent);
        break;
    case 24:  // jewellery: a ring with a stone
        kreis(s, x + 10, y + 9, 5, pi::yellow);
        kreis(s, x + 10, y + 9, 3, 0);
        kreis(s, x + 10, y + 3, 2.5, akzent);
        break;
    case 25:  // electronics: a screen
        rechteck(s, x + 2, y + 1, 16, 11, dunkel);
        rechteck(s, x + 4, y + 3, 12, 7, akzent);
        rechteck(s, x + 8, y + 12, 4, 2, dunkel);
        break;
    case 26:  // cars
        rechteck(s, x + 1, y + 6, 18, 5, akzent);
        rechteck(s, x + 5, y + 2, 9, 5, akzent);
        rechteck(s, x + 7, y + 3, 5, 3, iso::ton(iso::glas, 0.8));
        kreis(s, x + 5, y + 11, 2.2, dunkel);
        kreis(s, x + 15, y + 11, 2.2, dunkel);
        break;
    case 40:  // DIY: a hammer
        rechteck(s, x + 3, y + 1, 12, 4, metall);
        rechteck(s, x + 8, y + 5, 3, 9, akzent);
        break;
    case 41:  // paper and print: a sheet with lines
        rechteck(s, x + 5, y + 0, 11, 14, pi::white);
        for (int l = 3; l < 12; l += 3) rechteck(s, x + 7, y + l, 7, 1, akzent);
        break;
    default:  // parts: a chip
        rechteck(s, x + 5, y + 2, 10, 10, dunkel);
        for (int i = 0; i < 4; ++i) {
            rechteck(s, x + 3, y + 3 + 2 * i, 2, 1, metall);
            rechteck(s, x + 15, y + 3 + 2 * i, 2, 1, metall);
        }
        rechteck(s, x + 7, y + 4, 6, 6, akzent);
        break;
    }
}

platform::Surface produktschilder(const Klein& schrift, int farbe) {
    std::array<Produkt, produkt_anzahl> produkte{};
    katalog::produkte_anlegen(produkte);
    constexpr int zellen = 51;
    platform::Surface s = iso::blatt(zellen * 32, 32);
    const auto r = static_cast<uint8_t>(pi::company_ramps_first + farbe * pi::company_ramp_length);
    for (int zelle = 0; zelle < zellen; ++zelle) {
        const int x0 = zelle * 32;
        // Frame in the company colour around a light card.
        rechteck(s, x0, 0, 32, 32, static_cast<uint8_t>(r + 2));
        rechteck(s, x0 + 1, 1, 30, 1, static_cast<uint8_t>(r + 5));
        rechteck(s, x0 + 1, 1, 1, 30, static_cast<uint8_t>(r + 5));
        rechteck(s, x0 + 2, 2, 28, 28, iso::ton(iso::papier, 0.85));
        if (zelle == 0) {
            // No product: an empty card with a dash.
            rechteck(s, x0 + 10, 15, 12, 2, iso::ton(iso::grau, 0.45));
            continue;
        }
        const Produkt& p = produkte[static_cast<size_t>(zelle + 7)];
        constexpr uint8_t akzente[] = {104, 118, 158, 150, 166, 142, 134, 127};
        const uint8_t akzent = akzente[static_cast<size_t>(zelle) % std::size(akzente)];
        pictogramm(s, p.laden_typ == 0 ? 0 : p.laden_typ, x0 + 6, 3, akzent);
        // The short name, as much of it as fits.
        std::string kurz;
        int breite = 0;
        for (const char* c = p.kurzname; *c != 0; ++c) {
            const auto code = static_cast<uint8_t>(*c);
            const int b = code >= 26 && code <= 95 ? schrift.breiten[code - 26] : 0;
            if (breite + b > 27) break;
            kurz += *c;
            breite += b;
        }
        gfx::text_zeichnen(s, kurz, schrift.breiten, x0 + 16 - breite / 2, 21, schrift.bild, 8, 8, pi::opaque_black + 1);
    }
    return s;
}

}  // namespace

namespace karte {

platform::Surface handelszeichen(int laden) {
    platform::Surface s = iso::blatt(24, 16);
    rechteck(s, 0, 0, 24, 16, pi::white);
    pictogramm(s, laden, 2, 1, 28);
    return s;
}


void schilder_schreiben(const datagen::Output& out, Auftraege& auftraege) {
    auftraege.push_back([&out] { out.write("signs.zbf", gfx::encode_dib(schilderblatt())); });
    auftraege.push_back([&out] {
        const Klein schrift = kleine_schrift(out);
        for (int f = 0; f < 4; ++f)
            out.write("expand/prosgn_" + std::to_string(f) + ".zbf", gfx::encode_dib(produktschilder(schrift, f)));
    });
}

}  // namespace karte

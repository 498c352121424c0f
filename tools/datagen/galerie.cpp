// The gallery: labelled PNG contact sheets of the generated map art in galerie/, read back from the
// written files so they show exactly what the game loads. Besides each sheet there are small scenes
// composed the way the map view composes them (terrain, ways, buildings on their footprints, trees),
// at zoom 1, 2 and 4, so seams and legibility can be judged at a glance.
#include "galerie.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "gfx/dib_datei.h"
#include "gfx/palette_entries.h"
#include "platform/headless/png_writer.h"
#include "seiten_kunst.h"

namespace galerie {

platform::Surface lesen(const datagen::Output& out, std::string_view datei) {
    const auto pfad = out.root() / std::string(datei);
    std::ifstream ein(pfad, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    const std::optional<Dib> dib = dib_lesen(bytes);
    if (!dib) throw std::runtime_error("gallery: cannot read " + pfad.string());
    platform::Surface s(dib->breite, dib->hoehe);
    for (int y = 0; y < dib->hoehe; ++y)
        std::copy_n(dib->pixel.begin() + static_cast<std::ptrdiff_t>(y) * dib->breite, dib->breite, s.row(y));
    s.colours = gfx::game_palette();
    return s;
}

void blit(platform::Surface& ziel, const platform::Surface& quelle, int x, int y, int sx, int sy, int w, int h, int zoom) {
    for (int j = 0; j * zoom < h; ++j)
        for (int i = 0; i * zoom < w; ++i) {
            const int qx = sx + i * zoom, qy = sy + j * zoom;
            if (qx < 0 || qy < 0 || qx >= quelle.width() || qy >= quelle.height()) continue;
            const uint8_t f = quelle.at(qx, qy);
            const int zx = x + i, zy = y + j;
            if (f != 0 && zx >= 0 && zy >= 0 && zx < ziel.width() && zy < ziel.height()) ziel.row(zy)[zx] = f;
        }
}

Bogen::Bogen(const datagen::Output& out, int w, int h, uint8_t grund)
    : out_(out), bild_(w, h), schrift_(seiten_kunst::schrift_laden(out)) {
    bild_.colours = gfx::game_palette();
    bild_.fill(bild_.bounds(), grund);
}

void Bogen::text(std::string_view t, int x, int y, uint8_t farbe) { seiten_kunst::text(bild_, schrift_, t, x, y, farbe); }

void Bogen::schreiben(std::string_view name) const {
    const std::filesystem::path pfad = out_.root() / "galerie" / (std::string(name) + ".png");
    std::filesystem::create_directories(pfad.parent_path());
    if (!platform::write_png(pfad, bild_, bild_.colours)) throw std::runtime_error("cannot write " + pfad.string());
}

// A whole sheet with its cell grid numbered, scaled 1:1.
void blatt_bogen(const datagen::Output& out, std::string_view datei, std::string_view name, int zelle_w, int zelle_h,
                 uint8_t grund) {
    const platform::Surface s = lesen(out, datei);
    Bogen b(out, s.width() + 40, s.height() + 40, grund);
    b.text(datei, 4, 2, pi::white);
    blit(b.bild(), s, 36, 24, 0, 0, s.width(), s.height(), 1);
    if (zelle_w > 0)
        for (int c = 0; c * zelle_w < s.width(); ++c) b.text(std::to_string(c), 36 + c * zelle_w, s.height() + 24, pi::white);
    if (zelle_h > 0)
        for (int r = 0; r * zelle_h < s.height(); ++r) b.text(std::to_string(r), 4, 24 + r * zelle_h, pi::white);
    b.schreiben(name);
}

}  // namespace galerie

// The tutorial's slide maker: the storyboard's 73 slides, cut from pictures of game states or drawn as
// text boxes, written as tutorial/tut001.zbf .. tut073.zbf at the sizes the show lays them at.
//
//   zarnovek-tutorial --data DIR --zustaende DIR FOLIEN.txt
//
// --data: the data folder (font_1.zbf is read there, tutorial/ written there); --zustaende: the folder of
// the state pictures (NAME.zbf, 8-bit in the game palette, from screenshot-zbf). Nothing is written
// unless every slide could be made; a refusal prints FILE:LINE: reason and exits with 1, bad usage 2.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "folien.h"
#include "gfx/dib_datei.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "kasten.h"
#include "state/vorgabedaten.h"

namespace {

std::optional<std::vector<uint8_t>> datei_lesen(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) return std::nullopt;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

// A picture of the data set or of a state, as the game's reader takes it.
Dib bild_lesen(const std::filesystem::path& pfad, int zeile) {
    const auto bytes = datei_lesen(pfad);
    if (!bytes) throw Folienfehler(zeile, "cannot read " + pfad.string());
    std::optional<Dib> bild = dib_lesen(*bytes);
    if (!bild) throw Folienfehler(zeile, pfad.string() + " is no 8-bit picture");
    if (!(bild->farben == gfx::game_palette())) throw Folienfehler(zeile, pfad.string() + " is not in the game palette");
    return std::move(*bild);
}

platform::Surface ausschnitt(const Folienangabe& f, const FS_TUTORIAL::Folie& lage, const std::filesystem::path& ordner) {
    const Dib zustand = bild_lesen(ordner / (f.zustand + ".zbf"), f.zeile);
    const platform::Point bei = f.bei.value_or(platform::Point{lage.x, lage.y});
    if (bei.x + lage.w > zustand.breite || bei.y + lage.h > zustand.hoehe)
        throw Folienfehler(f.zeile, "the slide's " + std::to_string(lage.w) + " x " + std::to_string(lage.h) +
                                        " at " + std::to_string(bei.x) + " " + std::to_string(bei.y) + " reaches past " +
                                        f.zustand + ".zbf");
    platform::Surface s(lage.w, lage.h);
    s.colours = gfx::game_palette();
    for (int y = 0; y < lage.h; ++y)
        std::copy_n(zustand.pixel.data() + static_cast<size_t>((bei.y + y) * zustand.breite + bei.x), lage.w, s.row(y));
    return s;
}

std::vector<std::vector<uint8_t>> folien_machen(const Folienplan& plan, const std::filesystem::path& daten,
                                                const std::filesystem::path& zustaende) {
    const Vorgabedaten vorgaben;
    const Dib schriftbild = bild_lesen(daten / "font_1.zbf", 0);
    Kastenschrift schrift{platform::Surface(schriftbild.breite, schriftbild.hoehe), vorgaben.breiten_schrift_1};
    std::copy(schriftbild.pixel.begin(), schriftbild.pixel.end(), schrift.bild.pixels());
    // Slides are written at the table's sizes, 638 wide too: the reader pads rows, the show copies 638.
    gfx::DibOptions form;
    form.require_width_multiple_of_4 = false;
    std::vector<std::vector<uint8_t>> dateien;
    for (size_t i = 0; i < plan.size(); ++i) {
        const FS_TUTORIAL::Folie& lage = FS_TUTORIAL::folien[i];
        const Folienangabe& f = plan[i];
        const platform::Surface bild =
            f.zustand.empty() ? kasten_zeichnen(f, lage.w, lage.h, schrift) : ausschnitt(f, lage, zustaende);
        dateien.push_back(gfx::encode_dib(bild, form));
    }
    return dateien;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path daten, zustaende, folien;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--data" && i + 1 < argc)
            daten = argv[++i];
        else if (a == "--zustaende" && i + 1 < argc)
            zustaende = argv[++i];
        else if (!a.starts_with("--") && folien.empty())
            folien = a;
        else
            folien.clear(), daten.clear();
    }
    if (daten.empty() || zustaende.empty() || folien.empty()) {
        std::fputs("usage: zarnovek-tutorial --data DIR --zustaende DIR FOLIEN.txt\n", stderr);
        return 2;
    }
    try {
        const auto text = datei_lesen(folien);
        if (!text) throw Folienfehler(0, "cannot read the storyboard");
        const Folienplan plan = folien_lesen(std::string(text->begin(), text->end()));
        const auto dateien = folien_machen(plan, daten, zustaende);
        std::filesystem::create_directories(daten / "tutorial");
        for (size_t i = 0; i < dateien.size(); ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "tut%03zu.zbf", i + 1);
            std::ofstream aus(daten / "tutorial" / name, std::ios::binary | std::ios::trunc);
            aus.write(reinterpret_cast<const char*>(dateien[i].data()), static_cast<std::streamsize>(dateien[i].size()));
            aus.close();
            if (!aus) throw Folienfehler(0, "cannot write " + (daten / "tutorial" / name).string());
        }
    } catch (const Folienfehler& e) {
        std::fprintf(stderr, "%s:%d: %s\n", folien.string().c_str(), e.zeile, e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", folien.string().c_str(), e.what());
        return 1;
    }
    return 0;
}

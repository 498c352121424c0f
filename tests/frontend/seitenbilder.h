#pragma once
// Pictures for the page tests: one-coloured surfaces in the game's colours, written as picture files
// into a test's game folder.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "platform/core/surface.h"

namespace seitenbilder {

inline platform::Surface einfarbig(int w, int h, uint8_t farbe) {
    platform::Surface s(w, h);
    s.colours = gfx::game_palette();
    s.fill(s.bounds(), farbe);
    return s;
}

inline void ablegen(const std::filesystem::path& pfad, const platform::Surface& bild) {
    std::filesystem::create_directories(pfad.parent_path());
    const std::vector<uint8_t> bytes = gfx::encode_dib(bild);
    std::ofstream(pfad, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace seitenbilder

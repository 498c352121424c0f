#pragma once
// Reading ".zbf" picture files: Windows device-independent bitmaps of 8 bits per pixel, with or without
// the 14-byte file header, with the 40-byte or the old 12-byte info header.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/palette.h"
#include "platform/core/read_limits.h"

// A picture as read from its file: top-down rows of exactly `breite` bytes and the file's colour table.
struct Dib {
    int breite = 0;
    int hoehe = 0;  // rows, positive
    int farben_anzahl = 0;  // entries the file's table holds, 1..256; the rest of `farben` is black
    platform::Palette farben;
    std::vector<uint8_t> pixel;
};

// Largest picture accepted; far above the biggest sheet of the game.
inline constexpr int dib_max_kante = 16384;
inline constexpr int64_t dib_max_pixel = int64_t{64} * 1024 * 1024;
// Pixels, the rows' padding, the headers and the colour table.
static_assert(platform::read_limit(platform::FileKind::picture) >= dib_max_pixel + int64_t{dib_max_kante} * 3 + 4096);

// Accepts only 8-bit uncompressed pictures with 1..256 colours, bounded sizes and every byte of the colour
// table and the pixel rows present; anything else gives none.
std::optional<Dib> dib_lesen(std::span<const uint8_t> datei);
// Reads a game file (Windows-style path) completely; none when it is missing or damaged.
std::optional<Dib> dib_oeffnen(std::string_view pfad);

#pragma once
// Helpers of the gallery: reading a written sheet back, sampling blits as the map view does them, and a
// labelled contact sheet written as PNG into galerie/.
#include <string_view>

#include "datagen.h"
#include "gfx/palette_entries.h"
#include "platform/core/surface.h"
#include "seiten_kunst.h"

namespace galerie {

namespace pi = gfx::palette_index;

platform::Surface lesen(const datagen::Output& out, std::string_view datei);
// Every zoom-th pixel of every zoom-th row, key 0, as the game's blitters sample.
void blit(platform::Surface& ziel, const platform::Surface& quelle, int x, int y, int sx, int sy, int w, int h, int zoom);

class Bogen {
public:
    Bogen(const datagen::Output& out, int w, int h, uint8_t grund);
    platform::Surface& bild() { return bild_; }
    void text(std::string_view t, int x, int y, uint8_t farbe);
    void schreiben(std::string_view name) const;

private:
    const datagen::Output& out_;
    platform::Surface bild_;
    seiten_kunst::Schrift schrift_;
};

// A whole sheet 1:1 with its cells numbered along the bottom and the left.
void blatt_bogen(const datagen::Output& out, std::string_view datei, std::string_view name, int zelle_w, int zelle_h,
                 uint8_t grund);

// The control panel's pictures: the panels of both kinds of play and every screen height, the button and
// legend pictures, the product icons enlarged (panel_step.cpp).
void panel_bogen(const datagen::Output& out);

// The vehicle shops' model pictures, every model at 1:1 (galerie_kaufbilder.cpp).
void kaufbilder_bogen(const datagen::Output& out);

}  // namespace galerie

#pragma once
// A picture surface with its own colour table and the two palettes that windows select around a copy.
// The season's terrain sheet of this kind gives every other surface its colours.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/core/palette.h"
#include "platform/core/surface.h"

class Bild;

class Grafik_flaeche {
public:
    Grafik_flaeche() = default;

    // Loads a picture file into an empty surface; stays empty when the picture cannot be read.
    void laden(std::string_view pfad);
    // Replaces the pixels by those of a file of the same size; keeps colours and palettes.
    // A missing file or one of another size leaves the old pixels in place.
    void pixel_laden(std::string_view pfad);
    void freigeben() {
        flaeche_.clear();
        palette = {};
        palette_dc = {};
    }

    int breite() const { return flaeche_.width(); }
    // Negative, the top-down convention: the number of rows is -hoehe().
    int hoehe() const { return -flaeche_.height(); }
    const uint8_t* pixel() const { return flaeche_.empty() ? nullptr : flaeche_.pixels(); }
    uint8_t* pixel() { return flaeche_.empty() ? nullptr : flaeche_.pixels(); }
    bool existiert() const { return !flaeche_.empty(); }
    // The surface's colour table (the file's, or after loading the palette's entries).
    const platform::Palette& farben() const { return flaeche_.colours; }

    // Blitters and text with this surface as destination.
    void schablone_grafik(const Grafik_flaeche& quelle, int x, int y, int sx, int sy, int w, int h, int schluessel,
                          int zoom, int farbe);
    void fuellen(int x, int y, int w, int h, int farbe);
    int text(std::string_view text, std::span<const uint8_t> breiten, int x, int y, const Grafik_flaeche& schrift,
             int zellen_hoehe, int zellen_breite, int farbe);

    const platform::Surface& surface() const { return flaeche_; }
    platform::Surface& surface() { return flaeche_; }

    // The palette windows select into their own context, and the one for the surface's own context.
    // Both hold the colour table of the loaded picture.
    platform::Palette palette;
    platform::Palette palette_dc;

private:
    platform::Surface flaeche_;
};

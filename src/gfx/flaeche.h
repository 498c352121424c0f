#pragma once
// An 8-bit drawing surface without a palette of its own: off-screen buffers, the text line, the background tile.
// Its colour table is copied from a Grafik_flaeche.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/core/surface.h"

class Bild;
class Grafik_flaeche;

class Flaeche {
public:
    Flaeche() = default;

    // Forgets the pixels without any other release (also used where the owner goes away).
    void leeren() { flaeche_.clear(); }
    // Creates a surface of w x h with the colour table of `farbquelle`; false when it cannot be created.
    bool erzeugen(const Grafik_flaeche& farbquelle, int w, int h);
    // Creates a surface of the picture's size with its colours and pixels; expects an empty surface.
    void laden(std::string_view pfad);
    // freigeben, then laden.
    void neu_laden(std::string_view pfad);
    void freigeben() { flaeche_.clear(); }

    int breite() const { return flaeche_.width(); }
    // Negative, the top-down convention: the number of rows is -hoehe().
    int hoehe() const { return -flaeche_.height(); }
    const uint8_t* pixel() const { return flaeche_.empty() ? nullptr : flaeche_.pixels(); }
    uint8_t* pixel() { return flaeche_.empty() ? nullptr : flaeche_.pixels(); }
    bool existiert() const { return !flaeche_.empty(); }

    // Copies with colour key and zoom 1, 2, 4 or 16 (every z-th pixel of every z-th row).
    void kopieren_grafik(const Grafik_flaeche& quelle, int x, int y, int sx, int sy, int w, int h, int schluessel,
                         int zoom);
    void kopieren_bild(const Bild& quelle, int x, int y, int sx, int sy, int w, int h, int schluessel, int zoom);
    void kopieren_flaeche(const Flaeche& quelle, int x, int y, int sx, int sy, int w, int h, int schluessel,
                          int zoom);
    // The same, limited to the clip rectangle links..rechts-1, oben..unten-1.
    void kopieren_grafik_clip(const Grafik_flaeche& quelle, int x, int y, int sx, int sy, int w, int h,
                              int schluessel, int zoom, int links, int rechts, int oben, int unten);
    void kopieren_bild_clip(const Bild& quelle, int x, int y, int sx, int sy, int w, int h, int schluessel, int zoom,
                            int links, int rechts, int oben, int unten);
    void kopieren_flaeche_clip(const Flaeche& quelle, int x, int y, int sx, int sy, int w, int h, int schluessel,
                               int zoom, int links, int rechts, int oben, int unten);
    // Paints every sampled source pixel other than the key in one colour.
    void schablone_grafik(const Grafik_flaeche& quelle, int x, int y, int sx, int sy, int w, int h, int schluessel,
                          int zoom, int farbe);
    void schablone_bild(const Bild& quelle, int x, int y, int sx, int sy, int w, int h, int schluessel, int zoom,
                        int farbe);
    void fuellen(int x, int y, int w, int h, int farbe);

    // One line of text in one colour; returns its advance in pixels.
    int text(std::string_view text, std::span<const uint8_t> breiten, int x, int y, const Grafik_flaeche& schrift,
             int zellen_hoehe, int zellen_breite, int farbe);
    int text_bild(std::string_view text, std::span<const uint8_t> breiten, int x, int y, const Bild& schrift,
                  int zellen_hoehe, int zellen_breite, int farbe);
    // The symbol codes (above 122) of the text in their own colours; returns the distance from x to the
    // right edge of the last symbol.
    int symbole(std::string_view text, std::span<const uint8_t> breiten, int x, int y, const Grafik_flaeche& schrift);

    const platform::Surface& surface() const { return flaeche_; }
    platform::Surface& surface() { return flaeche_; }

private:
    platform::Surface flaeche_;
};

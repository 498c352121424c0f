#pragma once
// What the terrain buffer shows of one field: its ground tile, the way lying flat on it or a tunnel
// mouth, a rail terminal's track rows, a truck terminal's ground piece and the airport's ground slices,
// every piece clipped to one rectangle. The terrain layer paints the marked fields through it, the band
// renderer every field of the view. Values no game writes (a slope 15, ground or way kinds past their
// sheets, pieces outside 1..17, a building number naming an empty slot) draw nothing.
#include "platform/core/geometry.h"
#include "view/feld_durchlauf.h"

class Flaeche;
struct Spieldaten;

class Gelaendemaler {
public:
    Gelaendemaler(Spieldaten& d, Flaeche& ziel, int drehung, int zoom, platform::Rect clip);

    // The terminals in front of field (x, y) get their redraw bit: the sweep paints them later, over it.
    void terminals_davor(int x, int y);
    // The field's pieces at its cell pixel.
    void feld(const Feldpunkt& p);

private:
    void weg(const Feld& f, const Feldpunkt& p, int spalte);
    void gebaeude(const Feld& f, const Feldpunkt& p);
    void flughafenscheibe(const Feldpunkt& p, int dx, int dy);
    template <class Blatt>
    void blit(const Blatt& blatt, int x, int y, int sx, int sy, int w, int h);

    Spieldaten& d_;
    Flaeche& ziel_;
    int drehung_;
    int z_;
    platform::Rect clip_;
};

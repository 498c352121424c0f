#pragma once
// What stands on one field, drawn by the object layer: buildings cut into their footprint slices,
// city houses on their slope feet, trees, tunnel portals and bridges, each into the object or the
// bridge buffer (the airport's ground slices into the terrain buffer), clipped to one rectangle. The
// field also registers its plates. Values no game writes (a house type above 53, a tree above 33, a
// bridge piece or kind outside the table, a code above 43, an empty building slot, a sheet shorter
// than its footprint) draw nothing.
#include "platform/core/geometry.h"
#include "view/feld_durchlauf.h"

class Bild;
class Flaeche;
class SPIEL_FELD;
struct Spieldaten;

class Objektmaler {
public:
    // Into the view's buffers in rotation 0..3 at zoom 1, 2 or 4, every sprite clipped to `clip`; the
    // plates go to the view's draw nodes, the tree row to its baumzeile.
    // Without `flughafen_oben` the airport's upper slices stay as the terrain layer painted them (the
    // exposed band after a scroll step).
    Objektmaler(SPIEL_FELD& ansicht, int drehung, int zoom, platform::Rect clip, bool flughafen_oben = true);

    // One field at the terrain layer's pixel of its cell (the objects sit one pixel higher).
    void feld(const Feldpunkt& p);

    // Source x of a bridge piece 1..11 (and entry 12, which piece 11 reads) in the bridge sheet per
    // rotation, in pixels; -1 for anything else.
    static int brueckenspalte(int drehung, int eintrag);

private:
    struct Teil {
        const Bild* blatt = nullptr;
        int y0 = 0;        // first sheet row of the picture part
        int hoehe = 0;     // its rows
        int oben = 0;      // rows above the footprint diamond's top corner
    };

    void gebaeude(const Feld& f, int x, int y, int px, int py);
    void haus(const Feld& f, int px, int py);
    void baeume(const Feld& f, int px, int py);
    void portal(const Feld& f, int px, int py);
    void bruecke(const Feld& f, int px, int py);
    // The slice of footprint field (dx, dy) of a B x H picture part at (px, py), into `ziel`.
    void scheibe(Flaeche& ziel, const Teil& t, int b, int h, int dx, int dy, int px, int py);
    void blit(Flaeche& ziel, const Bild& blatt, int x, int y, int sx, int sy, int w, int h);
    // A whole sheet as a picture part over a B x H footprint; an empty sheet gives none.
    static Teil ganz(const Bild& blatt, int b, int h);
    static Teil haelfte(const Bild& blatt, bool untere, int b, int h);
    int spalte(const Feld& f) const;

    SPIEL_FELD& ansicht_;
    Spieldaten& d_;
    Flaeche& gelaende_;
    Flaeche& bruecken_;
    Flaeche& objekte_;
    int drehung_;
    int z_;
    platform::Rect clip_;
    bool flughafen_oben_;
};

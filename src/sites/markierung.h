#pragma once
// The construction preview: the mark colours in Feld::cursor that the map view outlines (1 fits, 2
// catchment, 3 does not fit) and the price of the last way preview. Created and deleted by the
// landscape object. Marking never sets a redraw bit: marks belong to no layer.
#include <cstdint>

class Markierung {
public:
    // Clears both preview marks (Feld::cursor, Feld::cursorricht) on every field, resets the changed
    // flag and frees the view's outlines. The price stays.
    void loeschen();

    // The fields x1..x2 (either order) of row y; nothing at all when a coordinate lies outside 0..254.
    void zeile(int x1, int x2, int y, int farbe);
    // The same along column x.
    void spalte(int y1, int y2, int x, int farbe);
    // The rectangle between two corners in any order, filled; from 999 on (the product of the two
    // differences) only its four sides, in colour 1. Fields off the map are skipped.
    void rechteck(int x1, int y1, int x2, int y2, int farbe);
    // The outline of the square around (x1, y1) through (x2, y2); nothing when it leaves 0..254.
    void quadrat(int x1, int y1, int x2, int y2, int farbe);
    // The drag route of the road or rail tool from the drag start to (x2, y2), planned by the way
    // network's route finder, marked and priced; a route over a vehicle is dropped, so that releasing
    // builds nothing. The caller updates the view.
    void weg_vorschau(int x1, int y1, int x2, int y2);
    // A straight bridge of up to 10 fields from the drag start between two ramps (or flat land),
    // marked and priced when it fits; only the start when the end is not in line with it. The caller
    // has cleared the marks.
    void bruecken_vorschau(int x1, int y1, int x2, int y2);
    // The tunnel that would start at the ramp (x, y): marked from mouth to far mouth and priced when
    // the hill has one; else the field alone.
    void tunnel_vorschau(int x, int y);
    // Clears the marks and marks in colour 2 the catchment of the building on the field, then updates
    // the view; a field without a building is only cleared.
    void einzugsbereich(int x, int y);

    // Price of the way the last preview showed, 0 when it found nothing to build.
    int32_t kosten = 0;
    // 1 after anyone changed a preview mark: the view update rebuilds the outlines.
    int32_t geaendert = 0;

private:
    // The price of a field of the way being built (kinds 2..6; 0 for any other).
    static int64_t vorschau_satz(int bauart);
};

// Null while no landscape object exists.
extern Markierung* markierung;

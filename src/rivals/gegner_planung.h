#pragma once
// Geometry of a rival's planning, shared by the plans and their fitting.
struct Punkt {
    int x;
    int y;
};

// Half-open: links <= x < rechts, oben <= y < unten.
struct Rechteck {
    int links;
    int oben;
    int rechts;
    int unten;
};

double abstand(Punkt a, Punkt b);
bool rechtecke_schneiden(const Rechteck& a, const Rechteck& b);
// A rail terminal's exclusion rectangle from its entrance, by orientation.
Rechteck terminal_rechteck(int tx, int ty, int richtung);
// Whether one level fits every field height of the window x0..x1, y0..y1 (all on the map), L the height
// of (x0, y0): L - 1 from L 3, L (no height 0 beside L 1), L + 1; none at L 0.
bool ebene_passt(int x0, int y0, int x1, int y1);

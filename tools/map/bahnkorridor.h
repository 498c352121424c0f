#pragma once
// A rail corridor for long runs and benchmarks: two rail terminals of code 6 with one to four
// platforms each, joined by single track with a passing loop, optionally over a bridge.

struct Bahnkorridor {
    int y = 0, gleise = 0;
    int a = 0, b = 0;    // the terminals' numbers, 0 when one could not be built
    int ax = 0, bx = 0;  // the first fields of their platforms on row y (A's platforms end at ax + 3)
};

// Terminal A's platforms run east from x on rows y, y - 1, ...; B's end at x + 50. The line runs along
// y with a passing loop at x + 20 .. x + 30 (two rows south); each further platform joins it through a
// short branch. With `bruecke` the line crosses x + 38 on a bridge from x + 36 to x + 40 (the caller
// lays what it crosses). Rails of the way kind chosen, for the player.
Bahnkorridor bahnkorridor_bauen(int x, int y, int gleise, bool bruecke);

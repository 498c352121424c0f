/*
 * Lays a rail corridor through the shared way network. The main line goes along row y, with an
 * optional bridge, then a passing loop is added. Two terminals of code 6 are placed, and for each
 * extra track a platform and a branch are added to each of them.
 */
#include "bahnkorridor.h"

#include "buildings/gebaeude_errichten.h"
#include "land/wegenetz.h"

namespace {

// Builds only when the way search finds a route (nonzero).
bool schiene(int x1, int y1, int x2, int y2) {
    if (wegenetz->schienenweg_suchen(x1, y1, x2, y2) == 0) return false;
    wegenetz->schiene_bauen(x1, y1, x2, y2);
    return true;
}

}  // namespace

Bahnkorridor bahnkorridor_bauen(int x, int y, int gleise, bool bruecke) {
    Bahnkorridor k{y, gleise, 0, 0, x, x + 47};
    bool gut = true;
    if (bruecke)
        gut = wegenetz->bruecke_bauen_x(x + 36, y, x + 40, y, 0) == 1 && schiene(x, y, x + 36, y) && schiene(x + 40, y, x + 50, y);
    else
        gut = schiene(x, y, x + 50, y);
    gut = gut && schiene(x + 20, y, x + 20, y + 2) && schiene(x + 20, y + 2, x + 30, y + 2) && schiene(x + 30, y + 2, x + 30, y);
    // If any track fails, both terminal numbers stay 0.
    if (!gut) return k;
    k.a = gebaeude_errichten(6, x, y, -1);
    k.b = gebaeude_errichten(6, k.bx, y, -1);
    // With gleise 3 this runs for i = 1 and 2. At i = 1, A's branch goes from x+3 to x+5 on row
    // y-1 and then down to y.
    for (int i = 1; i < gleise && k.a > 0 && k.b > 0; ++i) {
        const bool angelegt = bahnsteig_anlegen(k.a) && bahnsteig_anlegen(k.b) && schiene(x + 3, y - i, x + 4 + i, y - i) &&
                              schiene(x + 4 + i, y - i, x + 4 + i, y) && schiene(k.bx, y - i, x + 45 - i, y - i) &&
                              schiene(x + 45 - i, y - i, x + 45 - i, y);
        // Any failed platform or branch zeroes both numbers, which ends the loop.
        if (!angelegt) k.a = k.b = 0;
    }
    return k;
}

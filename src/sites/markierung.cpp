/*
 * Marks map fields for the build previews and the catchment display, and keeps in geaendert
 * whether the marks changed since the last clearing. loeschen removes every mark and the window
 * outlines. zeile and spalte draw the runs that rechteck and quadrat are built from, and each sets
 * geaendert when it draws. weg_vorschau asks the way network for a road or rail route, marks it
 * and prices the fields still to build. einzugsbereich marks the area around a building, chosen by
 * its type and its track count.
 */
#include "sites/markierung.h"

#include <algorithm>
#include <cstdlib>

#include "buildings/gebaeude_liste.h"
#include "buildings/gebaeudeklassen.h"
#include "land/karte.h"
#include "land/wegenetz.h"
#include "land/wegpreise.h"
#include "sites/bauregeln.h"
#include "state/fenster_dienste.h"
#include "state/spieldaten.h"
#include "state/werkzeug_tabellen.h"

Markierung* markierung = nullptr;

namespace {

// The mark colour used for route fields and for the outlines of large rectangles.
constexpr int fits = 1;

// Rows and columns of a mark run: the last row and column of the map never take one.
bool im_lauf(int k) { return k >= 0 && k <= 254; }

// Only the low two bits of the colour are stored, so a colour of 5 draws as 1.
void marke(int x, int y, int farbe) { feld_setzen(spieldaten->felder, x, y, &Feld::cursor_setzen, farbe & 3); }

}  // namespace

void Markierung::loeschen() {
    // One pass that writes only the fields carrying a mark: it runs on every move of a preview tool.
    if (spieldaten != nullptr)
        for (Feld& f : spieldaten->felder)
            if (f.cursor() != 0 || f.cursorricht() != 0) {
                f.cursor_setzen(0);
                f.cursorricht_setzen(0);
            }
    // Clearing leaves geaendert at 0; every drawing step after it sets the flag to 1 again.
    geaendert = 0;
    fenster::umrisse_loeschen();
}

// If any end or the row lies outside 0..254, the whole run is dropped rather than clipped. The
// ends may come in either order.
void Markierung::zeile(int x1, int x2, int y, int farbe) {
    if (!im_lauf(x1) || !im_lauf(x2) || !im_lauf(y)) return;
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) marke(x, y, farbe);
    geaendert = 1;
}

void Markierung::spalte(int y1, int y2, int x, int farbe) {
    if (!im_lauf(y1) || !im_lauf(y2) || !im_lauf(x)) return;
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) marke(x, y, farbe);
    geaendert = 1;
}

void Markierung::rechteck(int x1, int y1, int x2, int y2, int farbe) {
    const int xa = std::min(x1, x2), xb = std::max(x1, x2), ya = std::min(y1, y2), yb = std::max(y1, y2);
    constexpr int64_t nur_rand = 999;
    if (static_cast<int64_t>(xb - xa) * (yb - ya) >= nur_rand) {
        zeile(xa, xb, ya, fits);
        zeile(xa, xb, yb, fits);
        spalte(ya, yb, xb, fits);
        spalte(ya, yb, xa, fits);
        return;
    }
    for (int x = std::max(xa, 0); x <= std::min(xb, karten_groesse - 1); ++x)
        for (int y = std::max(ya, 0); y <= std::min(yb, karten_groesse - 1); ++y) marke(x, y, farbe);
    geaendert = 1;
}

// Draws the outline of a square centred on (x1, y1), with the larger of the two distances as its
// half side. For example, (10, 10) to (12, 15) gives r = 5 and sides at 5 and 15. If any side lies
// outside 0..254, nothing is drawn.
void Markierung::quadrat(int x1, int y1, int x2, int y2, int farbe) {
    const int r = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    if (!im_lauf(x1 - r) || !im_lauf(x1 + r) || !im_lauf(y1 - r) || !im_lauf(y1 + r)) return;
    zeile(x1 - r, x1 + r, y1 - r, farbe);
    zeile(x1 - r, x1 + r, y1 + r, farbe);
    spalte(y1 - r, y1 + r, x1 - r, farbe);
    spalte(y1 - r, y1 + r, x1 + r, farbe);
}

void Markierung::weg_vorschau(int x1, int y1, int x2, int y2) {
    kosten = 0;
    const std::optional<int32_t> werkzeug = fenster::werkzeug();
    if (wegenetz == nullptr || !werkzeug || !auf_der_karte(x1, y1) || !auf_der_karte(x2, y2)) return;
    Wegenetz& netz = *wegenetz;
    int gefunden = 0;
    // Only the road and rail tools get a route; any other tool returns with kosten still 0.
    if (werkzeug == WERKZEUG_STRASSE)
        gefunden = netz.strassenweg_suchen(x1, y1, x2, y2);
    else if (werkzeug == WERKZEUG_SCHIENE)
        gefunden = netz.schienenweg_suchen(x1, y1, x2, y2);
    else
        return;
    if (gefunden == 0) {
        fenster::umrisse_loeschen();
        loeschen();
        fenster::ansicht_aktualisieren();
        return;
    }
    // Fields that do not yet carry the kind being built are paid, the start included.
    const auto zu_bauen = [&netz](const Feld& f) { return f.wegart() != netz.bauart ? 1 : 0; };
    bool brauchbar = true;
    int felder = 0;
    // A route field with a vehicle on it makes the route unusable, and the route is dropped before
    // marking. The end is then marked with colour 0 and no price is set.
    for (const Routenpunkt* p = netz.route; p != nullptr; p = p->naechster) {
        const Feld& f = feld_an(p->x, p->y);
        if (f.belegt() != 0) {
            brauchbar = false;
            break;
        }
        felder += zu_bauen(f);
    }
    if (!brauchbar) netz.route_loeschen();
    fenster::umrisse_loeschen();
    loeschen();
    for (const Routenpunkt* p = netz.route; p != nullptr; p = p->naechster) marke(p->x, p->y, fits);
    marke(x1, y1, fits);
    if (brauchbar) {
        marke(x2, y2, fits);
        felder += zu_bauen(feld_an(x1, y1));
        // The price is the count of fields to build times the rate of the kind being built. For
        // example, 7 such fields give 7 times wegsatz, or 0 for kinds below schotter.
        kosten = static_cast<int32_t>(felder * vorschau_satz(netz.bauart));
    } else {
        marke(x2, y2, 0);
    }
    geaendert = 1;
}

void Markierung::einzugsbereich(int x, int y) {
    loeschen();
    const int t = bauregeln != nullptr ? bauregeln->feld_gebaude_typ(x, y) : -2;
    // An empty list slot holds no building either.
    Gebaude_basis* g = t >= 0 && gebaude_liste != nullptr ? gebaude_liste->bei(karte_feld(x, y)->geb_num()) : nullptr;
    if (g == nullptr) return;
    const Gebaude_typ& typ = spieldaten->gebaeudetypen[static_cast<size_t>(t)];
    const int bx = g->x, by = g->y, w = typ.breite, h = typ.hoehe;
    const int spuren = g->anzahl();
    constexpr int farbe = 2;
    // For rail terminals, the area grows by the track count on one side: north for 6, east for 7,
    // south for 8 and west for 9. For example, type 6 at (20, 30) with 2 tracks marks 15..28 by
    // 23..35.
    if (t <= 3)
        rechteck(bx - 5, by - 5, bx + 5, by + 5, farbe);
    else if (t == 6)
        rechteck(bx - 5, by - spuren - 5, bx + 8, by + 5, farbe);
    else if (t == 7)
        rechteck(bx - 5, by - 5, bx + spuren + 5, by + 8, farbe);
    else if (t == 8)
        rechteck(bx - 5, by - 5, bx + 8, by + spuren + 5, farbe);
    else if (t == 9)
        rechteck(bx - spuren - 5, by - 5, bx + 5, by + 8, farbe);
    else if (t == 10 || t == 11 || ist_laden(t))
        rechteck(bx - 3, by - 3, bx + w + 2, by + h + 2, farbe);
    else if (t >= 32 && t <= 36)
        rechteck(bx - 5, by - 5, bx + w + 4, by + h + 4, farbe);
    // The view is refreshed even when the type matched no area and nothing was marked.
    fenster::ansicht_aktualisieren();
}

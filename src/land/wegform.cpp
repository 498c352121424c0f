// The piece that fits a way field: at a bridge end by its bridge piece, on a ramp by the slope, on a
// flat field by the neighbours whose way connects toward it.
#include "land/karte.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "land/wegregeln.h"

namespace {

constexpr int richtungen[] = {NORDEN, OSTEN, SUEDEN, WESTEN};

// The way piece a bridge end carries by its bridge piece 1..8; 0 for any other field.
int brueckenende_stueck(const Feld& f) {
    constexpr int stueck[] = {0, 12, 15, 1, 1, 14, 13, 2, 2};
    if (!f.brueckenende() || !f.bridge() || f.bridgeteil() < 1 || f.bridgeteil() > 8) return 0;
    return stueck[f.bridgeteil()];
}

// The ramp piece of slope 1..4, the straight piece on a tunnel mouth; 0 for any other slope.
int rampen_stueck(const Feld& f) {
    const int hang = f.teile_diff();
    if (hang < 1 || hang > 4 || !f.tportal()) return rampenstueck(hang);
    return hang == 1 || hang == 3 ? 1 : 2;
}

// Shape index by the rules above, the mask of counting neighbours deciding on a flat field.
template <typename Zaehlt>
int form(int x, int y, Zaehlt&& zaehlt) {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr) return 0;
    if (const int teil = brueckenende_stueck(*f)) return teil - 1;
    if (const int teil = rampen_stueck(*f)) return teil - 1;
    int maske = 0;
    for (int d : richtungen) {
        const Feld* n = karte_feld(x + schritt_x(d), y + schritt_y(d));
        if (n != nullptr && zaehlt(*f, *n, d)) maske |= d;
    }
    return stueck_aus(maske) - 1;
}

}  // namespace

int Wegenetz::strassenform(int x, int y) const {
    return form(x, y, [](const Feld&, const Feld& n, int) { return traegt_strasse(n); });
}

int Wegenetz::schienenform(int x, int y) const {
    return form(x, y, [](const Feld& f, const Feld& n, int d) {
        return schiene_verbindet(n, schienenart_von(f), n.wegart(), d) && portal_passt(n, d);
    });
}

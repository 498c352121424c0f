/*
 * Draws an Infoblatt into the panel's buffer and passes each touched rectangle to
 * Info_ziel::zum_fenster. Every draw first restores the background over a rectangle clipped to the
 * 160-wide column and the background's height, then paints text, icons and fills on top, so old
 * content never shows through. info_neu_zeichnen covers one area from a given top down.
 * info_werte_zeichnen repaints only value rows and blocks, each in its own rectangle, so the
 * labels must already be there from an earlier full draw.
 */
#include "app/infoblatt.h"

#include <algorithm>

#include "gfx/flaeche.h"

namespace {

constexpr int bereich_breite = 160;
constexpr int symbol = 32;
constexpr int zeilenhoehe = 16;

int unterkante(const Info_ziel& z) { return z.flaechen.hintergrund.surface().height(); }

// Only right and bottom are clipped: a bottom of bis_unten (4096) becomes the background's height,
// e.g. 600 for a background 600 high.
platform::Rect begrenzt(const Info_ziel& z, platform::Rect r) {
    r.right = std::min(r.right, bereich_breite);
    r.bottom = std::min(r.bottom, unterkante(z));
    return r;
}

// Copies the same rectangle from the background into the buffer, erasing whatever was drawn there.
void loeschen(const Info_ziel& z, platform::Rect r) {
    z.flaechen.puffer.surface().copy(z.flaechen.hintergrund.surface(), r, {r.left, r.top});
}

void text(const Info_ziel& z, const Infotext& t) {
    if (!t.text.empty())
        z.flaechen.puffer.text(t.text, z.flaechen.breiten, t.x, t.y, z.flaechen.schrift, 16, 16, t.farbe);
}

// Icons come from row 0 of the icon picture at column quelle_x. Fills are drawn before texts, so
// texts stay readable on top of them.
void block(const Info_ziel& z, const Infoblock& b) {
    for (const Infosymbol& s : b.symbole)
        z.flaechen.puffer.surface().copy(z.symbole.surface(), platform::Rect::from_size(s.quelle_x, 0, symbol, symbol),
                                         {s.x, s.y});
    for (const Infofuellung& f : b.fuellungen)
        z.flaechen.puffer.fuellen(f.rechteck.left, f.rechteck.top, f.rechteck.width(), f.rechteck.height(), f.farbe);
    for (const Infotext& t : b.texte) text(z, t);
}

}  // namespace

// A value at (90, 200) gives {90, 200, 160, 216}; anything left of x, such as its label, is not
// touched.
platform::Rect wertrechteck(const Infotext& t) { return {t.x, t.y, bereich_breite, t.y + zeilenhoehe}; }

void info_neu_zeichnen(const Info_ziel& z, const Infoblatt& b, int oben) {
    const platform::Rect bereich = begrenzt(z, {0, oben, bereich_breite, bis_unten});
    loeschen(z, bereich);
    for (const Infotext& t : b.beschriftungen) text(z, t);
    for (const Infotext& t : b.werte) text(z, t);
    for (const Infoblock& k : b.bloecke) block(z, k);
    z.zum_fenster(bereich);
}

// Labels are not redrawn here, so they must have been drawn by an earlier info_neu_zeichnen with
// the same layout.
void info_werte_zeichnen(const Info_ziel& z, const Infoblatt& b) {
    for (const Infotext& t : b.werte) {
        const platform::Rect r = begrenzt(z, wertrechteck(t));
        loeschen(z, r);
        text(z, t);
        z.zum_fenster(r);
    }
    for (const Infoblock& k : b.bloecke) {
        const platform::Rect r = begrenzt(z, k.bereich);
        loeschen(z, r);
        block(z, k);
        z.zum_fenster(r);
    }
}

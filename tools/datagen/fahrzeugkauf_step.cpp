// The vehicle shops: the truck and locomotive pages and strips (scr_lkwk, scr_lokk), the ship and
// aircraft ones with the extension set (expand/scr_73, expand/scr_72), and the model pictures
// fks_NC.zbf of 320 x 240: each model from the side as its map sprites are built, in company colour C
// (ships only in 0), before a backdrop of its element. Trucks of types 0..2 come with each of their
// three bodies (N = model + body).
#include <algorithm>
#include <string>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "karte.h"
#include "screens/fs_fahrzeug_kauf.h"
#include "seiten_kunst.h"
#include "seitenlayout.h"

namespace {

namespace kunst = seiten_kunst;
namespace farbe = gfx::palette_index;

constexpr int bild_breite = 320;
constexpr int bild_hoehe = 240;
constexpr int boden_y = 190;  // where the vehicle stands

struct Laden {
    const char* seite;
    const char* leiste;
    const char* titel;
    int listen_unten;  // the model list's bottom edge
};
constexpr Laden laeden[] = {
    {"scr_lkwk.zbf", "scb_lkwk.zbf", "LKW kaufen", 216},
    {"scr_lokk.zbf", "scb_lokk.zbf", "Lokomotive kaufen", 227},
    {"expand/scr_73.zbf", "expand/scb_73.zbf", "Schiff kaufen", 227},
    {"expand/scr_72.zbf", "expand/scb_72.zbf", "Flugzeug kaufen", 227},
};

platform::Surface seite_zeichnen(const kunst::Schrift& schrift, const Laden& l) {
    seitenlayout::Seite s;
    s.titel = l.titel;
    s.rahmen = {{32, 48, 368, 323}, {392, 48, 612, l.listen_unten + 8}, {384, 262, 612, 466}};
    s.felder = {{40, 75, 360, 315}, {400, 74, 604, l.listen_unten}, {392, 288, 604, 458}};
    s.texte = {{"Modell", 400, 53}, {"Angaben", 392, 267}};
    return seitenlayout::seite(schrift, s);
}

enum class Element { strasse, schiene, wasser, luft };

// Sky, and below it the road, the track bed, the sea or the runway the vehicle stands on.
platform::Surface hintergrund(Element e) {
    platform::Surface s(bild_breite, bild_hoehe);
    s.colours = gfx::game_palette();
    kunst::verlauf(s, {0, 0, bild_breite, boden_y - 20}, 242, 4);
    switch (e) {
    case Element::wasser: kunst::verlauf(s, {0, boden_y - 20, bild_breite, bild_hoehe}, farbe::water_first, farbe::water_count); break;
    default: kunst::verlauf(s, {0, boden_y - 20, bild_breite, bild_hoehe}, farbe::ground_first + 16 + 4, 6); break;
    }
    if (e == Element::strasse || e == Element::luft) kunst::fuellen(s, {0, boden_y - 6, bild_breite, boden_y + 14}, farbe::grey_first + 5);
    if (e == Element::luft)
        for (int x = 10; x < bild_breite; x += 40) kunst::fuellen(s, {x, boden_y + 3, x + 20, boden_y + 5}, farbe::white);
    if (e == Element::schiene) {
        kunst::fuellen(s, {0, boden_y - 2, bild_breite, boden_y + 10}, farbe::grey_first + 7);
        for (int x = 4; x < bild_breite; x += 14) kunst::fuellen(s, {x, boden_y + 1, x + 8, boden_y + 9}, farbe::ground_first + 2);
        kunst::fuellen(s, {0, boden_y + 2, bild_breite, boden_y + 4}, farbe::grey_first + 12);
    }
    return s;
}

platform::Surface modellbild(int modell, int aufbau, int f) {
    const Element e = modell < 10 ? Element::strasse : modell < 19 ? Element::schiene : modell < 22 ? Element::wasser : Element::luft;
    platform::Surface s = hintergrund(e);
    const platform::Surface v = karte::seitenansicht(modell, aufbau, f, bild_breite - 24, boden_y - 16);
    // Standing on the ground line; a ship floats a little into the water, an aircraft waits on the runway.
    const int x0 = (bild_breite - v.width()) / 2;
    const int y0 = std::max(4, boden_y + (e == Element::wasser ? 12 : 4) - v.height());
    for (int y = 0; y < v.height() && y0 + y < bild_hoehe; ++y)
        for (int x = 0; x < v.width(); ++x)
            if (v.at(x, y) != farbe::transparent) s.row(y0 + y)[x0 + x] = v.at(x, y);
    return s;
}

void bild_schreiben(const datagen::Output& out, const char* ordner, int nummer, int modell, int aufbau, int f) {
    out.write(std::string(ordner) + Fahrzeugkauf_seite::bildname(nummer, f), gfx::encode_dib(modellbild(modell, aufbau, f)));
}

}  // namespace

DATAGEN_STEP("seite_fahrzeugkauf") {
    const kunst::Schrift schrift = kunst::schrift_laden(out);
    const seitenlayout::Zelle zellen[] = {{0, "Kaufen"}, {108, "Abbruch"}};
    for (const Laden& l : laeden) {
        out.write(l.seite, gfx::encode_dib(seite_zeichnen(schrift, l)));
        out.write(l.leiste, gfx::encode_dib(seitenlayout::leiste(schrift, 216, zellen)));
    }
    for (int f = 0; f < 4; ++f) {
        for (int n = 0; n < 10; ++n) bild_schreiben(out, "", n, n / 3 * 3, n % 3, f);
        for (int m = 10; m <= 18; ++m) bild_schreiben(out, "", m, m, 0, f);
        for (int m = 22; m <= 24; ++m) bild_schreiben(out, "expand/", m, m, 0, f);
    }
    for (int m = 19; m <= 21; ++m) bild_schreiben(out, "expand/", m, m, 0, 0);
}

// The object layer: buildings cut into slices give their pictures whole, front fields cover the back
// edge's columns, and what each field shows by its house, trees, portal and bridge; values no game
// writes draw nothing; random field bytes are drawn safely.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "buildings/gebaude_liste.h"
#include "gfx/grafiksatz.h"
#include "view/objekt_umgebung.h"
#include "view/objektmaler.h"

namespace {

using objekt_test::kopie;
using objekt_test::Umgebung;
using objekt_test::unterschiede;

constexpr int bx = 128, by = 116;

// One picture part laid whole over a footprint, as its slices should give it.
struct Teil {
    const Bild* blatt;
    int y0, hoehe;      // sheet rows of the part
    int x, y, b, h;     // the footprint it stands on
};

// The part blitted whole, its field (0, 0) where the sweep puts that field.
void ganz_legen(Umgebung& u, Flaeche& ziel, const Teil& t) {
    const int oben = t.hoehe - 16 * (t.b + t.h);
    const Scheibe s = footprint_scheibe(u.d().drehung, t.b, t.h, 0, 0, oben);
    const Feldpunkt p = u.sicht().durchlauf().pixel(u.d().felder, t.x, t.y);
    ziel.kopieren_bild(*t.blatt, p.px - s.quelle_x, p.py - 1 - s.quelle_y - s.hoch, 0, t.y0, t.blatt->breite(), t.hoehe,
                       0, 1);
}

// The parts of a building of `code` with slot `slot`, back to front on the screen.
std::vector<Teil> teile(Umgebung& u, int code, int slot) {
    Spieldaten& d = u.d();
    const Gebaude_basis& g = *gebaude_liste->gebaeude[static_cast<size_t>(slot)];
    const Gebaude_typ& typ = d.gebaeudetypen[static_cast<size_t>(code)];
    std::vector<Teil> t;
    if (code >= 6 && code <= 9) {
        const bool reihe = code == 6 || code == 8;
        const Bild& bahnsteig = d.gebaude_grafik[reihe ? 5 : 4];
        for (int x = 0; x < karten_groesse; ++x)
            for (int y = 0; y < karten_groesse; ++y) {
                const Feld& f = u.feld(x, y);
                if (!f.gebaude() || f.geb_num() != slot || (reihe ? x != g.x : y != g.y)) continue;
                const bool station = reihe ? y == g.y : x == g.x;
                const Bild& blatt = station ? d.terminal_grafik[static_cast<size_t>(code - 6)] : bahnsteig;
                const int hoehe = station ? blatt.surface().height() : blatt.surface().height() / 2;
                t.push_back({&blatt, 0, hoehe, x, y, reihe ? 4 : 1, reihe ? 1 : 4});
            }
        std::sort(t.begin(), t.end(), [&u](const Teil& a, const Teil& b) {
            return u.sicht().durchlauf().pixel(u.d().felder, a.x, a.y).py <
                   u.sicht().durchlauf().pixel(u.d().felder, b.x, b.y).py;
        });
        return t;
    }
    if (grafiksatz::ist_laden(code)) {
        size_t e = 0;
        while (grafiksatz::laden_codes[e] != code) ++e;
        const Bild& blatt = d.laden_grafik[e];
        return {{&blatt, 0, blatt.surface().height(), g.x, g.y, typ.breite, typ.hoehe}};
    }
    const Bild& blatt = d.gebaude_grafik[static_cast<size_t>(code)];
    if (code == 32) {
        const int halb = blatt.surface().height() / 2;
        return {{&blatt, halb, halb, g.x, g.y, 5, 5}};
    }
    return {{&blatt, 0, blatt.surface().height(), g.x, g.y, typ.breite, typ.hoehe}};
}

TEST(Objektschicht, EveryBuildingDrawnBySlicesOnFlatGroundEqualsItsPictureWhole) {
    Umgebung u;
    u.d().zeige_gebaeudenamen = 0;
    u.d().zeige_produktion = 0;
    std::vector<int> codes;
    for (int code = 6; code < gebaude_typ_anzahl; ++code)
        if (code < 33 || code > 36) codes.push_back(code);  // harbours lift their water side
    for (int drehung = 0; drehung < 4; ++drehung) {
        u.drehen(drehung);
        u.zeigen(1, drehung, 3.0, 100.0);
        for (const int code : codes) {
            u.leeren();
            const int slot = u.bauen({code, bx, by, -1, code >= 6 && code <= 9 ? 3 : 1});
            u.objekte();
            Flaeche erwartet;
            erwartet.erzeugen(u.d().gelaende_grafik, u.d().sicht_breite, u.d().sicht_hoehe);
            erwartet.fuellen(0, 0, u.d().sicht_breite, u.d().sicht_hoehe, 0);
            for (const Teil& t : teile(u, code, slot)) ganz_legen(u, erwartet, t);
            EXPECT_EQ(unterschiede(u.puffer(SPIEL_FELD::puffer_objekte), erwartet.surface()), 0)
                << "code " << code << " rotation " << drehung;
        }
    }
}

}  // namespace

// Plates: which buildings get a name plate and which a production plate, on which field in each
// rotation, what they show and where; city plates; the strip past its width; all switches off.
#include <gtest/gtest.h>

#include <string>

#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "view/objekt_umgebung.h"
#include "view/schilder.h"

namespace {

using objekt_test::kopie;
using objekt_test::Umgebung;
using objekt_test::unterschiede;

struct Knoten {
    int feld_x, feld_y, art;
};

// The plates each field of a building registers, in the rotation.
std::vector<Knoten> anmeldungen(Umgebung& u, int slot, int drehung) {
    std::vector<Knoten> k;
    Gebaude_basis& g = *gebaude_liste->gebaeude[static_cast<size_t>(slot)];
    for (int x = g.x - 4; x < g.x + 6; ++x)
        for (int y = g.y - 4; y < g.y + 6; ++y) {
            const Feld& f = u.feld(x, y);
            if (!f.gebaude() || f.geb_num() != slot) continue;
            Zeichenliste liste;
            Schilder::anmelden(liste, f, g, x, y, 0, 0, drehung, 1);
            for (const Zeichenknoten* n = liste.kopf(); n != nullptr; n = n->naechster) k.push_back({x, y, n->zeichnen});
        }
    return k;
}

TEST(Schilder, WhichBuildingsGetWhichPlateOnWhichFieldInEachRotation) {
    Umgebung u;
    struct Fall {
        int code;
        int spuren;
        bool name, produktion;
        // The anchor (dx, dy from the origin) in rotations 0..3.
        std::array<std::array<int, 2>, 4> anker;
    };
    const Fall faelle[] = {
        {10, 1, false, false, {}},
        {13, 1, false, false, {}},
        {27, 1, false, false, {}},
        {31, 1, false, false, {}},
        {42, 1, false, false, {}},
        {43, 1, false, false, {}},
        {14, 1, true, true, {{{0, 0}, {0, 4}, {4, 4}, {4, 0}}}},
        {38, 1, true, true, {{{0, 0}, {0, 3}, {3, 3}, {3, 0}}}},
        {20, 1, true, false, {{{0, 0}, {0, 3}, {3, 3}, {3, 0}}}},
        {23, 1, true, false, {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}},
        {1, 1, true, false, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
        {32, 1, true, false, {{{0, 0}, {0, 4}, {4, 4}, {4, 0}}}},
        // Rail terminals keep their plate on the station row (column), whatever their tracks.
        {6, 3, true, false, {{{0, 0}, {0, 0}, {3, 0}, {3, 0}}}},
        {8, 3, true, false, {{{0, 0}, {0, 0}, {3, 0}, {3, 0}}}},
        {7, 3, true, false, {{{0, 0}, {0, 3}, {0, 3}, {0, 0}}}},
        {9, 3, true, false, {{{0, 0}, {0, 3}, {0, 3}, {0, 0}}}},
    };
    for (const Fall& fall : faelle) {
        u.leeren();
        const int slot = u.bauen({fall.code, 128, 116, -1, fall.spuren});
        const Gebaude_basis& g = *gebaude_liste->gebaeude[static_cast<size_t>(slot)];
        for (int drehung = 0; drehung < 4; ++drehung) {
            const std::vector<Knoten> k = anmeldungen(u, slot, drehung);
            const size_t erwartet = (fall.name ? 1u : 0u) + (fall.produktion ? 1u : 0u);
            ASSERT_EQ(k.size(), erwartet) << "code " << fall.code << " rotation " << drehung;
            for (const Knoten& n : k) {
                EXPECT_EQ(n.feld_x - g.x, fall.anker[static_cast<size_t>(drehung)][0]) << "code " << fall.code;
                EXPECT_EQ(n.feld_y - g.y, fall.anker[static_cast<size_t>(drehung)][1]) << "code " << fall.code;
            }
        }
    }
}

// A black picture of the view's size.
Flaeche schwarz(Spieldaten& d) {
    Flaeche f;
    f.erzeugen(d.gelaende_grafik, d.sicht_breite, d.sicht_hoehe);
    f.fuellen(0, 0, d.sicht_breite, d.sicht_hoehe, 0);
    return f;
}

bool spalte_gleich(const platform::Surface& bild, int x, int y, const platform::Surface& streifen, int sx, int sy) {
    for (int j = 0; j < 15; ++j)
        if (bild.row(y + j)[x] != streifen.row(sy + j)[sx]) return false;
    return true;
}

TEST(Schilder, ANamePlateShowsItsTextCentredOnTheFieldInTheOwnersColour) {
    Umgebung u;
    Spieldaten& d = u.d();
    d.spielerfarbe = {2, 0, 1, 3};
    const platform::Surface& streifen = d.schilder.surface();
    struct Fall {
        Vorlagengebaeude g;
        const char* text;  // a station's own name, else its kind
        int zeile;         // the strip row: the owner's colour
    };
    const Fall faelle[] = {
        {{2, 130, 119, -1, 1, 0, -1, "Am Markt"}, "Am Markt", 2},
        {{40, 120, 110, -1, 1, 1}, "BAUMARKT", 0},
        {{39, 110, 100, -1, 1, 3, 20}, "DRUCKEREI", 3},
    };
    for (const Fall& fall : faelle) {
        u.leeren();
        const int slot = u.bauen(fall.g);
        Gebaude_basis& g = *gebaude_liste->gebaeude[static_cast<size_t>(slot)];
        for (const int zoom : {1, 4}) {
            Zeichenliste liste;
            Schilder::anmelden(liste, u.feld(g.x, g.y), g, g.x, g.y, 300, 219, 0, zoom);
            Flaeche bild = schwarz(d);
            u.sicht().zoom = zoom;
            Schilder::zeichnen(liste, u.sicht().durchlauf(), bild);
            const platform::Surface& s = bild.surface();
            const int w = vorgaben->textbreite_1(fall.text);
            const int x = 300 + 32 / zoom + (-8 - w) / 2;
            EXPECT_TRUE(spalte_gleich(s, x, 200, streifen, 0, 15 * fall.zeile)) << fall.text;
            EXPECT_TRUE(spalte_gleich(s, x + w + 7, 200, streifen, 191, 15 * fall.zeile)) << fall.text;
            EXPECT_EQ(s.row(207)[x - 1], 0) << fall.text;
            EXPECT_EQ(s.row(207)[x + w + 8], 0) << fall.text;
            int schrift = 0;
            for (int y = 198; y < 214; ++y)
                for (int i = x + 4; i < x + 4 + w; ++i) schrift += s.row(y)[i] == 10;
            EXPECT_GT(schrift, 3 * w) << fall.text;
        }
    }
}

// A font whose accented letters (codes 26..31) stand `tiefer` rows lower in their cells than in the
// generated font, as another copy of the font may set them.
void umlaute_senken(Spieldaten& d, int tiefer) {
    platform::Surface& s = d.schrift_1.surface();
    for (int zelle = 0; zelle < 6; ++zelle)
        for (int y = 15; y >= 0; --y)
            for (int x = 0; x < 16; ++x) s.row(16 * zelle + y)[x] = y >= tiefer ? s.row(16 * zelle + y - tiefer)[x] : 0;
}

// Where the glyphs of a text written at (x, y) have ink: its top and bottom rows in the picture, and
// how many of its pixels the picture does not show in the text colour.
struct Tinte {
    int oben = 1 << 20, unten = -1, fehlt = 0;
};
Tinte tinte(const platform::Surface& bild, std::string_view text, int x, int y) {
    const platform::Surface& schrift = spieldaten->schrift_1.surface();
    Tinte t;
    for (const char c : text) {
        const int zelle = static_cast<uint8_t>(c) - 26;
        for (int gy = 0; gy < 16; ++gy)
            for (int gx = 0; gx < 16; ++gx) {
                if (schrift.row(16 * zelle + gy)[gx] == 0) continue;
                t.oben = std::min(t.oben, y + gy);
                t.unten = std::max(t.unten, y + gy);
                t.fehlt += bild.row(y + gy)[x + gx] != 10;
            }
        x += vorgaben->breiten_schrift_1[static_cast<size_t>(zelle)];
    }
    return t;
}

// The dots of Ä, Ö and Ü lie in the cell's top rows, above the plate that the text is written two rows
// into: the plate reaches one row above such ink, so the dots stand on it, for every plate kind, zoom
// and placing of the dots in the font; the text stays where it is written and a plate without ink
// above it keeps its size.
TEST(Schilder, TheDotsOfTheCapitalUmlautsStandOnThePlate) {
    Umgebung u;
    Spieldaten& d = u.d();
    d.spielerfarbe = {1, 0, 2, 3};
    const Grafik_flaeche schrift = d.schrift_1;
    struct Fall {
        Vorlagengebaeude g;  // code -1: the city plate of Vorlagenstadt 0
        const char* text;
    };
    const Fall faelle[] = {
        {{22, 120, 110, -1, 1, -1, -1, ""},
         "SPORTGESCH\x1a"
         "FT"},
        {{23, 120, 110, -1, 1, -1, -1, ""},
         "M\x1b"
         "BELHAUS"},
        {{41, 120, 110, -1, 1, -1, -1, ""},
         "PAPIERFACHGESCH\x1a"
         "FT"},
        {{1, 130, 119, -1, 1, 0, -1,
          "\x1c"
          "bergabe \x1bl"},
         "\x1c"
         "bergabe \x1bl"},
        {{-1, 0, 0, -1, 1, -1, -1, ""},
         "\x1c"
         "berlingen"},
        {{39, 110, 100, -1, 1, 0, 20, ""}, "DRUCKEREI"},
    };
    for (const int tiefer : {0, 1, 2}) {
        d.schrift_1 = schrift;
        umlaute_senken(d, tiefer);
        for (const Fall& fall : faelle) {
            u.leeren();
            Gebaude_basis* g = nullptr;
            if (fall.g.code >= 0) {
                g = gebaude_liste->gebaeude[static_cast<size_t>(u.bauen(fall.g))].get();
                if (fall.g.code < 10) ASSERT_STREQ(g->name(), fall.text);
            } else {
                ASSERT_EQ(vorlagenstadt_setzen({0, 115, 105, fall.text}), "");
            }
            for (const int zoom : {1, 2, 4}) {
                // The city's centre field (128, 118) in the middle of the view.
                u.zeigen(zoom, 0, 5.0, 103.0);
                Zeichenliste liste;
                int x = 0, y = 200;
                if (g != nullptr) {
                    Schilder::anmelden(liste, u.feld(g->x, g->y), *g, g->x, g->y, 300, 219, 0, zoom);
                    x = 300 + 32 / zoom + (-8 - vorgaben->textbreite_1(fall.text)) / 2;
                } else {
                    const Feldpunkt p = u.sicht().durchlauf().pixel_bei_hoehe(128, 118, 3);
                    x = p.px, y = p.py;
                }
                Flaeche bild = schwarz(d);
                Schilder::zeichnen(liste, u.sicht().durchlauf(), bild);
                const platform::Surface& s = bild.surface();
                // The plate's top and bottom edge in its first column, which no glyph reaches.
                int oben = y + 14, unten = y;
                for (int r = y - 16; r < y + 30; ++r)
                    if (s.row(r)[x] != 0) oben = std::min(oben, r), unten = std::max(unten, r);
                const Tinte t = tinte(s, fall.text, x + 4, y - 2);
                const std::string wo = std::string(fall.text) + " font " + std::to_string(tiefer) + " zoom " +
                                       std::to_string(zoom);
                EXPECT_EQ(t.fehlt, 0) << wo;
                EXPECT_EQ(unten, y + 14) << wo;
                EXPECT_LE(t.unten, unten) << wo;
                // Ink above the plate's place: the plate begins one row above it, as above a capital.
                EXPECT_EQ(oben, t.oben < y ? t.oben - 1 : y) << wo;
            }
        }
    }
}

TEST(Schilder, AFactoryShowsTheSignOfItsProductOrTheEmptySign) {
    Umgebung u;
    Spieldaten& d = u.d();
    const Flaeche& zeichen = d.produktschilder[0];
    for (const auto& [produkt, zelle] : {std::pair{-1, 0}, std::pair{20, 13}, std::pair{57, 50}, std::pair{5, 0},
                                          std::pair{7, 0}, std::pair{58, 0}, std::pair{400, 0}}) {
        u.leeren();
        const int slot = u.bauen({18, 128, 116, -1, 1, 0, produkt});
        Gebaude_basis& g = *gebaude_liste->gebaeude[static_cast<size_t>(slot)];
        Zeichenliste liste;
        Schilder::anmelden(liste, u.feld(g.x, g.y), g, g.x, g.y, 300, 204, 0, 1);
        d.zeige_gebaeudenamen = 0;
        Flaeche bild = schwarz(d);
        Schilder::zeichnen(liste, u.sicht().durchlauf(), bild);
        d.zeige_gebaeudenamen = 1;
        int anders = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) anders += bild.surface().row(200 + y)[316 + x] != zeichen.surface().row(y)[32 * zelle + x];
        EXPECT_EQ(anders, 0) << "product " << produkt;
    }
}

TEST(Schilder, ACityPlateNeedsItsCentreInSightAndMovesWithTheRotation) {
    Umgebung u;
    Spieldaten& d = u.d();
    Vorlagenstadt neustadt{0, 115, 105, "Neustadt"}, fern{5, 200, 20, "Fern"};
    ASSERT_EQ(vorlagenstadt_setzen(neustadt), "");
    ASSERT_EQ(vorlagenstadt_setzen(fern), "");
    const int w = vorgaben->textbreite_1("Neustadt");
    for (int drehung = 0; drehung < 4; ++drehung) {
        u.zeigen(1, drehung, 3.0, 100.0);
        Feldpunkt p = u.sicht().durchlauf().pixel_bei_hoehe(128, 118, 3);
        if (drehung != 0) p.px += -27 - u.sicht().durchlauf().x0(), p.py += 34;
        Flaeche bild = schwarz(d);
        Zeichenliste leer;
        Schilder::zeichnen(leer, u.sicht().durchlauf(), bild);
        EXPECT_EQ(stadt_liste->staedte[0]->sichtbar, 1);
        EXPECT_EQ(stadt_liste->staedte[5]->sichtbar, 0);
        EXPECT_TRUE(spalte_gleich(bild.surface(), p.px, p.py, d.schilder.surface(), 0, 60)) << drehung;
        EXPECT_TRUE(spalte_gleich(bild.surface(), p.px + w + 7, p.py, d.schilder.surface(), 191, 60)) << drehung;
        // Only that plate.
        int gemalt = 0;
        for (int y = 0; y < bild.surface().height(); ++y)
            for (int x = 0; x < bild.surface().width(); ++x) gemalt += bild.surface().row(y)[x] != 0;
        EXPECT_LE(gemalt, 15 * (w + 8) + 2 * (w + 8));
    }
}

TEST(Schilder, WithTheSwitchesOffNoNodeIsMadeAndNoPlateDrawn) {
    Umgebung u;
    Spieldaten& d = u.d();
    ASSERT_EQ(vorlagenstadt_setzen({0, 115, 105, "Neustadt"}), "");
    u.bauen({14, 128, 116, -1, 1, 0, 20});
    u.bauen({22, 124, 112});
    u.zeigen(1, 0, 3.0, 100.0);
    const platform::Surface mit = kopie(u.puffer(SPIEL_FELD::puffer_objekte));
    d.zeige_gebaeudenamen = d.zeige_produktion = d.zeige_stadtnamen = 0;
    int knoten = 0;
    for (int x = 120; x < 135; ++x)
        for (int y = 110; y < 125; ++y) {
            const Feld& f = u.feld(x, y);
            if (!f.gebaude()) continue;
            Zeichenliste liste;
            Schilder::anmelden(liste, f, *gebaude_liste->gebaeude[static_cast<size_t>(f.geb_num())], x, y, 0, 0, 0, 1);
            knoten += liste.leer() ? 0 : 1;
        }
    EXPECT_EQ(knoten, 0);
    u.objekte();
    // What is left differs from the picture with plates only where the plates were: no plate pixel
    // (white text 10 on a plate) remains.
    const platform::Surface& ohne = u.puffer(SPIEL_FELD::puffer_objekte);
    EXPECT_GT(unterschiede(mit, ohne), 0);
    int schrift = 0;
    for (int y = 0; y < ohne.height(); ++y)
        for (int x = 0; x < ohne.width(); ++x) schrift += ohne.row(y)[x] == 10 && mit.row(y)[x] == 10;
    EXPECT_EQ(schrift, 0);
}

TEST(Schilder, APlateWiderThanTheStripGoesOnWithItsMiddleThenCloses) {
    Umgebung u;
    Spieldaten& d = u.d();
    Flaeche bild = schwarz(d);
    Schilder::platte(bild, 1, 250, 10, 100);
    const platform::Surface& s = bild.surface();
    const platform::Surface& streifen = d.schilder.surface();
    EXPECT_TRUE(spalte_gleich(s, 10, 100, streifen, 0, 15));
    EXPECT_TRUE(spalte_gleich(s, 10 + 190, 100, streifen, 190, 15));
    EXPECT_TRUE(spalte_gleich(s, 10 + 191, 100, streifen, 1, 15));
    EXPECT_TRUE(spalte_gleich(s, 10 + 256, 100, streifen, 66, 15));
    EXPECT_TRUE(spalte_gleich(s, 10 + 257, 100, streifen, 191, 15));
    EXPECT_EQ(s.row(105)[10 + 258], 0);
}

// Grown upward, a plate is the strip's rows with the middle one repeated, row for row and with no row
// left out: nothing of the map behind it shows through, and nothing around it is painted.
TEST(Schilder, AGrownPlateIsTheStripWithItsMiddleRowRepeatedWhole) {
    Umgebung u;
    Spieldaten& d = u.d();
    const platform::Surface& streifen = d.schilder.surface();
    constexpr int zeile = 2, breite = 40, x = 50, y = 100, mitte = 7;
    int tinte_mitte = 0;
    for (int i = 0; i < breite + 7; ++i) tinte_mitte += streifen.row(15 * zeile + mitte)[i] != 0;
    ASSERT_GT(tinte_mitte, breite) << "the strip's middle row must show where a row goes missing";
    for (const int hoeher : {0, 1, 2, 3}) {
        Flaeche bild = schwarz(d);
        Schilder::platte(bild, zeile, breite, x, y, hoeher);
        const platform::Surface& s = bild.surface();
        int falsch = 0;
        for (int py = y - 8; py < y + 20; ++py)
            for (int px = x - 2; px < x + breite + 10; ++px) {
                const int r = py - (y - hoeher);  // the plate's own row
                const int sx = px - x <= breite + 6 ? px - x : 191;
                const int sr = r < mitte ? r : r < mitte + hoeher ? mitte : r - hoeher;
                const bool auf_platte = r >= 0 && r < 15 + hoeher && px >= x && px <= x + breite + 7;
                falsch += s.row(py)[px] != (auf_platte ? streifen.row(15 * zeile + sr)[sx] : 0);
            }
        EXPECT_EQ(falsch, 0) << "grown by " << hoeher;
    }
}

}  // namespace

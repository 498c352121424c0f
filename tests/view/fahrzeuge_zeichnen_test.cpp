// The vehicle pass: what it does with a vehicle by its visibility, level and rectangles, which vehicle's
// sound it takes, and the order of its layers: a bridge hides a vehicle under it, a deck shows its
// vehicle over the bridge, the object layer covers what stands behind it.
#include "objekt_umgebung.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw.h"
#include "vehicles/stadtauto.h"

namespace {

using objekt_test::kopie;
using objekt_test::Umgebung;

constexpr int fx = 30, fy = 30;  // a field in the middle of the view at scroll (0, 8)

struct Pass : testing::Test {
    Umgebung u;
    void SetUp() override {
        fahrzeug_liste.alle_loeschen();
        u.zeigen(1, 0, 0.0, 8.0);
    }
    void TearDown() override { fahrzeug_liste.alle_loeschen(); }
    // A truck heading east on (x, y), visible, at sub-step 16.
    Fahrzeug& lkw(int x = fx, int y = fy) {
        Fahrzeug& f = fahrzeug_liste.neu<Lkw>(x, y, 0);
        f.richtung = OSTEN << 4 | WESTEN;
        f.schritt = 16;
        f.sichtbar = 1;
        return f;
    }
    const platform::Surface& hinten() { return u.puffer(SPIEL_FELD::puffer_hinten); }
    // Pixels of the rectangle where the back buffer differs from the picture.
    int abweichungen(const platform::Surface& bild, const Bildrechteck& r) {
        int n = 0;
        for (int y = std::max(0, r.oben); y < std::min(r.unten, bild.height()); ++y)
            for (int x = std::max(0, r.links); x < std::min(r.rechts, bild.width()); ++x) n += hinten().at(x, y) != bild.at(x, y);
        return n;
    }
};

TEST_F(Pass, WhatAVehicleGetsByItsVisibilityAndRectangles) {
    const platform::Surface leer = kopie(hinten());
    Fahrzeug& f = lkw();
    u.sicht().fahrzeuge_zeichnen(0);
    const Bildrechteck r = f.bild_rect;
    ASSERT_GT(r.rechts, r.links);
    EXPECT_GT(abweichungen(leer, r), 0) << "drawn";
    // Leaving the visible part: its old rectangle is wiped once and it has no rectangle any more.
    f.sichtbar = 0;
    u.sicht().fahrzeuge_zeichnen(0);
    EXPECT_EQ(abweichungen(leer, r), 0);
    EXPECT_EQ(f.bild_rect.links, -1);
    // Hidden in a tunnel: a rectangle, but nothing drawn.
    f.sichtbar = 1;
    f.versteckt = 1;
    u.sicht().fahrzeuge_zeichnen(0);
    EXPECT_EQ(f.bild_rect.links, r.links);
    EXPECT_EQ(abweichungen(leer, r), 0);
    // Old and new rectangles both off the view: the rectangle is kept as it was.
    f.versteckt = 0;
    f.bild_x = f.feld_x = 200;
    f.bild_rect = {5000, 5010, 5000, 5010};
    u.sicht().fahrzeuge_zeichnen(0);
    EXPECT_EQ(f.bild_rect.links, 5000);
    // In the overview nothing is placed.
    f.bild_x = f.feld_x = fx;
    u.zeigen(16, 0, 0.0, 8.0);
    u.sicht().fahrzeuge_zeichnen(0);
    EXPECT_EQ(f.bild_rect.links, 5000);
}

TEST_F(Pass, TheFirstVehicleWithASoundIsHeardTheOthersKeepTheirRequests) {
    Fahrzeug& spaeter = lkw(fx + 2, fy);
    Fahrzeug& erster = lkw(fx + 1, fy);
    Fahrzeug& auto_ = fahrzeug_liste.neu<Stadtauto>(fx, fy + 1, 0);  // front of the list, no sound
    for (Fahrzeug* f : {&spaeter, &erster, &auto_}) f->geraeusch = 1;
    auto_.sichtbar = 1;
    u.sicht().fahrzeuge_zeichnen(0);
    EXPECT_EQ(auto_.geraeusch, 1);
    EXPECT_EQ(erster.geraeusch, 0);
    EXPECT_EQ(spaeter.geraeusch, 1);
}

TEST_F(Pass, BridgesHideWhatIsUnderThemDecksShowTheirsObjectsCoverWhatIsBehind) {
    Feld& b = u.feld(fx, fy);
    b.bridge_setzen(1), b.bridgeteil_setzen(11), b.brueckentyp_setzen(4);
    u.zeigen(1, 0, 0.0, 8.0);
    const platform::Surface& bruecke = u.puffer(SPIEL_FELD::puffer_bruecken);
    const platform::Surface& objekte = u.puffer(SPIEL_FELD::puffer_objekte);
    // The bridge layer's pixels that the object layer (the span's own cell) does not cover.
    const auto nur_bruecke = [&](int x, int y) { return bruecke.at(x, y) != 0 && objekte.at(x, y) == 0; };
    Fahrzeug& f = lkw();
    u.sicht().fahrzeuge_zeichnen(0);
    const Bildrechteck r = f.bild_rect;
    // Under the bridge: wherever the bridge layer has a pixel the back buffer shows the bridge.
    int bedeckt = 0, unter = 0;
    for (int y = r.oben; y < r.unten; ++y)
        for (int x = r.links; x < r.rechts; ++x)
            if (nur_bruecke(x, y)) {
                ++bedeckt;
                unter += hinten().at(x, y) != bruecke.at(x, y);
            }
    ASSERT_GT(bedeckt, 0) << "the bridge lies over the truck's rectangle";
    EXPECT_EQ(unter, 0);
    // On the deck the truck shows over the bridge.
    f.versteckt = 2;
    u.sicht().fahrzeuge_zeichnen(0);
    int ueber = 0;
    for (int y = f.bild_rect.oben; y < f.bild_rect.unten; ++y)
        for (int x = f.bild_rect.links; x < f.bild_rect.rechts; ++x)
            ueber += nur_bruecke(x, y) && hinten().at(x, y) != bruecke.at(x, y);
    EXPECT_GT(ueber, 0);
    // Wherever the object layer has a pixel in a ground vehicle's rectangle, it shows.
    f.versteckt = 0;
    u.sicht().fahrzeuge_zeichnen(0);
    int objektpixel = 0, vorne = 0;
    for (int y = f.bild_rect.oben; y < f.bild_rect.unten; ++y)
        for (int x = f.bild_rect.links; x < f.bild_rect.rechts; ++x) {
            objektpixel += objekte.at(x, y) != 0;
            vorne += objekte.at(x, y) != 0 && hinten().at(x, y) != objekte.at(x, y);
        }
    ASSERT_GT(objektpixel, 0);
    EXPECT_EQ(vorne, 0);
}

}  // namespace

// The map view's life: its start values and windows, what it ends with it, painting, and the rectangle
// copy the control panel asks for.
#include <gtest/gtest.h>

#include "app/hauptdialog.h"
#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "controls/randscroll.h"
#include "vehicles/fahrzeug_liste.h"
#include "view/ansicht_umgebung.h"

namespace {

using ansicht_test::Umgebung;

// Counts the destructor calls of the test vehicles and buildings below; the deletion test resets
// it to zero before it builds anything.
struct Zaehler {
    int fahrzeuge = 0, gebaeude = 0;
};
Zaehler geloescht;

// A vehicle whose only effect is to count its own deletion, so the test can see that the view's
// end destroys it.
class Zaehlfahrzeug : public Fahrzeug {
public:
    ~Zaehlfahrzeug() override { ++geloescht.fahrzeuge; }
    int takt() override { return 1; }
};
class Zaehlgebaeude : public Gebaude_basis {
public:
    Zaehlgebaeude() : Gebaude_basis(0, 0) {}
    ~Zaehlgebaeude() override { ++geloescht.gebaeude; }
};

// The old view is deleted first, and rotation 3 and fill value 55 are planted, so that the checks
// prove the new view resets them rather than keeping them.
TEST(Kartenansicht, ANewViewStartsInRotationZeroAtZoomOneWithThePointerAndBlackBuffers) {
    Umgebung u;
    u.d().drehung = 3;
    u.ansicht.reset();
    for (Flaeche& f : u.d().sicht_puffer) f.fuellen(0, 0, 2000, 2000, 55);
    u.ansicht = std::make_unique<SPIEL_FELD>();
    // The global pointer is set by hand to the new view before erzeugen runs.
    spiel_feld = u.ansicht.get();
    ASSERT_TRUE(u.ansicht->erzeugen(u.eltern));
    const SPIEL_FELD& a = *u.ansicht;
    EXPECT_EQ(u.d().drehung, 0);
    EXPECT_EQ(a.zoom, 1);
    EXPECT_EQ(a.werkzeug, WERKZEUG_ZEIGER);
    EXPECT_EQ(a.scroll_h, 0.0);
    EXPECT_EQ(a.scroll_v, -12.0);
    EXPECT_EQ(a.feld_x, -1);
    EXPECT_EQ(a.feld_y, -1);
    EXPECT_EQ(a.letztes_feld_x, -1);
    EXPECT_EQ(a.zug_start_x, -1);
    EXPECT_EQ(a.zug_start_y, -1);
    EXPECT_EQ(a.maus_bewegt, 1);
    EXPECT_EQ(a.umriss_anzahl[999], 5);
    EXPECT_EQ(a.umriss_ecken[8], (std::array<int32_t, 3>{24, 38, 24}));
    EXPECT_EQ(a.animationsarten[10].breite, 256);
    EXPECT_EQ(a.hbalken_min, -123.0);
    EXPECT_EQ(a.vbalken_max, 220.0);
    EXPECT_EQ(a.vbalken_pos, -12.0);
    EXPECT_EQ(u.d().landschaft_neu, 1);
    // Both layers were filled with 55 above, so a 0 in the first and last pixel shows that
    // creating the view blacked them out.
    for (const int p : {SPIEL_FELD::puffer_gelaende, SPIEL_FELD::puffer_objekte}) {
        const platform::Surface& s = u.puffer(p);
        EXPECT_EQ(s.row(0)[0], 0);
        EXPECT_EQ(s.row(s.height() - 1)[s.width() - 1], 0);
    }
    // Published while it exists.
    EXPECT_EQ(aktuelle_sicht, u.ansicht.get());
    EXPECT_EQ(kartenansicht_zoom(), 1);
}

TEST(Kartenansicht, ItsWindowsStandBesideTheMapInTheirOrder) {
    Umgebung u;
    platform::WindowSystem& ws = u.plattform.windows();
    const SPIEL_FELD& a = *u.ansicht;
    // The view is 862 by 768 pixels beside the 162-pixel panel, and its client area is 2 pixels
    // smaller each way; this matches the client origin at screen (163, 1) that the copy test
    // relies on.
    EXPECT_EQ(ws.window_rect(a.id()), (platform::Rect{162, 0, 1024, 768}));
    EXPECT_EQ(ws.client_rect(a.id()), (platform::Rect{0, 0, 860, 766}));
    ASSERT_NE(hauptdialog, nullptr);
    EXPECT_EQ(ws.window_rect(hauptdialog->id()), (platform::Rect{0, 0, 162, 768}));
    // U, D, L, R, UR, UL, DR, DL in the list: created as U, D, L, R, UR, UL, DR, DL.
    const Randzone zonen[] = {Randzone::oben,        Randzone::unten,        Randzone::links,
                              Randzone::rechts,      Randzone::oben_rechts,  Randzone::unten_rechts,
                              Randzone::oben_links,  Randzone::unten_links};
    std::vector<platform::WindowId> erzeugt;
    // Each of the eight bars must carry its zone, and a window rectangle as randzone_rechteck
    // computes it for a 1024 by 768 screen.
    for (size_t i = 0; i < 8; ++i) {
        ASSERT_NE(a.scrollleisten[i], nullptr);
        EXPECT_EQ(a.scrollleisten[i]->zone(), zonen[i]);
        EXPECT_EQ(ws.window_rect(a.scrollleisten[i]->id()), randzone_rechteck(zonen[i], 1024, 768, 0, 0));
    }
    std::vector<platform::WindowId> reihenfolge;
    for (const platform::WindowId id : ws.z_order())
        for (size_t i = 0; i < 8; ++i)
            if (a.scrollleisten[i]->id() == id) reihenfolge.push_back(id);
    // Walking the z-order from the window system gives array indices 0 to 4, then 6 before 5:
    // oben_links stands before unten_rechts.
    const size_t erwartet[] = {0, 1, 2, 3, 4, 6, 5, 7};
    ASSERT_EQ(reihenfolge.size(), 8u);
    for (size_t k = 0; k < 8; ++k) EXPECT_EQ(reihenfolge[k], a.scrollleisten[erwartet[k]]->id()) << k;
}

TEST(Kartenansicht, DeletingTheViewEndsItsVehiclesBuildingsListsPanelAndPointers) {
    Umgebung u;
    geloescht = {};
    for (int i = 0; i < 3; ++i) fahrzeug_liste.einfuegen(std::make_unique<Zaehlfahrzeug>());
    // Slots 5 and 1023 are filled along with three vehicles and city 0; the counts of 3 and 2 show
    // every one is destroyed when the view goes.
    gebaude_liste->gebaeude[5] = std::make_unique<Zaehlgebaeude>();
    gebaude_liste->gebaeude[1023] = std::make_unique<Zaehlgebaeude>();
    stadt_liste->staedte[0] = std::make_unique<Stadt>();
    ASSERT_NE(hauptdialog, nullptr);
    u.ansicht.reset();
    EXPECT_TRUE(fahrzeug_liste.leer());
    EXPECT_EQ(geloescht.fahrzeuge, 3);
    EXPECT_EQ(geloescht.gebaeude, 2);
    EXPECT_EQ(spiel_feld, nullptr);
    EXPECT_EQ(hauptdialog, nullptr);
    EXPECT_EQ(stadt_liste, nullptr);
    EXPECT_EQ(gebaude_liste, nullptr);
    EXPECT_EQ(aktuelle_sicht, nullptr);
    EXPECT_EQ(kartenansicht(), nullptr);
    // With the view gone, field (128, 128) no longer counts as visible.
    EXPECT_EQ(u.d().feld_sichtbar(128, 128), 0);
}

TEST(Kartenansicht, PaintingShowsTheBackBufferAsItWasWithoutRedrawingALayer) {
    Umgebung u;
    u.hoehen([](int, int) { return 2; });
    u.zeigen(1, 0, 3.0, 100.0);
    Spieldaten& d = u.d();
    // The back buffer and the terrain layer are given different values, 55 and 66, so the screen
    // shows which one painting copied.
    d.sicht_puffer[SPIEL_FELD::puffer_hinten].fuellen(0, 0, 2000, 2000, 55);
    d.sicht_puffer[SPIEL_FELD::puffer_gelaende].fuellen(0, 0, 2000, 2000, 66);
    d.landschaft_neu = 1;
    u.land->alles_neu_zeichnen();
    platform::WindowSystem& ws = u.plattform.windows();
    ansicht_test::Elternfenster decke;
    // An overlay over screen (300, 200) to (500, 400) is opened and closed, and this exposes that
    // part of the view to a repaint.
    ws.create(decke, platform::WindowKind::overlay, {}, platform::Rect::from_size(300, 200, 200, 200),
              platform::window_visible);
    ws.dispatch_pending();
    ws.destroy(decke.id());
    ws.dispatch_pending();
    const platform::Surface& schirm = u.plattform.screen().surface();
    EXPECT_EQ(schirm.row(300)[400], 55);
    // Screen (400, 300) minus the client origin (163, 1) is client (237, 299); there the terrain
    // layer still holds 66 and the flag stays 1, so painting redrew no layer.
    EXPECT_EQ(u.puffer(SPIEL_FELD::puffer_gelaende).row(299)[237], 66);
    EXPECT_EQ(d.landschaft_neu, 1);
    EXPECT_EQ(u.sicht().on_benutzer_nachricht(1, 2), 0);
}

TEST(Kartenansicht, TheRectangleCopyStaysInsideTheViewAndWritesItsEdgesBack) {
    Umgebung u;
    Spieldaten& d = u.d();
    platform::Surface& hinten = d.sicht_puffer[SPIEL_FELD::puffer_hinten].surface();
    // Every pixel gets a nonzero value from 1 to 200, which never equals the 250 screen fill, so
    // any pixel that was copied can be told apart.
    for (int y = 0; y < hinten.height(); ++y)
        for (int x = 0; x < hinten.width(); ++x) hinten.row(y)[x] = static_cast<uint8_t>(1 + (x + 3 * y) % 200);
    platform::Surface& schirm = u.plattform.screen().surface();
    schirm.fill(platform::Rect::from_size(0, 0, 1024, 768), 250);
    // Client (0, 0) of the view is screen (163, 1).
    const auto bei = [&](int x, int y) { return schirm.row(1 + y)[163 + x]; };
    struct Fall {
        platform::Rect rein, raus;
    };
    // The rectangle is clamped in place to at least 1 at left and top, and at most width minus 2
    // and height minus 2 at right and bottom: 860 gives 858 and 766 gives 764.
    for (const Fall& f : {Fall{{0, 0, 10, 10}, {1, 1, 10, 10}}, Fall{{-5, 3, 40, 20}, {1, 3, 40, 20}},
                          Fall{{0, 0, 860, 766}, {1, 1, 858, 764}}}) {
        platform::Rect r = f.rein;
        u.sicht().rechteck_ausgeben(r);
        EXPECT_EQ(r, f.raus);
    }
    // One pixel of margin around the rectangle, from pixel 0 on.
    schirm.fill(platform::Rect::from_size(0, 0, 1024, 768), 250);
    // The rectangle clamps to {1, 1, 10, 10}, yet client pixels 0 through 11 are copied from the
    // back buffer, while pixel 12 keeps the fill of 250.
    platform::Rect r{0, 0, 10, 10};
    u.sicht().rechteck_ausgeben(r);
    EXPECT_EQ(bei(0, 0), hinten.row(0)[0]);
    EXPECT_EQ(bei(11, 11), hinten.row(11)[11]);
    EXPECT_EQ(bei(12, 12), 250);
    EXPECT_EQ(bei(12, 0), 250);
}

}  // namespace

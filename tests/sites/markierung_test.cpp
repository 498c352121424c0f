// The preview marks: runs, rectangles, squares and the catchment of a placed building, then the
// tunnel and bridge previews with their prices.
#include <functional>
#include <set>

#include "buildings/gebaeude_errichten.h"
#include "land/wegenetz.h"
#include "sites/bauplatz_umgebung.h"
#include "sites/markierung.h"

namespace {

using Feldmenge = std::set<std::pair<int, int>>;

// Reads the preview marks back from the fields' cursor colours on the flat height-4 map and
// compares them with sets of coordinates.
class Marken : public MitBauplatz {
protected:
    Markierung& m() { return *markierung; }
    // The fields marked in a colour.
    Feldmenge farbe(int c) {
        Feldmenge s;
        // Scans the whole map, so any stray mark in that colour shows up in the set.
        for (int x = 0; x < karten_groesse; ++x)
            for (int y = 0; y < karten_groesse; ++y)
                if (feld(x, y).cursor() == c) s.insert({x, y});
        return s;
    }
    // Both corners are included: (5, 7, 10, 7) gives the six fields x 5 to 10 of row 7.
    static Feldmenge rechteck(int x0, int y0, int x1, int y1) {
        Feldmenge s;
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) s.insert({x, y});
        return s;
    }
};

TEST_F(Marken, RunsRectanglesAndSquares) {
    // A run given from its higher end still marks x 5 to 10.
    m().zeile(10, 5, 7, 1);
    EXPECT_EQ(farbe(1), rechteck(5, 7, 10, 7));
    m().loeschen();
    // Runs that reach coordinate 255 or start at row -1 mark nothing and leave the change flag at
    // 0.
    for (const auto& lauf : std::vector<std::function<void()>>{[this] { m().zeile(250, 255, 7, 1); }, [this] { m().zeile(3, 9, -1, 1); },
                                                                [this] { m().spalte(0, 255, 4, 1); }}) {
        lauf();
        EXPECT_TRUE(farbe(1).empty());
        EXPECT_EQ(m().geaendert, 0);
    }
    // Corners given in either order mark the same fields.
    m().rechteck(60, 70, 40, 50, 3);
    const Feldmenge gedreht = farbe(3);
    m().loeschen();
    m().rechteck(40, 50, 60, 70, 3);
    EXPECT_EQ(farbe(3), gedreht);
    m().loeschen();
    m().rechteck(10, 10, 37, 46, 3);  // 28 x 37 fields: 27 x 36 = 972, filled
    EXPECT_EQ(farbe(3).size(), 1036u);
    m().loeschen();
    m().rechteck(10, 10, 37, 47, 3);  // 28 x 38: 999, the sides alone in colour 1
    EXPECT_TRUE(farbe(3).empty());
    // The outline of 28 by 38 fields has 28 fields on each of its two long rows and 36 between
    // them on each side column.
    EXPECT_EQ(farbe(1).size(), 2u * 28 + 2u * 36);
    m().loeschen();
    // A square with equal corners marks its one field; the later square reaching 255 adds nothing
    // to it.
    m().quadrat(20, 20, 20, 20, 2);
    EXPECT_EQ(farbe(2), (Feldmenge{{20, 20}}));
    m().quadrat(250, 20, 255, 21, 2);  // would reach 255
    EXPECT_EQ(farbe(2).size(), 1u);
    // Clearing keeps the price and no mark ever sets a redraw bit.
    m().kosten = 777;
    m().loeschen();
    EXPECT_EQ(m().kosten, 777);
    EXPECT_EQ(m().geaendert, 0);
    // Every field's redraw bit is checked, including those the marks touched.
    for (int x = 0; x < karten_groesse; ++x)
        for (int y = 0; y < karten_groesse; ++y) ASSERT_EQ(feld(x, y).feldchange(), 0);
}

TEST_F(Marken, TheCatchmentOfABuilding) {
    // A truck terminal at (2, 100) is marked five fields around, cut off at column 0: x 0 to 7, y
    // 95 to 105.
    ASSERT_GE(bauen(0, 2, 100), 1);
    m().einzugsbereich(2, 100);
    EXPECT_EQ(farbe(2), rechteck(0, 95, 7, 105));
    // A rail terminal of type 6 at (50, 60) with 3 tracks.
    const int n = bauen(6, 50, 59);
    ASSERT_GE(n, 1);
    ASSERT_TRUE(bahnsteig_anlegen(n));
    ASSERT_TRUE(bahnsteig_anlegen(n));
    m().einzugsbereich(50, 60);
    EXPECT_EQ(farbe(2), rechteck(45, 52, 58, 65));
    // A track field marks nothing, nor does a factory; both clear what was marked.
    m().einzugsbereich(50, 59);
    EXPECT_TRUE(farbe(2).empty());
    // Re-marks the truck terminal so the factory click has something to clear.
    m().einzugsbereich(2, 100);
    test(800, 15, 120, 120, 4, 4);
    m().einzugsbereich(121, 121);
    EXPECT_TRUE(farbe(2).empty());
    // A shop: its footprint and 3 fields around; a field naming an empty slot: nothing.
    test(801, 21, 130, 130, 2, 2);
    m().einzugsbereich(130, 130);
    // The 2 by 2 shop covers 130 to 131 on each axis; three fields around gives 127 to 134.
    EXPECT_EQ(farbe(2), rechteck(127, 127, 134, 134));
    feld(140, 140).gebaude_setzen(1);
    // The field names slot 900 with type 21; that slot holds no building, so nothing is marked.
    feld(140, 140).wort8_setzen(21 * 1024 + 900);
    m().einzugsbereich(140, 140);
    EXPECT_TRUE(farbe(2).empty());
}

// ---- tunnels

class Tunnel : public Marken {
protected:
    void SetUp() override {
        Marken::SetUp();
        // Tunnels in these tests are for asphalt roads, and the prices expected below are 1760 per
        // field.
        wegenetz->bauart = Wegart::asphalt;
    }
    // A ramp of a shape at a height.
    void rampe(int x, int y, int form, int hoehe) {
        feld(x, y).teile_diff_setzen(form);
        feld(x, y).hoehe_setzen(hoehe);
    }
    // A hill from (x, y) on in the step, `n` fields at the height.
    void berg(int x, int y, int dx, int dy, int n, int hoehe) {
        for (int i = 0; i < n; ++i) feld(x + i * dx, y + i * dy).hoehe_setzen(hoehe);
    }
    // A ramp at (100, 100) at height 4 rising east, a hill, the far ramp at (106, 100) at height 5.
    void huegel() {
        // Mouth of shape 2 at height 4, hill at height 7 over x 101 to 105, far mouth of shape 4
        // at height 5.
        rampe(100, 100, 2, 4);
        berg(101, 100, 1, 0, 5, 7);
        rampe(106, 100, 4, 5);
    }
};

TEST_F(Tunnel, AFarMouthSixFieldsOnCostsSevenFields) {
    // The tunnel runs from x 100 to 106 inclusive, so seven fields are priced and marked.
    huegel();
    m().tunnel_vorschau(100, 100);
    EXPECT_EQ(m().kosten, 7 * 1760);
    EXPECT_EQ(farbe(1), rechteck(100, 100, 106, 100));
    // A shape-1 mouth at height 4 needs a shape-3 field at height 3.
    rampe(50, 50, 1, 4);
    // The hill covers rows 49 down to 46; the far mouth at row 45 makes a run of six fields, rows
    // 45 to 50.
    berg(50, 49, 0, -1, 4, 6);
    rampe(50, 45, 3, 3);
    m().tunnel_vorschau(50, 50);
    EXPECT_EQ(m().kosten, 6 * 1760);
    EXPECT_EQ(farbe(1), rechteck(50, 45, 50, 50));
    // At height 4 the far mouth no longer matches, and the price falls to 0.
    rampe(50, 45, 3, 4);
    m().tunnel_vorschau(50, 50);
    EXPECT_EQ(m().kosten, 0);
}

TEST_F(Tunnel, WhereNoTunnelStarts) {
    struct Fall {
        const char* name;
        std::function<void()> vorher;
        int x, y;
    };
    const Fall faelle[] = {
        {"a flat field", [] {}, 80, 80},
        {"a shape-1 mouth on row 0", [this] { rampe(60, 0, 1, 4); }, 60, 0},
        {"a shape-1 walk that reaches row 0 first", [this] { rampe(60, 5, 1, 4), berg(60, 4, 0, -1, 5, 6); }, 60, 5},
        {"a far mouth on row 0", [this] { rampe(60, 3, 1, 4), berg(60, 2, 0, -1, 2, 6), rampe(60, 0, 3, 3); }, 60, 3},
        {"a tunnel below the mouth", [this] { huegel(), feld(100, 100).tunnel_setzen(1); }, 100, 100},
        {"a tunnel crossing the way", [this] { huegel(), feld(103, 100).tunnel_setzen(1); }, 100, 100},
        {"a dip below the mouth", [this] { huegel(), feld(103, 100).hoehe_setzen(3); }, 100, 100},
        {"a way on the mouth", [this] { huegel(), feld(100, 100).wegart_setzen(3); }, 100, 100},
        {"a house on the far mouth", [this] { huegel(), haus(106, 100, 2, 3); }, 100, 100},
        {"a steep field at the test level", [this] { huegel(), rampe(102, 100, 9, 5); }, 100, 100},
    };
    // Each refusal leaves the price at 0, with only the clicked field marked.
    for (const Fall& f : faelle) {
        neu_anfangen();
        f.vorher();
        m().tunnel_vorschau(f.x, f.y);
        EXPECT_EQ(m().kosten, 0) << f.name;
        EXPECT_EQ(farbe(1), (Feldmenge{{f.x, f.y}})) << f.name;
    }
    neu_anfangen();
    huegel();
    // Without money even the clicked field stays unmarked.
    spiel().geld[0] = 0;
    m().tunnel_vorschau(100, 100);
    EXPECT_TRUE(farbe(1).empty());
}

// ---- bridges

class Bruecke : public Marken {
protected:
    void SetUp() override {
        Marken::SetUp();
        // The bridges here are rail bridges, priced at 1160 per field.
        wegenetz->bauart = Wegart::schiene;
    }
};

TEST_F(Bruecke, ARailBridgeNorthBetweenTwoRamps) {
    // The start at (40, 50) has ramp shape 3 and the end at (40, 45) shape 1 for a span north; six
    // fields, rows 45 to 50, are priced.
    feld(40, 50).teile_diff_setzen(3);
    feld(40, 45).teile_diff_setzen(1);
    m().bruecken_vorschau(40, 50, 40, 45);
    EXPECT_EQ(m().kosten, 6 * 1160);
    EXPECT_EQ(farbe(1), rechteck(40, 45, 40, 50));
}

TEST_F(Bruecke, TenFieldsAtMost) {
    // Flat fields x 40 to 49 make ten and are accepted; with one field more, nothing is priced or
    // marked.
    m().bruecken_vorschau(40, 50, 49, 50);
    EXPECT_EQ(m().kosten, 10 * 1160);
    EXPECT_EQ(farbe(1).size(), 10u);
    m().loeschen();
    m().bruecken_vorschau(40, 50, 50, 50);
    EXPECT_EQ(m().kosten, 0);
    EXPECT_TRUE(farbe(1).empty());
}

TEST_F(Bruecke, WhatMakesItUnfit) {
    struct Fall {
        const char* name;
        std::function<void()> vorher;
        int x2, y2;  // from (40, 50)
        int felder;  // priced fields, 0 unfit
    };
    // Lays an asphalt way with the given piece number; of the pieces tried under the north-south
    // span, only piece 2 leaves the bridge fit.
    const auto weg = [this](int x, int y, int teil) {
        feld(x, y).wegart_setzen(Wegart::asphalt);
        feld(x, y).wegteil_setzen(teil);
    };
    const auto deck = [this](int x, int y) { feld(x, y).bridge_setzen(1); };
    const Fall faelle[] = {
        {"a road along x under a north-south span", [&] { weg(40, 47, 2); }, 40, 45, 6},
        {"a road along y under it", [&] { weg(40, 47, 1); }, 40, 45, 0},
        {"a crossing under it", [&] { weg(40, 47, 11); }, 40, 45, 0},
        {"a slope under the span", [this] { feld(40, 47).teile_diff_setzen(2); }, 40, 45, 0},
        {"a building beside the span", [this] { test(800, 15, 41, 47); }, 40, 45, 0},
        {"a building under the span", [this] { test(800, 15, 40, 47); }, 40, 45, 6},
        {"a building behind the start", [this] { test(800, 15, 40, 51); }, 40, 45, 0},
        {"a house beside the end's far field", [this] { haus(39, 44, 3, 2); }, 40, 45, 0},
        {"the start flat on water", [this] { feld(40, 50).teile_art_setzen(0); }, 40, 45, 0},
        {"a way on the start", [&] { weg(40, 50, 1); }, 40, 45, 0},
        {"the start on the wrong ramp", [this] { feld(40, 50).teile_diff_setzen(1); }, 40, 45, 0},
        {"a deck beside the start, north", [&] { deck(41, 50); }, 40, 45, 0},
        {"a deck beside the start, east", [&] { deck(40, 51); }, 44, 50, 0},
        {"a deck beside the start, west", [&] { deck(40, 49); }, 36, 50, 0},
        {"a deck on the start, north", [&] { deck(40, 50); }, 40, 45, 6},
        {"a deck on the start, east", [&] { deck(40, 50); }, 44, 50, 0},
        {"a deck on the end, east", [&] { deck(44, 50); }, 44, 50, 0},
        {"a deck on the start, south", [&] { deck(40, 50); }, 40, 55, 6},
    };
    for (const Fall& f : faelle) {
        neu_anfangen();
        f.vorher();
        m().bruecken_vorschau(40, 50, f.x2, f.y2);
        // An unfit bridge marks no field at all, so the count of marked fields equals the count of
        // priced fields.
        EXPECT_EQ(m().kosten, f.felder * 1160) << f.name;
        EXPECT_EQ(farbe(1).size(), static_cast<size_t>(f.felder)) << f.name;
    }
}

TEST_F(Bruecke, OutOfLineOnlyTheStart) {
    // The first pair ends on the start itself, the second lies off both its row and its column.
    for (const auto& [x, y] : {std::pair{40, 50}, {43, 53}}) {
        m().loeschen();
        m().bruecken_vorschau(40, 50, x, y);
        EXPECT_EQ(m().kosten, 0);
        EXPECT_EQ(farbe(1), (Feldmenge{{40, 50}}));
        // Unlike the out-of-range runs above, this preview sets the change flag to 1.
        EXPECT_EQ(m().geaendert, 1);
    }
}

}  // namespace

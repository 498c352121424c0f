/*
 * Drives the product picker through a headless main window, with plain-fill pictures so that pixel
 * values show what it drew. The fixture writes the sheet picture and the product strip, then opens
 * the picker over a 640 by 480 host window. Tests fill it through leeren, kategorie_hinzufuegen
 * and produkt_hinzufuegen, then click at fixed places. The grid starts at (108, 42) with 64 by 90
 * cells, three to a row. The list rows start at y 133 and are 17 high, and the no-product field
 * sits near (50, 60). Each test checks wahl, kategorie, the Host's report count and the cursor
 * hold.
 */
#include "screens/popup_produkte.h"

#include <gtest/gtest.h>

#include "app/hauptfenster_umgebung.h"
#include "app/um_nachrichten.h"
#include "frontend/seitenbilder.h"
#include "timetable/fs_fahrplan_neu.h"

namespace {

// The sheet's one fill colour, so any pixel with this value shows bare sheet and not a product
// picture.
constexpr uint8_t blattfarbe = 40;

// Counts the picker's reports.
class Host : public platform::Window {
public:
    // Only UM_PRODUKT_GEWAEHLT messages are counted, so klick can tell a choice that was reported
    // from one that was only stored.
    int32_t on_message(uint32_t code, uint32_t, int32_t) override {
        if (code == UM_PRODUKT_GEWAEHLT) ++meldungen;
        return 0;
    }
    int meldungen = 0;
};

// Sheet 1 is used when a timetable opens the picker; the parameterised fixture below runs the same
// setup with sheets 2 and 3.
class Produktwahl : public HauptfensterUmgebung {
protected:
    // The timetable's sheet; the other hosts' fixture below overrides it.
    virtual int blatt() const { return 1; }

    void SetUp() override {
        HauptfensterUmgebung::SetUp();
        // The sheet picture is named after the sheet, so each parameter value needs its own file
        // in place before the picker opens.
        seitenbilder::ablegen(basis / "install" / ("scp_" + std::to_string(blatt()) + ".zbf"),
                              seitenbilder::einfarbig(304, 350, blattfarbe));
        // Product p's 64-pixel column is filled with 100 + p, so a sampled grid pixel names the
        // product drawn there, for example 108 for product 8.
        platform::Surface bilder(58 * 64, 90);
        for (int p = 0; p < 58; ++p)
            for (int y = 0; y < 90; ++y)
                for (int x = 0; x < 64; ++x) bilder.row(y)[64 * p + x] = static_cast<uint8_t>(100 + p);
        seitenbilder::ablegen(basis / "install" / "ps.zbf", bilder);
        // The host must exist before oeffnen, since the picker is opened on it.
        ws().create(host, platform::WindowKind::overlay, fenster->id(), {0, 0, 640, 480}, platform::window_visible);
        picker.oeffnen(host, blatt(), palette);
        ws().show(picker.id(), true);
        abarbeiten();
    }
    void TearDown() override {
        // A test may point this at a page that lives on its stack, so the pointer is cleared
        // before the base teardown.
        fahrplan_fenster = nullptr;
        HauptfensterUmgebung::TearDown();
    }
    // A click and whether it reported to the host.
    bool klick(platform::Point p, platform::MouseButton knopf = platform::MouseButton::left) {
        clock.advance(1000);  // never a double click
        const int vorher = host.meldungen;
        device.script_click(clock.now_ms(), p, knopf);
        ws().pump_input(device);
        abarbeiten();
        // Only a rise in the count counts, so reports from earlier clicks don't leak into this
        // result.
        return host.meldungen > vorher;
    }
    // Category 0: products 0, 1, 2; category 1: 8 and 2.
    void fuellen() {
        picker.leeren();
        picker.kategorie_hinzufuegen(0, "Rohstoffe");
        for (int p : {0, 1, 2}) picker.produkt_hinzufuegen(0, p);
        picker.kategorie_hinzufuegen(1, "Spielwaren");
        for (int p : {8, 2}) picker.produkt_hinzufuegen(1, p);
    }

    platform::Palette palette;
    Host host;
    POPUP_PRODUKTE picker;
};

TEST_F(Produktwahl, FillingSelectingAndEmptying) {
    fuellen();
    EXPECT_EQ(picker.kategorien, 2);
    // Each category adds one 17-pixel list row: 133 + 2 * 17 = 167.
    EXPECT_EQ(picker.listen_rect().bottom, 133 + 2 * 17);
    picker.produkt_waehlen(2);
    EXPECT_EQ(picker.kategorie, 1) << "a product in two categories selects the later";
    picker.produkt_waehlen(40);
    EXPECT_EQ(picker.kategorie, 1) << "a product found nowhere leaves the category";
    // The grid shows the chosen category's pictures, its empty cells the sheet.
    EXPECT_EQ(pixel(108 + 10, 42 + 10), 100 + 8);
    EXPECT_EQ(pixel(108 + 64 + 10, 42 + 10), 100 + 2);
    EXPECT_EQ(pixel(108 + 128 + 10, 42 + 10), blattfarbe);
    picker.leeren();
    EXPECT_EQ(picker.wahl, POPUP_PRODUKTE::keine_wahl);
    EXPECT_TRUE(picker.listen_rect().empty());
    // (20, 140) falls in row 0 of the old list, so it would change the category if the rows still
    // existed.
    EXPECT_FALSE(klick({20, 140})) << "the emptied list has no rows";
    EXPECT_EQ(picker.kategorie, 0);
}

TEST_F(Produktwahl, ClicksChooseAndReport) {
    fuellen();
    struct Fall {
        platform::Point p;
        bool meldet;
        int32_t wahl;
        int kategorie;
    };
    // Each case runs on from the picker state the case before it left. The list click changes only
    // the category, so the last click hits product 8.
    const Fall faelle[] = {
        {{120, 50}, true, 0, 0},             // first cell
        {{108 + 64 * 2 + 5, 50}, true, 2, 0},  // third cell
        {{120, 42 + 90 + 5}, false, 2, 0},   // an empty cell does nothing
        {{50, 60}, true, -1, 0},             // the no-product field
        {{20, 133 + 17 + 3}, false, -1, 1},  // the list row of category 1
        {{120, 50}, true, 8, 1},             // now the grid is category 1's
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.p.x << "," << f.p.y);
        EXPECT_EQ(klick(f.p), f.meldet);
        EXPECT_EQ(picker.wahl, f.wahl);
        EXPECT_EQ(picker.kategorie, f.kategorie);
    }
    // With the no-product field switched off, the earlier choice of 5 must survive a click on it.
    picker.ohne_erlaubt = 0;
    picker.wahl = 5;
    EXPECT_FALSE(klick({50, 60})) << "the no-product field while it is off";
    EXPECT_EQ(picker.wahl, 5);
}

TEST_F(Produktwahl, RightButtonChoosesOnlyForATimetable) {
    fuellen();
    // Without an open timetable page the right button neither reports nor chooses.
    EXPECT_FALSE(klick({120, 50}, platform::MouseButton::right));
    EXPECT_EQ(picker.wahl, POPUP_PRODUKTE::keine_wahl);
    FS_FAHRPLAN_NEU seite;
    fahrplan_fenster = &seite;
    EXPECT_TRUE(klick({120, 50}, platform::MouseButton::right));
    EXPECT_EQ(picker.wahl, 0);
    // A right-button choice sets the page's auf_folgende to 1, and the later left-button choice
    // sets it back to 0.
    EXPECT_EQ(seite.auf_folgende, 1);
    EXPECT_TRUE(klick({120, 50}));
    EXPECT_EQ(seite.auf_folgende, 0);
    EXPECT_FALSE(layer.cursor().confinement()) << "the timetable's sheet never holds the cursor";
}

// The shops' (3) and factories' (2) sheets.
class Produktwahl_blatt : public Produktwahl, public testing::WithParamInterface<int> {
protected:
    // Parameters 2 and 3 give factories and shops, and each loads its own sheet picture in SetUp.
    int blatt() const override { return GetParam(); }
    // A shop's or factory's one category of three products.
    void eine_kategorie() {
        picker.leeren();
        picker.kategorie_hinzufuegen(0, "Spielwaren");
        for (int p : {8, 9, 10}) picker.produkt_hinzufuegen(0, p);
    }
};

TEST_P(Produktwahl_blatt, OneCategoryOfThree) {
    eine_kategorie();
    picker.produkt_waehlen(9);
    // (9, 134) lies in the first list row, and 10 is the value expected for a highlighted row.
    EXPECT_EQ(pixel(9, 134), 10) << "the one list row, highlighted";
    EXPECT_EQ(pixel(9, 133 + 17 + 1), blattfarbe) << "no second row";
    for (int c = 0; c < 3; ++c) EXPECT_EQ(pixel(108 + 64 * c + 10, 42 + 10), 100 + 8 + c);
    // Cell zelle sits in column zelle % 3 and row zelle / 3; for example cell 5 is sampled at
    // (246, 142).
    for (int zelle = 3; zelle < 9; ++zelle) {
        SCOPED_TRACE(zelle);
        EXPECT_EQ(pixel(108 + 64 * (zelle % 3) + 10, 42 + 90 * (zelle / 3) + 10), blattfarbe);
        EXPECT_FALSE(klick({108 + 64 * (zelle % 3) + 10, 42 + 90 * (zelle / 3) + 10}));
    }
    EXPECT_EQ(picker.wahl, POPUP_PRODUKTE::keine_wahl);
    EXPECT_TRUE(klick({108 + 64 + 10, 50}));
    EXPECT_EQ(picker.wahl, 9);
}

TEST_P(Produktwahl_blatt, NoProductFieldAsTheHostSetsIt) {
    eine_kategorie();
    // Factories allow no product, shops do not.
    picker.ohne_erlaubt = blatt() == 2 ? 1 : 0;
    EXPECT_EQ(klick({50, 60}), blatt() == 2);
    EXPECT_EQ(picker.wahl, blatt() == 2 ? POPUP_PRODUKTE::ohne_produkt : POPUP_PRODUKTE::keine_wahl);
}

TEST_P(Produktwahl_blatt, CursorHeldOnEveryPaintUntilAChoice) {
    eine_kategorie();
    const platform::Rect r = ws().window_rect(picker.id());
    // An opened picker on these sheets confines the cursor to its own window rect.
    EXPECT_EQ(layer.cursor().confinement(), r);
    ASSERT_TRUE(klick({120, 50}));
    EXPECT_FALSE(layer.cursor().confinement()) << "a choice lets the cursor go";
    // The host hides it; shown again, its next paint holds the cursor again, at the new place.
    ws().show(picker.id(), false);
    picker.mittig_zeigen(8);
    abarbeiten();
    EXPECT_EQ(layer.cursor().confinement(), ws().window_rect(picker.id()));
    ws().invalidate(picker.id());
    // The cursor is released by hand after invalidating, so the hold seen after abarbeiten must
    // come from the new paint.
    layer.cursor().release();
    abarbeiten();
    EXPECT_TRUE(layer.cursor().confinement()) << "every paint, not the first only";
}

TEST_P(Produktwahl_blatt, CentredInTheHost) {
    eine_kategorie();
    ws().show(picker.id(), false);
    picker.mittig_zeigen(10);
    EXPECT_TRUE(ws().visible(picker.id()));
    // Centred in 640 by 480: x = (640 - 304) / 2 = 168 and y = (480 - 350) / 2 = 65.
    EXPECT_EQ(ws().window_rect(picker.id()), platform::Rect::from_size((640 - 304) / 2, (480 - 350) / 2, 304, 350));
    EXPECT_EQ(picker.kategorie, 0);
}

TEST_P(Produktwahl_blatt, RightButtonInertEvenWithATimetableOpen) {
    eine_kategorie();
    FS_FAHRPLAN_NEU seite;
    seite.auf_folgende = 1;
    fahrplan_fenster = &seite;
    EXPECT_FALSE(klick({120, 50}, platform::MouseButton::right));
    EXPECT_EQ(picker.wahl, POPUP_PRODUKTE::keine_wahl);
    EXPECT_TRUE(klick({120, 50}));
    // A left choice on sheets 2 and 3 leaves the timetable page's flag at the value set before.
    EXPECT_EQ(seite.auf_folgende, 1) << "another host's choice leaves the timetable's flag";
}

TEST_P(Produktwahl_blatt, TenthCategoryAndProductIgnored) {
    picker.leeren();
    // Ten distinct indices are offered, but kategorien stops at max_kategorien, which the
    // ninth-row click below shows to be nine.
    for (int k = 0; k < 10; ++k) picker.kategorie_hinzufuegen(k, "Gruppe");
    picker.kategorie_hinzufuegen(3, "Gruppe");  // a repeated index counts no tenth row either
    EXPECT_EQ(picker.kategorien, POPUP_PRODUKTE::max_kategorien);
    // Category 8 holds at most nine products, so product 9 is dropped and index 8 holds product 8.
    for (int p = 0; p < 10; ++p) picker.produkt_hinzufuegen(8, p);
    picker.produkt_hinzufuegen(9, 0);
    EXPECT_EQ(picker.anzahl[8], 9);
    EXPECT_EQ(picker.produkte[8][8], 8);
    picker.produkt_waehlen(9);
    EXPECT_EQ(picker.kategorie, 0) << "the tenth product went nowhere";
    // Row 8 is at y = 133 + 8 * 17 = 269, and the click lands at 272.
    EXPECT_FALSE(klick({20, 133 + 17 * 8 + 3}));
    EXPECT_EQ(picker.kategorie, 8) << "the ninth row is the last";
    // (246, 232) is column 2, row 2, which is cell 8 and holds the ninth product, number 8.
    EXPECT_TRUE(klick({108 + 128 + 10, 42 + 180 + 10}));
    EXPECT_EQ(picker.wahl, 8);
}

INSTANTIATE_TEST_SUITE_P(Blaetter, Produktwahl_blatt, testing::Values(2, 3));

}  // namespace

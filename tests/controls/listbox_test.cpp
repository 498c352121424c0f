/*
 * Tests the LISTBOX control inside a window test environment. The fixture paints a 200 x 200 page
 * in the background colour with a bar band at y 80. It makes every glyph of font 1 a solid 16 x 16
 * block, so drawn text leaves filled pixels. Each test creates a list at screen (20, 30), 120
 * wide, with a chosen height, style and selectable flag, and fills it with rows. It then drives
 * the list by clicks or direct calls and reads back selection, marks, colours, texts or screen
 * pixels. Rows sit 17 pixels apart.
 */
#include "controls/listbox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/fenster_test_umgebung.h"
#include "gfx/grafik_flaeche.h"
#include "state/vorgabedaten.h"

namespace {

using platform::Point;

// Given to erzeugen as the message the owner gets when a row is chosen; display-only lists get 0
// instead.
constexpr uint32_t gewaehlt = platform::custom_message(19);  // the usual list message
// Page colour outside the bar; tests expect it wherever the list draws neither text nor bar.
constexpr uint8_t hintergrund = 50;
// Colour of the band at page rows 80..96, which marked rows show at their left edge.
constexpr uint8_t balken = 60;

class Liste : public FensterUmgebung {
protected:
    void SetUp() override {
        FensterUmgebung::SetUp();
        vorgaben_ = std::make_unique<Vorgabedaten>();
        // The global pointer refers to the fixture-owned defaults for the test's lifetime;
        // TearDown clears it before the base teardown.
        vorgaben = vorgaben_.get();
        // Every glyph of the test font is a solid 16 x 16 block.
        spieldaten->schrift_1.surface().resize(16, 16 * 110);
        spieldaten->schrift_1.surface().fill({0, 0, 16, 16 * 110}, 1);
        seite.surface().resize(200, 200);
        seite.surface().fill({0, 0, 200, 200}, hintergrund);
        // One row of 17 pixels; anlegen points the list's balken_y at this y.
        seite.surface().fill({0, 80, 200, 97}, balken);  // the bar image at y 80
        ASSERT_TRUE(besitzer_anlegen({0, 0, 400, 400}));
    }
    void TearDown() override {
        liste.reset();
        vorgaben = nullptr;
        FensterUmgebung::TearDown();
    }
    // The page surface is the list's source, and a nonzero waehlbar also selects the gewaehlt
    // message. Pending window messages are dispatched so creation has finished before the test
    // acts.
    LISTBOX& anlegen(int hoehe, uint32_t stil = 0, int waehlbar = 1) {
        liste = std::make_unique<LISTBOX>();
        EXPECT_TRUE(liste->erzeugen(stil, platform::Rect::from_size(20, 30, 120, hoehe), besitzer, 0,
                                    &seite.surface(), &seite, 0, 0, waehlbar, waehlbar ? gewaehlt : 0));
        liste->balken_y = 80;
        ws.dispatch_pending();
        return *liste;
    }
    // Row i reads "Zeile i", so a text shows which original row now sits at a position.
    void fuellen(LISTBOX& l, int n) {
        for (int i = 0; i < n; ++i) l.zeile_anhaengen("Zeile " + std::to_string(i));
    }
    // A click on row r of the visible rows (the list lies at (20, 30) on the screen).
    void zeile_klicken(int r) { klicken({30, 30 + r * 17 + 5}); }

    Grafik_flaeche seite;
    std::unique_ptr<LISTBOX> liste;

private:
    std::unique_ptr<Vorgabedaten> vorgaben_;
};

// Two separate clicks on the already selected row send two messages and the row stays marked. In
// single selection, choosing row 2 moves both the mark and auswahl.
TEST_F(Liste, ClickingTheSelectedRowKeepsItAndTellsTheOwnerAgain) {
    LISTBOX& l = anlegen(85);
    fuellen(l, 4);
    zeile_klicken(1);
    warten(600);  // two separate clicks, not a double click
    zeile_klicken(1);
    EXPECT_EQ(besitzer.nachrichten.size(), 2u);
    EXPECT_EQ(besitzer.nachrichten[0].code, gewaehlt);
    EXPECT_EQ(l.auswahl, 1);
    EXPECT_GT(l.ist_markiert(1), 0);
    zeile_klicken(2);
    EXPECT_EQ(l.ist_markiert(1), 0);
    EXPECT_GT(l.ist_markiert(2), 0);
    EXPECT_EQ(l.auswahl, 2);
}

// Visible rows 2 and 4 (y 69 and 103) lie inside the 85-pixel list but below its two rows.
TEST_F(Liste, ClickingBelowTheLastRowDoesNothing) {
    LISTBOX& l = anlegen(85);
    fuellen(l, 2);
    l.waehlen(0);
    zeile_klicken(2);
    zeile_klicken(4);
    EXPECT_TRUE(besitzer.nachrichten.empty());
    EXPECT_EQ(l.auswahl, 0);
    EXPECT_EQ(l.ist_markiert(2), 0);
}

// After scrolling to row 5, visible row r is row 5 + r. A second click on row 6 unmarks it, yet
// auswahl still follows that click.
TEST_F(Liste, ClicksCountFromTheFirstVisibleRowAndToggleInMultipleSelection) {
    LISTBOX& l = anlegen(85, LISTBOX::stil_mehrfach);
    fuellen(l, 10);
    l.erste_zeile_setzen(5);
    zeile_klicken(1);
    zeile_klicken(2);
    EXPECT_GT(l.ist_markiert(6), 0);
    EXPECT_GT(l.ist_markiert(7), 0);
    warten(600);
    zeile_klicken(1);
    EXPECT_EQ(l.ist_markiert(6), 0);
    EXPECT_EQ(l.auswahl, 6);
}

TEST_F(Liste, DisplayOnlyListsIgnoreClicks) {
    LISTBOX& l = anlegen(85, 0, 0);
    fuellen(l, 3);
    zeile_klicken(0);
    EXPECT_EQ(l.auswahl, -1);
    EXPECT_TRUE(besitzer.nachrichten.empty());
}

// Texts from "Zeile 2" on move down one, while colour 28 and the mark stay at position 2. Position
// -1 appends, and deleting row 0 pulls the texts up, so 7 rows become 6.
TEST_F(Liste, InsertingMovesOnlyTheTexts) {
    LISTBOX& l = anlegen(85);
    fuellen(l, 5);
    l.zeilenfarbe_setzen(2, 28);
    l.markieren(2, 1);
    l.zeile_einfuegen(2, "Neu");
    EXPECT_EQ(l.anzahl, 6);
    EXPECT_EQ(l.zeilentext(2), "Neu");
    for (int r = 3; r <= 5; ++r) EXPECT_EQ(l.zeilentext(r), "Zeile " + std::to_string(r - 1));
    EXPECT_EQ(l.farben[2], 28);  // colour and mark stay with the position
    EXPECT_EQ(l.ist_markiert(2), 1);
    EXPECT_EQ(l.auswahl, 2);
    l.zeile_einfuegen(-1, "Ende");
    EXPECT_EQ(l.zeilentext(6), "Ende");
    EXPECT_EQ(l.auswahl, 2);
    l.zeile_loeschen(0);
    EXPECT_EQ(l.zeilentext(0), "Zeile 1");
    EXPECT_EQ(l.anzahl, 6);
}

// The start row is searched inclusively (start 2 finds row 2), and -1 means the top. The search
// does not wrap, and only whole texts match. text_waehlen also selects and marks the hit.
TEST_F(Liste, SearchIgnoresTheCaseOfAToZ) {
    LISTBOX& l = anlegen(85);
    l.zeile_anhaengen("Neustadt");
    l.zeile_anhaengen("HAMBURG");
    l.zeile_anhaengen("hamburg");
    EXPECT_EQ(l.text_suchen(-1, "Hamburg"), 1);
    EXPECT_EQ(l.text_suchen(2, "Hamburg"), 2);
    EXPECT_EQ(l.text_suchen(3, "Hamburg"), -1);
    EXPECT_EQ(l.text_suchen(0, "Hambur"), -1);
    EXPECT_EQ(l.text_suchen(0, "hAMBURG "), -1);
    // Only A..Z fold: the accented letter codes are compared as they are.
    l.zeile_anhaengen("M\x1b" "nchen");
    EXPECT_EQ(l.text_suchen(0, "m\x1b" "NCHEN"), 3);
    EXPECT_EQ(l.text_suchen(0, "m\x1c" "nchen"), -1);
    EXPECT_EQ(l.text_waehlen(-1, "NEUSTADT"), 0);
    EXPECT_EQ(l.auswahl, 0);
    EXPECT_GT(l.ist_markiert(0), 0);
}

// leeren drops texts and resets colours and marks, but keeps werte, auswahl and erste_zeile. A row
// past the count reads as "".
TEST_F(Liste, EmptyingKeepsValuesSelectionAndScrollPosition) {
    LISTBOX& l = anlegen(85);
    fuellen(l, 3);
    l.zeilenfarbe_setzen(1, 28);
    l.waehlen(1);
    l.werte[1] = 40;
    l.erste_zeile_setzen(1);
    l.leeren();
    EXPECT_EQ(l.anzahl, 0);
    EXPECT_EQ(l.farben[1], LISTBOX::standardfarbe);
    EXPECT_EQ(l.ist_markiert(1), 0);
    EXPECT_EQ(l.werte[1], 40);
    EXPECT_EQ(l.auswahl, 1);
    EXPECT_EQ(l.erste_zeile, 1);
    EXPECT_EQ(l.zeilentext(0), "");
}

// Appends beyond max_zeilen are dropped, and an insert into a full list changes nothing. Texts are
// cut to max_textlaenge, and an insert past the end is ignored.
TEST_F(Liste, RowsAndIndicesStayInBounds) {
    LISTBOX& l = anlegen(85);
    fuellen(l, LISTBOX::max_zeilen + 6);
    EXPECT_EQ(l.anzahl, LISTBOX::max_zeilen);
    l.zeile_einfuegen(0, "zu viel");
    l.zeile_mit_wert_anhaengen("zu viel", 3);
    EXPECT_EQ(l.anzahl, LISTBOX::max_zeilen);
    EXPECT_EQ(l.zeilentext(0), "Zeile 0");
    l.leeren();

    l.zeile_anhaengen(std::string(300, 'x'));
    EXPECT_EQ(l.zeilentext(0).size(), LISTBOX::max_textlaenge);
    l.zeile_einfuegen(5, "hinter dem Ende");
    EXPECT_EQ(l.anzahl, 1);
    for (int r : {-7, -1, 1, LISTBOX::max_zeilen, 5000}) {
        l.zeilenfarbe_setzen(r, 3);
        l.markieren(r, 1);
        l.waehlen(r);
        l.zeile_loeschen(r);
        EXPECT_EQ(l.ist_markiert(r), r == 1 ? 1 : 0) << r;  // row 1 lies in storage, not in the list
        EXPECT_EQ(l.zeilentext(r), "") << r;
    }
    EXPECT_EQ(l.anzahl, 1);
    // A scroll position past the rows or before them draws and clicks safely.
    for (int erste : {-3, 2000}) {
        l.erste_zeile_setzen(erste);
        l.zeichnen(1);
        zeile_klicken(0);
    }
    EXPECT_TRUE(besitzer.nachrichten.empty());
}

// Height 40 holds two rows, so the third is skipped. Row 1's colour 28 sets its text apart from
// row 0's default colour.
TEST_F(Liste, DrawsWholeRowsOnlyOverTheBackground) {
    LISTBOX& l = anlegen(40);  // room for two rows of 17 and 6 pixels more
    fuellen(l, 3);
    l.zeilenfarbe_setzen(1, 28);
    l.zeichnen(1);
    // Text starts at x 12 of the list: the list lies at (20, 30) on the screen.
    EXPECT_EQ(bildpunkt(20 + 13, 30 + 2), LISTBOX::standardfarbe);
    EXPECT_EQ(bildpunkt(20 + 13, 30 + 17 + 2), 28);
    EXPECT_EQ(bildpunkt(20 + 13, 30 + 34 + 2), hintergrund);  // the third row is not drawn
    EXPECT_EQ(bildpunkt(20 + 2, 30 + 2), hintergrund);
}

// At one pixel per character, the full text would fit in the 120-pixel list, so the cut seen is
// the 79-character limit.
TEST_F(Liste, LongRowsAreDrawnTo79Characters) {
    vorgaben->breiten_schrift_1.fill(1);  // every character advances one pixel
    LISTBOX& l = anlegen(85);
    l.zeile_anhaengen(std::string(LISTBOX::max_textlaenge, 'x'));
    l.zeichnen(1);
    // The 79th glyph starts at x 12 + 78 and is 16 wide; an 80th would reach x 106.
    EXPECT_EQ(bildpunkt(20 + 105, 30 + 2), LISTBOX::standardfarbe);
    EXPECT_EQ(bildpunkt(20 + 106, 30 + 2), hintergrund);
    EXPECT_EQ(l.zeilentext(0).size(), LISTBOX::max_textlaenge);  // kept whole
}

// Marked rows 0 and 2 show the bar at x 2, while unmarked row 1 shows the page. Row 0, in the
// default colour, draws its text as 0, and row 2 keeps 28.
TEST_F(Liste, MarkedRowsShowTheBarAndColourTenTurnsBlack) {
    LISTBOX& l = anlegen(85);
    fuellen(l, 3);
    l.zeilenfarbe_setzen(2, 28);
    l.markieren(0, 1);
    l.markieren(2, 1);
    l.zeichnen(1);
    EXPECT_EQ(bildpunkt(20 + 2, 30 + 2), balken);
    EXPECT_EQ(bildpunkt(20 + 13, 30 + 2), 0);
    EXPECT_EQ(bildpunkt(20 + 2, 30 + 34 + 2), balken);
    EXPECT_EQ(bildpunkt(20 + 13, 30 + 34 + 2), 28);
    EXPECT_EQ(bildpunkt(20 + 2, 30 + 17 + 2), hintergrund);
}

// zeichnen(0) fills puffer only; the screen at the same spot stays unchanged.
TEST_F(Liste, DrawingIntoTheBufferLeavesTheScreenUntilAsked) {
    LISTBOX& l = anlegen(85);
    fuellen(l, 1);
    l.zeichnen(0);
    EXPECT_EQ(l.puffer.surface().at(13, 2), LISTBOX::standardfarbe);
    EXPECT_NE(bildpunkt(20 + 13, 30 + 2), LISTBOX::standardfarbe);
}

}  // namespace

namespace {

// The row's value 20 becomes the advance of the symbol entry in breiten_schrift_1. With
// symbole_rechts set, the symbol ends at the list's right edge, and x 119 keeps the page colour.
TEST_F(Liste, SymbolsCanBeRightAligned) {
    spieldaten->textzeile.erzeugen(seite, 640, 16);
    LISTBOX& l = anlegen(85, 0, 0);
    l.symbolmodus = 1;
    l.symbole_rechts = 1;
    l.zeile_mit_wert_anhaengen("\x7b", 20);  // one symbol, advancing 20
    l.zeichnen(1);
    EXPECT_EQ(vorgaben->breiten_schrift_1[Vorgabedaten::symbol_eintrag], 20);
    // The symbol's pixels (1 in the test font) end at the list's right edge (x 140 on the screen).
    EXPECT_EQ(bildpunkt(139, 30 + 2), 1);
    EXPECT_EQ(bildpunkt(140 - 21, 30 + 2), hintergrund);
}

}  // namespace

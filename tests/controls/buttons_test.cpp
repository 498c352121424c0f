/*
 * Drives a BUTTONS control through the test window system: each test builds a 40 x 40 strip whose
 * upper half has colour oben and lower half unten, creates the button at client (10, 10) of an
 * owner at (100, 100), and reads one screen pixel to tell which image shows. The mouse helpers
 * send events through the input queue, so the checks cover capture, repainting and the command the
 * owner records in befehle.
 */
#include "controls/buttons.h"

#include <gtest/gtest.h>

#include "controls/fenster_test_umgebung.h"
#include "gfx/grafik_flaeche.h"

namespace {

using platform::Point;

// Two distinct palette indices, so a single pixel read tells the up image from the down one.
constexpr uint8_t oben = 11;
constexpr uint8_t unten = 22;

class Knopf : public FensterUmgebung {
protected:
    void SetUp() override {
        FensterUmgebung::SetUp();
        // A button strip: the up image at (0, 0), the down image below it, each 40 x 20.
        leiste.surface().resize(40, 40);
        leiste.surface().fill({0, 0, 40, 20}, oben);
        leiste.surface().fill({0, 20, 40, 40}, unten);
        ASSERT_TRUE(besitzer_anlegen({100, 100, 300, 300}));
        // 4711 is the id the owner later receives as its command; dispatch_pending runs the first
        // paint so bild() reads the up image from the start.
        ASSERT_TRUE(knopf.erzeugen(0, {10, 10}, besitzer, 4711, 40, 20, 0, 0, 0, 20, leiste));
        ws.dispatch_pending();
    }
    // The button lies at (110, 110) .. (150, 130) on the screen.
    uint8_t bild() const { return bildpunkt(120, 115); }

    Grafik_flaeche leiste;
    BUTTONS knopf;
};

TEST_F(Knopf, ShowsTheUpImageAndPaintsTheDownImageWhenPressedByKeyboard) {
    EXPECT_EQ(bild(), oben);
    knopf.zustand = 1;
    ws.invalidate(knopf.id());
    ws.dispatch_pending();
    EXPECT_EQ(bild(), unten);
    knopf.zustand = 0;
    // neu_zeichnen repaints at once, without a dispatch round, unlike the invalidate path above.
    knopf.neu_zeichnen();
    EXPECT_EQ(bild(), oben);
}

TEST_F(Knopf, PressLeaveReturnReleasePostsOneCommand) {
    druecken({120, 115});
    EXPECT_EQ(bild(), unten);
    EXPECT_EQ(ws.captured(), knopf.id());
    // Leaving while pressed shows the up image but keeps the capture; returning shows the down
    // image again, and no command is sent until the release.
    bewegen({200, 200});
    EXPECT_EQ(bild(), oben);
    bewegen({125, 118});
    EXPECT_EQ(bild(), unten);
    EXPECT_TRUE(besitzer.befehle.empty());
    loslassen({125, 118});
    EXPECT_EQ(besitzer.befehle, std::vector<uint32_t>{4711});
    EXPECT_EQ(bild(), oben);
    EXPECT_FALSE(ws.captured().valid());
    EXPECT_EQ(knopf.zustand, 0);
}

TEST_F(Knopf, ReleaseOutsidePostsNothing) {
    druecken({120, 115});
    loslassen({300, 115});
    EXPECT_TRUE(besitzer.befehle.empty());
    EXPECT_EQ(bild(), oben);
    EXPECT_FALSE(ws.captured().valid());
}

TEST_F(Knopf, TheRightAndBottomEdgesCountAsInside) {
    druecken({120, 115});
    // Client (40, 20) is the far corner of the 40 x 20 button and still counts as inside, while x
    // 151 is client 41 and misses.
    loslassen({150, 130});  // client (40, 20)
    EXPECT_EQ(besitzer.befehle.size(), 1u);
    druecken({120, 115});
    loslassen({151, 130});  // one pixel beyond
    EXPECT_EQ(besitzer.befehle.size(), 1u);
}

TEST_F(Knopf, MovingWithShiftHeldKeepsTheImage) {
    druecken({120, 115});
    bewegen({200, 200}, platform::mod_shift);
    EXPECT_EQ(bild(), unten);
}

TEST_F(Knopf, TheSecondPressOfADoubleClickIsIgnored) {
    klicken({120, 115});
    klicken({120, 115});
    EXPECT_EQ(besitzer.befehle, std::vector<uint32_t>{4711});
    EXPECT_FALSE(ws.captured().valid());
    EXPECT_EQ(bild(), oben);
}

TEST_F(Knopf, DeletingAPressedButtonReleasesTheCapture) {
    auto zweiter = std::make_unique<BUTTONS>();
    ASSERT_TRUE(zweiter->erzeugen(0, {60, 10}, besitzer, 7, 40, 20, 0, 0, 0, 20, leiste));
    druecken({170, 115});
    EXPECT_EQ(ws.captured(), zweiter->id());
    zweiter.reset();
    EXPECT_FALSE(ws.captured().valid());
    loslassen({170, 115});
    EXPECT_TRUE(besitzer.befehle.empty());
}

}  // namespace

/*
 * Loads pictures written by gfx::encode_dib into a test folder through Bild, Grafik_flaeche and
 * Flaeche, and records what the loader asks of the services it was given. The fixture installs
 * recording callbacks before each test and clears them afterwards, because the services are set
 * globally and every load in a test shares them. The tests cover a normal load, the error box for
 * a missing or damaged file, retrying and the CD pause. They also cover pixel_laden and laden
 * keeping their target on failure, and erzeugen, freigeben and neu_laden.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "gfx/bild.h"
#include "gfx/bild_laden.h"
#include "gfx/flaeche.h"
#include "gfx/grafik_flaeche.h"
#include "gfx/testbilder.h"

namespace {

// Records the boxes shown and answers them from a script.
class Lader : public ::testing::Test {
protected:
    // The callbacks capture this, so TearDown must replace them with an empty set before the
    // fixture goes away.
    void SetUp() override {
        Bildlader_dienste d;
        d.fehlerbox = [this](const std::string& text, const std::string& titel) {
            boxen.push_back({text, titel});
            if (bei_box) bei_box();
            // Answers retry while antworten_retry is positive and counts it down once per box.
            // With 5, the first five boxes retry; at 0 every box cancels.
            return antworten_retry > 0 && antworten_retry-- > 0;
        };
        d.programm_beenden = [this] { ++beendet; };
        // Each load appends W when it sets the wait cursor and A when the arrow returns, so one
        // load leaves "WA".
        d.cursor = [this](bool warten) { cursor += warten ? "W" : "A"; };
        d.cd_pause = [this] { ++cd_pausen; };
        // A path on this drive counts as a CD path.
        d.cd_laufwerk = 'D';
        bildlader_dienste_setzen(std::move(d));
    }
    void TearDown() override { bildlader_dienste_setzen({}); }

    testbilder::Spielordner ordner;
    std::vector<std::pair<std::string, std::string>> boxen;
    // Runs inside the box before it answers, so a test can change the folder between two tries.
    std::function<void()> bei_box;
    int antworten_retry = 0;
    int beendet = 0;
    int cd_pausen = 0;
    std::string cursor;
};

TEST_F(Lader, BildGrafikFlaecheAndFlaecheHoldThePictureTopDown) {
    const platform::Surface muster = testbilder::muster(64, 40);
    const std::string pfad = ordner.ablegen("bild.zbf", gfx::encode_dib(muster));

    Bild bild;
    bild.laden(pfad);
    ASSERT_TRUE(bild.existiert());
    EXPECT_EQ(bild.breite(), 64);
    // A negative height means rows are stored top down. The memcmp over 64 * 40 bytes then checks
    // row order at one byte per pixel.
    EXPECT_EQ(bild.hoehe(), -40);
    EXPECT_EQ(0, std::memcmp(bild.pixel(), muster.pixels(), 64 * 40));

    Grafik_flaeche grafik;
    grafik.laden(pfad);
    ASSERT_TRUE(grafik.existiert());
    EXPECT_EQ(grafik.hoehe(), -40);
    EXPECT_EQ(0, std::memcmp(grafik.pixel(), muster.pixels(), 64 * 40));
    EXPECT_EQ(grafik.farben(), muster.colours);
    EXPECT_EQ(grafik.palette, muster.colours);
    EXPECT_EQ(grafik.palette_dc, muster.colours);

    Flaeche flaeche;
    flaeche.laden(pfad);
    ASSERT_TRUE(flaeche.existiert());
    EXPECT_EQ(flaeche.surface().colours, muster.colours);
    EXPECT_EQ(0, std::memcmp(flaeche.pixel(), muster.pixels(), 64 * 40));

    EXPECT_TRUE(boxen.empty());
    // Three loads, each W then A.
    EXPECT_EQ(cursor, "WAWAWA");
    EXPECT_EQ(cd_pausen, 0);
}

TEST_F(Lader, MissingOrDamagedPictureShowsTheBoxAndCancelEndsTheProgram) {
    std::vector<uint8_t> kaputt = gfx::encode_dib(testbilder::muster(8, 8));
    // Dropping the last byte leaves a truncated file. It must get the same box as a missing one.
    kaputt.resize(kaputt.size() - 1);
    const std::string beschaedigt = ordner.ablegen("kaputt.zbf", kaputt);
    for (const std::string& pfad : {testbilder::Spielordner::pfad("fehlt.zbf"), beschaedigt}) {
        boxen.clear();
        Bild bild;
        bild.laden(pfad);
        EXPECT_FALSE(bild.existiert());
        ASSERT_EQ(boxen.size(), 1u);
        // The literal is split after the \xfc escape because a hex escape would otherwise swallow
        // the hex-digit letters that follow it.
        EXPECT_EQ(boxen[0].first, "Folgende Grafikdatei konnte nicht gefunden werden:\n " + pfad +
                                      " \n Pr\xfc" "fen Sie ob die Datei vorhanden ist bzw. ob die CD eingelegt ist");
        EXPECT_EQ(boxen[0].second, "Der Zarnovek");
    }
    // Each cancelled box calls programm_beenden once. The recording callback returns, so the load
    // goes on and ends without a picture.
    EXPECT_EQ(beendet, 2);
    // The arrow comes back even when the load gives up.
    EXPECT_EQ(cursor, "WAWA");
}

TEST_F(Lader, RetryAfterThePictureIsPutInPlaceLoadsIt) {
    const platform::Surface muster = testbilder::muster(16, 4);
    antworten_retry = 5;
    bei_box = [&] {
        // The file appears during the second box, so the second retry finds it: two boxes in all
        // and no program end.
        if (boxen.size() == 2) ordner.ablegen("spaet.zbf", gfx::encode_dib(muster));
    };
    Grafik_flaeche grafik;
    grafik.laden(testbilder::Spielordner::pfad("spaet.zbf"));
    ASSERT_TRUE(grafik.existiert());
    EXPECT_EQ(boxen.size(), 2u);
    EXPECT_EQ(beendet, 0);
    EXPECT_EQ(0, std::memcmp(grafik.pixel(), muster.pixels(), 16 * 4));
}

TEST_F(Lader, APictureOnTheCdPausesTheMusic) {
    Bild bild;
    // Only the path on drive D pauses the CD; the C path does not, so the count is 1.
    bild.laden("D:\\zarnovek\\fehlt.zbf");
    bild.laden("C:\\ZARNOVEK\\fehlt.zbf");
    EXPECT_EQ(cd_pausen, 1);
}

TEST_F(Lader, PixelLadenAndFlaecheLadenKeepTheTargetWithoutAFittingPicture) {
    platform::Surface erst = testbilder::muster(32, 8);
    platform::Surface zweit = testbilder::muster(32, 8);
    // XOR with 0x55 changes every pixel. The changed colour 3 shows whether pixel_laden also took
    // the colours.
    for (int i = 0; i < 32 * 8; ++i) zweit.pixels()[i] ^= 0x55;
    zweit.colours[3] = {1, 2, 3};
    Grafik_flaeche grafik;
    grafik.laden(ordner.ablegen("a.zbf", gfx::encode_dib(erst)));
    ASSERT_TRUE(grafik.existiert());

    grafik.pixel_laden(ordner.ablegen("b.zbf", gfx::encode_dib(zweit)));
    EXPECT_EQ(0, std::memcmp(grafik.pixel(), zweit.pixels(), 32 * 8));
    EXPECT_EQ(grafik.farben(), erst.colours);  // colours and palettes stay

    // A smaller or larger file, or a missing one, leaves the pixels alone.
    for (const std::string& pfad : {ordner.ablegen("klein.zbf", gfx::encode_dib(testbilder::muster(16, 8))),
                                    ordner.ablegen("gross.zbf", gfx::encode_dib(testbilder::muster(32, 9))),
                                    testbilder::Spielordner::pfad("fehlt.zbf")}) {
        // Only a file of exactly 32 x 8 replaces the pixels. Both 16 x 8 and 32 x 9 are refused,
        // as is a missing file.
        grafik.pixel_laden(pfad);
        EXPECT_EQ(0, std::memcmp(grafik.pixel(), zweit.pixels(), 32 * 8)) << pfad;
        EXPECT_EQ(grafik.breite(), 32);
        EXPECT_EQ(grafik.hoehe(), -8);
    }

    // A Flaeche whose picture is missing keeps what it held.
    Flaeche flaeche;
    flaeche.laden(testbilder::Spielordner::pfad("a.zbf"));
    // This load fails with cancel, but the pixels from a.zbf stay.
    flaeche.laden(testbilder::Spielordner::pfad("fehlt.zbf"));
    ASSERT_TRUE(flaeche.existiert());
    EXPECT_EQ(0, std::memcmp(flaeche.pixel(), erst.pixels(), 32 * 8));
}

TEST_F(Lader, CreatingAndFreeing) {
    Grafik_flaeche quelle;
    quelle.laden(ordner.ablegen("q.zbf", gfx::encode_dib(testbilder::muster(8, 8))));
    Flaeche flaeche;
    // erzeugen makes a surface of the asked size with the source's colours.
    ASSERT_TRUE(flaeche.erzeugen(quelle, 476, 478));
    EXPECT_EQ(flaeche.breite(), 476);
    EXPECT_EQ(flaeche.hoehe(), -478);
    EXPECT_EQ(flaeche.surface().colours, quelle.farben());

    // Sizes that cannot be had fail cleanly and leave the surface empty.
    for (auto [w, h] : {std::pair{0, 10}, {10, 0}, {-4, 10}, {100000, 100000}, {1 << 20, 1}}) {
        EXPECT_FALSE(flaeche.erzeugen(quelle, w, h)) << w << " x " << h;
        // A failed erzeugen also drops the 476 x 478 surface made before it.
        EXPECT_FALSE(flaeche.existiert());
        EXPECT_EQ(flaeche.pixel(), nullptr);
    }

    quelle.freigeben();
    // A second freigeben is allowed. Afterwards width and height read 0, not a negative height.
    quelle.freigeben();
    EXPECT_FALSE(quelle.existiert());
    EXPECT_EQ(quelle.breite(), 0);
    EXPECT_EQ(quelle.hoehe(), 0);

    Flaeche tile;
    tile.laden(ordner.ablegen("t.zbf", gfx::encode_dib(testbilder::muster(8, 8))));
    // neu_laden takes the new file's size, 12 x 4, in place of 8 x 8.
    tile.neu_laden(ordner.ablegen("u.zbf", gfx::encode_dib(testbilder::muster(12, 4))));
    EXPECT_EQ(tile.breite(), 12);
    EXPECT_EQ(tile.hoehe(), -4);
}

}  // namespace

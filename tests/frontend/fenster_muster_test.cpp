/*
 * Checks the shared window patterns: number text with dot-grouped thousands and an ending per
 * number kind, the centred place of a pop-up over the map view, and full-screen pages that sit in
 * the middle of the screen with their buttons moved by the page origin. Testmaske and Testpopup
 * are small subclasses that set a button table or a picture size and then call fenster_erzeugen,
 * while HauptfensterUmgebung supplies the window system, the cursor layer and the main window they
 * are created under. The page tests run once per screen size, and Enter reaches a command only
 * when standardknopf returns a nonzero id.
 */
#include "frontend/fenster_muster.h"

#include <gtest/gtest.h>

#include <array>

#include "app/hauptfenster_umgebung.h"

namespace {

TEST(ZahlText, GruppenZeichenUndEndungen) {
    struct Fall {
        int32_t wert;
        Zahlart art;
        const char* text;
    };
    // Money ends in ",-", prices in ".-" and counts have no ending; the smallest int32 is written
    // as -2147483647 - 1 because 2147483648 alone does not fit an int, and it still has to print
    // without wrapping.
    const Fall faelle[] = {
        {0, Zahlart::geld, "0,-"},
        {999, Zahlart::anzahl, "999"},
        {1000, Zahlart::anzahl, "1.000"},
        {1000005, Zahlart::anzahl, "1.000.005"},
        {-1500, Zahlart::geld, "-1.500,-"},
        {2147483647, Zahlart::anzahl, "2.147.483.647"},
        {-2147483647 - 1, Zahlart::geld, "-2.147.483.648,-"},
        {12050, Zahlart::preis, "12.050.-"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(zahl_text(f.wert, f.art), f.text) << f.wert;
    // The third argument is a prefix put in front of the sign.
    EXPECT_EQ(zahl_text(-25000, Zahlart::geld, "Kapital: "), "Kapital: -25.000,-");
}

// The map view is 640 - 162 = 478 wide, so x is 162 + (478 - 356) / 2 = 223, and y is (480 - 360)
// / 2 = 60.
TEST(Popupplatz, MittigUeberDerKartenansicht) {
    // A 356 x 360 picture over a map view from x 162 to 640 on a 640 x 480 screen.
    EXPECT_EQ(Popup_fenster::platz({162, 0, 640, 480}, 356, 360), (platform::Point{223, 60}));
}

// A page with one default button and one other.
class Testmaske : public Vollbild_seite {
public:
    static constexpr uint32_t ok = 40112;
    void oeffnen(HAUPTFENSTER& besitzer) {
        // The button strip gets its surface before fenster_erzeugen creates the page and its
        // buttons.
        knopfleiste.surface() = platform::Surface(216, 80);
        fenster_erzeugen(besitzer, Umgebung::kachel_beim_oeffnen);
    }
    void on_command(uint32_t id) override { befehle.push_back(id); }
    std::vector<uint32_t> befehle;

protected:
    // Returning 0 means no default button, which the second half of the Enter test relies on.
    uint32_t standardknopf() const override { return mit_standard ? ok : 0; }
    std::span<const Knopf> knopftabelle() const override { return knoepfe; }

public:
    bool mit_standard = true;
    static constexpr std::array<Knopf, 2> knoepfe{{{ok, 516, 424, 108, 40, 0}, {40113, 400, 424, 108, 40, 108}}};
};

// The constructor hands the parameter to the environment, so every instance builds its main window
// at that screen size.
class SeitenmusterTest : public HauptfensterUmgebung, public ::testing::WithParamInterface<platform::ScreenSize> {
protected:
    SeitenmusterTest() : HauptfensterUmgebung(GetParam()) {}
};

TEST_P(SeitenmusterTest, SeiteMittigKnoepfeVersetztCursorFrei) {
    // Confined first, so the last check shows that opening the page frees the cursor.
    layer.cursor().confine({10, 10, 20, 20});
    Testmaske& m = fenster->anlegen<Testmaske>(Bildschirm::statistik);
    m.oeffnen(*fenster);
    const platform::ScreenSize g = GetParam();
    // The 640 x 480 page is centred: (800 - 640) / 2 = 80 and (600 - 480) / 2 = 60, or (1024 -
    // 640) / 2 = 192 and (768 - 480) / 2 = 144.
    const platform::Point ursprung = g.width == 640 ? platform::Point{0, 0}
                                     : g.width == 800 ? platform::Point{80, 60}
                                                      : platform::Point{192, 144};
    EXPECT_EQ(m.seite_x, ursprung.x);
    EXPECT_EQ(m.seite_y, ursprung.y);
    // The page window itself covers the whole screen; only its content and its buttons are shifted
    // by the origin.
    EXPECT_EQ(ws().window_rect(m.id()), platform::Rect::from_size(0, 0, g.width, g.height));
    ASSERT_NE(m.knopf(Testmaske::ok), nullptr);
    EXPECT_EQ(ws().window_rect(m.knopf(Testmaske::ok)->id()),
              platform::Rect::from_size(ursprung.x + 516, ursprung.y + 424, 108, 40));
    EXPECT_FALSE(layer.cursor().confinement().has_value());
}

TEST_P(SeitenmusterTest, EnterDruecktDenStandardknopf) {
    Testmaske& m = fenster->anlegen<Testmaske>(Bildschirm::statistik);
    m.oeffnen(*fenster);
    ws().send(m.id(), platform::msg::character, 'a');
    EXPECT_TRUE(m.befehle.empty());
    // 13 is Enter: it sends the default button's command once and leaves that button in state 1.
    ws().send(m.id(), platform::msg::character, 13);
    EXPECT_EQ(m.befehle, (std::vector<uint32_t>{Testmaske::ok}));
    EXPECT_EQ(m.knopf(Testmaske::ok)->zustand, 1);

    m.mit_standard = false;
    ws().send(m.id(), platform::msg::character, 13);
    EXPECT_EQ(m.befehle.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, SeitenmusterTest,
                         ::testing::Values(platform::ScreenSize{640, 480}, platform::ScreenSize{800, 600},
                                           platform::ScreenSize{1024, 768}));

class Testpopup : public Popup_fenster {
public:
    void oeffnen(HAUPTFENSTER& besitzer, bool versteckt) {
        breite = 356;
        hoehe = 360;
        cursor_zur_mitte = true;
        fenster_erzeugen(besitzer, {162, 0, 640, 480}, versteckt);
    }
};

using PopupTest = HauptfensterUmgebung;

TEST_F(PopupTest, RahmenMitteUndCursorfang) {
    Testpopup& p = fenster->anlegen<Testpopup>(Bildschirm::statistik);
    p.oeffnen(*fenster, true);
    // The window is two pixels wider and taller than the 356 x 360 picture and starts where platz
    // puts it.
    EXPECT_EQ(ws().window_rect(p.id()), platform::Rect::from_size(223, 60, 358, 362));
    // Hidden: the cursor stays free until the pop-up is shown.
    EXPECT_FALSE(layer.cursor().confinement().has_value());
    ws().show(p.id(), true);
    EXPECT_EQ(layer.cursor().confinement(), platform::Rect::from_size(223, 60, 358, 362));
    // The cursor goes to the picture's middle, half of 356 and half of 360 from the window origin.
    EXPECT_EQ(layer.cursor().position(), (platform::Point{223 + 178, 60 + 180}));
}

}  // namespace

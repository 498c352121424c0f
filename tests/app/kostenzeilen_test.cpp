// The panel's cost and refusal lines: each erases its own strip, draws its lines at their places in
// colour 10, and returns the strip for the window.
#include "app/kostenzeilen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "app/panelflaechen.h"

namespace {

// One expected text line: the top row of its 16-row band and the text, whose character count sets
// how many line-coloured pixels the band must hold.
struct Zeile {
    int y;
    const char* text;
};

// Every line drawn where it belongs (each glyph of the test font is a 2 x 10 bar: 20 pixels), nothing
// else in the strip but background, nothing outside it touched.
void pruefen(const Panelflaechen& p, platform::Rect strip, const std::vector<Zeile>& zeilen, const char* fall) {
    // Sum of the line-coloured pixels found inside the listed bands. It is compared at the end
    // with the strip-wide count, so a line drawn anywhere outside its band makes the two differ.
    int erwartet = 0;
    for (const Zeile& z : zeilen) {
        int n = 0;
        // Each band spans 16 rows from the line's top and columns 8 to 159. For example, "0,-" has
        // 3 glyphs, so the band must hold 3 × 20 = 60 pixels; "Wegbaukosten:" has 13 glyphs, so
        // 260.
        for (int y = z.y; y < z.y + 16; ++y)
            for (int x = 8; x < 160; ++x) n += p.at(x, y) == zeilen_farbe;
        EXPECT_EQ(n, 20 * static_cast<int>(std::strlen(z.text))) << fall << ": " << z.text;
        erwartet += n;
    }
    int gesamt = 0;
    // Scans the whole 480 × 160 surface, not only the strip, so drawing that spills past the
    // strip's edges is caught too.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 160; ++x) {
            const uint8_t v = p.at(x, y);
            // The strip is half-open: top is inside, bottom is not. For the way-cost case, rows
            // 302 to 386 belong to the strip.
            if (y < strip.top || y >= strip.bottom) {
                // Rows outside the strip must still hold 99, the value they had before the call,
                // proving the call touched only its own strip.
                ASSERT_EQ(v, 99) << fall << " outside the strip at " << x << "," << y;
            } else if (v == zeilen_farbe) {
                ++gesamt;
            } else {
                // The background is checked per row because hintergrundfarbe depends on y, so
                // erasing with a single colour would fail here.
                ASSERT_EQ(v, Panelflaechen::hintergrundfarbe(y)) << fall << " at " << x << "," << y;
            }
        }
    EXPECT_EQ(gesamt, erwartet) << fall;
}

TEST(Kostenzeilen, EachLineAtItsPlaceInItsStrip) {
    // Fall: a drawing call, the strip rectangle it must return, and the lines it must leave
    // behind.
    struct Fall {
        const char* name;
        std::function<platform::Rect(const Anzeige_flaechen&)> zeichnen;
        platform::Rect strip;
        std::vector<Zeile> zeilen;
    };
    // The lines sit 17 rows apart, and every strip spans 85 rows except the land strip. The
    // refusal with keins and the number 9, which no Bauhindernis value names, list no lines, yet
    // the strip must still come back erased. The wide-brush land case keeps only the two mouse
    // lines.
    const Fall faelle[] = {
        {"way cost", [](const Anzeige_flaechen& f) { return wegbaukosten_zeilen(f, 1'250'000); }, {0, 302, 160, 387},
         {{302, "Wegbaukosten:"}, {319, "1.250.000,-"}}},
        {"way cost 0", [](const Anzeige_flaechen& f) { return wegbaukosten_zeilen(f, 0); }, {0, 302, 160, 387},
         {{302, "Wegbaukosten:"}, {319, "0,-"}}},
        {"demolition", [](const Anzeige_flaechen& f) { return abrisskosten_zeilen(f, 49'220); }, {0, 282, 160, 367},
         {{282, "Abrisskosten:"}, {299, "49.220,-"}}},
        {"demolition refused", [](const Anzeige_flaechen& f) { return abrisskosten_zeilen(f, -1); }, {0, 282, 160, 367},
         {{282, "Abrisskosten:"}, {299, "Nicht m\x1eglich"}}},
        {"land", [](const Anzeige_flaechen& f) { return landkosten_zeilen(f, true, 3, 0); }, {0, 282, 160, 418},
         {{282, "Kosten:"}, {297, "Land heben:"}, {314, "3.000,-"}, {331, "Land senken:"}, {348, "Nicht m\x1eglich"},
          {382, "Linke MT = Heben"}, {399, "Rechte MT = Senken"}}},
        {"land with a wide brush", [](const Anzeige_flaechen& f) { return landkosten_zeilen(f, false, 3, 4); },
         {0, 282, 160, 418}, {{382, "Linke MT = Heben"}, {399, "Rechte MT = Senken"}}},
        {"refusal 1", [](const Anzeige_flaechen& f) { return unmoeglich_zeilen(f, Bauhindernis::max_spuren); }, {0, 302, 160, 387},
         {{302, "Aktion nicht m\x1eglich:"}, {319, "Maximale Spuranzahl"}, {336, "erreicht"}}},
        {"refusal 2", [](const Anzeige_flaechen& f) { return unmoeglich_zeilen(f, Bauhindernis::gebaude_im_weg); }, {0, 302, 160, 387},
         {{302, "Aktion nicht m\x1eglich:"}, {319, "Geb\x1dude im Weg"}}},
        {"refusal 3", [](const Anzeige_flaechen& f) { return unmoeglich_zeilen(f, Bauhindernis::weg_im_weg); }, {0, 302, 160, 387},
         {{302, "Aktion nicht m\x1eglich:"}, {319, "Weg im Weg"}}},
        {"refusal 4", [](const Anzeige_flaechen& f) { return unmoeglich_zeilen(f, Bauhindernis::gelaende_ungeeignet); },
         {0, 302, 160, 387}, {{302, "Aktion nicht m\x1eglich:"}, {319, "Gel\x1dnde ungeeignet"}}},
        {"refusal 5", [](const Anzeige_flaechen& f) { return unmoeglich_zeilen(f, Bauhindernis::zu_nahe); }, {0, 302, 160, 387},
         {{302, "Aktion nicht m\x1eglich:"}, {319, "Zu nahe an"}, {336, "anderem Terminal"}}},
        {"refusal 0 erases", [](const Anzeige_flaechen& f) { return unmoeglich_zeilen(f, Bauhindernis::keins); },
         {0, 302, 160, 387}, {}},
        {"refusal 9 erases", [](const Anzeige_flaechen& f) { return unmoeglich_zeilen(f, 9); }, {0, 302, 160, 387}, {}},
    };
    for (const Fall& f : faelle) {
        // A new 480-row surface for each case, so pixels from an earlier case cannot count toward
        // a later one.
        Panelflaechen p(480);
        const platform::Rect strip = f.zeichnen(p.flaechen());
        // The returned rectangle must match exactly, because the window repaints only that area.
        EXPECT_EQ(strip, f.strip) << f.name;
        pruefen(p, f.strip, f.zeilen, f.name);
    }
}

// Dots are inserted between groups of three digits, but only two of them: 2'147'483'647 becomes
// "2147.483.647,-", with the top four digits kept together.
TEST(Kostenzeilen, MoneyFormSplitsThousandsAndKeepsMillionsWhole) {
    EXPECT_EQ(geld_text_3(999), "999,-");
    EXPECT_EQ(geld_text_3(1'000), "1.000,-");
    EXPECT_EQ(geld_text_3(1'250'000), "1.250.000,-");
    EXPECT_EQ(geld_text_3(2'147'483'647), "2147.483.647,-");
}

}  // namespace

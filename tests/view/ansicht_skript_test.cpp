// The harness's hold on the view: `view` jumps as the panel's commands will, `map` reads a fixture map
// (a bad line fails with its number), and the dump section shows the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/headless/driver.h"
#include "platform/headless/script.h"
#include "support/testordner.h"
#include "view/ansicht_umgebung.h"

namespace {

using ansicht_test::Umgebung;
namespace skript = platform::script;

class Ansichtsskript : public ::testing::Test {
protected:
    // Builds a driver and a session over the environment's platform and device, writing under
    // "aus" in the test folder and reading files from the folder itself; a script error is
    // returned, so nullopt means the script ran to its end, while any other exception still
    // reaches the test.
    std::optional<skript::ScriptError> spielen(Umgebung& u, std::string_view text) {
        platform::Driver treiber(u.plattform, u.geraet);
        skript::Session sitzung{u.plattform, u.geraet, treiber, {}, ordner_ / "aus", ordner_};
        try {
            skript::run(skript::parse(text), sitzung);
        } catch (const skript::ScriptError& e) {
            return e;
        }
        return std::nullopt;
    }
    // True only for an exact match with one of the dump's lines.
    bool zeile(Umgebung& u, const std::string& text) {
        const auto zeilen = skript::dump_lines(u.plattform);
        return std::find(zeilen.begin(), zeilen.end(), text) != zeilen.end();
    }

    // Declared before ordner_, so the folder exists when ordner_ is initialised from its path.
    testhilfe::Testordner testordner_{"ansicht"};
    std::filesystem::path ordner_ = testordner_.pfad();
};

TEST_F(Ansichtsskript, ViewSetsZoomRotationAndPositionAndTheDumpShowsThem) {
    Umgebung u;
    EXPECT_TRUE(zeile(u, "ansicht zoom 1"));
    // The untouched view already sits at the rotation-0 lower vertical bound, -12.
    EXPECT_TRUE(zeile(u, "ansicht scroll 0 -12"));
    EXPECT_FALSE(spielen(u, "view zoom 2 rotation 1 scroll 10.5 400\n"));
    EXPECT_EQ(u.sicht().zoom, 2);
    EXPECT_EQ(u.d().drehung, 1);
    // Clamped into the rotation's ranges.
    EXPECT_EQ(u.sicht().scroll_h, 10.5);
    // 400 is clamped to 224, the 1024-wide rotation-1 upper bound, while 10.5 lies inside the
    // horizontal range.
    EXPECT_EQ(u.sicht().scroll_v, 224.0);
    EXPECT_TRUE(zeile(u, "ansicht zoom 2"));
    EXPECT_TRUE(zeile(u, "ansicht drehung 1"));
    EXPECT_TRUE(zeile(u, "ansicht scroll 10.5 224"));
    EXPECT_TRUE(zeile(u, "ansicht werkzeug 99"));
    EXPECT_TRUE(zeile(u, "ansicht feld -1 -1"));
    EXPECT_FALSE(spielen(u, "view zoom 16 rotation 1\n"));
    EXPECT_EQ(u.sicht().zoom, 16);
    // The overview in rotation 1 at 1024 pins scroll_h at 9, its only allowed value.
    EXPECT_EQ(u.sicht().scroll_h, 9.0);
    // Zoom 3, rotation 4, rotation before zoom, and a scroll given with zoom 16 must each fail on
    // the script's first line.
    for (const char* falsch : {"view zoom 3 rotation 0\n", "view zoom 1 rotation 4\n", "view rotation 1 zoom 1\n",
                               "view zoom 16 rotation 0 scroll 1 1\n"}) {
        const auto fehler = spielen(u, falsch);
        ASSERT_TRUE(fehler) << falsch;
        EXPECT_EQ(fehler->line(), 1);
    }
}

TEST_F(Ansichtsskript, MapReadsAFixtureAndABadLineFailsWithItsNumber) {
    Umgebung u;
    // The bad fixture's unknown key sits on its third line, after a blank line that still counts.
    std::ofstream(ordner_ / "gut.karte") << "# heights\nalle hoehe 4\nfeld 10 12 wegart=3 wegteil=2 spieler=1\n";
    std::ofstream(ordner_ / "schlecht.karte") << "alle hoehe 4\n\nfeld 10 12 nichts=3\n";
    EXPECT_FALSE(spielen(u, "map gut.karte\n"));
    EXPECT_EQ(u.feld(100, 100).hoehe(), 4);
    EXPECT_EQ(u.feld(10, 12).wegart(), 3);
    EXPECT_EQ(u.feld(10, 12).spieler(), 1);
    // Drawn where the view stands.
    EXPECT_NE(u.puffer(SPIEL_FELD::puffer_hinten).row(400)[400], 0);
    const auto fehler = spielen(u, "wait 1\nmap schlecht.karte\n");
    ASSERT_TRUE(fehler);
    // The error carries the script's line (the map command after wait) and names the fixture's own
    // line in its text.
    EXPECT_EQ(fehler->line(), 2);
    EXPECT_NE(std::string(fehler->what()).find("schlecht.karte line 3"), std::string::npos) << fehler->what();
    // A fixture that does not exist also fails the script.
    EXPECT_TRUE(spielen(u, "map fehlt.karte\n"));
}

}  // namespace

// The tutorial's slides: those of the data folder at the show's sizes, and the slide maker run as the
// build runs it (a refused storyboard names its line, exits 1 and writes nothing; a good one cuts the
// state pictures at the slides' places and draws the text boxes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "frontend/fs_tutorial.h"
#include "gfx/dib_datei.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "support/befehl.h"
#include "support/testordner.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> bytes_von(const fs::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

std::optional<Dib> bild_von(const fs::path& pfad) { return dib_lesen(bytes_von(pfad)); }

std::string foliename(int nummer) {
    char name[16];
    std::snprintf(name, sizeof name, "tut%03d.zbf", nummer);
    return name;
}

std::string ablauf(const fs::path& daten, const fs::path& zustaende, const fs::path& folien) {
    return std::string("\"") + ZARNOVEK_TUTORIAL_EXE + "\" --data \"" + daten.string() + "\" --zustaende \"" +
           zustaende.string() + "\" \"" + folien.string() + "\"";
}

// Every slide the show loads, at the size it lays it at, in the game palette; a text box is more than its
// ground, a picture of a state more than a few colours.
TEST(InhaltTutorial, EverySlideAtTheShowsSizeInTheGamePalette) {
    const fs::path ordner = fs::path(ZARNOVEK_DATA_DIR) / "tutorial";
    for (int i = 0; i < FS_TUTORIAL::folienzahl; ++i) {
        SCOPED_TRACE(foliename(i + 1));
        const std::optional<Dib> bild = bild_von(ordner / foliename(i + 1));
        ASSERT_TRUE(bild);
        const FS_TUTORIAL::Folie& f = FS_TUTORIAL::folien[static_cast<size_t>(i)];
        EXPECT_EQ(bild->breite, f.w);
        EXPECT_EQ(bild->hoehe, f.h);
        EXPECT_TRUE(bild->farben == gfx::game_palette());
        std::vector<bool> farben(256);
        for (const uint8_t p : bild->pixel) farben[p] = true;
        EXPECT_GE(std::count(farben.begin(), farben.end(), true), 5);
    }
}

// The maker gives the same bytes again from the same state pictures (the build's two runs agree).
TEST(InhaltTutorial, TheMakerWritesTheSameSlidesAgain) {
    testhilfe::Testordner ordner{"tutorial_wieder"};
    fs::copy_file(fs::path(ZARNOVEK_DATA_DIR) / "font_1.zbf", ordner.pfad() / "font_1.zbf");
    const auto lauf = testhilfe::befehl_ausfuehren(
        ablauf(ordner.pfad(), ZARNOVEK_TUTORIAL_ZUSTAENDE, ZARNOVEK_TUTORIAL_FOLIEN));
    ASSERT_EQ(lauf.exit_code, 0) << lauf.output;
    for (int n = 1; n <= FS_TUTORIAL::folienzahl; ++n)
        EXPECT_TRUE(bytes_von(ordner.pfad() / "tutorial" / foliename(n)) ==
                    bytes_von(fs::path(ZARNOVEK_DATA_DIR) / "tutorial" / foliename(n)))
            << foliename(n);
}

class Tutorialfolien : public ::testing::Test {
protected:
    testhilfe::Testordner ordner{"tutorialfolien"};
    fs::path daten = ordner.pfad() / "daten";
    fs::path zustaende = ordner.pfad() / "zustaende";
    fs::path folien = ordner.pfad() / "folien.txt";

    void SetUp() override {
        fs::create_directories(daten);
        fs::create_directories(zustaende);
        fs::copy_file(fs::path(ZARNOVEK_DATA_DIR) / "font_1.zbf", daten / "font_1.zbf");
        // A state whose pixel (x, y) holds (x + 3 y) % 256, so a cut shows where it was taken.
        platform::Surface s(640, 480);
        s.colours = gfx::game_palette();
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) s.row(y)[x] = static_cast<uint8_t>((x + 3 * y) % 256);
        schreiben(zustaende / "karte.zbf", gfx::encode_dib(s));
        s.colours[5] = {1, 2, 3};
        schreiben(zustaende / "fremd.zbf", gfx::encode_dib(s));
    }

    static void schreiben(const fs::path& pfad, const std::vector<uint8_t>& b) {
        std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }

    // Slides 1..73: `erste` for slide 1, then text boxes of two lines each (slide n >= 2 starts on line
    // 2n - 2), slide `n` replaced by `ersatz` when given.
    std::string plan(const std::string& erste, int n = 0, const std::string& ersatz = {}) const {
        std::string t = erste;
        for (int i = 2; i <= FS_TUTORIAL::folienzahl; ++i)
            t += i == n ? ersatz : "folie " + std::to_string(i) + " text\n> Weiter.\n";
        return t;
    }

    testhilfe::Befehlsergebnis machen(const std::string& text) {
        std::ofstream(folien, std::ios::binary) << text;
        return testhilfe::befehl_ausfuehren(ablauf(daten, zustaende, folien));
    }
};

TEST_F(Tutorialfolien, RefusedStoryboardsNameTheLineAndWriteNothing) {
    const std::string lang(40, 'x');
    struct Fall {
        std::string text;
        std::string meldung;
    };
    const std::string karte = "folie 1 bild karte\n";
    const Fall faelle[] = {
        {"folie 1\n" + plan(""), ":1: expected: folie N bild|text"},
        {"folie 1 bild\n" + plan(""), ":1: expected: folie N bild NAME"},
        {plan("folie 1 film karte\n"), ":1: \"film\" is neither bild nor text"},
        {plan("folie 2 bild karte\n"), ":1: slide 1 expected here"},
        {"# kurz\n" + karte + "folie 2 text\n> a\n", ":0: slide 3 is missing"},
        {"> a\n" + plan(karte), ":1: text outside a text box"},
        {plan("folie 1 bild ../karte\n"), ":1: a state name is a word"},
        {plan(karte, 2, "folie 2 text\n"), ":2: a text box without text"},
        {plan(karte, 2, "folie 2 text\n> Gruss und Fuß\n"), ":2: the font has no \xc3\x9f: write ss"},
        {plan(karte, 5, "folie 5 text\n> " + lang + "\n"), ":8: a word wider than the box"},
        // 220 x 145 holds six rows under a title.
        {plan(karte, 5, "folie 5 text Titel\n> 1\n> 2\n> 3\n> 4\n> 5\n> 6\n> 7\n"), ":8: 7 rows of text, the box holds 6"},
        {plan("folie 1 bild fehlt\n"), ":1: cannot read"},
        {plan("folie 1 bild fremd\n"), ":1: " + (zustaende / "fremd.zbf").string() + " is not in the game palette"},
        {plan("folie 1 bild karte bei 4 0\n"), ":1: the slide's 638 x 478 at 4 0 reaches past karte.zbf"},
        {plan(karte, 20, "folie 20 bild karte bei 0 400\n"), ":38: the slide's 160 x 139 at 0 400 reaches past"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.substr(0, 60));
        const auto lauf = machen(f.text);
        EXPECT_EQ(lauf.exit_code, 1);
        EXPECT_NE(lauf.output.find(f.meldung), std::string::npos) << lauf.output;
        EXPECT_FALSE(fs::exists(daten / "tutorial"));
    }
}

TEST_F(Tutorialfolien, CutsAtTheSlidesPlacesAndDrawsFramedText) {
    const auto lauf = machen(plan("folie 1 bild karte\n", 20, "folie 20 bild karte bei 10 20\n") +
                             "folie 74 text\n> zu viel\n");
    ASSERT_EQ(lauf.exit_code, 1);
    EXPECT_NE(lauf.output.find(":145: more slides than the show has"), std::string::npos) << lauf.output;

    ASSERT_EQ(machen(plan("folie 1 bild karte\n", 20, "folie 20 bild karte bei 10 20\n")).exit_code, 0);
    // Slide 1 from the state's corner, 638 x 478; slide 20 from 10 20 as told.
    const std::optional<Dib> eins = bild_von(daten / "tutorial" / "tut001.zbf");
    ASSERT_TRUE(eins);
    EXPECT_EQ(eins->breite, 638);
    EXPECT_EQ(eins->pixel[static_cast<size_t>(7 * 638 + 637)], (637 + 21) % 256);
    const std::optional<Dib> zwanzig = bild_von(daten / "tutorial" / "tut020.zbf");
    ASSERT_TRUE(zwanzig);
    EXPECT_EQ(zwanzig->pixel[0], (10 + 60) % 256);
    // A text box: black rim, ground inside, text pixels in the text colour within its first row.
    const std::optional<Dib> zwei = bild_von(daten / "tutorial" / "tut002.zbf");
    ASSERT_TRUE(zwei);
    EXPECT_EQ(std::make_tuple(zwei->breite, zwei->hoehe), std::make_tuple(260, 122));
    EXPECT_EQ(zwei->pixel[0], gfx::palette_index::opaque_black);
    EXPECT_EQ(zwei->pixel[static_cast<size_t>(121 * 260 + 259)], gfx::palette_index::opaque_black);
    int text = 0;
    for (int y = 8; y < 8 + 17; ++y)
        for (int x = 11; x < 249; ++x) text += zwei->pixel[static_cast<size_t>(y * 260 + x)] == gfx::palette_index::text;
    EXPECT_GT(text, 20);
    for (int y = 8 + 17; y < 110; ++y)
        for (int x = 11; x < 249; ++x) ASSERT_NE(zwei->pixel[static_cast<size_t>(y * 260 + x)], gfx::palette_index::text);
}

}  // namespace

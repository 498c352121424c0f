// The game's cursor pictures turned into host cursor images: transparency, colours, hot spots, and
// the shapes left to the host's own cursor when a picture or its hot spot is missing or damaged.
#include "platform/cursor_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "gfx/dib_datei.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "platform/core/game_files.h"
#include "support/testordner.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

// Builds a 256-colour picture straight from the given pixels without matching their count to w
// times h, so a test can hand cursor_image a damaged picture.
Dib picture(int w, int h, std::vector<uint8_t> pixels) {
    Dib d;
    d.breite = w;
    d.hoehe = h;
    d.farben_anzahl = 256;
    d.pixel = std::move(pixels);
    return d;
}

// Keeps only the shapes, in the order load_cursor_images returned them, so a test can compare
// which pictures were accepted.
std::vector<CursorShape> shapes_of(const std::vector<std::pair<CursorShape, CursorImage>>& images) {
    std::vector<CursorShape> out;
    for (const auto& [shape, image] : images) out.push_back(shape);
    return out;
}

TEST(CursorImage, IndexZeroIsTransparentAndTheRestTakeThePalette) {
    Palette colours;
    colours[0] = {1, 2, 3};  // whatever entry 0 holds, it stays invisible
    colours[12] = {6, 6, 6};
    colours[255] = {255, 255, 255};
    colours[28] = {255, 0, 0};
    // Pixels are read row by row. Index 0 gives 0x00000000 whatever colours[0] holds. The other
    // indices give 0xff in the top byte over that entry's red, green and blue, so entry 28
    // {255,0,0} becomes 0xffff0000.
    const auto image = cursor_image(picture(3, 2, {0, 12, 255, 28, 0, 12}), colours, {2, 1});
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(image->hot_spot, (Point{2, 1}));
    EXPECT_EQ(image->argb,
              (std::vector<uint32_t>{0x00000000u, 0xff060606u, 0xffffffffu, 0xffff0000u, 0x00000000u, 0xff060606u}));
}

TEST(CursorImage, RefusesPicturesAHostCannotUse) {
    const Palette colours;
    EXPECT_FALSE(cursor_image(picture(2, 2, {1, 1, 1, 1}), colours, {2, 0}));   // hot spot right of it
    EXPECT_FALSE(cursor_image(picture(2, 2, {1, 1, 1, 1}), colours, {0, 2}));   // below it
    // A negative coordinate is refused as well.
    EXPECT_FALSE(cursor_image(picture(2, 2, {1, 1, 1, 1}), colours, {-1, 0}));  //
    // A picture with no pixels is refused even with the hot spot at the origin.
    EXPECT_FALSE(cursor_image(picture(0, 0, {}), colours, {0, 0}));
    EXPECT_FALSE(cursor_image(picture(2, 2, {1, 1, 1}), colours, {0, 0}));  // pixels missing
    // cursor_max_edge is the largest edge accepted: one more fails, and exactly that many passes.
    const int big = cursor_max_edge + 1;
    EXPECT_FALSE(cursor_image(picture(big, 1, std::vector<uint8_t>(big, 1)), colours, {0, 0}));
    EXPECT_TRUE(cursor_image(picture(cursor_max_edge, 1, std::vector<uint8_t>(cursor_max_edge, 1)), colours, {0, 0}));
}

TEST(CursorHotSpots, GoodLinesCountAndBadOnesAreSkipped) {
    // A good line is a name and two non-negative integers, separated by runs of spaces or tabs.
    // Leading and trailing blanks and a CR before the line end are allowed. Names are lowered, so
    // CURSOR_155 is stored as cursor_155.
    const auto spots = parse_cursor_hot_spots(
        "pfeil 1 1\r\n"
        "cursor_151 16 16\n"
        "\n"
        "nothing-else\n"
        "cursor_152 x 3\n"
        "cursor_153 -1 2\n"
        "cursor_154 1 2 3\n"
        "cursor_156 99999999999 1\n"
        "cursor_157 4 5x\n"
        "  CURSOR_155\t4   5  \n"
        "cursor_151 0 0\n"  // a second line for a name: the first counts
        "warten 16 16");    // no line end at the end
    // Refused here: a lone name, a non-number, a negative, a third number, an eleven-digit value
    // and letters stuck to a number. The blank line is skipped.
    EXPECT_EQ(spots, (std::map<std::string, Point>{
                         {"pfeil", {1, 1}}, {"cursor_151", {16, 16}}, {"cursor_155", {4, 5}}, {"warten", {16, 16}}}));
    // Empty text yields an empty map rather than failing.
    EXPECT_TRUE(parse_cursor_hot_spots("").empty());
}

TEST(CursorShapes, NamesOfThePictures) {
    EXPECT_EQ(cursor_picture_name(CursorShape::arrow), "pfeil");
    EXPECT_EQ(cursor_picture_name(CursorShape::wait), "warten");
    EXPECT_EQ(cursor_picture_name(game_cursor(151)), "cursor_151");
    const auto shapes = cursor_shapes();
    // 2 + 8 + 14 = 24 shapes in all, the two named ones included.
    EXPECT_EQ(shapes.size(), 2u + 8u + 14u);
    for (const int n : {151, 158, 198, 211})
        EXPECT_NE(std::find(shapes.begin(), shapes.end(), game_cursor(n)), shapes.end()) << n;
}

// Points the process-wide game files at a fresh install folder whose cursor folder each test
// fills, and drops them again afterwards so no later test reads this folder.
class CursorLoading : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(base_ / "install" / "cursor");
        // load_cursor_images reads through the instance installed here, so this must happen before
        // any load; the first test replaces it with the shipped data root.
        install_game_files(std::make_unique<GameFiles>(FileRoots{base_ / "install", base_ / "user", std::nullopt}));
    }
    // Passing nullptr removes the instance, so the next test starts without these roots.
    void TearDown() override { install_game_files(nullptr); }
    // Writes raw bytes under install/cursor, where the pictures and cursor.txt are looked up.
    void put(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream(base_ / "install" / "cursor" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void put_text(const std::string& name, const std::string& text) const {
        put(name, std::vector<uint8_t>(text.begin(), text.end()));
    }
    // Encodes a 4 by 4 picture with every pixel at index, in the game palette, as the bytes of a
    // picture file.
    static std::vector<uint8_t> square(uint8_t index) {
        Surface s(4, 4);
        s.fill({0, 0, 4, 4}, index);
        s.colours = gfx::game_palette();
        return gfx::encode_dib(s);
    }

    // base_ is initialised from folder_.pfad(), so folder_ must stay declared first: members
    // initialise in declaration order.
    testhilfe::Testordner folder_{"cursors"};
    fs::path base_ = folder_.pfad();
};

// Expects one image per non-empty line of the shipped cursor.txt, so any listed cursor whose
// picture failed to load shows up as a size mismatch.
TEST_F(CursorLoading, TheGeneratedDataSetGivesEveryListedCursor) {
    install_game_files(std::make_unique<GameFiles>(FileRoots{ZARNOVEK_DATA_DIR, base_ / "user", std::nullopt}));
    const auto images = load_cursor_images();
    std::ifstream list(fs::path(ZARNOVEK_DATA_DIR) / "cursor" / "cursor.txt");
    size_t listed = 0;
    // Blank lines are not counted, just as the parser skips them.
    for (std::string line; std::getline(list, line);) listed += line.empty() ? 0 : 1;
    EXPECT_EQ(images.size(), listed);

    const auto shapes = shapes_of(images);
    for (const CursorShape shape : {CursorShape::arrow, CursorShape::wait, game_cursor(151), game_cursor(158),
                                    game_cursor(200), game_cursor(211)})
        EXPECT_NE(std::find(shapes.begin(), shapes.end(), shape), shapes.end()) << cursor_picture_name(shape);
    for (const auto& [shape, image] : images) {
        EXPECT_EQ(image.width, 32) << cursor_picture_name(shape);
        EXPECT_EQ(image.height, 32) << cursor_picture_name(shape);
        // Each has a see-through background and something to see.
        EXPECT_EQ(image.argb.front() >> 24, 0u) << cursor_picture_name(shape);
        EXPECT_NE(std::count_if(image.argb.begin(), image.argb.end(), [](uint32_t p) { return p >> 24 == 0xff; }), 0)
            << cursor_picture_name(shape);
        if (shape == CursorShape::arrow) {
            EXPECT_EQ(image.hot_spot, (Point{1, 1}));
        }
        if (shape == game_cursor(151)) {
            EXPECT_EQ(image.hot_spot, (Point{16, 16}));
        }
    }
}

TEST_F(CursorLoading, MissingOrDamagedPicturesAndHotSpotsLeaveTheirShapeToTheHost) {
    std::vector<uint8_t> truncated = square(255);
    // Cutting the last five bytes leaves a picture file the loader must refuse.
    truncated.resize(truncated.size() - 5);
    put("pfeil.zbf", square(255));
    put("warten.zbf", square(255));       // hot spot outside the picture
    put("cursor_151.zbf", truncated);     // damaged
    put("cursor_153.zbf", square(12));    // sound
    put("cursor_154.zbf", square(12));    // no hot spot line
    put_text("cursor_155.zbf", "not a picture");
    // Only pfeil and Cursor_153 survive. warten's 40 40 lies outside the 4 by 4 picture,
    // cursor_151's file is cut short, cursor_152 has no file, cursor_154's hot spot is not a
    // number, and cursor_155 is text. Cursor_153 still finds cursor_153.zbf because names are
    // lowered.
    put_text("cursor.txt", "pfeil 1 1\nwarten 40 40\ncursor_151 0 0\ncursor_152 2 2\nCursor_153 3 3\n"
                           "cursor_154 1 x\ncursor_155 0 0\n");
    const auto images = load_cursor_images();
    // Each bad entry is dropped on its own; the good ones still load.
    ASSERT_EQ(shapes_of(images), (std::vector<CursorShape>{CursorShape::arrow, game_cursor(153)}));
    // The hot spot comes from the line written as Cursor_153 3 3.
    EXPECT_EQ(images[1].second.hot_spot, (Point{3, 3}));
    EXPECT_EQ(images[1].second.argb.front(), 0xff000000u | 0x060606u);  // entry 12, opaque black of the art

    // Without the hot-spot list no picture is used.
    fs::remove(base_ / "install" / "cursor" / "cursor.txt");
    EXPECT_TRUE(load_cursor_images().empty());
}

}  // namespace

/*
 * Turns the game's cursor pictures and their hot spots into ARGB images the host can draw.
 * load_cursor_images reads cursor.txt through the game files and turns it into a map of lower-case
 * names to points with parse_cursor_hot_spots. For each shape from cursor_shapes it looks up the
 * picture name, opens the matching .zbf and converts it with cursor_image in the game palette. A
 * shape with no hot spot line, an unreadable picture or a failed check is skipped.
 */
#include "platform/cursor_images.h"

#include <charconv>

#include "gfx/dib_datei.h"
#include "gfx/palette_entries.h"
#include "platform/core/game_files.h"
#include "platform/core/text_codes.h"
#include "platform/core/words.h"

namespace platform {

namespace {

std::string cursor_folder() { return join_path(GameFiles::program_directory(), "cursor"); }

// The number must fill the whole word: "12x" fails because from_chars stops before the end, and
// "-3" parses but fails the sign check.
std::optional<int> whole_number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<std::string> read_hot_spot_file() {
    const auto bytes = game_files().read_whole(join_path(cursor_folder(), "cursor.txt"), FileKind::cursor_table);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

std::vector<CursorShape> cursor_shapes() {
    std::vector<CursorShape> shapes{CursorShape::arrow, CursorShape::wait};
    // These two ranges add 8 and 14 shapes, so with arrow and wait the list has 24.
    for (int n = 151; n <= 158; ++n) shapes.push_back(game_cursor(n));
    for (int n = 198; n <= 211; ++n) shapes.push_back(game_cursor(n));
    return shapes;
}

std::string cursor_picture_name(CursorShape shape) {
    if (shape == CursorShape::arrow) return "pfeil";
    if (shape == CursorShape::wait) return "warten";
    return "cursor_" + std::to_string(static_cast<int>(shape));
}

std::map<std::string, Point> parse_cursor_hot_spots(std::string_view text) {
    std::map<std::string, Point> spots;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        std::string_view line = text.substr(start, last ? std::string_view::npos : end - start);
        // Without a further newline, start jumps to the end and the loop stops, so a final "\n"
        // adds no empty line.
        start = last ? text.size() : end + 1;
        // Drops the carriage return of CRLF line ends so the last number still parses.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto parts = split_words(line);
        if (parts.size() != 3) continue;
        const auto x = whole_number(parts[1]);
        const auto y = whole_number(parts[2]);
        if (!x || !y) continue;
        // The key is lowered, so "Pfeil" matches the picture name "pfeil"; try_emplace keeps a
        // name's first line.
        spots.try_emplace(text_codes::ascii_lower(parts[0]), Point{*x, *y});
    }
    return spots;
}

std::optional<CursorImage> cursor_image(const Dib& picture, const Palette& colours, Point hot_spot) {
    if (picture.breite <= 0 || picture.hoehe <= 0 || picture.breite > cursor_max_edge ||
        picture.hoehe > cursor_max_edge)
        return std::nullopt;
    const size_t count = static_cast<size_t>(picture.breite) * static_cast<size_t>(picture.hoehe);
    if (picture.pixel.size() != count) return std::nullopt;
    if (!Rect::from_size(0, 0, picture.breite, picture.hoehe).contains(hot_spot)) return std::nullopt;

    CursorImage image{picture.breite, picture.hoehe, hot_spot, std::vector<uint32_t>(count, 0)};
    for (size_t i = 0; i < count; ++i) {
        const uint8_t index = picture.pixel[i];
        // Index 0 keeps the value 0, whose alpha of 0 makes the pixel fully transparent.
        if (index == 0) continue;
        const Rgb& c = colours[index];
        // Packs the colour with full alpha: r=255, g=128, b=0 gives 0xffff8000.
        image.argb[i] = 0xff000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
    }
    return image;
}

std::vector<std::pair<CursorShape, CursorImage>> load_cursor_images() {
    std::vector<std::pair<CursorShape, CursorImage>> images;
    const auto text = read_hot_spot_file();
    // Without cursor.txt no shape gets a picture, and the host cursors stand in for all of them.
    if (!text) return images;
    const auto spots = parse_cursor_hot_spots(*text);
    const Palette colours = gfx::game_palette();
    for (const CursorShape shape : cursor_shapes()) {
        const std::string name = cursor_picture_name(shape);
        const auto spot = spots.find(name);
        if (spot == spots.end()) continue;
        const auto picture = dib_oeffnen(join_path(cursor_folder(), name + ".zbf"));
        if (!picture) continue;
        if (auto image = cursor_image(*picture, colours, spot->second)) images.emplace_back(shape, std::move(*image));
    }
    return images;
}

}  // namespace platform

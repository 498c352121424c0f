#pragma once
// The game's own mouse cursors as the host draws them. The pictures lie in the program directory's
// cursor folder: cursor_<n>.zbf for the numbered game cursors, pfeil.zbf (arrow) and warten.zbf
// (wait), 8-bit with index 0 transparent; cursor.txt gives each one's hot spot as "name x y".
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/cursor.h"
#include "platform/core/geometry.h"
#include "platform/core/palette.h"

struct Dib;

namespace platform {

// Pixels 0xAARRGGBB in top-down rows; the hot spot lies inside the picture.
struct CursorImage {
    int width = 0;
    int height = 0;
    Point hot_spot;
    std::vector<uint32_t> argb;
};

// Larger pictures are refused: no host draws cursors that big.
inline constexpr int cursor_max_edge = 256;

// Every shape a picture may exist for: arrow, wait, 151..158 and 198..211.
std::vector<CursorShape> cursor_shapes();
// The picture's name without folder and extension: "pfeil", "warten", "cursor_151".
std::string cursor_picture_name(CursorShape shape);

// Hot spots by lower-case name. Lines other than a name and two whole numbers from 0 up are
// skipped; of two lines for one name the first counts.
std::map<std::string, Point> parse_cursor_hot_spots(std::string_view text);

// The picture in the given colours: index 0 fully transparent, every other index opaque. None for an
// empty or oversized picture or a hot spot outside it.
std::optional<CursorImage> cursor_image(const Dib& picture, const Palette& colours, Point hot_spot);

// Reads cursor.txt and the pictures through the game files, in the shared palette's colours. A shape
// whose picture or hot spot is missing or damaged is left out: the host's own cursor stands in.
std::vector<std::pair<CursorShape, CursorImage>> load_cursor_images();

}  // namespace platform

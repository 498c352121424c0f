#pragma once
// The storyboard of the tutorial's 73 slides (content/tutorial/folien.txt, UTF-8), one entry per slide in
// order:
//
//   folie N bild NAME [bei X Y]   the picture of the game state NAME (NAME.zbf, written by a state script's
//                                 screenshot-zbf), cut with the slide's size at X Y (default: the place
//                                 the show lays the slide at)
//   folie N text [TITLE]          a framed text box of the slide's size, the title in its head row
//   > TEXT                        a paragraph of the text box above, wrapped to its width; `>` alone
//                                 leaves an empty row
//
// Blank lines and lines starting with `#` are skipped.
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/fs_tutorial.h"
#include "platform/core/geometry.h"

struct Folienangabe {
    int zeile = 0;        // the line of its `folie`
    std::string zustand;  // empty: a text box
    std::optional<platform::Point> bei;
    std::string titel;
    std::vector<std::string> absaetze;
};

using Folienplan = std::array<Folienangabe, FS_TUTORIAL::folienzahl>;

// A refusal with the storyboard's line (0: the file as a whole).
class Folienfehler : public std::runtime_error {
public:
    Folienfehler(int zeile, const std::string& grund) : std::runtime_error(grund), zeile(zeile) {}
    int zeile;
};

// Throws Folienfehler at the first fault: an unknown word, a slide out of order or missing, text without
// its text box, a state name that is not a plain word, a text box without text.
Folienplan folien_lesen(std::string_view text);

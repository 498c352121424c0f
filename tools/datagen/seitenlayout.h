#pragma once
// The one layout renderer of the management pages: a metal page with its title, captions, framed
// group panels, sunken fields where the program draws (lists, pictures, graphs), and the button strips
// with their labelled 108 x 40 cells and the light bar that lists lay under a marked row.
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/surface.h"
#include "seiten_kunst.h"

namespace seitenlayout {

struct Beschriftung {
    std::string_view text;
    int x, y;
};

struct Seite {
    std::string_view titel;
    std::vector<platform::Rect> rahmen;  // raised panels behind groups
    std::vector<platform::Rect> felder;  // sunken dark fields: lists, pictures, the graph
    std::vector<Beschriftung> texte;     // captions
};

// 640 x 480 in the game palette.
platform::Surface seite(const seiten_kunst::Schrift& schrift, const Seite& s);

struct Zelle {
    int u;  // strip x of the 108 x 40 cell (pressed image below it at y 40)
    std::string_view text;
};
// A strip `breite` wide: the cells, and under them at y 80 the 17-row light bar of the lists.
platform::Surface leiste(const seiten_kunst::Schrift& schrift, int breite, std::span<const Zelle> zellen);

// A page of option columns (the setup pages): per column a panel with its title and its fields of
// 112 x 16, 24 apart, each an empty box on which the program draws its image, and the caption.
struct Spalte {
    std::string_view titel;
    int x, y;
    std::vector<std::string_view> felder;
};
platform::Surface optionsseite(const seiten_kunst::Schrift& schrift, std::string_view titel,
                               std::string_view hinweis, std::span<const Spalte> spalten);

// A pop-up's picture: metal with a raised rim, the title centred at the top and a line under it.
platform::Surface popup_seite(int breite, int hoehe, std::string_view titel, const seiten_kunst::Schrift& schrift);
// A sunken field the program draws into: a list, a value, or the light text line.
void feld(platform::Surface& s, platform::Rect r, uint8_t grund);

inline constexpr int balken_y = 80;
inline constexpr int balken_hoehe = 17;

// The light bar under a list's marked row, across the strip at y.
void listenbalken(platform::Surface& leiste, int y);

}  // namespace seitenlayout

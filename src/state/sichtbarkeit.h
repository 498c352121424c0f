#pragma once
// What the map view tells the game state about the part of the map it shows. The view derives from it
// and registers itself while it exists; without a view no field counts as visible.
#include <algorithm>
#include <cstdint>

struct Sicht_geometrie {
    int zoom = 1;            // 1, 2, 4 or 16
    double scroll_h = 0.0;   // scroll position in fields
    double scroll_v = 0.0;
    int basis = 0;           // field offset of the view centre: 23, 21, 18 for widths 1024, 800, 640
    int spalten = 0;         // 21, 16, 14
    int zeilen = 0;          // 5, 4, 4

    // The two origin sums of the scroll position: trunc(scroll_h + scroll_v) + basis and
    // trunc(scroll_v - scroll_h) + basis (truncated toward zero; positions far off any map held in range).
    int64_t ursprung_a() const { return ganz(scroll_h + scroll_v) + basis; }
    int64_t ursprung_c() const { return ganz(scroll_v - scroll_h) + basis; }

private:
    static int64_t ganz(double wert) { return static_cast<int64_t>(std::clamp(wert, -1.0e9, 1.0e9)); }
};

// Null while no map view exists.
extern const Sicht_geometrie* aktuelle_sicht;

// The test itself: whether field (x, y) lies in the band the view shows in that rotation, with a
// margin of four fields (scaled by the zoom) on every side. Any coordinates; no clipping to the map.
bool feld_in_sicht(const Sicht_geometrie& sicht, int drehung, int x, int y);

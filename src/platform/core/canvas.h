#pragma once
// Drawing into a window: client coordinates, written straight into the logical screen.
// Clipped by the overlays above the window (edge zones excepted) and, for a child, by its parent's
// client area; never by the window's own children (a parent draws its lists' contents itself).
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/palette.h"
#include "platform/core/surface.h"
#include "platform/core/window.h"

namespace platform {

class Canvas {
public:
    // An empty canvas draws nothing (dead or hidden window).
    Canvas(WindowSystem& windows, WindowId window);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&&) = delete;
    // Reports the drawing, so that it reaches the host soon even while no loop runs. A close request
    // taken with that frame may end the program from here: on the headless device the end unwinds.
    ~Canvas() noexcept(false);

    WindowId window() const { return window_; }
    // Always the full client area (0, 0, width, height), whatever is covered.
    Rect clip_box() const { return {0, 0, client_width_, client_height_}; }
    // The visible parts in client coordinates.
    const std::vector<Rect>& visible() const { return visible_; }

    // Realises a palette. In the foreground (background false) for the active overlay or one of its
    // children it becomes the shown palette; otherwise it only serves to resolve colours.
    void use_palette(const Palette& palette, bool background = false);
    // Nearest index of a colour in the palette last used here.
    uint8_t resolve(Rgb colour) const;

    // Copies indices 1:1 (source rectangle of the surface to a client point).
    void copy(const Surface& from, Rect source, Point to);
    void fill(Rect area, uint8_t index);
    // A pen of `width` pixels; 1-pixel lines leave out their last point, as the host's pens do.
    void polyline(std::span<const Point> points, int width, uint8_t index);
    // Closed outline (1 pixel) around an interior filled with `fill_index`.
    void polygon(std::span<const Point> points, uint8_t outline_index, uint8_t fill_index);

private:
    void plot(int x, int y, uint8_t index);
    void line(Point a, Point b, int width, uint8_t index, bool last_point);
    bool usable() const;
    // Reports drawing within the client area's rectangle to the screen.
    void drew(Rect client_area);
    // The rectangle around the points, widened by a pen of this width.
    static Rect around(std::span<const Point> points, int width);

    WindowSystem* windows_;
    WindowId window_;
    Point origin_;  // client origin on the screen
    int client_width_ = 0;
    int client_height_ = 0;
    std::vector<Rect> visible_;  // client coordinates
    Palette palette_;
    bool drawn_ = false;
};

}  // namespace platform

#include "platform/core/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/window_system.h"

namespace platform {

// Draws into one window's client area by writing palette indices straight into the window system's
// screen surface. The constructor takes a snapshot of the client size and the visible parts. Each
// drawing call clips against those parts and then calls drew, which marks the change on the screen
// in screen coordinates and sets drawn_. The destructor asks for a present only when something was
// drawn. Lines and polygons go through plot, which tests every pixel against the visible parts.
Canvas::Canvas(WindowSystem& windows, WindowId window)
    : windows_(&windows), window_(window), palette_(windows.screen().palette()) {
    // A dead window leaves visible_ empty, so usable() is false and every drawing call returns at
    // once.
    if (!windows.alive(window)) return;
    const Rect client = windows.client_rect(window);
    client_width_ = client.width();
    client_height_ = client.height();
    visible_ = windows.visible_client_parts(window, origin_);
    // The window system gives the parts in screen coordinates; taking away the origin turns them
    // into client coordinates to match the drawing calls.
    for (Rect& r : visible_) r = r.offset(-origin_.x, -origin_.y);
}

Canvas::Canvas(Canvas&& other) noexcept
    : windows_(other.windows_),
      window_(other.window_),
      origin_(other.origin_),
      client_width_(other.client_width_),
      client_height_(other.client_height_),
      visible_(std::move(other.visible_)),
      palette_(other.palette_),
      drawn_(other.drawn_) {
    // The moved-from canvas loses its window system and its parts, so its destructor presents
    // nothing and its drawing calls draw nothing.
    other.windows_ = nullptr;
    other.visible_.clear();
}

Canvas::~Canvas() noexcept(false) {
    if (windows_ != nullptr && drawn_) windows_->present_if_due();
}

bool Canvas::usable() const { return windows_ != nullptr && !visible_.empty() && windows_->alive(window_); }

// The mark is clipped to the whole client area, not to the visible parts, so covered parts are
// marked too: a fill of (-5,-5,10,10) marks (0,0,10,10).
void Canvas::drew(Rect client_area) {
    const Rect drawn = client_area.intersect(clip_box());
    windows_->screen().mark_changed(drawn.offset(origin_.x, origin_.y));
    drawn_ = true;
}

// points must not be empty, because points[0] seeds the box; the callers check this first. For
// (2,3) and (5,1) with width 1 the box is (2,1,6,4), then (1,0,7,5).
Rect Canvas::around(std::span<const Point> points, int width) {
    Rect r{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
    for (const Point& p : points) r = {std::min(r.left, p.x), std::min(r.top, p.y), std::max(r.right, p.x + 1),
                                       std::max(r.bottom, p.y + 1)};
    return {r.left - width, r.top - width, r.right + width, r.bottom + width};
}

void Canvas::use_palette(const Palette& palette, bool background) {
    palette_ = palette;
    if (windows_ != nullptr && windows_->alive(window_)) windows_->realise_palette(window_, palette, background);
}

uint8_t Canvas::resolve(Rgb colour) const { return static_cast<uint8_t>(palette_.nearest(colour)); }

void Canvas::copy(const Surface& from, Rect source, Point to) {
    if (!usable()) return;
    Surface& screen = windows_->screen().surface();
    const Rect target = Rect::from_size(to.x, to.y, source.width(), source.height());
    for (const Rect& part : visible_) {
        const Rect r = target.intersect(part);
        if (r.empty()) continue;
        // Maps the clipped target back into the source: copying source (10,20,…) to (5,5) with
        // r.left 7 reads from source x 12.
        const Rect src = Rect::from_size(source.left + r.left - to.x, source.top + r.top - to.y, r.width(), r.height());
        // Parts of the source outside its surface leave the screen as it was.
        const Rect inside = src.intersect(from.bounds());
        if (inside.empty()) continue;
        screen.copy(from, inside,
                    {origin_.x + r.left + inside.left - src.left, origin_.y + r.top + inside.top - src.top});
    }
    drew(target);
}

void Canvas::fill(Rect area, uint8_t index) {
    if (!usable()) return;
    Surface& screen = windows_->screen().surface();
    for (const Rect& part : visible_) {
        const Rect r = area.intersect(part);
        if (!r.empty()) screen.fill(r.offset(origin_.x, origin_.y), index);
    }
    drew(area);
}

// There is no usable() check here, because only checked callers reach it; a pixel outside every
// visible part is dropped.
void Canvas::plot(int x, int y, uint8_t index) {
    for (const Rect& part : visible_) {
        if (part.contains({x, y})) {
            windows_->screen().surface().row(origin_.y + y)[origin_.x + x] = index;
            return;
        }
    }
}

// Bresenham with dy kept negative. The pen is a square from lo to hi-1 around each point: width 3
// covers -1..1, width 2 covers -1..0.
void Canvas::line(Point a, Point b, int width, uint8_t index, bool last_point) {
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    const int lo = -(width / 2), hi = lo + width;
    int err = dx + dy;
    Point p = a;
    for (;;) {
        const bool at_end = p == b;
        // With last_point false the loop stops at b before plotting it.
        if (at_end && !last_point) break;
        for (int oy = lo; oy < hi; ++oy)
            for (int ox = lo; ox < hi; ++ox) plot(p.x + ox, p.y + oy, index);
        if (at_end) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p.x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            p.y += sy;
        }
    }
}

void Canvas::polyline(std::span<const Point> points, int width, uint8_t index) {
    if (!usable() || points.empty()) return;
    width = std::max(width, 1);
    // Wide pens draw their end points; a 1-pixel pen leaves out the very last one.
    if (points.size() == 1) {
        // A single point with a 1-pixel pen draws nothing, only marks.
        if (width > 1) line(points[0], points[0], width, index, true);
    } else {
        for (size_t i = 0; i + 1 < points.size(); ++i) line(points[i], points[i + 1], width, index, width > 1);
    }
    drew(around(points, width));
}

void Canvas::polygon(std::span<const Point> points, uint8_t outline_index, uint8_t fill_index) {
    if (!usable() || points.size() < 2) return;
    // Interior: pixel centres inside by the even-odd rule.
    int top = points[0].y, bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    std::vector<double> crossings;
    for (int y = top; y <= bottom; ++y) {
        const double cy = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const Point a = points[i], b = points[(i + 1) % points.size()];
            // The half-open test skips horizontal edges and counts a shared vertex once, so
            // crossings stay even.
            if ((a.y <= cy) == (b.y <= cy)) continue;
            crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // ceil(c-0.5) picks the first pixel whose centre is at or past the crossing: 2.0 gives
            // 2, 2.6 gives 3; `to` is exclusive.
            const int from = static_cast<int>(std::ceil(crossings[i] - 0.5));
            const int to = static_cast<int>(std::ceil(crossings[i + 1] - 0.5));
            for (int x = from; x < to; ++x) plot(x, y, fill_index);
        }
    }
    // The outline is drawn after the fill and covers its edge; the modulo closes the shape from
    // the last point back to the first.
    for (size_t i = 0; i < points.size(); ++i)
        line(points[i], points[(i + 1) % points.size()], 1, outline_index, false);
    drew(around(points, 1));
}

}  // namespace platform

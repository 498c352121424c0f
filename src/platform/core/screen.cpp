/*
 * Picks and scales the logical screen size, and tracks what a Screen still needs to present: a
 * changed flag, the rows drawn in as one band, and the time of the last frame. Drawing calls
 * mark_changed. The device checks present_due (or waits until_present_due), shows the frame, then
 * calls presented, which clears both.
 */
#include "platform/core/screen.h"

#include <algorithm>

namespace platform {

ScreenSize choose_screen_size(Rect display, ScreenSize preferred) {
    const auto fits = [&](ScreenSize s) { return s.width <= display.width() && s.height <= display.height(); };
    for (const ScreenSize s : screen_sizes)
        if (s == preferred && fits(s)) return s;
    // Screen_sizes ascends, so the last size that fits is the largest: a 900 x 700 display with
    // 1024 x 768 preferred gives 800 x 600.
    ScreenSize best = screen_sizes[0];
    for (const ScreenSize s : screen_sizes)
        if (fits(s)) best = s;
    return best;
}

ScreenSize host_window_size(ScreenSize screen, bool full_screen, Rect room) {
    if (full_screen) return {room.width(), room.height()};
    // A 2000 x 1600 room for 640 x 480 gives min(3, 3) = 3, so 1920 x 1440; a room smaller than
    // the screen still gets scale 1.
    const int scale = std::max(1, std::min(room.width() / std::max(1, screen.width), room.height() / std::max(1, screen.height)));
    return {screen.width * scale, screen.height * scale};
}

ScreenFit fit_screen(ScreenSize screen, int output_width, int output_height) {
    const int64_t lw = std::max(1, screen.width), lh = std::max(1, screen.height);
    const int64_t w = std::max(1, output_width), h = std::max(1, output_height);
    // Width-bound when the output is relatively taller than the screen, else height-bound.
    int64_t tw = w, th = h;
    if (w * lh <= h * lw)
        th = std::max<int64_t>(1, w * lh / lw);
    else
        tw = std::max<int64_t>(1, h * lw / lh);
    ScreenFit fit;
    fit.target = Rect::from_size(static_cast<int>((w - tw) / 2), static_cast<int>((h - th) / 2), static_cast<int>(tw),
                                 static_cast<int>(th));
    // Output 1920 x 1440 for 640 x 480 is filled exactly, at factor 3. Output 1920 x 1200 is
    // height-bound at 1600 x 1200 with left 160, and 1600 / 640 is not whole, so the factor stays
    // 0.
    if (tw % lw == 0 && th == tw / lw * lh) fit.whole_factor = static_cast<int>(tw / lw);
    return fit;
}

Screen::Screen(ScreenSize size)
    : size_(size), surface_(size.width, size.height), changed_rows_{0, size.height} {}

void Screen::mark_changed(Rect area) {
    changed_ = true;
    area = area.intersect(bounds());
    if (area.empty()) return;
    // Separate areas merge into one band: rows 10..20 and then 100..110 give 10..110.
    if (changed_rows_.empty()) {
        changed_rows_ = {area.top, area.bottom};
    } else {
        changed_rows_.top = std::min(changed_rows_.top, area.top);
        changed_rows_.bottom = std::max(changed_rows_.bottom, area.bottom);
    }
}

bool Screen::show_palette(const Palette& palette) {
    if (palette == palette_) return false;
    palette_ = palette;
    changed_ = true;
    return true;
}

void Screen::animate_palette(int first, std::span<const Rgb> colours) {
    palette_.set_entries(first, colours);
    changed_ = true;
}

bool Screen::present_due(uint32_t now_ms) const {
    // Unsigned subtraction keeps the interval right across a wrap of the millisecond counter;
    // before any frame, a change is due at once.
    return changed_ && (frames_ == 0 || now_ms - last_present_ms_ >= present_interval_ms);
}

uint32_t Screen::until_present_due(uint32_t now_ms) const {
    const uint32_t since = now_ms - last_present_ms_;
    return frames_ == 0 || since >= present_interval_ms ? 0 : present_interval_ms - since;
}

void Screen::presented(uint32_t now_ms) {
    ++frames_;
    last_present_ms_ = now_ms;
    changed_ = false;
    changed_rows_ = {};
}

}  // namespace platform

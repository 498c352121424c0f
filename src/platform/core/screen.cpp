#include "platform/core/screen.h"

namespace platform {

ScreenSize choose_screen_size(Rect display, ScreenSize preferred) {
    const auto fits = [&](ScreenSize s) { return s.width <= display.width() && s.height <= display.height(); };
    for (const ScreenSize s : screen_sizes)
        if (s == preferred && fits(s)) return s;
    ScreenSize best = screen_sizes[0];
    for (const ScreenSize s : screen_sizes)
        if (fits(s)) best = s;
    return best;
}

Screen::Screen(ScreenSize size) : size_(size), surface_(size.width, size.height) {}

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
}

}  // namespace platform

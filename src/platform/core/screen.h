#pragma once
// The logical screen: one 8-bit surface the windows draw into, the shown palette and a frame counter.
// The device turns it into colours when a frame is presented.
#include <cstdint>
#include <span>

#include "platform/core/geometry.h"
#include "platform/core/palette.h"
#include "platform/core/surface.h"

namespace platform {

struct ScreenSize {
    int width = 1024;
    int height = 768;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// The three layouts the game has pictures for.
inline constexpr ScreenSize screen_sizes[] = {{640, 480}, {800, 600}, {1024, 768}};

// The preferred size when it is one of the three and fits the display, else the largest that fits
// (640 x 480 when none does).
ScreenSize choose_screen_size(Rect display, ScreenSize preferred = {1024, 768});

// The host window's size for the logical screen in `room` (in full screen the display, in a window
// its usable area less the frame): in full screen the whole room, since without a window manager a
// window keeps the size it was made with; in a window the largest whole multiple of the screen that
// fits, at least 1.
ScreenSize host_window_size(ScreenSize screen, bool full_screen, Rect room);

// Where the logical screen lies in an output area: as large as fits with its aspect kept, centred.
struct ScreenFit {
    Rect target;
    int whole_factor = 0;  // the scale when it is a whole number (pixels stay sharp), else 0
};
ScreenFit fit_screen(ScreenSize screen, int output_width, int output_height);

// A band of whole rows [top, bottom).
struct Rows {
    int top = 0;
    int bottom = 0;
    bool empty() const { return top >= bottom; }
    friend bool operator==(const Rows&, const Rows&) = default;
};

class Screen {
public:
    static constexpr uint32_t present_interval_ms = 16;

    explicit Screen(ScreenSize size);

    ScreenSize size() const { return size_; }
    Rect bounds() const { return {0, 0, size_.width, size_.height}; }
    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }
    // The palette last realised in the foreground.
    const Palette& palette() const { return palette_; }

    // Returns whether the shown palette changed.
    bool show_palette(const Palette& palette);
    // Palette animation on the shown palette: reaches the next presented frame.
    void animate_palette(int first, std::span<const Rgb> colours);

    // Drawing calls report the area they drew in (none: anywhere); a presented frame clears it.
    void mark_changed() { mark_changed(bounds()); }
    void mark_changed(Rect area);
    bool changed() const { return changed_; }
    // The rows drawn in since the last presented frame. A palette change alone changes no rows: the
    // device sees the palette itself.
    Rows changed_rows() const { return changed_rows_; }
    // Changes waiting and at least present_interval_ms since the last frame (or none presented yet).
    bool present_due(uint32_t now_ms) const;
    // Milliseconds until the frame interval allows the next frame (0: now).
    uint32_t until_present_due(uint32_t now_ms) const;
    // The device has shown the current contents.
    void presented(uint32_t now_ms);
    uint64_t frame_number() const { return frames_; }

private:
    ScreenSize size_;
    Surface surface_;
    Palette palette_;
    bool changed_ = true;
    Rows changed_rows_;
    uint64_t frames_ = 0;
    uint32_t last_present_ms_ = 0;
};

}  // namespace platform

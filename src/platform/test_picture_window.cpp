/*
 * Loads the test picture into its own surface when the window is created and paints it centred on
 * the client area in the picture's palette. Each mouse press stamps a small square of palette
 * colour into the surface and asks for a repaint, so marks last across repaints. Closing the
 * window ends the program.
 */
#include "platform/test_picture_window.h"

#include "gfx/bild_laden.h"
#include "gfx/palette_entries.h"
#include "platform/core/window_system.h"
#include "platform/platform.h"

namespace platform {

int TestPictureWindow::OnCreate() {
    // A missing or damaged picture brings the missing-file box; Cancel ends the program in there.
    auto dib = bild_laden(picture_path);
    if (!dib) return -1;
    picture_.resize(dib->breite, dib->hoehe);
    std::copy(dib->pixel.begin(), dib->pixel.end(), picture_.pixels());
    picture_.colours = dib->farben;
    return 0;
}

Point TestPictureWindow::picture_origin() const {
    const Rect client = window_system()->client_rect(id());
    // Integer halving: a 640-wide client with a 600-wide picture puts x at 20, and a picture wider
    // than the client gets a negative origin.
    return {(client.width() - picture_.width()) / 2, (client.height() - picture_.height()) / 2};
}

void TestPictureWindow::OnPaint() {
    Canvas canvas = window_system()->begin_paint(id());
    canvas.use_palette(picture_.colours);
    // The whole clip box is filled first, so areas outside the picture never show stale pixels.
    canvas.fill(canvas.clip_box(), gfx::palette_index::transparent);
    canvas.copy(picture_, picture_.bounds(), picture_origin());
}

void TestPictureWindow::OnClose() {
    Window::OnClose();
    platform().end_program(0);
}

void TestPictureWindow::mark(Point client_point, uint8_t index) {
    const Point origin = picture_origin();
    // The click is turned into picture coordinates and the square is centred on it. With mark_size
    // 5, 5 / 2 = 2, so a click at picture point (10, 10) fills 8..12 on both axes.
    picture_.fill(Rect::from_size(client_point.x - origin.x - mark_size / 2, client_point.y - origin.y - mark_size / 2,
                                  mark_size, mark_size),
                  index);
    window_system()->invalidate(id());
}

void TestPictureWindow::OnLButtonDown(uint32_t, Point point) { mark(point, gfx::palette_index::red); }

void TestPictureWindow::OnRButtonDown(uint32_t, Point point) { mark(point, gfx::palette_index::blue); }

}  // namespace platform

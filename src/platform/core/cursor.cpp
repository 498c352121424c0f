/*
 * Keeps the logical cursor position clamped into an optional confinement rectangle, and passes
 * moves, grabs and shape changes on to the attached device when there is one. move_to queues a
 * mouse move through the window system, and confine does so when it had to pull the cursor in;
 * track only records positions the device reports.
 */
#include "platform/core/cursor.h"

#include <algorithm>

#include "platform/core/window_system.h"
#include "platform/device.h"

namespace platform {

Point Cursor::clamp(Point p) const {
    if (!confinement_) return p;
    const Rect& r = *confinement_;
    // Example: with left 10 and right 20, x 25 becomes 19. The max keeps the upper bound at or
    // above the lower one for an empty or inverted rectangle, as std::clamp requires.
    return {std::clamp(p.x, r.left, std::max(r.left, r.right - 1)),
            std::clamp(p.y, r.top, std::max(r.top, r.bottom - 1))};
}

void Cursor::move_to(Point screen_point) {
    position_ = clamp(screen_point);
    if (device_ != nullptr) device_->warp_pointer(position_);
    windows_.queue_mouse_move();
}

void Cursor::confine(Rect screen_rect) {
    confinement_ = screen_rect;
    if (device_ != nullptr) device_->grab_pointer(confinement_);
    const Point clamped = clamp(position_);
    // Nothing is warped or queued when the cursor already lies inside the new rectangle.
    if (clamped == position_) return;
    position_ = clamped;
    if (device_ != nullptr) device_->warp_pointer(position_);
    windows_.queue_mouse_move();
}

void Cursor::release() {
    confinement_.reset();
    if (device_ != nullptr) device_->grab_pointer(std::nullopt);
}

void Cursor::set_shape(CursorShape shape) {
    if (shape == shape_) return;
    shape_ = shape;
    if (device_ != nullptr) device_->set_cursor_shape(shape);
}

Point Cursor::track(Point screen_point) {
    position_ = clamp(screen_point);
    return position_;
}

}  // namespace platform

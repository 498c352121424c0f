#pragma once
// The logical mouse cursor: position in screen coordinates, shape and confinement.
// The game never sees a point outside the confinement; the host pointer follows where the device allows.
#include <optional>

#include "platform/core/geometry.h"

namespace platform {

class Device;
class WindowSystem;

// arrow, wait, or a numbered game cursor (151..158 edge zones, 198..211 map tools): CursorShape{151}.
enum class CursorShape : int {
    arrow = 0,
    wait = 1,
};
constexpr CursorShape game_cursor(int number) { return static_cast<CursorShape>(number); }

class Cursor {
public:
    explicit Cursor(WindowSystem& windows) : windows_(windows) {}

    void attach_device(Device* device) { device_ = device; }

    Point position() const { return position_; }
    // Moves the cursor (clamped into the confinement) and queues a mouse move there, as the host would.
    void move_to(Point screen_point);
    // Keeps the cursor inside the rectangle (right and bottom exclusive) until release().
    void confine(Rect screen_rect);
    void release();
    std::optional<Rect> confinement() const { return confinement_; }

    void set_shape(CursorShape shape);
    CursorShape shape() const { return shape_; }

    // The window system reports pointer motion from the device; returns the clamped position.
    Point track(Point screen_point);

private:
    Point clamp(Point p) const;

    WindowSystem& windows_;
    Device* device_ = nullptr;
    Point position_;
    std::optional<Rect> confinement_;
    CursorShape shape_ = CursorShape::arrow;
};

}  // namespace platform

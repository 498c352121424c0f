#pragma once
// The base of every game window: the framework's handler names, dispatched by the window system.
// Windows are addressed by generation-checked ids, so a stale id never reaches a deleted object.
#include <cstdint>

#include "platform/core/geometry.h"
#include "platform/core/message.h"

namespace platform {

class WindowSystem;

struct WindowId {
    uint32_t index = 0;       // 0: no window
    uint32_t generation = 0;

    constexpr bool valid() const { return index != 0; }
    // Packed into a message parameter (16 bits each).
    constexpr uint32_t to_param() const { return (index & 0xffffu) | (generation << 16); }
    static constexpr WindowId from_param(uint32_t w) { return {w & 0xffffu, w >> 16}; }
    friend constexpr bool operator==(const WindowId&, const WindowId&) = default;
};

struct Message {
    WindowId to;
    uint32_t code = msg::none;
    uint32_t w = 0;
    int32_t l = 0;
};

class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    // Destroys the platform window if it still exists.
    virtual ~Window();

    WindowId id() const { return id_; }
    // The system the window was created in; null before creation and after the system is gone.
    WindowSystem* window_system() const { return system_; }

    // Maps a message to its handler; unknown and custom codes go to on_message.
    int32_t dispatch(uint32_t code, uint32_t w, int32_t l);

    // Framework handlers (names kept). Points are client coordinates, flags are MK_ bits.
    virtual int OnCreate() { return 0; }
    virtual void OnPaint() {}
    virtual void OnClose();  // destroys the window
    virtual void OnShowWindow(bool /*show*/) {}
    virtual void OnMouseMove(uint32_t /*flags*/, Point /*point*/) {}
    virtual void OnLButtonDown(uint32_t /*flags*/, Point /*point*/) {}
    virtual void OnLButtonUp(uint32_t /*flags*/, Point /*point*/) {}
    virtual void OnLButtonDblClk(uint32_t /*flags*/, Point /*point*/) {}
    virtual void OnRButtonDown(uint32_t /*flags*/, Point /*point*/) {}
    virtual void OnRButtonUp(uint32_t /*flags*/, Point /*point*/) {}
    virtual void OnRButtonDblClk(uint32_t /*flags*/, Point /*point*/) {}
    // Default: a child asks its parent first; otherwise the arrow. Returns whether the cursor was set.
    virtual bool OnSetCursor(WindowId under_cursor, uint32_t mouse_message);
    virtual void OnTimer(uint32_t /*timer_id*/) {}
    virtual void OnChar(uint32_t /*code*/) {}
    virtual void OnVScroll(uint32_t /*code*/, uint32_t /*count*/) {}
    virtual void OnHScroll(uint32_t /*code*/, uint32_t /*count*/) {}
    virtual void OnPaletteChanged(WindowId /*changed_by*/) {}
    virtual void OnSetFocus() {}
    // Command ids (low word of the command message's w).
    virtual void on_command(uint32_t /*id*/) {}
    // Custom messages (user + n) and standard ones without a handler of their own.
    virtual int32_t on_message(uint32_t /*code*/, uint32_t /*w*/, int32_t /*l*/) { return 0; }

private:
    friend class WindowSystem;
    WindowSystem* system_ = nullptr;
    WindowId id_;
};

}  // namespace platform

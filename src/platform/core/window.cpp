/*
 * Implements the base window's message dispatch and its two handlers that have real defaults.
 * dispatch unpacks a message's two parameters and calls the matching virtual handler; unmatched
 * codes go to on_message, whose result is returned. Handlers that return nothing yield 0.
 */
#include "platform/core/window.h"

#include "platform/core/window_system.h"

namespace platform {

Window::~Window() {
    // The system may already have destroyed this window, e.g. together with its owner, so it is
    // destroyed only while its id is still alive.
    if (system_ != nullptr && system_->alive(id_)) system_->destroy(id_);
}

int32_t Window::dispatch(uint32_t code, uint32_t w, int32_t l) {
    // The point is unpacked for every code, though only the mouse handlers use it.
    const Point p = param_point(l);
    switch (code) {
    case msg::create: return OnCreate();
    case msg::close: OnClose(); return 0;
    case msg::paint: OnPaint(); return 0;
    case msg::show_window: OnShowWindow(w != 0); return 0;
    case msg::set_focus: OnSetFocus(); return 0;
    case msg::command: on_command(w & 0xffffu); return 0;
    case msg::timer: OnTimer(w); return 0;
    case msg::set_cursor:
        // w carries the packed id of the window under the cursor, and the high half of l carries
        // the mouse message that caused the query; the bool result becomes 1 or 0.
        return OnSetCursor(WindowId::from_param(w), static_cast<uint32_t>(l) >> 16) ? 1 : 0;
    case msg::mouse_move: OnMouseMove(w, p); return 0;
    case msg::lbutton_down: OnLButtonDown(w, p); return 0;
    case msg::lbutton_up: OnLButtonUp(w, p); return 0;
    case msg::lbutton_dblclk: OnLButtonDblClk(w, p); return 0;
    case msg::rbutton_down: OnRButtonDown(w, p); return 0;
    case msg::rbutton_up: OnRButtonUp(w, p); return 0;
    case msg::rbutton_dblclk: OnRButtonDblClk(w, p); return 0;
    case msg::character: OnChar(w); return 0;
    // The scroll code is in the low 16 bits of w and the count in the high 16 bits.
    case msg::vscroll: OnVScroll(w & 0xffffu, w >> 16); return 0;
    case msg::hscroll: OnHScroll(w & 0xffffu, w >> 16); return 0;
    case msg::palette_changed: OnPaletteChanged(WindowId::from_param(w)); return 0;
    default: return on_message(code, w, l);
    }
}

void Window::OnClose() {
    if (system_ != nullptr) system_->destroy(id_);
}

bool Window::OnSetCursor(WindowId under_cursor, uint32_t mouse_message) {
    if (system_ == nullptr) return false;
    if (system_->kind(id_) == WindowKind::child) {
        const WindowId parent = system_->owner(id_);
        // A nonzero answer means the parent set the cursor, so the arrow is not forced over it.
        if (system_->send(parent, msg::set_cursor, under_cursor.to_param(),
                          static_cast<int32_t>(mouse_message << 16)) != 0)
            return true;
    }
    system_->cursor().set_shape(CursorShape::arrow);
    return true;
}

}  // namespace platform

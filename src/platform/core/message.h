#pragma once
// Window messages: our own codes below 1024 for the standard messages, 1024 + n for the game's own.
#include <cstdint>

#include "platform/core/geometry.h"

namespace platform {

namespace msg {
enum Code : uint32_t {
    none = 0,
    create,           // sent during creation; the result -1 fails it
    close,            // default: destroy the window
    paint,
    show_window,      // w: 1 shown, 0 hidden
    set_focus,        // the window became the active (focus) window
    command,          // low word of w: command id (high word 1 when a shortcut made it)
    timer,            // w: timer id
    set_cursor,       // w: WindowId param of the window under the cursor; high word of l: the mouse message
    mouse_move,       // mouse messages: w = mouse flags (mk_*), l = point_param(client point)
    lbutton_down,
    lbutton_up,
    lbutton_dblclk,
    rbutton_down,
    rbutton_up,
    rbutton_dblclk,
    key_down,         // w: key code (key::*), l: key_param(modifiers, repeat)
    key_up,
    character,        // w: character in the game's code page (Windows-1252)
    vscroll,          // w: scroll code (low word) | count << 16; l: 0
    hscroll,
    palette_changed,  // w: WindowId param of the window whose realisation changed the shown palette
    music_notify,     // w: notify code (1 successful, 2 superseded, 4 aborted)
    user = 1024,      // custom messages: user + n
};
}  // namespace msg

constexpr uint32_t custom_message(uint32_t n) { return msg::user + n; }

// Mouse flags in w of the mouse messages.
enum MouseFlag : uint32_t {
    MK_LBUTTON = 1,
    MK_RBUTTON = 2,
    MK_SHIFT = 4,
    MK_CONTROL = 8,
};

// Modifier bits of input events and key messages.
enum Modifier : uint8_t {
    mod_shift = 1,
    mod_ctrl = 2,
    mod_alt = 4,
};

// Key codes: letters and digits are their capital ASCII codes, as the shortcut tables write them.
namespace key {
enum Code : uint16_t {
    none = 0,
    backspace = 8,
    tab = 9,
    enter = 13,
    escape = 27,
    space = 32,
    digit_0 = '0',
    digit_9 = '9',
    letter_a = 'A',
    letter_z = 'Z',
    left = 256,
    right,
    up,
    down,
    page_up,
    page_down,
    home,
    end,
    insert,
    del,
    add,       // keypad +
    subtract,  // keypad -
    multiply,  // keypad *
    shift,
    control,
    alt,
    f1 = 300,  // f1 + n - 1 for Fn, n = 1..12
    f12 = f1 + 11,
};
}  // namespace key

constexpr uint16_t letter_key(char c) { return static_cast<uint16_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }
constexpr uint16_t function_key(int n) { return static_cast<uint16_t>(key::f1 + n - 1); }

// l of the mouse messages: x in the low, y in the high 16 bits, both signed.
constexpr int32_t point_param(Point p) {
    return static_cast<int32_t>((static_cast<uint32_t>(p.x) & 0xffffu) | (static_cast<uint32_t>(p.y) << 16));
}
constexpr Point param_point(int32_t l) {
    const auto u = static_cast<uint32_t>(l);
    return {static_cast<int16_t>(u & 0xffffu), static_cast<int16_t>(u >> 16)};
}

// l of the key messages.
constexpr uint32_t key_repeat_bit = 0x100;
constexpr int32_t key_param(uint8_t modifiers, bool repeat) {
    return static_cast<int32_t>(modifiers | (repeat ? key_repeat_bit : 0u));
}
constexpr uint8_t key_param_modifiers(int32_t l) { return static_cast<uint8_t>(l & 7); }
constexpr bool key_param_repeat(int32_t l) { return (static_cast<uint32_t>(l) & key_repeat_bit) != 0; }

}  // namespace platform

/*
 * Translates SDL keycodes and modifier masks into the layer's key codes and modifier bits.
 * Letters, digits and F1 to F12 are worked out from their offset within SDL's consecutive keycode
 * ranges. Every other key the game uses comes from a fixed table, and any key not listed gives
 * key::none.
 */
#include "platform/sdl/sdl_keys.h"

#include "platform/core/message.h"

namespace platform::sdl {

uint16_t key_code(SDL_Keycode k) {
    // SDL letter keycodes are the lowercase characters, so the offset gives the uppercase letter:
    // SDLK_c lies two past SDLK_a and maps to 'C'.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<uint16_t>('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<uint16_t>('0' + (k - SDLK_0));
    // F1 maps to function_key(1) and F12 to function_key(12); F13 and higher fall through to
    // key::none.
    if (k >= SDLK_F1 && k <= SDLK_F12) return function_key(1 + (k - SDLK_F1));
    switch (k) {
    case SDLK_BACKSPACE: return key::backspace;
    case SDLK_TAB: return key::tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return key::enter;
    case SDLK_ESCAPE: return key::escape;
    case SDLK_SPACE: return key::space;
    case SDLK_LEFT: return key::left;
    case SDLK_RIGHT: return key::right;
    case SDLK_UP: return key::up;
    case SDLK_DOWN: return key::down;
    case SDLK_PAGEUP: return key::page_up;
    case SDLK_PAGEDOWN: return key::page_down;
    case SDLK_HOME: return key::home;
    case SDLK_END: return key::end;
    case SDLK_INSERT: return key::insert;
    case SDLK_DELETE: return key::del;
    case SDLK_KP_PLUS: return key::add;
    case SDLK_KP_MINUS: return key::subtract;
    case SDLK_KP_MULTIPLY: return key::multiply;
    // The left and right keys share one code, so the game cannot tell them apart.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return key::shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return key::control;
    case SDLK_LALT:
    case SDLK_RALT: return key::alt;
    default: return key::none;
    }
}

// Each KMOD_ mask covers both the left and right key, so either one sets the bit; GUI, Caps Lock
// and Num Lock are dropped.
uint8_t modifiers(Uint16 m) {
    uint8_t bits = 0;
    if (m & KMOD_SHIFT) bits |= mod_shift;
    if (m & KMOD_CTRL) bits |= mod_ctrl;
    if (m & KMOD_ALT) bits |= mod_alt;
    return bits;
}

}  // namespace platform::sdl

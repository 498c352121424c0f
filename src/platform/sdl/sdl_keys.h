#pragma once
// Host keys in the layer's codes: by layout keycode, so a German layout's Z is Z.
#include <SDL.h>

#include <cstdint>

namespace platform::sdl {

// key::none for keys the game has no use for.
uint16_t key_code(SDL_Keycode key);
// The layer's modifier bits (mod_shift, mod_ctrl, mod_alt).
uint8_t modifiers(Uint16 sdl_mod);
}  // namespace platform::sdl

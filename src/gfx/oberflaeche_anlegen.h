#pragma once
// Allocating surface pixels without letting a failed allocation escape.
#include <optional>

#include "gfx/dib_datei.h"
#include "platform/core/surface.h"

namespace gfx {

// Resizes to w x h (new pixels zero); false, with the surface left empty, when the size is out of
// bounds or the memory cannot be had.
bool anlegen(platform::Surface& flaeche, int w, int h);
// Fills the surface with the picture's pixels and colours; false (surface empty) when that fails.
bool aus_dib(platform::Surface& flaeche, const Dib& dib);

}  // namespace gfx

#pragma once
// The pictures of the building codes as the sheets hold them: one rotation, still or in one animation
// frame, in the company ramp of colour 0 (remapped for the other colours).
#include "platform/core/surface.h"

namespace gebaeudeblatt {

// The whole sheet of a code (0..43) in a rotation; bild -1 still, else the animation frame.
platform::Surface bild(int code, int drehung, int bild = -1);
// The whole building of a code in rotation 0, still, as one picture on its own footprint (not cut into
// the sheet's cells): what the shop shows of it.
platform::Surface ansicht(int code);
// The rotation-0 sheet without what the animation frames of the code's kind draw (the "a" sheet).
platform::Surface ohne_animation(int code);
// One frame of an animation kind, cut from its building's picture at the kind's offset (smoke for
// the kinds drawn over everything).
platform::Surface animationsbild(int art, int frame);

}  // namespace gebaeudeblatt

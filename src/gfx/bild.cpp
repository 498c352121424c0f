#include "gfx/bild.h"

#include "gfx/bild_laden.h"
#include "gfx/oberflaeche_anlegen.h"

void Bild::laden(std::string_view pfad) {
    speicher_.clear();
    // Sprite sheets keep the file's indices; their colours come from the terrain sheet when drawn.
    if (const auto dib = bild_laden(pfad)) gfx::aus_dib(speicher_, *dib);
}

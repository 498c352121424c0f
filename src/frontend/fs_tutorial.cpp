/*
 * Plays the tutorial slide show. `folien` gives each slide's place and size on the 638 x 478
 * composition `bild` and whether the show halts there. weiter loads the slides one at a time and
 * lays them into `bild` up to the next halting one. Before covering `bild`, it saves the area
 * under the halting slide in `hintergrund`, so the next weiter can put that area back. Keys and
 * clicks call weiter, or close the show. A harness dump section reports the current slide number
 * until the destructor removes it.
 */
#include "frontend/fs_tutorial.h"

#include <cstdio>

#include "app/um_nachrichten.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/canvas.h"
#include "platform/core/game_files.h"
#include "platform/core/window_system.h"
#include "platform/headless/script.h"
#include "state/spieldaten.h"

namespace {

constexpr uint32_t escape = 27;
constexpr const char* dump_abschnitt = "tutorial";

}  // namespace

// clang-format off
const std::array<FS_TUTORIAL::Folie, FS_TUTORIAL::folienzahl> FS_TUTORIAL::folien{{
    {0, 0, 638, 478, 0}, {267, 150, 260, 122, 1}, {15, 59, 288, 145, 1}, {47, 59, 220, 145, 1},
    {79, 59, 220, 145, 1}, {111, 59, 220, 145, 1}, {143, 59, 220, 145, 1}, {15, 91, 220, 145, 1},
    {47, 91, 220, 145, 1}, {79, 91, 220, 145, 1}, {111, 91, 220, 145, 1}, {143, 91, 220, 145, 1},
    {15, 123, 220, 145, 1}, {47, 123, 220, 145, 1}, {79, 123, 220, 145, 1}, {111, 123, 220, 145, 1},
    {143, 123, 288, 225, 1}, {0, 0, 638, 478, 0}, {323, 225, 316, 208, 1}, {0, 103, 160, 139, 0},
    {78, 210, 308, 263, 1}, {162, 0, 476, 478, 0}, {258, 47, 300, 185, 1}, {0, 103, 160, 200, 0},
    {68, 151, 284, 179, 1}, {0, 0, 638, 478, 1}, {0, 0, 638, 478, 0}, {280, 48, 348, 125, 1},
    {272, 231, 256, 139, 1}, {80, 189, 240, 124, 1}, {92, 249, 304, 155, 1}, {140, 285, 260, 124, 1},
    {296, 222, 236, 101, 1}, {0, 0, 638, 478, 0}, {356, 178, 248, 101, 1}, {162, 0, 440, 400, 0},
    {196, 177, 208, 101, 1}, {0, 0, 638, 478, 0}, {204, 206, 292, 124, 1}, {0, 0, 638, 478, 0},
    {144, 123, 264, 124, 1}, {204, 19, 280, 256, 1}, {0, 0, 638, 478, 0}, {168, 103, 300, 91, 1},
    {167, 64, 304, 350, 1}, {16, 40, 528, 394, 1}, {0, 0, 638, 478, 0}, {228, 195, 344, 102, 1},
    {0, 0, 638, 478, 0}, {148, 184, 380, 174, 1}, {0, 0, 638, 478, 0}, {88, 180, 348, 141, 1},
    {0, 0, 638, 478, 0}, {228, 243, 300, 108, 1}, {0, 0, 638, 478, 0}, {228, 240, 320, 127, 1},
    {0, 0, 638, 478, 1}, {0, 0, 638, 478, 0}, {188, 170, 308, 88, 1}, {376, 25, 260, 83, 0},
    {160, 99, 332, 111, 1}, {88, 120, 352, 173, 1}, {72, 91, 560, 83, 0}, {156, 206, 328, 119, 1},
    {0, 47, 636, 367, 0}, {40, 70, 324, 123, 1}, {108, 122, 324, 94, 1}, {216, 215, 324, 203, 1},
    {0, 47, 636, 367, 0}, {200, 248, 300, 222, 1}, {0, 0, 638, 478, 0}, {140, 274, 340, 152, 1},
    {0, 0, 638, 478, 1},
}};
// clang-format on

FS_TUTORIAL::~FS_TUTORIAL() {
    // The dump lambda captures `this`, so its section is removed before the page goes away.
    platform::script::remove_dump_section(dump_abschnitt);
    hintergrund.freigeben();
    folienbild.freigeben();
    bild.freigeben();
}

// Always the first installation variant's graphics folder.
void FS_TUTORIAL::folie_laden(int index) {
    char name[32];
    // Index 0 loads tut001.zbf and index 72 loads tut073.zbf.
    std::snprintf(name, sizeof name, "tutorial\\tut%03d.zbf", index + 1);
    // The old picture is freed first, so after a failed load existiert() is false and callers
    // check for that.
    folienbild.freigeben();
    folienbild.laden(platform::join_path(spieldaten->pfade[0][0], name));
}

// A missing slide leaves the terrain sheet's colours to work with.
const Grafik_flaeche& FS_TUTORIAL::farbquelle() const {
    // The composition and the saved background are created from this sheet, so they need one even
    // when a slide failed to load.
    return folienbild.existiert() ? folienbild : spieldaten->gelaende_grafik;
}

void FS_TUTORIAL::oeffnen(platform::Window& besitzer) {
    besitzer_ = besitzer.id();
    folie = 0;
    folie_laden(0);
    bild.erzeugen(farbquelle(), bild_breite, bild_hoehe);
    // Slide 0 covers the whole composition and is copied in as its starting picture.
    wing_kopieren(bild.surface(), 0, 0, bild_breite, bild_hoehe, folienbild.surface(), 0, 0);
    seite_breite = bild_breite;
    seite_hoehe = bild_hoehe;
    platform::script::set_dump_section(dump_abschnitt, [this] {
        return std::vector<std::string>{"tutorial folie " + std::to_string(folie + 1)};
    });
    fenster_erzeugen(besitzer, Umgebung::schwarz);
    // On screens wider than 640 the window area is tiled with the pattern before the page is
    // shown.
    if (spieldaten->bildschirm_breite > 640 && id().valid()) {
        platform::Canvas c = window_system()->canvas(id());
        c.use_palette(folienbild.palette);
        kachel_fuellen(c, spieldaten->bildschirm_breite, spieldaten->bildschirm_hoehe, spieldaten->kachel.surface());
    }
    if (id().valid()) window_system()->update_now(id());
    // Slide 0 does not halt, so this first weiter restores nothing, lays slide 1 and stops there,
    // because slide 1 halts. With no first slide the show stays at slide 0.
    if (folienbild.existiert()) weiter();
}

void FS_TUTORIAL::weiter() {
    const Folie& jetzt = folien[static_cast<size_t>(folie)];
    // Copies are clipped to the composition: a slide may reach past its edge.
    if (jetzt.halt == 1)
        wing_kopieren(bild.surface(), jetzt.x, jetzt.y, jetzt.w, jetzt.h, hintergrund.surface(), 0, 0);
    // The loop never goes past index 72; at that index input closes the show instead of calling
    // weiter.
    while (folie < folienzahl - 1) {
        ++folie;
        const Folie& f = folien[static_cast<size_t>(folie)];
        folie_laden(folie);
        // A slide given up at its box halts the show; the next input goes on from it.
        const bool halt = f.halt == 1 || !folienbild.existiert();
        if (halt) {
            hintergrund.freigeben();
            // `hintergrund` takes the new slide's size and holds the part of the composition that
            // the slide is about to cover.
            hintergrund.erzeugen(farbquelle(), f.w, f.h);
            wing_kopieren(hintergrund.surface(), 0, 0, f.w, f.h, bild.surface(), f.x, f.y);
        }
        wing_kopieren(bild.surface(), f.x, f.y, f.w, f.h, folienbild.surface(), 0, 0);
        if (halt) break;
    }
    // The whole composition goes to the screen, not only the new slide.
    zeigen();
}

void FS_TUTORIAL::zeigen() {
    if (!id().valid()) return;
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(folienbild.palette);
    wing_kopieren(c, seite_x, seite_y, bild_breite, bild_hoehe, bild.surface(), 0, 0);
}

void FS_TUTORIAL::OnPaint() {
    platform::Canvas c = window_system()->begin_paint(id());
    c.use_palette(folienbild.palette);
    const Folie& f = folien[static_cast<size_t>(folie)];
    // A paint copies only the current slide's rectangle; for slide 1 that is 260 x 122 at (267,
    // 150).
    wing_kopieren(c, seite_x + f.x, seite_y + f.y, f.w, f.h, bild.surface(), f.x, f.y);
}

void FS_TUTORIAL::schliessen() { melden(besitzer_, UM_TUTORIAL_SCHLIESSEN, 0, 0); }

void FS_TUTORIAL::OnChar(uint32_t zeichen) {
    // Escape closes on any slide; any other key closes only on the last slide.
    if (zeichen == escape || folie == folienzahl - 1) {
        schliessen();
        return;
    }
    weiter();
}

void FS_TUTORIAL::OnLButtonDown(uint32_t, platform::Point) {
    // Clicks have no Escape, so they close only on the last slide.
    if (folie == folienzahl - 1) {
        schliessen();
        return;
    }
    weiter();
}

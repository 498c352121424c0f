/*
 * Shows a start-up logo on black. oeffnen loads a randomly numbered picture and forces an
 * immediate paint. OnPaint fills the screen black under the logo's palette and copies the 640 x
 * 480 logo to the page origin.
 */
#include "frontend/fs_logo.h"

#include <string>

#include "gfx/fenster_kopie.h"
#include "platform/core/canvas.h"
#include "platform/core/game_random.h"
#include "platform/core/window_system.h"
#include "platform/core/game_files.h"
#include "state/spieldaten.h"

void FS_LOGO::oeffnen(platform::Window& besitzer) {
    const int nummer = 10 + platform::zufall() % 10;
    logo.laden(platform::join_path(spieldaten->pfade[0][0], "logo" + std::to_string(nummer) + ".zbf"));
    // With no window, no paint message is sent.
    if (!fenster_erzeugen(besitzer, Umgebung::schwarz)) return;
    window_system()->send(id(), platform::msg::paint);
}

void FS_LOGO::OnPaint() {
    platform::Canvas c = window_system()->begin_paint(id());
    c.use_palette(logo.palette);
    c.fill({0, 0, spieldaten->bildschirm_breite, spieldaten->bildschirm_hoehe}, 0);
    wing_kopieren(c, seite_x, seite_y, 640, 480, logo.surface(), 0, 0);
}

/*
 * Shows one of two equally sized images, cut from a source surface, in a child window, and turns a
 * left press and release over the window into a command posted to the parent. Both public creation
 * calls lead to anlegen, which keeps the source, palette, image offsets and size before the window
 * system creates the window. A press captures the mouse and shows the down image. Moves with only
 * the left button held switch images by whether the point is inside. The release, only while this
 * window holds the capture, restores the up image, frees the capture and posts befehl when inside.
 */
#include "controls/buttons.h"

#include "gfx/fenster_kopie.h"
#include "gfx/flaeche.h"
#include "gfx/grafik_flaeche.h"
#include "platform/core/canvas.h"
#include "platform/core/message.h"
#include "platform/core/window_system.h"

BUTTONS::~BUTTONS() {
    if (platform::WindowSystem* system = window_system()) system->release_capture();
}

bool BUTTONS::erzeugen(uint32_t /*stil*/, platform::Point position, platform::Window& eltern, uint32_t befehl_id,
                       int breite, int hoehe, int oben_x, int oben_y, int unten_x, int unten_y,
                       const Grafik_flaeche& quelle) {
    // A Grafik_flaeche carries its own palette, so its surface and palette member are passed on
    // together.
    return anlegen(position, eltern, befehl_id, breite, hoehe, oben_x, oben_y, unten_x, unten_y, quelle.surface(),
                   quelle.palette);
}

bool BUTTONS::erzeugen_flaeche(uint32_t /*stil*/, platform::Point position, platform::Window& eltern,
                               uint32_t befehl_id, int breite, int hoehe, int oben_x, int oben_y, int unten_x,
                               int unten_y, const Flaeche& quelle, const platform::Palette& palette) {
    return anlegen(position, eltern, befehl_id, breite, hoehe, oben_x, oben_y, unten_x, unten_y, quelle.surface(),
                   palette);
}

bool BUTTONS::anlegen(platform::Point position, platform::Window& eltern, uint32_t befehl_id, int breite, int hoehe,
                      int oben_x, int oben_y, int unten_x, int unten_y, const platform::Surface& quelle,
                      const platform::Palette& palette) {
    befehl = befehl_id;
    // Only pointers are kept, so the source surface and palette must outlive the button: every
    // redraw copies from them.
    quelle_dc_ = &quelle;
    palette_ = &palette;
    bild_oben = {oben_x, oben_y};
    groesse = {breite, hoehe};
    bild_unten = {unten_x, unten_y};
    eltern_ = eltern.id();
    platform::WindowSystem* system = eltern.window_system();
    if (!system) return false;
    // The window is exactly one image in size, so client coordinates match the image's pixels one
    // to one.
    return system->create(*this, platform::WindowKind::child, eltern_,
                          platform::Rect::from_size(position.x, position.y, breite, hoehe), platform::window_visible);
}

void BUTTONS::bild_zeigen(platform::Point bild) {
    platform::WindowSystem* system = window_system();
    if (!system || !quelle_dc_) return;
    platform::Canvas canvas = system->canvas(id());
    canvas.use_palette(*palette_);
    // Copies the groesse-sized block at offset bild to the window's corner; with groesse (40, 20)
    // and bild_unten (40, 0) the down image is source x 40..79, y 0..19.
    wing_kopieren(canvas, 0, 0, groesse.x, groesse.y, *quelle_dc_, bild.x, bild.y);
}

void BUTTONS::zeichnen() { bild_zeigen(zustand != 0 ? bild_unten : bild_oben); }

bool BUTTONS::innen(platform::Point punkt) const {
    return punkt.x >= 0 && punkt.x <= groesse.x && punkt.y >= 0 && punkt.y <= groesse.y;
}

void BUTTONS::OnLButtonDown(uint32_t /*flags*/, platform::Point /*punkt*/) {
    // Capture lets the following moves and the release reach this button even off its rectangle,
    // which lets OnLButtonUp tell an inside release from an outside one.
    if (platform::WindowSystem* system = window_system()) system->set_capture(id());
    bild_zeigen(bild_unten);
}

void BUTTONS::OnMouseMove(uint32_t flags, platform::Point punkt) {
    // Only a plain drag with the left button: Shift or Ctrl held leaves the image alone.
    if (flags != platform::MK_LBUTTON) return;
    if (innen(punkt)) {
        bild_zeigen(bild_unten);
    } else {
        // Dragging out also clears a pressed state set by an owner; dragging back in shows the
        // down image without setting zustand.
        zustand = 0;
        bild_zeigen(bild_oben);
    }
}

void BUTTONS::OnLButtonUp(uint32_t /*flags*/, platform::Point punkt) {
    platform::WindowSystem* system = window_system();
    // A release with no capture held by this button is ignored.
    if (!system || system->captured() != id()) return;
    if (innen(punkt)) {
        bild_zeigen(bild_oben);
        system->release_capture();
        system->post(eltern_, platform::msg::command, befehl, 0);
        zustand = 0;
    } else {
        zustand = 0;
        bild_zeigen(bild_oben);
        system->release_capture();
    }
}

void BUTTONS::OnPaint() {
    if (platform::WindowSystem* system = window_system()) system->begin_paint(id());
    // Painting follows zustand, so a button an owner has set pressed stays shown down after a
    // repaint.
    zeichnen();
}

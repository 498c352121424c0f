/*
 * Maps each of the eight edge zones to a cursor and to vertical and horizontal scroll codes, works
 * out the zone rectangles from the screen size, and drives scrolling from mouse moves and two
 * timers. Entering a zone starts the 100 ms timer and captures the mouse. Its first tick scrolls
 * once, kills itself and starts the 10 ms timer, whose ticks keep scrolling until a move outside
 * kills both timers and frees the capture. Each step sends the codes to the map view as scroll
 * messages and asks the registered map view to refresh.
 */
#include "controls/randscroll.h"

#include "controls/kartenansicht_dienste.h"
#include "platform/core/cursor.h"
#include "platform/core/message.h"
#include "platform/core/window_system.h"
#include "state/spieldaten.h"

namespace {

constexpr int breite_zone = 20;
constexpr int panel_breite = 162;
// Marks an axis the zone does not scroll; senden skips it.
constexpr uint32_t keine = 0xFFFFFFFFu;

struct Zonenart {
    int cursor;
    uint32_t vertikal;    // SB_LINEUP, SB_LINEDOWN or keine
    uint32_t horizontal;  // SB_LINELEFT, SB_LINERIGHT or keine
};

Zonenart art(Randzone zone) {
    switch (zone) {
    case Randzone::oben: return {153, SB_LINEUP, keine};
    case Randzone::unten: return {152, SB_LINEDOWN, keine};
    case Randzone::links: return {151, keine, SB_LINELEFT};
    case Randzone::rechts: return {154, keine, SB_LINERIGHT};
    case Randzone::oben_links: return {155, SB_LINEUP, SB_LINELEFT};
    case Randzone::oben_rechts: return {156, SB_LINEUP, SB_LINERIGHT};
    case Randzone::unten_links: return {157, SB_LINEDOWN, SB_LINELEFT};
    case Randzone::unten_rechts: return {158, SB_LINEDOWN, SB_LINERIGHT};
    }
    return {0, keine, keine};
}

// SB_LINExx -> SB_PAGExx
constexpr uint32_t seite(uint32_t zeilencode) { return zeilencode == keine ? keine : zeilencode + 2; }

}  // namespace

platform::Rect randzone_rechteck(Randzone zone, int breite, int hoehe, int x0, int y0) {
    // The zones start right of the panel: with x0 0 and breite 800, links is 162 and rechts is
    // 780.
    const int links = x0 + panel_breite;
    const int rechts = x0 + breite - breite_zone;
    const int unten = y0 + hoehe - breite_zone;
    const int z = breite_zone;
    switch (zone) {
    // Top and bottom strips leave a corner square at each end: with the numbers above they start
    // at x 182 and are 800 - 162 - 40 = 598 wide.
    case Randzone::oben: return platform::Rect::from_size(links + z, y0, breite - panel_breite - 2 * z, z);
    case Randzone::unten: return platform::Rect::from_size(links + z, unten, breite - panel_breite - 2 * z, z);
    // Side strips run between the corner squares, hoehe - 40 tall from y0 + 20.
    case Randzone::links: return platform::Rect::from_size(links, y0 + z, z, hoehe - 2 * z);
    case Randzone::rechts: return platform::Rect::from_size(rechts, y0 + z, z, hoehe - 2 * z);
    case Randzone::oben_links: return platform::Rect::from_size(links, y0, z, z);
    case Randzone::oben_rechts: return platform::Rect::from_size(rechts, y0, z, z);
    case Randzone::unten_links: return platform::Rect::from_size(links, unten, z, z);
    case Randzone::unten_rechts: return platform::Rect::from_size(rechts, unten, z, z);
    }
    return {};
}

// Cursor and zone are fixed at construction; zone_ has no setter.
Randscroll_fenster::Randscroll_fenster(Randzone zone) : cursor(art(zone).cursor), zone_(zone) {}

bool Randscroll_fenster::erzeugen(uint32_t /*stil*/, uint32_t /*unbenutzt*/, platform::Window& eltern) {
    platform::WindowSystem* system = eltern.window_system();
    if (!system) return false;
    ansicht_ = eltern.id();
    // Computed once here from spieldaten's screen size and game-area origin.
    const platform::Rect rechteck = randzone_rechteck(zone_, spieldaten->bildschirm_breite, spieldaten->bildschirm_hoehe,
                                                      spieldaten->fenster_x, spieldaten->fenster_y);
    return system->create(*this, platform::WindowKind::hot_zone, ansicht_, rechteck, platform::window_visible);
}

bool Randscroll_fenster::OnSetCursor(platform::WindowId /*unter_cursor*/, uint32_t /*maus_nachricht*/) {
    if (platform::WindowSystem* system = window_system()) system->cursor().set_shape(platform::game_cursor(cursor));
    return true;
}

void Randscroll_fenster::OnMouseMove(uint32_t /*flags*/, platform::Point punkt) {
    platform::WindowSystem* system = window_system();
    if (!system) return;
    // Capture lets points outside the zone arrive here; any such point stops both timers and frees
    // the capture, ending the scroll.
    if (!system->client_rect(id()).contains(punkt)) {
        system->kill_timer(id(), timer_start);
        timer_start = 0;
        system->kill_timer(id(), timer_schnell);
        timer_schnell = 0;
        system->release_capture();
    } else if (timer_start == 0) {
        timer_start = system->set_timer(id(), randscroll_start_timer, 100);
        // Captured, so that leaving the zone is still reported here.
        system->set_capture(id());
    }
}

void Randscroll_fenster::OnTimer(uint32_t timer_id) {
    platform::WindowSystem* system = window_system();
    // Both fields use 0 for no timer, so a tick with id 0 would otherwise match an idle field.
    if (!system || timer_id == 0) return;
    if (timer_id == timer_schnell) schritt();
    // On the start tick: one step now, then the start timer is replaced by the 10 ms repeat, and
    // capture is set again so that leaving is still seen.
    if (timer_id == timer_start) {
        schritt();
        system->kill_timer(id(), timer_start);
        timer_start = 0;
        timer_schnell = system->set_timer(id(), randscroll_schnell_timer, 10);
        system->set_capture(id());
    }
}

void Randscroll_fenster::OnRButtonDown(uint32_t /*flags*/, platform::Point /*punkt*/) {
    const Zonenart a = art(zone_);
    // seite turns a line code into its page code by adding 2: SB_LINEUP 0 becomes SB_PAGEUP 2,
    // SB_LINERIGHT 1 becomes SB_PAGERIGHT 3; the step count is 0.
    senden(seite(a.vertikal), seite(a.horizontal), 0);
    // The overview redraws itself inside its scroll handler.
    if (kartenansicht_zoom() < 16)
        if (Kartenansicht_dienste* ansicht = kartenansicht()) ansicht->ansicht_aktualisieren();
}

void Randscroll_fenster::schritt() {
    const Zonenart a = art(zone_);
    // The player's scroll speed option is the number of line steps sent per tick.
    senden(a.vertikal, a.horizontal, spieldaten->opt_scrollspeed);
    if (Kartenansicht_dienste* ansicht = kartenansicht()) ansicht->ansicht_aktualisieren();
}

void Randscroll_fenster::senden(uint32_t vertikal, uint32_t horizontal, uint32_t w_hoch) {
    platform::WindowSystem* system = window_system();
    if (!system) return;
    // The code sits in the low 16 bits and the count in the high 16: SB_LINEDOWN with speed 3
    // gives 1 | 3 << 16 = 196609.
    if (vertikal != keine) system->send(ansicht_, platform::msg::vscroll, vertikal | w_hoch << 16, 0);
    if (horizontal != keine) system->send(ansicht_, platform::msg::hscroll, horizontal | w_hoch << 16, 0);
}

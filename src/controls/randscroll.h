#pragma once
// The eight invisible edge zones around the map view (four strips, four corners, 20 pixels wide).
// Resting in one scrolls the map that way: a first step after 100 ms, then one every 10 ms while the
// mouse stays inside; a right click scrolls by a page. The zones talk to the map view with the same
// scroll messages a scroll bar sends.
#include <cstdint>

#include "platform/core/geometry.h"
#include "platform/core/window.h"

// Scroll codes in the low word of the scroll messages' w (the count of line steps in the high word).
inline constexpr uint32_t SB_LINEUP = 0;
inline constexpr uint32_t SB_LINEDOWN = 1;
inline constexpr uint32_t SB_PAGEUP = 2;
inline constexpr uint32_t SB_PAGEDOWN = 3;
inline constexpr uint32_t SB_LINELEFT = 0;
inline constexpr uint32_t SB_LINERIGHT = 1;
inline constexpr uint32_t SB_PAGELEFT = 2;
inline constexpr uint32_t SB_PAGERIGHT = 3;

inline constexpr uint32_t randscroll_start_timer = 1105;  // 100 ms, the first step
inline constexpr uint32_t randscroll_schnell_timer = 1106;  // 10 ms, every further step

enum class Randzone { oben, unten, links, rechts, oben_links, oben_rechts, unten_links, unten_rechts };

// The zone's window rectangle on the screen for a screen of breite x hoehe whose game area starts at
// (x0, y0); the control panel takes the 162 pixels left of the map.
platform::Rect randzone_rechteck(Randzone zone, int breite, int hoehe, int x0, int y0);

// One zone. Its vertical step comes before its horizontal one.
class Randscroll_fenster : public platform::Window {
public:
    ~Randscroll_fenster() override = default;

    // Creates the zone over the map view `eltern` (which receives the scroll messages) at its
    // rectangle for the current screen size. `stil` and `unbenutzt` are not read.
    bool erzeugen(uint32_t stil, uint32_t unbenutzt, platform::Window& eltern);

    Randzone zone() const { return zone_; }

    bool OnSetCursor(platform::WindowId unter_cursor, uint32_t maus_nachricht) override;
    void OnMouseMove(uint32_t flags, platform::Point punkt) override;
    void OnTimer(uint32_t timer_id) override;
    void OnRButtonDown(uint32_t flags, platform::Point punkt) override;

    int cursor = 0;               // the zone's cursor resource
    uint32_t timer_schnell = 0;  // id of the running 10 ms timer, 0 none
    uint32_t timer_start = 0;    // id of the running 100 ms timer, 0 none

protected:
    explicit Randscroll_fenster(Randzone zone);

private:
    void schritt();
    // Sends the zone's vertical then horizontal code (those that apply) with `w_hoch` in the high word.
    void senden(uint32_t vertikal, uint32_t horizontal, uint32_t w_hoch);

    Randzone zone_;
    platform::WindowId ansicht_;
};

class USCROLLBAR final : public Randscroll_fenster {
public:
    USCROLLBAR() : Randscroll_fenster(Randzone::oben) {}
};
class DSCROLLBAR final : public Randscroll_fenster {
public:
    DSCROLLBAR() : Randscroll_fenster(Randzone::unten) {}
};
class LSCROLLBAR final : public Randscroll_fenster {
public:
    LSCROLLBAR() : Randscroll_fenster(Randzone::links) {}
};
class RSCROLLBAR final : public Randscroll_fenster {
public:
    RSCROLLBAR() : Randscroll_fenster(Randzone::rechts) {}
};
class ULSCROLLBAR final : public Randscroll_fenster {
public:
    ULSCROLLBAR() : Randscroll_fenster(Randzone::oben_links) {}
};
class URSCROLLBAR final : public Randscroll_fenster {
public:
    URSCROLLBAR() : Randscroll_fenster(Randzone::oben_rechts) {}
};
class DLSCROLLBAR final : public Randscroll_fenster {
public:
    DLSCROLLBAR() : Randscroll_fenster(Randzone::unten_links) {}
};
class DRSCROLLBAR final : public Randscroll_fenster {
public:
    DRSCROLLBAR() : Randscroll_fenster(Randzone::unten_rechts) {}
};

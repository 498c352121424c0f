#pragma once
// The game's windows inside the one host window: tree, z-order, message queue, timers, capture,
// focus, cursor and painting. Send is synchronous and re-entrant; post is queued.
//
// Kinds: overlays (screen rectangle, an owner instead of a parent, not clipped by the owner),
// children (client coordinates of the parent, clipped to it) and hot zones (overlays that take the
// mouse but are never painted, never hide what lies below and never take the focus). Hot zones take the
// mouse only while the host pointer is over the window and the window has the focus: when either goes,
// a zone holding the mouse gets a move to a point off the screen, and the windows below take the moves
// until both are back.
//
// Queue order: posted messages, then input, then paint for invalid windows (parents before children),
// then due timers. Idle comes only when all are empty. A timer's message is made only when nothing else
// waits, the device's input read first, so input goes before a timer whose handler outlasts its interval.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/canvas.h"
#include "platform/core/clock.h"
#include "platform/core/cursor.h"
#include "platform/core/geometry.h"
#include "platform/core/message.h"
#include "platform/core/screen.h"
#include "platform/core/window.h"
#include "platform/device.h"

namespace platform {

enum class WindowKind : uint8_t { overlay, child, hot_zone };

enum WindowFlag : uint32_t {
    window_visible = 1,
    window_bordered = 2,  // 1-pixel frame in index 0 around the client area; the frame takes no mouse
};

class WindowSystem {
public:
    // Sees every message taken from the queue (posted and input, never sent ones) before dispatch;
    // may replace it; true drops it.
    using Filter = std::function<bool(Message&)>;

    static constexpr uint32_t default_double_click_ms = 500;
    static constexpr int default_double_click_size = 4;

    WindowSystem(Clock& clock, Screen& screen);
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    // The device gets cursor changes and finished drawing; may be null (tests of the core).
    void attach_device(Device* device);
    Clock& clock() { return clock_; }
    Screen& screen() { return screen_; }
    Cursor& cursor() { return cursor_; }

    // --- windows ---
    // `rect`: the window rectangle (frame included) in screen coordinates, for children in the
    // parent's client coordinates. Sends create synchronously; -1 from it fails the creation. A window
    // created visible is then told it is shown and becomes active (hot zones never do).
    bool create(Window& window, WindowKind kind, WindowId owner_or_parent, Rect rect, uint32_t flags);
    // Children and owned overlays go too; no handler runs on any of them. Capture and focus move on;
    // what the windows covered is invalidated.
    void destroy(WindowId id);
    bool alive(WindowId id) const;
    Window* window(WindowId id) const;
    WindowKind kind(WindowId id) const;
    // The owner of an overlay, the parent of a child.
    WindowId owner(WindowId id) const;
    bool visible(WindowId id) const;  // its own flag
    // Showing raises and activates. Notifies only on a change. Returns the previous visibility.
    bool show(WindowId id, bool visible);
    // Overlays: screen coordinates; children: the parent's client coordinates.
    void move(WindowId id, Point top_left, bool redraw = true);
    void move_resize(WindowId id, Rect rect, bool redraw = true);
    Rect window_rect(WindowId id) const;  // screen coordinates, frame included
    Rect client_rect(WindowId id) const;  // (0, 0, width, height)
    Point to_client(WindowId id, Point screen_point) const;
    Point to_screen(WindowId id, Point client_point) const;
    // The deepest visible window under a screen point (hot zones included); none when nothing is.
    WindowId window_at(Point screen_point) const;
    // Top-level overlays and hot zones, bottom to top.
    const std::vector<WindowId>& z_order() const { return z_order_; }

    // --- messages ---
    // Calls the handler at once and returns its result; 0 for a dead id.
    int32_t send(WindowId id, uint32_t code, uint32_t w = 0, int32_t l = 0);
    // Queues; false for a dead id.
    bool post(WindowId id, uint32_t code, uint32_t w = 0, int32_t l = 0);
    // Removes the first queued (posted or input) message for the window with the code.
    bool take_queued(WindowId id, uint32_t code, Message& out);
    void set_filter(Filter filter) { filter_ = std::move(filter); }
    // Handles one queued message, paint or timer; false when nothing was due.
    bool dispatch_one();
    // Handles everything due, each timer at most once; false when there was nothing.
    bool dispatch_pending();
    bool has_pending() const;

    // --- painting ---
    void invalidate(WindowId id);  // the window and its children
    bool invalid(WindowId id) const;
    // Paints now (the window, then its children) if invalid and shown.
    void update_now(WindowId id);
    // The canvas of a paint handler: validates the window.
    Canvas begin_paint(WindowId id);
    Canvas canvas(WindowId id);
    // Presents the screen when a frame is due (also called from drawing while no loop runs), then
    // takes a close request waiting at the device.
    void present_if_due();

    // --- timers ---
    // Fires every `ms` (counted from the last delivery); a second call replaces. Returns the id, 0 on failure.
    uint32_t set_timer(WindowId id, uint32_t timer_id, uint32_t ms);
    bool kill_timer(WindowId id, uint32_t timer_id);
    // Milliseconds until the next timer is due (0: one is due); none without timers.
    std::optional<uint32_t> until_next_timer() const;

    // --- capture and focus ---
    // All mouse messages go to the capturing window (coordinates may lie outside). Returns the previous.
    WindowId set_capture(WindowId id);
    void release_capture() { capture_ = {}; }
    WindowId captured() const;
    // The overlay receiving characters.
    WindowId active() const;
    // Raises to the top of its owner's group and makes it the focus window.
    void activate(WindowId id);

    // --- input ---
    void handle_input(const InputEvent& event);
    void pump_input(Device& device);
    // A mouse move at the cursor's position, as after the cursor was moved by the program.
    void queue_mouse_move();
    void set_double_click(uint32_t ms, int width, int height);
    // What a close request of the desktop does (the game sends its own end message).
    void set_close_handler(std::function<void()> handler) { close_handler_ = std::move(handler); }
    // Takes a close request waiting at the device for work that runs without the loop (each frame
    // shown looks for one): runs the close handler, which need not return.
    void take_close_request();
    bool host_focused() const { return host_focused_; }
    bool pointer_inside() const { return pointer_inside_; }

    // --- used by Canvas ---
    // Foreground realisation by the active overlay or its children changes the shown palette.
    void realise_palette(WindowId id, const Palette& palette, bool background);
    // Visible parts of the window's client area in screen coordinates; the client origin.
    std::vector<Rect> visible_client_parts(WindowId id, Point& client_origin) const;

private:
    struct Slot {
        Window* window = nullptr;
        uint32_t generation = 0;
        bool alive = false;
        WindowKind kind = WindowKind::overlay;
        WindowId owner;  // owner (overlays) or parent (children)
        Rect rect;       // screen (overlays) or parent client (children) coordinates
        bool visible = false;
        bool bordered = false;
        bool invalid = false;
        std::vector<WindowId> children;  // bottom to top
    };
    struct Timer {
        WindowId window;
        uint32_t id = 0;
        uint32_t interval = 0;
        uint32_t last = 0;
        uint64_t pass = 0;  // the dispatch pass it last fired in
    };
    // A press or release as it came from the device, with the cursor's point.
    struct Press {
        InputEvent event;
        Point point;
        uint32_t code = 0;
    };
    struct Queued {
        Message message;
        bool from_text = false;  // a character typed as text: dropped while a translated key is down
        // A press or release that went to the capturing window: routed again when it comes up if that
        // capture has ended by then (a move queued before it may end it).
        std::optional<Press> captured_press{};
        // The pointer went where the game cannot follow it: the zone that holds the mouse when this
        // comes up hears that it left (a move queued before may just have given it the mouse).
        bool pointer_gone = false;
    };

    Slot* slot(WindowId id);
    const Slot* slot(WindowId id) const;
    WindowId top_level(WindowId id) const;
    WindowId window_under(Point screen_point, bool with_zones) const;
    bool zones_live() const { return host_focused_ && pointer_inside_; }
    bool shown(WindowId id) const;  // visible with every parent
    Rect client_on_screen(WindowId id) const;
    void collect_tree(WindowId id, std::vector<WindowId>& out) const;
    void raise(WindowId id);
    void activate_next(WindowId leaving);
    // Adds the painted windows below top-level `top` that show through `area` once it is gone.
    void add_uncovered(WindowId top, Rect area, const std::function<bool(WindowId)>& skip,
                       std::vector<WindowId>& out) const;
    void invalidate_tree(WindowId id);
    WindowId next_paint() const;
    bool paint(WindowId id);
    void paint_frame(WindowId id);
    // The pieces of `area` (screen coordinates) that no visible overlay above id's top-level window covers.
    std::vector<Rect> uncovered_parts(WindowId id, Rect area) const;
    // The queued message, paint or timer next in line; false when nothing was due.
    bool dispatch_next();
    bool fire_due_timer();
    void dispatch_queued(Queued entry);
    void queue_input(Message message, bool from_text = false);
    void mouse_event(const InputEvent& event);
    void pointer_gone();
    // The message of a press, release or move at the point: to the capturing window, else to the
    // window under it (activated by a press); none when nothing takes it.
    std::optional<Message> route_mouse(const Press& press);
    void key_event(const InputEvent& event);
    void text_event(const InputEvent& event);
    uint32_t mouse_flags(uint8_t modifiers) const;

    Clock& clock_;
    Screen& screen_;
    Cursor cursor_;
    Device* device_ = nullptr;

    std::vector<Slot> slots_;         // index 0 unused
    std::vector<uint32_t> free_slots_;
    std::vector<WindowId> z_order_;   // top-level windows, bottom to top
    std::deque<Queued> posted_;
    std::deque<Queued> input_;
    std::vector<Timer> timers_;
    uint64_t pass_ = 0;  // dispatch passes so far: a timer fires once in each at most
    Filter filter_;
    std::function<void()> close_handler_;

    WindowId capture_;
    WindowId active_;
    bool left_down_ = false;
    bool right_down_ = false;
    uint8_t modifiers_ = 0;
    bool host_focused_ = true;
    bool pointer_inside_ = true;
    bool text_suppressed_ = false;
    bool closing_ = false;  // the close handler runs: a second request waits for it

    // Double clicks: the last press.
    uint32_t double_click_ms_ = default_double_click_ms;
    int double_click_width_ = default_double_click_size;
    int double_click_height_ = default_double_click_size;
    std::optional<uint32_t> last_press_time_;
    WindowId last_press_window_;
    MouseButton last_press_button_ = MouseButton::left;
    Point last_press_point_;
};

}  // namespace platform

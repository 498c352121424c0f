#include "platform/core/window_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/shortcut_table.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_device.h"
#include "platform/platform.h"

using namespace platform;

namespace {

using Log = std::vector<std::string>;

// An edge zone's move, as the map's: while the pointer rests in it the zone holds the mouse and steps on
// a 10 ms timer; a move outside it ends that.
void zone_move(Window& zone, Point p) {
    WindowSystem& ws = *zone.window_system();
    if (!ws.client_rect(zone.id()).contains(p)) {
        ws.kill_timer(zone.id(), 1);
        ws.release_capture();
    } else if (ws.set_timer(zone.id(), 1, 10) != 0) {
        ws.set_capture(zone.id());
    }
}

// A window that writes what reaches it into a shared log; hooks add behaviour per test.
class Probe : public Window {
public:
    Probe(Log& log, std::string name) : log_(log), name_(std::move(name)) {}

    std::function<int()> on_create;
    std::function<void()> on_paint;
    std::function<int32_t(uint32_t, uint32_t, int32_t)> on_custom;
    std::function<void(uint32_t, Point)> on_press;
    bool logs_cursor = false;

    int OnCreate() override {
        add("create");
        return on_create ? on_create() : 0;
    }
    void OnPaint() override {
        add("paint");
        if (on_paint) on_paint();
    }
    void OnShowWindow(bool show) override { add(show ? "show" : "hide"); }
    void OnSetFocus() override { add("focus"); }
    void OnMouseMove(uint32_t flags, Point p) override { add(mouse("move", flags, p)); }
    void OnLButtonDown(uint32_t flags, Point p) override {
        add(mouse("ldown", flags, p));
        if (on_press) on_press(flags, p);
    }
    void OnLButtonUp(uint32_t flags, Point p) override { add(mouse("lup", flags, p)); }
    void OnLButtonDblClk(uint32_t flags, Point p) override { add(mouse("ldbl", flags, p)); }
    void OnRButtonDown(uint32_t flags, Point p) override { add(mouse("rdown", flags, p)); }
    bool OnSetCursor(WindowId under, uint32_t mouse_message) override {
        if (logs_cursor) add("cursor");
        return Window::OnSetCursor(under, mouse_message);
    }
    void OnTimer(uint32_t id) override { add("timer " + std::to_string(id)); }
    void OnChar(uint32_t code) override { add("char " + std::to_string(code)); }
    void on_command(uint32_t id) override { add("command " + std::to_string(id)); }
    int32_t on_message(uint32_t code, uint32_t w, int32_t l) override {
        if (code == msg::key_down) {
            add("key " + std::to_string(w));
            return 0;
        }
        if (code < msg::user) return 0;
        add("custom " + std::to_string(code - msg::user));
        return on_custom ? on_custom(code, w, l) : 0;
    }

private:
    void add(const std::string& what) { log_.push_back(name_ + ": " + what); }
    static std::string mouse(const char* what, uint32_t flags, Point p) {
        return std::string(what) + " " + std::to_string(flags) + " " + std::to_string(p.x) + "," +
               std::to_string(p.y);
    }
    Log& log_;
    std::string name_;
};

InputEvent mouse(InputKind kind, Point p, MouseButton button = MouseButton::left, uint8_t modifiers = 0) {
    InputEvent e;
    e.kind = kind;
    e.position = p;
    e.button = button;
    e.modifiers = modifiers;
    return e;
}

InputEvent key_down(uint16_t code, uint8_t modifiers = 0, bool repeat = false) {
    InputEvent e;
    e.kind = InputKind::key_down;
    e.key = code;
    e.modifiers = modifiers;
    e.repeat = repeat;
    return e;
}

InputEvent text(std::string utf8) {
    InputEvent e;
    e.kind = InputKind::text;
    e.text = std::move(utf8);
    return e;
}

class WindowSystemTest : public ::testing::Test {
protected:
    DrivenClock clock{1000};
    Screen screen{{640, 480}};
    WindowSystem ws{clock, screen};
    Log log;

    std::unique_ptr<Probe> make(const std::string& name) { return std::make_unique<Probe>(log, name); }
    std::unique_ptr<Probe> overlay(const std::string& name, Rect r, WindowId owner = {},
                                   uint32_t flags = window_visible) {
        auto w = make(name);
        EXPECT_TRUE(ws.create(*w, WindowKind::overlay, owner, r, flags));
        return w;
    }
    std::unique_ptr<Probe> child(const std::string& name, WindowId parent, Rect r) {
        auto w = make(name);
        EXPECT_TRUE(ws.create(*w, WindowKind::child, parent, r, window_visible));
        return w;
    }
    void settle() {
        ws.dispatch_pending();
        log.clear();
    }
    void click(Point p) {
        ws.handle_input(mouse(InputKind::mouse_down, p));
        ws.handle_input(mouse(InputKind::mouse_up, p));
    }
};

TEST_F(WindowSystemTest, SendNestsAndReturnsTheHandlersResultPostWaitsForTheChain) {
    auto a = overlay("a", {0, 0, 100, 100});
    auto b = overlay("b", {0, 0, 100, 100});
    settle();
    b->on_custom = [&](uint32_t code, uint32_t w, int32_t) -> int32_t {
        if (code == custom_message(2)) {
            ws.post(a->id(), custom_message(9));
            ws.send(a->id(), custom_message(3));
            return static_cast<int32_t>(w) * 2;
        }
        return 0;
    };
    a->on_custom = [&](uint32_t code, uint32_t, int32_t) -> int32_t {
        if (code == custom_message(1)) {
            ws.post(b->id(), custom_message(8));
            return ws.send(b->id(), custom_message(2), 21);
        }
        return 0;
    };

    EXPECT_EQ(ws.send(a->id(), custom_message(1)), 42);
    EXPECT_EQ(log, (Log{"a: custom 1", "b: custom 2", "a: custom 3"}));
    log.clear();
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"b: custom 8", "a: custom 9"}));
    EXPECT_EQ(ws.send(WindowId{}, custom_message(1)), 0);
}

TEST_F(WindowSystemTest, QueueOrderPostedThenInputThenPaintThenTimers) {
    auto a = overlay("a", {0, 0, 100, 100});
    settle();
    ws.set_timer(a->id(), 7, 10);
    clock.advance(10);
    ws.invalidate(a->id());
    ws.handle_input(mouse(InputKind::mouse_move, {5, 5}));
    ws.post(a->id(), custom_message(1));
    ws.post(a->id(), custom_message(2));
    log.clear();
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"a: custom 1", "a: custom 2", "a: move 0 5,5", "a: paint", "a: timer 7"}));
}

TEST_F(WindowSystemTest, AWindowDeletedInsideItsOwnHandlerIsNeverTouchedAgain) {
    Probe* self = make("self").release();
    ASSERT_TRUE(ws.create(*self, WindowKind::overlay, {}, {0, 0, 50, 50}, window_visible));
    auto manager = overlay("manager", {0, 0, 10, 10});
    settle();
    const WindowId id = self->id();
    // The window reports to its manager, which deletes it while the report is still on the stack.
    manager->on_custom = [&](uint32_t, uint32_t, int32_t) -> int32_t {
        delete self;
        return 5;
    };
    self->on_custom = [&, mgr = manager->id()](uint32_t code, uint32_t, int32_t) -> int32_t {
        if (code != custom_message(1)) return 0;
        return ws.send(mgr, custom_message(2));
    };
    ws.post(id, custom_message(1));
    ws.post(id, custom_message(3));  // dropped: the window is gone by then
    ws.set_timer(id, 1, 1);
    ws.dispatch_pending();
    EXPECT_FALSE(ws.alive(id));
    clock.advance(5);
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"self: custom 1", "manager: custom 2"}));
    EXPECT_EQ(ws.send(id, custom_message(1)), 0);
}

TEST_F(WindowSystemTest, CreationFailsOnMinusOneAndAVisibleWindowIsShownAndActivated) {
    auto refused = make("refused");
    refused->on_create = [] { return -1; };
    EXPECT_FALSE(ws.create(*refused, WindowKind::overlay, {}, {0, 0, 10, 10}, window_visible));
    EXPECT_FALSE(ws.alive(refused->id()));
    EXPECT_EQ(log, (Log{"refused: create"}));
    log.clear();

    auto shown = overlay("shown", {0, 0, 10, 10});
    EXPECT_EQ(log, (Log{"shown: create", "shown: show", "shown: focus"}));
    EXPECT_EQ(ws.active(), shown->id());
    log.clear();

    auto hidden = overlay("hidden", {0, 0, 10, 10}, {}, 0);
    EXPECT_EQ(log, (Log{"hidden: create"}));
    EXPECT_EQ(ws.active(), shown->id());
    log.clear();
    EXPECT_FALSE(ws.show(hidden->id(), true));
    EXPECT_TRUE(ws.show(hidden->id(), true));  // no second notification without a change
    EXPECT_EQ(log, (Log{"hidden: show", "hidden: focus"}));
    EXPECT_EQ(ws.active(), hidden->id());
}

TEST_F(WindowSystemTest, DestroyTakesChildrenAndOwnedWindowsWithoutHandlersAndMovesFocusAndCapture) {
    auto main = overlay("main", {0, 0, 640, 480});
    auto view = overlay("view", {100, 0, 640, 480}, main->id());
    auto button = child("button", view->id(), {10, 10, 30, 30});
    auto popup = overlay("popup", {200, 200, 300, 300}, view->id());
    auto far = overlay("far", {0, 400, 50, 480}, main->id(), 0);
    settle();
    ws.set_capture(button->id());
    EXPECT_EQ(ws.active(), popup->id());

    ws.destroy(view->id());
    EXPECT_FALSE(ws.alive(view->id()));
    EXPECT_FALSE(ws.alive(button->id()));
    EXPECT_FALSE(ws.alive(popup->id()));
    EXPECT_TRUE(ws.alive(far->id()));
    EXPECT_FALSE(ws.captured().valid());
    EXPECT_EQ(ws.active(), main->id());
    EXPECT_EQ(log, (Log{"main: focus"}));
    // What the view covered is painted again.
    EXPECT_TRUE(ws.invalid(main->id()));
    log.clear();
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"main: paint"}));
}

TEST_F(WindowSystemTest, OwnedOverlaysStayAboveTheirOwnerAndActivationRaisesTheGroup) {
    auto main = overlay("main", {0, 0, 640, 480});
    auto view = overlay("view", {162, 0, 640, 480}, main->id());
    auto panel = overlay("panel", {0, 0, 162, 480}, view->id());
    auto page = overlay("page", {0, 0, 640, 480}, main->id(), 0);
    auto popup = overlay("popup", {200, 100, 400, 300}, panel->id());
    EXPECT_EQ(ws.z_order(), (std::vector<WindowId>{main->id(), view->id(), panel->id(), popup->id(), page->id()}));

    // Showing the page puts it on top of the main window's group; activating the view then raises
    // the view with everything it owns, in their order.
    ws.show(page->id(), true);
    EXPECT_EQ(ws.z_order().back(), page->id());
    ws.activate(view->id());
    EXPECT_EQ(ws.z_order(), (std::vector<WindowId>{main->id(), page->id(), view->id(), panel->id(), popup->id()}));
    // A new window owned by the view goes to the top of the view's group.
    auto zone = make("zone");
    ASSERT_TRUE(ws.create(*zone, WindowKind::hot_zone, view->id(), {620, 0, 640, 480}, window_visible));
    EXPECT_EQ(ws.z_order().back(), zone->id());
    EXPECT_NE(ws.active(), zone->id());
}

TEST_F(WindowSystemTest, HitTestingFindsTheDeepestVisibleWindowAndSkipsHiddenOnes) {
    auto main = overlay("main", {0, 0, 640, 480});
    auto popup = make("popup");
    ASSERT_TRUE(ws.create(*popup, WindowKind::overlay, main->id(), {100, 100, 300, 300},
                          window_visible | window_bordered));
    auto list = child("list", popup->id(), {10, 10, 100, 100});
    auto item = child("item", list->id(), {5, 5, 20, 20});
    auto hidden = overlay("hidden", {0, 0, 640, 480}, main->id(), 0);
    auto zone = make("zone");
    ASSERT_TRUE(ws.create(*zone, WindowKind::hot_zone, main->id(), {0, 0, 20, 480}, window_visible));

    EXPECT_EQ(ws.window_at({5, 5}), zone->id());
    EXPECT_EQ(ws.window_at({50, 5}), main->id());
    EXPECT_EQ(ws.window_at({100, 100}), popup->id());  // the frame
    EXPECT_EQ(ws.window_at({111, 111}), list->id());    // client origin 101,101 + 10
    EXPECT_EQ(ws.window_at({117, 117}), item->id());
    ws.show(list->id(), false);
    EXPECT_EQ(ws.window_at({117, 117}), popup->id());
    EXPECT_EQ(ws.client_rect(popup->id()), (Rect{0, 0, 198, 198}));
    EXPECT_EQ(ws.to_client(popup->id(), {101, 101}), (Point{0, 0}));
    EXPECT_EQ(ws.to_screen(item->id(), {0, 0}), (Point{116, 116}));
    (void)hidden;

    // A press on the frame reaches no client handler; a press in the client does, in client coordinates.
    settle();
    click({100, 150});
    click({150, 150});
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"popup: ldown 1 49,49", "popup: lup 0 49,49"}));
}

TEST_F(WindowSystemTest, CaptureRedirectsMouseMessagesWithNegativeCoordinates) {
    auto main = overlay("main", {0, 0, 640, 480});
    auto zone = make("zone");
    ASSERT_TRUE(ws.create(*zone, WindowKind::hot_zone, main->id(), {600, 0, 640, 480}, window_visible));
    zone->logs_cursor = true;
    main->logs_cursor = true;
    settle();

    ws.handle_input(mouse(InputKind::mouse_move, {610, 20}));
    ws.dispatch_pending();
    ws.set_capture(zone->id());
    ws.handle_input(mouse(InputKind::mouse_move, {590, 20}, MouseButton::left, mod_shift));
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"zone: cursor", "zone: move 0 10,20", "zone: move 4 -10,20"}));
    log.clear();
    ws.release_capture();
    ws.handle_input(mouse(InputKind::mouse_move, {590, 20}));
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"main: cursor", "main: move 0 590,20"}));
}

// An edge zone holds the mouse while the pointer rests on it and lets go when a move leaves it. When
// the program is slow, that move and a click elsewhere come in one batch: the click belongs to the
// window under it, not to the zone whose capture ended just before (it was lost there, and with it
// the page the click should have opened).
TEST_F(WindowSystemTest, AClickBehindTheMoveThatEndsACaptureGoesToTheWindowUnderIt) {
    class Zone : public Probe {
    public:
        using Probe::Probe;
        void OnMouseMove(uint32_t flags, Point p) override {
            Probe::OnMouseMove(flags, p);
            if (!window_system()->client_rect(id()).contains(p)) window_system()->release_capture();
        }
    };
    auto main = overlay("main", {0, 0, 640, 480});
    Zone zone(log, "zone");
    ASSERT_TRUE(ws.create(zone, WindowKind::hot_zone, main->id(), {600, 0, 640, 480}, window_visible));
    ws.handle_input(mouse(InputKind::mouse_move, {610, 20}));
    ws.dispatch_pending();
    ws.set_capture(zone.id());
    log.clear();

    ws.handle_input(mouse(InputKind::mouse_move, {100, 50}));
    ws.handle_input(mouse(InputKind::mouse_down, {100, 50}));
    ws.handle_input(mouse(InputKind::mouse_up, {100, 50}));
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"zone: move 0 -500,50", "main: ldown 1 100,50", "main: lup 0 100,50"}));
    // A capture that still holds keeps its clicks.
    ws.set_capture(zone.id());
    log.clear();
    ws.handle_input(mouse(InputKind::mouse_down, {100, 50}));
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"zone: ldown 1 -500,50"}));
}

TEST_F(WindowSystemTest, ConfinementClampsTheCursorAtOnceAndOnEveryMove) {
    auto main = overlay("main", {0, 0, 640, 480});
    ws.handle_input(mouse(InputKind::mouse_move, {10, 10}));
    settle();
    ws.cursor().confine({100, 100, 200, 150});
    EXPECT_EQ(ws.cursor().position(), (Point{100, 100}));
    ws.handle_input(mouse(InputKind::mouse_move, {500, 5}));
    EXPECT_EQ(ws.cursor().position(), (Point{199, 100}));
    ws.cursor().move_to({0, 400});
    EXPECT_EQ(ws.cursor().position(), (Point{100, 149}));
    ws.dispatch_pending();
    // The clamp, the move and the program's move each reach the window once (consecutive moves coalesce).
    EXPECT_EQ(log, (Log{"main: move 0 100,149"}));
    ws.cursor().release();
    ws.handle_input(mouse(InputKind::mouse_move, {500, 5}));
    EXPECT_EQ(ws.cursor().position(), (Point{500, 5}));
    EXPECT_FALSE(ws.cursor().confinement().has_value());
}

TEST_F(WindowSystemTest, SecondPressNearbyInTimeBecomesADoubleClick) {
    auto a = overlay("a", {0, 0, 100, 100});
    auto b = overlay("b", {100, 0, 200, 100});
    settle();
    struct Case {
        const char* name;
        uint32_t gap_ms;
        Point second;
        bool twice;
    };
    const Case cases[] = {
        {"quick, same place", 500, {10, 10}, true},
        {"too slow", 501, {10, 10}, false},
        {"moved two pixels", 100, {12, 8}, true},
        {"moved three pixels", 100, {13, 10}, false},
        {"other window", 100, {110, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.advance(2000);
        click({10, 10});
        clock.advance(c.gap_ms);
        click(c.second);
        log.clear();
        ws.dispatch_pending();
        const bool twice = std::any_of(log.begin(), log.end(),
                                       [](const std::string& e) { return e.find("ldbl") != std::string::npos; });
        EXPECT_EQ(twice, c.twice);
    }
    // A third press after a double click is a plain press again.
    clock.advance(2000);
    click({10, 10});
    click({10, 10});
    click({10, 10});
    log.clear();
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"a: ldown 1 10,10", "a: lup 0 10,10", "a: ldbl 1 10,10", "a: lup 0 10,10",
                        "a: ldown 1 10,10", "a: lup 0 10,10"}));
    (void)b;
}

TEST_F(WindowSystemTest, RightPressesAndModifiersGiveTheMouseFlags) {
    auto a = overlay("a", {0, 0, 100, 100});
    settle();
    ws.handle_input(mouse(InputKind::mouse_down, {1, 2}, MouseButton::right, mod_ctrl));
    ws.handle_input(mouse(InputKind::mouse_down, {1, 2}, MouseButton::left, mod_shift));
    ws.handle_input(mouse(InputKind::mouse_move, {3, 4}, MouseButton::left, mod_shift));
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"a: rdown 10 1,2", "a: ldown 7 1,2", "a: move 7 3,4"}));
}

TEST_F(WindowSystemTest, TimersFireFromTheLastDeliveryAndStopWithTheirWindow) {
    auto a = overlay("a", {0, 0, 100, 100});
    settle();
    EXPECT_EQ(ws.set_timer(a->id(), 1105, 100), 1105u);
    clock.advance(99);
    ws.dispatch_pending();
    EXPECT_TRUE(log.empty());
    clock.advance(1);
    ws.dispatch_pending();
    ws.dispatch_pending();  // at most one delivery per due time
    EXPECT_EQ(log, (Log{"a: timer 1105"}));
    log.clear();
    // Late delivery: the next one counts from it, time lost is not made up.
    clock.advance(250);
    ws.dispatch_pending();
    clock.advance(99);
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"a: timer 1105"}));
    log.clear();
    // A second set replaces; kill stops.
    ws.set_timer(a->id(), 1105, 10);
    clock.advance(10);
    ws.dispatch_pending();
    EXPECT_TRUE(ws.kill_timer(a->id(), 1105));
    clock.advance(10);
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"a: timer 1105"}));
    EXPECT_FALSE(ws.kill_timer(a->id(), 1105));
    EXPECT_EQ(ws.set_timer(WindowId{}, 1, 10), 0u);
}

TEST(WindowSystemClock, TimersWorkAcrossTheWrapOfTheMillisecondClock) {
    DrivenClock clock{0xFFFFFFF0u};
    Screen screen{{640, 480}};
    WindowSystem ws{clock, screen};
    Log log;
    Probe a(log, "a");
    ASSERT_TRUE(ws.create(a, WindowKind::overlay, {}, {0, 0, 10, 10}, window_visible));
    ws.dispatch_pending();
    log.clear();
    ws.set_timer(a.id(), 3, 25);
    clock.advance(24);  // past the wrap
    ws.dispatch_pending();
    EXPECT_TRUE(log.empty());
    clock.advance(1);
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"a: timer 3"}));
}

TEST_F(WindowSystemTest, KeysPassTheFilterShortcutsWinAndOtherKeysMakeCharacters) {
    auto main = overlay("main", {0, 0, 640, 480});
    auto popup = overlay("popup", {100, 100, 200, 200}, main->id());
    settle();
    const ShortcutTable table({{'Z', false, false, false, 40001}, {key::f1, true, false, false, 40002}});
    const ShortcutTable* shortcuts = &table;
    ws.set_filter([&](Message& m) { return translate_shortcut(shortcuts, ws, main->id(), m); });

    ws.handle_input(key_down('Z'));
    ws.handle_input(text("z"));  // the character of a translated key never arrives
    ws.handle_input(key_down(key::f1, mod_shift));
    ws.handle_input(key_down(key::f1));
    ws.handle_input(key_down(key::enter));
    ws.handle_input(key_down('A'));
    ws.handle_input(text("a\xC3\xA4\xE2\x82\xAC"));  // a, ä, the euro sign
    ws.handle_input(key_down('C', mod_ctrl));
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"main: command 40001", "main: command 40002", "popup: key 300", "popup: key 13",
                        "popup: char 13", "popup: key 65", "popup: char 97", "popup: char 228", "popup: char 128",
                        "popup: key 67", "popup: char 3"}));
    // Text typed after the translated key was released is the player's own again.
    log.clear();
    ws.handle_input(key_down('Z'));
    InputEvent release = key_down('Z');
    release.kind = InputKind::key_up;
    ws.handle_input(release);
    ws.handle_input(text("z"));
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"main: command 40001", "popup: char 122"}));
    // Switched off: nothing is translated.
    log.clear();
    shortcuts = nullptr;
    ws.handle_input(key_down('Z'));
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"popup: key 90"}));
}

TEST_F(WindowSystemTest, FilterCanTakeTheNextQueuedMoveAndConsecutiveMovesCoalesce) {
    auto view = overlay("view", {0, 0, 300, 480});
    auto panel = overlay("panel", {300, 0, 640, 480});
    settle();
    ws.handle_input(mouse(InputKind::mouse_move, {10, 10}));
    ws.handle_input(mouse(InputKind::mouse_move, {11, 10}));  // coalesced with the one before
    ws.handle_input(mouse(InputKind::mouse_move, {310, 10}));
    ws.handle_input(mouse(InputKind::mouse_move, {12, 10}));
    int filtered = 0;
    ws.set_filter([&](Message& m) {
        ++filtered;
        Message later;
        if (m.to == view->id() && m.code == msg::mouse_move && ws.take_queued(view->id(), msg::mouse_move, later))
            m = later;
        return false;
    });
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"view: move 0 12,10", "panel: move 0 10,10"}));
    EXPECT_EQ(filtered, 2);
}

TEST_F(WindowSystemTest, PaintGoesParentsFirstAndUncoveringRepaintsOnlyWhatLayBelow) {
    auto main = overlay("main", {0, 0, 640, 480});
    auto button = child("button", main->id(), {10, 10, 50, 30});
    auto page = overlay("page", {0, 0, 640, 480}, main->id());
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"main: create", "main: show", "main: focus", "button: create", "button: show",
                        "page: create", "page: show", "page: focus", "main: paint", "button: paint", "page: paint"}));
    log.clear();
    auto popup = overlay("popup", {100, 100, 200, 200}, page->id());
    ws.dispatch_pending();
    log.clear();
    ws.destroy(popup->id());
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"page: focus", "page: paint"}));
    log.clear();
    ws.show(page->id(), false);
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"page: hide", "main: focus", "main: paint", "button: paint"}));
    log.clear();
    // Hidden windows are not painted until shown; update_now paints at once.
    ws.invalidate(page->id());
    ws.dispatch_pending();
    EXPECT_TRUE(log.empty());
    ws.invalidate(main->id());
    ws.update_now(main->id());
    EXPECT_EQ(log, (Log{"main: paint", "button: paint"}));
    EXPECT_FALSE(ws.has_pending());
}

TEST_F(WindowSystemTest, MovingAWindowRepaintsItAndWhatItUncovered) {
    auto main = overlay("main", {0, 0, 640, 480});
    auto other = overlay("other", {500, 400, 640, 480}, main->id());
    auto popup = overlay("popup", {0, 0, 100, 100}, main->id());
    settle();
    ws.move(popup->id(), {200, 200});
    EXPECT_EQ(ws.window_rect(popup->id()), (Rect{200, 200, 300, 300}));
    ws.dispatch_pending();
    EXPECT_EQ(log, (Log{"main: paint", "popup: paint"}));
    log.clear();
    ws.move(popup->id(), {0, 0}, false);
    ws.dispatch_pending();
    EXPECT_TRUE(log.empty());
    (void)other;
}

TEST_F(WindowSystemTest, DefaultSetCursorGivesTheArrowAndAChildAsksItsParentFirst) {
    class Tool : public Probe {
    public:
        using Probe::Probe;
        bool OnSetCursor(WindowId, uint32_t) override {
            window_system()->cursor().set_shape(game_cursor(198));
            return true;
        }
    };
    Tool view(log, "view");
    ASSERT_TRUE(ws.create(view, WindowKind::overlay, {}, {0, 0, 300, 300}, window_visible));
    auto list = child("list", view.id(), {10, 10, 50, 50});
    auto other = overlay("other", {300, 0, 640, 480});
    ws.handle_input(mouse(InputKind::mouse_move, {20, 20}));
    EXPECT_EQ(ws.cursor().shape(), game_cursor(198));
    ws.handle_input(mouse(InputKind::mouse_move, {400, 20}));
    EXPECT_EQ(ws.cursor().shape(), CursorShape::arrow);
    (void)list;
    (void)other;
}

TEST_F(WindowSystemTest, DestroyingTheWindowSystemFirstLeavesWindowsSafeToDelete) {
    auto* clock2 = new DrivenClock(0);
    auto* ws2 = new WindowSystem(*clock2, screen);
    Probe a(log, "a");
    ASSERT_TRUE(ws2->create(a, WindowKind::overlay, {}, {0, 0, 10, 10}, window_visible));
    delete ws2;
    delete clock2;
    EXPECT_EQ(a.window_system(), nullptr);
}

// An edge zone over a page, as the map's.
class PointerAway : public WindowSystemTest {
protected:
    class Zone : public Probe {
    public:
        using Probe::Probe;
        void OnMouseMove(uint32_t flags, Point p) override {
            Probe::OnMouseMove(flags, p);
            zone_move(*this, p);
        }
    };

    void SetUp() override {
        page = overlay("page", {0, 0, 640, 480});
        ASSERT_TRUE(ws.create(zone, WindowKind::hot_zone, page->id(), {620, 20, 640, 460}, window_visible));
        settle();
    }
    void host(InputKind kind) {
        InputEvent e;
        e.kind = kind;
        ws.handle_input(e);
    }
    void move(Point p) { ws.handle_input(mouse(InputKind::mouse_move, p)); }
    // The zone's steps while `ms` milliseconds pass; the log keeps everything else.
    int steps(uint32_t ms) {
        for (uint32_t i = 0; i < ms; ++i) {
            clock.advance(1);
            ws.dispatch_pending();
        }
        return static_cast<int>(std::erase(log, "zone: timer 1"));
    }

    std::unique_ptr<Probe> page;
    Zone zone{log, "zone"};
};

TEST_F(PointerAway, APointerThatLeavesTheWindowEndsTheZoneItRestsIn) {
    // Moves stop at the window's edge: the last one the host reports lies in the zone.
    move({639, 200});
    EXPECT_EQ(steps(35), 3);
    host(InputKind::pointer_left);
    EXPECT_EQ(steps(200), 0);
    EXPECT_EQ(log, (Log{"zone: move 0 19,180", "zone: move 0 -621,-21"}));
    EXPECT_FALSE(ws.captured().valid());
    EXPECT_FALSE(ws.pointer_inside());

    // Coming back, the zone works as before.
    log.clear();
    host(InputKind::pointer_entered);
    move({630, 100});
    EXPECT_EQ(steps(35), 3);

    // The last move and the leaving in one batch of input: the zone took the mouse after the host had
    // reported the pointer gone, and still hears it.
    move({600, 100});
    ws.dispatch_pending();
    log.clear();
    move({639, 300});
    host(InputKind::pointer_left);
    EXPECT_EQ(steps(200), 0);
    EXPECT_EQ(log, (Log{"zone: move 0 19,280", "zone: move 0 -621,-21"}));
    EXPECT_FALSE(ws.captured().valid());
}

TEST_F(PointerAway, WithoutTheFocusTheWindowsBelowTheZonesTakeTheMouse) {
    move({630, 200});
    EXPECT_EQ(steps(35), 3);
    log.clear();
    // The host still reports moves over a window without the focus: they reach the page, no zone.
    host(InputKind::focus_lost);
    move({630, 250});
    EXPECT_EQ(steps(200), 0);
    EXPECT_EQ(log, (Log{"zone: move 0 -621,-21", "page: move 0 630,250"}));
    EXPECT_FALSE(ws.captured().valid());

    log.clear();
    host(InputKind::focus_gained);
    move({630, 260});
    EXPECT_EQ(steps(35), 3);
    EXPECT_EQ(log, (Log{"zone: move 0 10,240"}));
}

// A display on which every frame takes 20 ms, longer than an edge zone's repeat interval and than the
// frame interval, so each of the zone's steps shows a frame: whenever its handler returns, its timer is
// due again.
class SlowFrames : public ::testing::Test {
protected:
    // Scrolls while the pointer rests in it: a 10 ms timer whose every firing draws and shows a frame.
    class Zone : public Window {
    public:
        explicit Zone(int& steps) : steps_(steps) {}
        void OnMouseMove(uint32_t, Point p) override { zone_move(*this, p); }
        void OnTimer(uint32_t) override {
            // Bounds the test where a timer would starve the input for good.
            if (++steps_ > 1000) throw std::runtime_error("the zone's timer never let the input through");
            window_system()->screen().mark_changed();
            window_system()->present_if_due();
        }

    private:
        int& steps_;
    };

    void SetUp() override {
        ASSERT_TRUE(ws.create(page, WindowKind::overlay, {}, {0, 0, 640, 480}, window_visible));
        ASSERT_TRUE(ws.create(zone, WindowKind::hot_zone, page.id(), {620, 20, 640, 460}, window_visible));
        driver.set_idle([this] { ++passes; });
        ASSERT_TRUE(driver.advance(1));
        device.set_present_ms(20);
        log.clear();
        // The pointer comes to rest in the zone, which scrolls.
        device.script_move(clock.now_ms() + 1, {630, 200});
        ASSERT_TRUE(driver.advance(200));
        ASSERT_GT(steps, 5);
        passes = 0;
    }

    DrivenClock clock{1000};
    HeadlessDevice device{clock};
    Platform platform_{device, clock, {640, 480}};
    Driver driver{platform_, device};
    WindowSystem& ws = platform_.windows();
    Log log;
    Probe page{log, "page"};
    int steps = 0;
    Zone zone{steps};
    int passes = 0;
};

TEST_F(SlowFrames, InputGoesBeforeATimerWhoseHandlerOutlastsItsInterval) {
    // After each firing of the busy zone (a frame each, 21 ms a step) a pass of the loop runs: the game
    // goes on meanwhile.
    ASSERT_TRUE(driver.advance(105));
    EXPECT_EQ(passes, 105 / 21);
    // The pointer leaves the zone and clicks the page while the zone's timer is due.
    const uint32_t then = clock.now_ms() + 1;
    device.script_move(then, {300, 200});
    device.script_press(then, {300, 200});
    device.script_release(then, {300, 200});
    ASSERT_TRUE(driver.advance(100));
    EXPECT_EQ(log, (Log{"page: ldown 1 300,200", "page: lup 0 300,200"}));
    EXPECT_FALSE(ws.captured().valid());
    const int stopped_at = steps;
    ASSERT_TRUE(driver.advance(500));
    EXPECT_EQ(steps, stopped_at);
}

TEST_F(SlowFrames, InputThatCameWhileThePassRanGoesBeforeTheDueTimer) {
    // The page draws slowly: while it paints, the pointer leaves the zone and the zone's timer comes due.
    page.on_paint = [this] { clock.advance(30); };
    device.script_move(clock.now_ms() + 10, {300, 200});
    ws.invalidate(page.id());
    const int before = steps;
    ASSERT_TRUE(driver.advance(1));
    EXPECT_EQ(log, (Log{"page: paint"}));
    EXPECT_EQ(steps, before);
    EXPECT_FALSE(ws.captured().valid());
    ASSERT_TRUE(driver.advance(100));
    EXPECT_EQ(steps, before);
}

TEST_F(SlowFrames, ACloseRequestBehindADueTimerEndsTheProgram) {
    ws.set_close_handler([this] { platform_.end_program(0); });
    device.script_close(clock.now_ms() + 1);
    EXPECT_FALSE(driver.advance(100));
    EXPECT_EQ(driver.exit_code(), 0);
}

TEST_F(SlowFrames, EachTimerFiresOnceAPassAndCountsOnFromItsLastFiring) {
    // Without the loop around it, the window system hands each due timer over once per dispatch.
    const int before = steps;
    clock.advance(100);
    EXPECT_TRUE(ws.dispatch_pending());
    EXPECT_EQ(steps, before + 1);
    // The frame took 20 ms: due again, and handed over at the next dispatch.
    EXPECT_EQ(ws.until_next_timer(), 0u);
    device.set_present_ms(0);
    EXPECT_TRUE(ws.dispatch_pending());
    EXPECT_EQ(steps, before + 2);
    EXPECT_EQ(ws.until_next_timer(), 10u);
    clock.advance(4);
    EXPECT_EQ(ws.until_next_timer(), 6u);
    ws.kill_timer(zone.id(), 1);
    EXPECT_EQ(ws.until_next_timer(), std::nullopt);
}

}  // namespace

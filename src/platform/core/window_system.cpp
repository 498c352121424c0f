/*
 * Runs an in-process window manager. Windows live in a slot table addressed by index plus
 * generation; top-level windows are ordered in z_order_, bottom first, and children hang off their
 * parent's slot. Host input becomes queued messages, routed to the captured window, the window
 * under the pointer or the active window. dispatch_next handles posted messages first, then input,
 * then one paint, then one due timer. Changes to geometry and visibility only mark windows
 * invalid, and next_paint hands those out bottom to top; because any send may destroy windows, ids
 * are checked with alive again after sends.
 */
#include "platform/core/window_system.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/text_codes.h"

namespace platform {

namespace {

// `area` minus `hole`, appended as up to four rectangles.
void subtract(const Rect& area, const Rect& hole, std::vector<Rect>& out) {
    // Splits the rest into full-width bands above and below the cut, plus side pieces level with
    // it, so the pieces never overlap. E.g. 0,0..10,10 minus 2,2..5,5 gives 0,0..10,2, then
    // 0,5..10,10, 0,2..2,5 and 5,2..10,5.
    const Rect cut = area.intersect(hole);
    if (cut.empty()) {
        out.push_back(area);
        return;
    }
    if (cut.top > area.top) out.push_back({area.left, area.top, area.right, cut.top});
    if (cut.bottom < area.bottom) out.push_back({area.left, cut.bottom, area.right, area.bottom});
    if (cut.left > area.left) out.push_back({area.left, cut.top, cut.left, cut.bottom});
    if (cut.right < area.right) out.push_back({cut.right, cut.top, area.right, cut.bottom});
}

Rect inset(Rect r, bool bordered) {
    // A border takes one pixel on each side. max keeps the client from turning inside out; e.g. a
    // window spanning 5..6 gives an empty client at 6..6.
    return bordered ? Rect{r.left + 1, r.top + 1, std::max(r.left + 1, r.right - 1), std::max(r.top + 1, r.bottom - 1)}
                    : r;
}

// Unsigned subtraction stays correct across clock wrap; e.g. last 0xFFFFFF00 and now 0x10 give
// 0x110 ms elapsed.
bool is_due(uint32_t now, uint32_t last, uint32_t interval) { return now - last >= interval; }

}  // namespace

WindowSystem::WindowSystem(Clock& clock, Screen& screen) : clock_(clock), screen_(screen), cursor_(*this) {
    // Slot 0 is never made alive, so WindowId{} never resolves to a window.
    slots_.emplace_back();  // index 0 stands for "no window"
}

WindowSystem::~WindowSystem() {
    for (Slot& s : slots_)
        if (s.alive && s.window != nullptr) s.window->system_ = nullptr;
}

void WindowSystem::attach_device(Device* device) {
    device_ = device;
    cursor_.attach_device(device);
    // A newly attached device gets the cursor's current shape at once.
    if (device != nullptr) device->set_cursor_shape(cursor_.shape());
}

// --- slots and geometry ---

WindowSystem::Slot* WindowSystem::slot(WindowId id) {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    Slot& s = slots_[id.index];
    // Reusing a slot changes its generation, so an id kept from the slot's earlier use resolves to
    // null.
    return s.alive && s.generation == id.generation ? &s : nullptr;
}

const WindowSystem::Slot* WindowSystem::slot(WindowId id) const {
    return const_cast<WindowSystem*>(this)->slot(id);
}

bool WindowSystem::alive(WindowId id) const { return slot(id) != nullptr; }

Window* WindowSystem::window(WindowId id) const {
    const Slot* s = slot(id);
    return s != nullptr ? s->window : nullptr;
}

WindowKind WindowSystem::kind(WindowId id) const {
    const Slot* s = slot(id);
    // A dead id reports overlay, so tests for child or hot_zone treat it as neither.
    return s != nullptr ? s->kind : WindowKind::overlay;
}

WindowId WindowSystem::owner(WindowId id) const {
    const Slot* s = slot(id);
    return s != nullptr ? s->owner : WindowId{};
}

bool WindowSystem::visible(WindowId id) const {
    const Slot* s = slot(id);
    return s != nullptr && s->visible;
}

WindowId WindowSystem::top_level(WindowId id) const {
    const Slot* s = slot(id);
    // Climbs through parents to the first window that is not a child; a dead link anywhere on the
    // way yields no window.
    while (s != nullptr && s->kind == WindowKind::child) {
        id = s->owner;
        s = slot(id);
    }
    return s != nullptr ? id : WindowId{};
}

bool WindowSystem::shown(WindowId id) const {
    // A window shows only if it and every parent up to its top-level window are visible. The
    // owners of top-level windows are not considered.
    for (const Slot* s = slot(id); s != nullptr; s = slot(s->owner)) {
        if (!s->visible) return false;
        if (s->kind != WindowKind::child) return true;
    }
    return false;
}

Rect WindowSystem::window_rect(WindowId id) const {
    const Slot* s = slot(id);
    if (s == nullptr) return {};
    if (s->kind != WindowKind::child) return s->rect;
    const Rect parent = client_on_screen(s->owner);
    // Child rects are stored relative to the parent's client area and resolved up the chain; e.g.
    // a child at 10,10 in a bordered parent at 100,50 lands at 111,61.
    return s->rect.offset(parent.left, parent.top);
}

Rect WindowSystem::client_on_screen(WindowId id) const {
    const Slot* s = slot(id);
    return s != nullptr ? inset(window_rect(id), s->bordered) : Rect{};
}

Rect WindowSystem::client_rect(WindowId id) const {
    const Rect r = client_on_screen(id);
    return {0, 0, r.width(), r.height()};
}

Point WindowSystem::to_client(WindowId id, Point p) const {
    const Rect r = client_on_screen(id);
    return {p.x - r.left, p.y - r.top};
}

Point WindowSystem::to_screen(WindowId id, Point p) const {
    const Rect r = client_on_screen(id);
    return {p.x + r.left, p.y + r.top};
}

WindowId WindowSystem::window_at(Point p) const { return window_under(p, true); }

WindowId WindowSystem::window_under(Point p, bool with_zones) const {
    // The end of z_order_ is the top, so the first top-level window containing the point wins, and
    // windows below it are never tried.
    for (auto it = z_order_.rbegin(); it != z_order_.rend(); ++it) {
        const Slot* s = slot(*it);
        if (s == nullptr || !s->visible || !s->rect.contains(p)) continue;
        if (s->kind == WindowKind::hot_zone && !with_zones) continue;
        WindowId hit = *it;
        // Descend into the topmost child holding the point, within its parent's client area.
        for (bool deeper = true; deeper;) {
            deeper = false;
            const Slot* h = slot(hit);
            // A point on a border belongs to the window itself, not to its children.
            if (!client_on_screen(hit).contains(p)) break;
            // Later children lie above earlier ones, so the children are searched from the back.
            for (auto c = h->children.rbegin(); c != h->children.rend(); ++c) {
                const Slot* cs = slot(*c);
                if (cs != nullptr && cs->visible && window_rect(*c).contains(p)) {
                    hit = *c;
                    deeper = true;
                    break;
                }
            }
        }
        return hit;
    }
    return {};
}

// Collects depth first: the window, its children's subtrees, and, for a window that is not a
// child, every top-level window it owns with that window's own tree. destroy removes exactly this
// set.
void WindowSystem::collect_tree(WindowId id, std::vector<WindowId>& out) const {
    const Slot* s = slot(id);
    if (s == nullptr) return;
    out.push_back(id);
    for (const WindowId c : s->children) collect_tree(c, out);
    if (s->kind == WindowKind::child) return;
    for (const WindowId o : z_order_) {
        const Slot* os = slot(o);
        if (os != nullptr && os->owner == id) collect_tree(o, out);
    }
}

// --- creation and destruction ---

bool WindowSystem::create(Window& window, WindowKind kind, WindowId owner_or_parent, Rect rect, uint32_t flags) {
    // A Window object backs at most one live window at a time; once that window is destroyed, the
    // object can be created again under a new id.
    if (window.system_ != nullptr && window.system_->alive(window.id_)) return false;
    // A child needs a live parent; other kinds accept either no owner or a live one.
    if (kind == WindowKind::child ? !alive(owner_or_parent) : owner_or_parent.valid() && !alive(owner_or_parent))
        return false;

    uint32_t index;
    // Freed indices are reused last-freed first.
    if (!free_slots_.empty()) {
        index = free_slots_.back();
        free_slots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    // The slot's generation is incremented, so ids from the slot's earlier uses stop matching.
    const WindowId id{index, ++s.generation};
    s.window = &window;
    s.alive = true;
    s.kind = kind;
    s.owner = owner_or_parent;
    s.rect = rect;
    s.visible = (flags & window_visible) != 0;
    s.bordered = (flags & window_bordered) != 0;
    s.invalid = false;
    // Children left over from the slot's earlier use are dropped.
    s.children.clear();
    window.system_ = this;
    window.id_ = id;

    if (kind == WindowKind::child) {
        slot(owner_or_parent)->children.push_back(id);
    } else {
        z_order_.push_back(id);
        // raise places the new window at the top of its owner's group, which need not be the top
        // of everything.
        raise(id);
    }

    // OnCreate returning -1 refuses the window and it is destroyed. The handler may also destroy
    // the window itself, which the alive check below catches.
    if (send(id, msg::create) == -1) {
        destroy(id);
        return false;
    }
    if (!alive(id)) return false;
    if (visible(id)) {
        // A window created visible is marked for painting, told that it shows, and given focus if
        // it is an overlay.
        invalidate_tree(id);
        send(id, msg::show_window, 1);
        if (alive(id) && kind == WindowKind::overlay) activate(id);
    }
    // The show handler or the activation may have destroyed the window.
    return alive(id);
}

void WindowSystem::destroy(WindowId id) {
    if (!alive(id)) return;
    std::vector<WindowId> doomed;
    collect_tree(id, doomed);
    const auto is_doomed = [&](WindowId w) { return std::find(doomed.begin(), doomed.end(), w) != doomed.end(); };

    // What becomes visible again: the windows below each painted window that goes.
    std::vector<WindowId> uncovered;
    // Uncovered windows are found before any slot is freed, while rects and the z-order are still
    // intact.
    for (const WindowId w : doomed) {
        const Slot* s = slot(w);
        // Hidden windows and hot zones paint nothing, so their going uncovers nothing.
        if (!shown(w) || s->kind == WindowKind::hot_zone) continue;
        if (s->kind == WindowKind::child) {
            // The hole left by a child is repainted by its surviving parent as a whole.
            if (!is_doomed(s->owner)) uncovered.push_back(s->owner);
        } else {
            add_uncovered(w, s->rect, is_doomed, uncovered);
        }
    }

    // Read before the slots are freed.
    const WindowId root_owner = slot(id)->owner;
    const bool root_is_child = slot(id)->kind == WindowKind::child;
    if (root_is_child) {
        auto& siblings = slot(root_owner)->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
    }
    // Top-level entries, timers, capture and focus that name any window of the tree are dropped,
    // so nothing later refers to a freed slot.
    std::erase_if(z_order_, is_doomed);
    std::erase_if(timers_, [&](const Timer& t) { return is_doomed(t.window); });
    if (is_doomed(capture_)) capture_ = {};
    const bool lost_focus = is_doomed(active_);
    for (const WindowId w : doomed) {
        // collect_tree yielded only live ids, so the slots are indexed directly.
        Slot& s = slots_[w.index];
        s.alive = false;
        s.window = nullptr;
        s.children.clear();
        // Generations are left as they are; create changes them on reuse.
        free_slots_.push_back(w.index);
    }

    if (lost_focus) {
        active_ = {};
        // Focus goes to the owner of a destroyed top-level window if it can take it; otherwise,
        // and always for a child, it goes to the topmost visible overlay.
        activate_next(root_is_child ? WindowId{} : root_owner);
    }
    // Repainting is marked after freeing, and the uncovered list holds no doomed window.
    for (const WindowId w : uncovered) invalidate_tree(w);
}

void WindowSystem::add_uncovered(WindowId top, Rect area, const std::function<bool(WindowId)>& skip,
                                 std::vector<WindowId>& out) const {
    // Downwards from the window, each painted window takes the part of the area it shows.
    auto it = std::find(z_order_.rbegin(), z_order_.rend(), top);
    if (it == z_order_.rend()) return;
    std::vector<Rect> left = {area.intersect(screen_.bounds())}, next;
    for (++it; it != z_order_.rend() && !left.empty(); ++it) {
        const Slot* s = slot(*it);
        if (s == nullptr || !s->visible || s->kind == WindowKind::hot_zone || skip(*it)) continue;
        next.clear();
        for (const Rect& r : left) subtract(r, s->rect, next);
        // A change in the remaining pieces means this window covered some of the area and must
        // repaint.
        if (next != left) out.push_back(*it);
        left.swap(next);
    }
}

// --- visibility, position, z-order, focus ---

bool WindowSystem::show(WindowId id, bool visible) {
    Slot* s = slot(id);
    if (s == nullptr) return false;
    const bool was = s->visible;
    // If visibility does not change, the call returns at once and sends no messages; the result is
    // always the previous visibility.
    if (was == visible) return was;
    if (visible) {
        s->visible = true;
        // The window is marked for painting before its show handler runs.
        invalidate_tree(id);
        const WindowKind k = s->kind;
        send(id, msg::show_window, 1);
        // A shown top-level window rises within its group, and an overlay also takes focus, unless
        // the show handler destroyed the window.
        if (alive(id) && k != WindowKind::child) {
            raise(id);
            if (k == WindowKind::overlay) activate(id);
        }
    } else {
        // Uncover first: the windows below repaint what this one hid.
        std::vector<WindowId> uncovered;
        // Hiding a child repaints its parent, and hiding an overlay repaints what lay under it;
        // hiding any other kind repaints nothing.
        if (s->kind == WindowKind::child)
            uncovered.push_back(s->owner);
        else if (s->kind == WindowKind::overlay)
            add_uncovered(id, s->rect, [](WindowId) { return false; }, uncovered);
        s->visible = false;
        for (const WindowId w : uncovered) invalidate_tree(w);
        send(id, msg::show_window, 0);
        // Focus passes to the owner or to the next visible overlay.
        if (active_ == id) activate_next(owner(id));
    }
    return was;
}

void WindowSystem::move(WindowId id, Point top_left, bool redraw) {
    const Slot* s = slot(id);
    if (s == nullptr) return;
    move_resize(id, Rect::from_size(top_left.x, top_left.y, s->rect.width(), s->rect.height()), redraw);
}

void WindowSystem::move_resize(WindowId id, Rect rect, bool redraw) {
    Slot* s = slot(id);
    if (s == nullptr) return;
    // Without redraw, while the window is not shown, or for a hot zone, only the rect changes.
    if (!redraw || !shown(id) || s->kind == WindowKind::hot_zone) {
        s->rect = rect;
        return;
    }
    std::vector<WindowId> uncovered;
    // The old place is repainted by the parent or by the windows below it, and then the window is
    // repainted at its new place.
    if (s->kind == WindowKind::child)
        uncovered.push_back(s->owner);
    else
        add_uncovered(id, s->rect, [](WindowId) { return false; }, uncovered);
    s->rect = rect;
    for (const WindowId w : uncovered) invalidate_tree(w);
    invalidate_tree(id);
}

void WindowSystem::raise(WindowId id) {
    const Slot* s = slot(id);
    // Children are not in z_order_ and are never raised.
    if (s == nullptr || s->kind == WindowKind::child) return;
    // The window moves with everything it owns, keeping their order, to the top of its owner's group.
    const auto owned_by = [&](WindowId w, WindowId root) {
        // True if root appears anywhere on w's chain of owners, i.e. w is owned directly or
        // through other owned windows.
        for (const Slot* ws = slot(w); ws != nullptr; ws = slot(ws->owner)) {
            if (ws->owner == root) return true;
        }
        return false;
    };
    std::vector<WindowId> block, rest;
    for (const WindowId w : z_order_) (w == id || owned_by(w, id) ? block : rest).push_back(w);
    // Without an owner, the block goes to the very top. Otherwise it goes just above the highest
    // member of its owner's group; e.g. with z-order O, W, X and W owned by O, raising W leaves O,
    // W, X.
    size_t at = rest.size();
    if (s->owner.valid()) {
        for (size_t i = 0; i < rest.size(); ++i)
            if (rest[i] == s->owner || owned_by(rest[i], s->owner)) at = i + 1;
    }
    rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(at), block.begin(), block.end());
    z_order_ = std::move(rest);
}

WindowId WindowSystem::active() const { return alive(active_) ? active_ : WindowId{}; }

void WindowSystem::activate(WindowId id) {
    const Slot* s = slot(id);
    // Only visible overlays can take focus; the window is raised even if it already has focus.
    if (s == nullptr || s->kind != WindowKind::overlay || !s->visible) return;
    raise(id);
    if (active_ == id) return;
    active_ = id;
    // The focus message is sent only when focus actually changes.
    send(id, msg::set_focus);
}

void WindowSystem::activate_next(WindowId owner_id) {
    const Slot* o = slot(owner_id);
    if (o != nullptr && o->kind == WindowKind::overlay && o->visible) {
        activate(owner_id);
        return;
    }
    for (auto it = z_order_.rbegin(); it != z_order_.rend(); ++it) {
        const Slot* s = slot(*it);
        // Skips the window that currently has focus, e.g. one still visible while it is being
        // hidden. If there is no candidate, focus is cleared.
        if (s != nullptr && s->kind == WindowKind::overlay && s->visible && *it != active_) {
            activate(*it);
            return;
        }
    }
    active_ = {};
}

WindowId WindowSystem::set_capture(WindowId id) {
    const WindowId previous = captured();
    // Returns the previous capture; an id that is not alive leaves the capture unchanged.
    if (alive(id)) capture_ = id;
    return previous;
}

WindowId WindowSystem::captured() const { return alive(capture_) ? capture_ : WindowId{}; }

// --- messages ---

int32_t WindowSystem::send(WindowId id, uint32_t code, uint32_t w, int32_t l) {
    Window* target = window(id);
    // The handler may delete the window (and this sender's window): nothing is touched afterwards.
    return target != nullptr ? target->dispatch(code, w, l) : 0;
}

bool WindowSystem::post(WindowId id, uint32_t code, uint32_t w, int32_t l) {
    // Posting only accepts live windows; the message waits in posted_, which is handled before any
    // input.
    if (!alive(id)) return false;
    posted_.push_back({{id, code, w, l}});
    return true;
}

bool WindowSystem::take_queued(WindowId id, uint32_t code, Message& out) {
    // Posted messages are searched before input, and the first match is taken out of its queue.
    for (auto* queue : {&posted_, &input_}) {
        for (auto it = queue->begin(); it != queue->end(); ++it) {
            if (it->message.to == id && it->message.code == code) {
                out = it->message;
                queue->erase(it);
                return true;
            }
        }
    }
    return false;
}

void WindowSystem::dispatch_queued(Queued entry) {
    Message& m = entry.message;
    // Messages for a window that died after being queued are dropped. Messages with no target
    // still go on, through the filter, to a send that finds no window.
    if (m.to.valid() && !alive(m.to)) return;
    if (m.code == msg::character && entry.from_text && text_suppressed_) return;
    // The text of a translated key comes before its release; what is typed later is new.
    if (m.code == msg::key_up) text_suppressed_ = false;
    // A filter returning true swallows the message. A swallowed key press also suppresses the
    // typed text that comes for it, until that key is released.
    if (filter_ && filter_(m)) {
        if (m.code == msg::key_down) text_suppressed_ = true;
        return;
    }
    if (m.code == msg::key_down) {
        text_suppressed_ = false;
        // Keys that make a character of their own (typed text arrives separately).
        const uint8_t mods = key_param_modifiers(m.l);
        uint32_t character = 0;
        // Enter, backspace, escape and tab give their own key code as the character. Ctrl plus a
        // letter, without Alt, gives the letter's offset from letter_a plus 1.
        if (m.w == key::enter || m.w == key::backspace || m.w == key::escape || m.w == key::tab)
            character = m.w;
        else if ((mods & mod_ctrl) != 0 && (mods & mod_alt) == 0 && m.w >= key::letter_a && m.w <= key::letter_z)
            character = m.w - key::letter_a + 1;
        // The character is posted, so it arrives after this key press and ahead of any further
        // input.
        if (character != 0 && alive(m.to)) posted_.push_back({{m.to, msg::character, character, 0}});
    }
    send(m.to, m.code, m.w, m.l);
}

bool WindowSystem::dispatch_one() {
    // pass_ numbers dispatch rounds, and each timer fires at most once per round.
    ++pass_;
    return dispatch_next();
}

bool WindowSystem::dispatch_next() {
    // Posted messages always go before input, and one entry is handled per call.
    for (auto* queue : {&posted_, &input_}) {
        while (!queue->empty()) {
            Queued entry = queue->front();
            queue->pop_front();
            // A host routes a click when the program takes it: a capture ended meanwhile no longer
            // holds it.
            if (entry.captured_press && captured() != entry.message.to) {
                const std::optional<Message> routed = route_mouse(*entry.captured_press);
                if (!routed) continue;
                const uint32_t buttons_then = entry.message.w;
                entry.message = *routed;
                // The re-routed message keeps the button flags from the time of the press.
                entry.message.w = buttons_then;
            }
            if (entry.pointer_gone) {
                // A pointer-gone marker becomes a move to screen point -1,-1 for the hot zone
                // holding the capture; if no hot zone holds it, the marker is dropped.
                const WindowId zone = captured();
                if (kind(zone) != WindowKind::hot_zone) continue;
                entry.message = {zone, msg::mouse_move, mouse_flags(modifiers_),
                                 point_param(to_client(zone, {-1, -1}))};
            }
            if (entry.message.to.valid() && !alive(entry.message.to)) continue;
            dispatch_queued(entry);
            return true;
        }
    }
    // Only when both queues are empty: one paint, or else one due timer.
    const WindowId p = next_paint();
    if (p.valid()) return paint(p);
    return fire_due_timer();
}

bool WindowSystem::dispatch_pending() {
    ++pass_;
    bool any = false;
    while (dispatch_next()) any = true;
    return any;
}

bool WindowSystem::has_pending() const {
    // Counts due timers too, but unlike fire_due_timer it ignores whether a timer has already
    // fired in this round.
    if (!posted_.empty() || !input_.empty() || next_paint().valid()) return true;
    const uint32_t now = clock_.now_ms();
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return alive(t.window) && is_due(now, t.last, t.interval); });
}

// --- painting ---

void WindowSystem::invalidate(WindowId id) { invalidate_tree(id); }

void WindowSystem::invalidate_tree(WindowId id) {
    Slot* s = slot(id);
    // Hot zones are never painted, and neither are their children.
    if (s == nullptr || s->kind == WindowKind::hot_zone) return;
    s->invalid = true;
    for (const WindowId c : std::vector<WindowId>(s->children)) invalidate_tree(c);
}

bool WindowSystem::invalid(WindowId id) const {
    const Slot* s = slot(id);
    return s != nullptr && s->invalid;
}

WindowId WindowSystem::next_paint() const {
    // Bottom to top, each window before its children.
    std::vector<WindowId> stack;
    // z_order_ runs bottom to top; a hidden window hides its whole subtree.
    for (const WindowId top : z_order_) {
        const Slot* ts = slot(top);
        if (ts == nullptr || !ts->visible || ts->kind == WindowKind::hot_zone) continue;
        stack.assign(1, top);
        while (!stack.empty()) {
            const WindowId w = stack.back();
            stack.pop_back();
            const Slot* s = slot(w);
            if (s == nullptr || !s->visible) continue;
            if (s->invalid) return w;
            // Children are pushed in reverse, so the first child is popped first.
            for (auto c = s->children.rbegin(); c != s->children.rend(); ++c) stack.push_back(*c);
        }
    }
    return {};
}

bool WindowSystem::paint(WindowId id) {
    Slot* s = slot(id);
    if (s == nullptr) return false;
    // The flag is cleared before the paint handler runs, so a handler that invalidates again gets
    // painted again.
    s->invalid = false;
    // The frame is drawn before the paint handler runs.
    if (s->bordered) paint_frame(id);
    send(id, msg::paint);
    return true;
}

std::vector<Rect> WindowSystem::uncovered_parts(WindowId id, Rect area) const {
    std::vector<Rect> parts = {area};
    // Every visible painted top-level window above this window's top-level window is cut out of
    // the area. If the top-level window is not found, nothing is cut.
    const WindowId top = top_level(id);
    bool above = false;
    for (const WindowId w : z_order_) {
        if (w == top) {
            above = true;
            continue;
        }
        const Slot* s = slot(w);
        if (!above || !s->visible || s->kind == WindowKind::hot_zone) continue;
        std::vector<Rect> next;
        for (const Rect& r : parts) subtract(r, s->rect, next);
        parts = std::move(next);
    }
    return parts;
}

void WindowSystem::paint_frame(WindowId id) {
    // Only the border strips that no higher window covers are filled with 0, but the whole window
    // rect is reported as changed.
    const std::vector<Rect> parts = uncovered_parts(id, window_rect(id).intersect(screen_.bounds()));
    const Rect client = client_on_screen(id);
    Surface& surface = screen_.surface();
    std::vector<Rect> frame;
    for (const Rect& part : parts) subtract(part, client, frame);
    for (const Rect& r : frame) surface.fill(r, 0);
    screen_.mark_changed(window_rect(id));
}

void WindowSystem::update_now(WindowId id) {
    const Slot* s = slot(id);
    // Paints the window at once if it is invalid, then its children, depth first, instead of
    // leaving them to the queue.
    if (s == nullptr || !shown(id)) return;
    if (s->invalid) paint(id);
    // The paint handler may have destroyed the window, so the slot is looked up again.
    s = slot(id);
    if (s == nullptr) return;
    for (const WindowId c : std::vector<WindowId>(s->children)) update_now(c);
}

Canvas WindowSystem::begin_paint(WindowId id) {
    // Clearing the flag keeps next_paint from handing out the window again.
    if (Slot* s = slot(id)) s->invalid = false;
    return Canvas(*this, id);
}

Canvas WindowSystem::canvas(WindowId id) { return Canvas(*this, id); }

std::vector<Rect> WindowSystem::visible_client_parts(WindowId id, Point& client_origin) const {
    const Rect client = client_on_screen(id);
    client_origin = {client.left, client.top};
    // The client origin is set even when there is nothing to draw on.
    if (!shown(id) || kind(id) == WindowKind::hot_zone) return {};
    Rect area = client.intersect(screen_.bounds());
    // Each parent's client area clips a child, all the way up the chain.
    for (const Slot* s = slot(id); s != nullptr && s->kind == WindowKind::child; s = slot(s->owner))
        area = area.intersect(client_on_screen(s->owner));
    if (area.empty()) return {};
    return uncovered_parts(id, area);
}

void WindowSystem::realise_palette(WindowId id, const Palette& palette, bool background) {
    // Only a foreground palette from a window in the active top-level window is shown.
    if (background || !active_.valid() || top_level(id) != active_) return;
    if (!screen_.show_palette(palette)) return;
    // When the screen takes the palette, every overlay is told, with the realising window's id; a
    // copy of the z-order is iterated because handlers may change it.
    for (const WindowId w : std::vector<WindowId>(z_order_))
        if (kind(w) == WindowKind::overlay) send(w, msg::palette_changed, id.to_param());
}

void WindowSystem::present_if_due() {
    const uint32_t now = clock_.now_ms();
    // Presents only when the screen says it is due, then checks for a close request.
    if (device_ == nullptr || !screen_.present_due(now)) return;
    device_->present(screen_);
    screen_.presented(now);
    take_close_request();
}

// --- timers ---

uint32_t WindowSystem::set_timer(WindowId id, uint32_t timer_id, uint32_t ms) {
    // Timer id 0 is refused. Setting an id that already exists on the same window restarts it with
    // the new interval, and an interval of 0 becomes 1 ms.
    if (!alive(id) || timer_id == 0) return 0;
    const Timer fresh{id, timer_id, std::max<uint32_t>(ms, 1), clock_.now_ms()};
    for (Timer& t : timers_) {
        if (t.window == id && t.id == timer_id) {
            t = fresh;
            return timer_id;
        }
    }
    timers_.push_back(fresh);
    return timer_id;
}

bool WindowSystem::kill_timer(WindowId id, uint32_t timer_id) {
    const auto n = std::erase_if(timers_, [&](const Timer& t) { return t.window == id && t.id == timer_id; });
    return n > 0;
}

std::optional<uint32_t> WindowSystem::until_next_timer() const {
    const uint32_t now = clock_.now_ms();
    std::optional<uint32_t> next;
    for (const Timer& t : timers_) {
        if (!alive(t.window)) continue;
        // 0 when due, otherwise the time left; e.g. interval 100, last 1000 and now 1030 give 70.
        const uint32_t until = is_due(now, t.last, t.interval) ? 0 : t.interval - (now - t.last);
        next = std::min(next.value_or(until), until);
    }
    return next;
}

bool WindowSystem::fire_due_timer() {
    // Timers of dead windows are dropped here.
    std::erase_if(timers_, [&](const Timer& t) { return !alive(t.window); });
    const auto due = [&](const Timer& t) { return t.pass != pass_ && is_due(clock_.now_ms(), t.last, t.interval); };
    if (std::none_of(timers_.begin(), timers_.end(), due)) return false;
    // Input that came while the last handler ran goes first (the pointer leaving a zone stops its timer).
    if (device_ != nullptr) {
        pump_input(*device_);
        // Input that has arrived is handled first and the timer waits; returning true keeps
        // dispatch_pending looping.
        if (!posted_.empty() || !input_.empty()) return true;
    }
    for (Timer& t : timers_) {
        if (!due(t) || !alive(t.window)) continue;
        // Late: the next firing counts from now, the intervals missed are not made up.
        t.last = clock_.now_ms();
        t.pass = pass_;
        // Goes through dispatch_queued, so the filter also sees timer messages.
        dispatch_queued({{t.window, msg::timer, t.id, 0}});
        return true;
    }
    return false;
}

// --- input ---

void WindowSystem::set_double_click(uint32_t ms, int width, int height) {
    double_click_ms_ = ms;
    double_click_width_ = width;
    double_click_height_ = height;
}

uint32_t WindowSystem::mouse_flags(uint8_t modifiers) const {
    uint32_t flags = 0;
    // Button flags come from the tracked button state, not from the event.
    if (left_down_) flags |= MK_LBUTTON;
    if (right_down_) flags |= MK_RBUTTON;
    if ((modifiers & mod_shift) != 0) flags |= MK_SHIFT;
    if ((modifiers & mod_ctrl) != 0) flags |= MK_CONTROL;
    return flags;
}

void WindowSystem::queue_input(Message message, bool from_text) {
    // Consecutive moves to one window make one message.
    if (message.code == msg::mouse_move && !input_.empty()) {
        Queued& last = input_.back();
        if (last.message.code == msg::mouse_move && last.message.to == message.to) {
            last.message = message;
            return;
        }
    }
    input_.push_back({message, from_text});
}

void WindowSystem::handle_input(const InputEvent& event) {
    switch (event.kind) {
    case InputKind::mouse_move:
    case InputKind::mouse_down:
    case InputKind::mouse_up: mouse_event(event); break;
    case InputKind::key_down:
    case InputKind::key_up: key_event(event); break;
    case InputKind::text: text_event(event); break;
    case InputKind::close_request:
        // closing_ keeps a close request raised during the handler from re-entering it.
        if (close_handler_ && !closing_) {
            closing_ = true;
            close_handler_();
            closing_ = false;
        }
        break;
    case InputKind::focus_gained: host_focused_ = true; break;
    case InputKind::focus_lost:
        host_focused_ = false;
        // Losing host focus forgets both buttons and queues a pointer-gone marker.
        left_down_ = right_down_ = false;
        pointer_gone();
        break;
    case InputKind::pointer_entered: pointer_inside_ = true; break;
    case InputKind::pointer_left:
        pointer_inside_ = false;
        pointer_gone();
        break;
    }
}

void WindowSystem::pump_input(Device& device) {
    InputEvent event;
    while (device.poll_input(event)) handle_input(event);
}

void WindowSystem::take_close_request() {
    // The device is not asked while a close is already being handled.
    if (device_ == nullptr || closing_ || !device_->take_close_request()) return;
    InputEvent close;
    close.kind = InputKind::close_request;
    handle_input(close);
}

void WindowSystem::queue_mouse_move() {
    InputEvent event;
    event.kind = InputKind::mouse_move;
    event.position = cursor_.position();
    event.modifiers = modifiers_;
    mouse_event(event);
}

void WindowSystem::mouse_event(const InputEvent& event) {
    const bool left = event.button == MouseButton::left;
    uint32_t code = msg::mouse_move;
    if (event.kind == InputKind::mouse_down) {
        (left ? left_down_ : right_down_) = true;
        code = left ? msg::lbutton_down : msg::rbutton_down;
    } else if (event.kind == InputKind::mouse_up) {
        (left ? left_down_ : right_down_) = false;
        code = left ? msg::lbutton_up : msg::rbutton_up;
    }
    modifiers_ = event.modifiers;
    // The press keeps the event, the tracked point and the code, so a captured press can be routed
    // again when it is dispatched.
    const Press press{event, cursor_.track(event.position), code};
    // Read before routing; only presses that went to the captured window carry their Press for
    // re-routing.
    const bool by_capture = captured().valid();
    const std::optional<Message> message = route_mouse(press);
    if (!message) return;
    if (event.kind == InputKind::mouse_move)
        queue_input(*message);
    else
        input_.push_back({*message, false, by_capture ? std::optional<Press>(press) : std::nullopt});
}

void WindowSystem::pointer_gone() {
    Queued gone;
    gone.pointer_gone = true;
    input_.push_back(gone);
}

std::optional<Message> WindowSystem::route_mouse(const Press& press) {
    const InputEvent& event = press.event;
    const Point p = press.point;
    const bool left = event.button == MouseButton::left;
    uint32_t code = press.code;
    WindowId target = captured();
    // A zone that held the mouse when the pointer or the focus went hears it with its move to nowhere.
    if (!zones_live() && kind(target) == WindowKind::hot_zone) target = {};
    if (!target.valid()) {
        target = window_under(p, zones_live());
        if (!target.valid()) return std::nullopt;
        // An uncaptured pointer first asks the window under it for the cursor. The event is
        // dropped if that handler destroys the window or if the point is on the window's border.
        send(target, msg::set_cursor, target.to_param(), static_cast<int32_t>(code << 16));
        if (!alive(target) || !client_on_screen(target).contains(p)) return std::nullopt;
        if (event.kind == InputKind::mouse_down) {
            const WindowId top = top_level(target);
            // A press activates the overlay at the top of the target's tree; the activation may
            // destroy the target.
            if (kind(top) == WindowKind::overlay) activate(top);
            if (!alive(target)) return std::nullopt;
        }
    }

    if (event.kind == InputKind::mouse_down) {
        const uint32_t now = clock_.now_ms();
        // A double click needs the same window and button, a gap within double_click_ms_, and a
        // distance within half the double-click size; e.g. a width of 4 allows 2 pixels either
        // way.
        const bool twice = last_press_time_ && now - *last_press_time_ <= double_click_ms_ &&
                           last_press_window_ == target && last_press_button_ == event.button &&
                           std::abs(p.x - last_press_point_.x) * 2 <= double_click_width_ &&
                           std::abs(p.y - last_press_point_.y) * 2 <= double_click_height_;
        if (twice) {
            code = left ? msg::lbutton_dblclk : msg::rbutton_dblclk;
            // The record is cleared, so a third quick press counts as a single press again.
            last_press_time_.reset();
        } else {
            last_press_time_ = now;
            last_press_window_ = target;
            last_press_button_ = event.button;
            last_press_point_ = p;
        }
    }
    // The point is given in the target's client coordinates, even when a captured window gets a
    // point outside it.
    return Message{target, code, mouse_flags(event.modifiers), point_param(to_client(target, p))};
}

void WindowSystem::key_event(const InputEvent& event) {
    modifiers_ = event.modifiers;
    const uint32_t code = event.kind == InputKind::key_down ? msg::key_down : msg::key_up;
    // With no active window the message has no target, yet the filter still sees it when it is
    // dispatched.
    queue_input({active(), code, event.key, key_param(event.modifiers, event.repeat)});
}

void WindowSystem::text_event(const InputEvent& event) {
    // One character message is queued per code-page byte, marked as typed text so suppression
    // applies; characters outside the code page are dropped.
    for (const uint8_t c : text_codes::from_utf8(event.text)) queue_input({active(), msg::character, c, 0}, true);
}

}  // namespace platform

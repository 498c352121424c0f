#include "platform/sdl/sdl_device.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "platform/core/game_files.h"
#include "platform/core/message.h"
#include "platform/core/text_codes.h"
#include "platform/cursor_images.h"
#include "platform/sdl/palette_rows.h"
#include "platform/sdl/sdl_keys.h"
#include "sound/wav_reader.h"

namespace platform::sdl {
namespace {

constexpr int bytes_per_frame = 4;  // 16-bit stereo
// Played out at the end before the process goes, at most.
constexpr uint32_t end_drain_ms = 300;

}  // namespace

std::unique_ptr<SdlDevice> SdlDevice::open(const SdlSettings& settings, std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest: pixels stay sharp
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    constexpr const char* no_display =
        "Kein Bildschirm gefunden. Das Spiel l\xC3\xA4uft in einer grafischen Sitzung (DISPLAY oder "
        "WAYLAND_DISPLAY gesetzt)";
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string(no_display) + ": " + SDL_GetError();
        return nullptr;
    }
    // Without a desktop SDL falls back to drawing nowhere; that is only wanted when asked for (tests).
    const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_Quit();
        error = std::string(no_display) + ".";
        return nullptr;
    }
    std::unique_ptr<SdlDevice> device(new SdlDevice(settings));
    device->open_audio();
    return device;
}

SdlDevice::SdlDevice(const SdlSettings& settings) : settings_(settings), full_screen_(!settings.windowed) {
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    wait_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    load_game_cursors();
}

void SdlDevice::load_game_cursors() {
    for (auto& [shape, image] : load_cursor_images()) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.argb.data(), image.width, image.height, 32,
                                                                  image.width * 4, SDL_PIXELFORMAT_ARGB8888);
        if (surface == nullptr) continue;
        SDL_Cursor* cursor = SDL_CreateColorCursor(surface, image.hot_spot.x, image.hot_spot.y);
        SDL_FreeSurface(surface);
        if (cursor != nullptr) game_cursors_[shape] = cursor;
    }
}

// The game's picture for the shape, else the host's wait or arrow.
SDL_Cursor* SdlDevice::cursor_for(CursorShape shape) const {
    if (const auto own = game_cursors_.find(shape); own != game_cursors_.end()) return own->second;
    return shape == CursorShape::wait ? wait_ : arrow_;
}

SdlDevice::~SdlDevice() { close_everything(); }

void SdlDevice::close_everything() {
    if (audio_ != 0) SDL_CloseAudioDevice(audio_);
    audio_ = 0;
    granted_period_ = 0;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    if (format_ != nullptr) SDL_FreeFormat(format_);
    format_ = nullptr;
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (arrow_ != nullptr) SDL_FreeCursor(arrow_);
    arrow_ = nullptr;
    if (wait_ != nullptr) SDL_FreeCursor(wait_);
    wait_ = nullptr;
    for (const auto& [shape, cursor] : game_cursors_) SDL_FreeCursor(cursor);
    game_cursors_.clear();
    SDL_Quit();
}

void SdlDevice::open_audio() {
    silent_start_ms_ = SDL_GetTicks64();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "zarnovek: kein Ton: %s\n", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = audio_rate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = asked_audio_period;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts from our rate, format and period to whatever the device uses, and
    // reports what was asked.
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audio_ == 0) {
        std::fprintf(stderr, "zarnovek: kein Ton: %s\n", SDL_GetError());
        return;
    }
    granted_period_ = have.samples;
    SDL_PauseAudioDevice(audio_, 0);
}

// ---------------------------------------------------------------- display

namespace {

// Whether the renderer is a GL that draws on the processor (no graphics driver, a virtual machine, a
// virtual display): the renderer is made current by SDL, so GL names itself.
bool gl_on_processor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::string_view(info.name).find("opengl") == std::string_view::npos)
        return false;
    constexpr unsigned gl_renderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get_string != nullptr ? get_string(gl_renderer) : nullptr;
    if (name == nullptr) return false;
    const std::string_view gl(reinterpret_cast<const char*>(name));
    return gl.find("llvmpipe") != gl.npos || gl.find("softpipe") != gl.npos || gl.find("swrast") != gl.npos ||
           gl.find("Software Rasterizer") != gl.npos;
}

// The window's own 32-bit format where the renderer takes it for textures, so a copy to the window
// needs no conversion; else ARGB.
Uint32 texture_format(SDL_Window* window, SDL_Renderer* renderer) {
    const Uint32 own = SDL_GetWindowPixelFormat(window);
    SDL_RendererInfo info{};
    if (SDL_BYTESPERPIXEL(own) == 4 && !SDL_ISPIXELFORMAT_ALPHA(own) && SDL_GetRendererInfo(renderer, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (info.texture_formats[i] == own) return own;
    return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

int SdlDevice::display_index() const {
    return window_ != nullptr ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
}

SDL_Rect SdlDevice::whole_display() const {
    SDL_Rect r{};
    if (SDL_GetDisplayBounds(display_index(), &r) != 0) return {0, 0, 640, 480};
    return r;
}

Rect SdlDevice::display_bounds() const {
    if (full_screen_) {
        const SDL_Rect whole = whole_display();
        return {0, 0, whole.w, whole.h};
    }
    // A window must fit with its frame.
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(display_index(), &r) != 0) return {0, 0, 640, 480};
    return {0, 0, std::max(0, r.w - frame_width), std::max(0, r.h - frame_height)};
}

bool SdlDevice::show_window(ScreenSize size, std::string& error) {
    logical_ = size;
    const ScreenSize host = settings_.window_size.value_or(host_window_size(size, full_screen_, display_bounds()));
    const SDL_Rect display = whole_display();
    const int x = full_screen_ ? display.x : SDL_WINDOWPOS_CENTERED, y = full_screen_ ? display.y : SDL_WINDOWPOS_CENTERED;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (full_screen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow("Der Zarnovek", x, y, host.width, host.height, flags);
    if (window_ == nullptr) {
        error = std::string("Das Fenster l\xC3\xA4sst sich nicht \xC3\xB6" "ffnen: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 240);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // A GL that draws on the processor spends several times what SDL's own software renderer does on
    // a frame (the picture is scaled here, so the renderer only copies it): that one then, with the
    // window's pixels handed to the desktop as they are rather than through GL once more.
    if (renderer_ != nullptr && gl_on_processor(renderer_)) {
        SDL_DestroyRenderer(renderer_);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    }
    if (renderer_ == nullptr) {
        error = std::string("Im Fenster l\xC3\xA4sst sich nicht zeichnen: ") + SDL_GetError();
        return false;
    }
    format_ = SDL_AllocFormat(texture_format(window_, renderer_));
    converted_palette_.reset();
    shown_.clear();
    if (format_ == nullptr || !update_layout()) {
        error = std::string("Das Bild des Spiels l\xC3\xA4sst sich nicht anlegen: ") + SDL_GetError();
        return false;
    }
    if (SDL_Cursor* c = cursor_for(shape_); c != nullptr) SDL_SetCursor(c);
    redraw();
    return true;
}

bool SdlDevice::make_texture(ScreenSize size) {
    if (texture_ != nullptr && picture_ == size) return true;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, format_->format, SDL_TEXTUREACCESS_STREAMING, size.width, size.height);
    picture_ = texture_ != nullptr ? size : ScreenSize{};
    return texture_ != nullptr;
}

bool SdlDevice::update_layout() {
    if (renderer_ == nullptr || format_ == nullptr || logical_.width <= 0) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const ScreenFit fit = fit_screen(logical_, w, h);
    target_ = {fit.target.left, fit.target.top, fit.target.width(), fit.target.height()};
    // Whole factors copy pixels; otherwise the next whole factor up, filtered down here, so the renderer
    // only copies (below 1, or where the renderer takes no texture that large: its filter alone).
    const ScreenSize target{target_.w, target_.h};
    const bool here = fit.whole_factor == 0 && target.width >= logical_.width && target.height >= logical_.height &&
                      make_texture(target);
    if (!here && !make_texture(logical_)) return false;
    scaled_.reset();
    if (here) scaled_.emplace(logical_, target);
    SDL_SetTextureScaleMode(texture_, fit.whole_factor == 0 && !here ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    apply_grab();
    convert_rows({0, logical_.height});
    return true;
}

void SdlDevice::redraw() {
    if (renderer_ == nullptr || texture_ == nullptr) return;
    // Black beside the picture: the renderer keeps nothing of the frame before.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const int right = target_.x + target_.w, bottom = target_.y + target_.h;
    const SDL_Rect bars[] = {{0, 0, target_.x, h},
                             {right, 0, w - right, h},
                             {target_.x, 0, target_.w, target_.y},
                             {target_.x, bottom, target_.w, h - bottom}};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    SDL_RenderCopy(renderer_, texture_, nullptr, &target_);
    SDL_RenderPresent(renderer_);
}

void SdlDevice::convert_rows(Rows rows) {
    const Rows band = scaled_ ? scaled_->target_rows(rows) : rows;
    if (band.empty()) return;
    const SDL_Rect area{0, band.top, picture_.width, band.bottom - band.top};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, &area, &pixels, &pitch) != 0) return;
    auto* to = static_cast<uint8_t*>(pixels);
    if (shown_.empty() || !converter_) {
        // Black until the first frame.
        const Uint32 black = SDL_MapRGB(format_, 0, 0, 0);
        for (int y = band.top; y < band.bottom; ++y, to += pitch)
            std::fill_n(reinterpret_cast<uint32_t*>(to), picture_.width, black);
    } else if (scaled_) {
        scaled_->convert(shown_, *converter_, band, to, pitch);
    } else {
        for (int y = band.top; y < band.bottom; ++y, to += pitch)
            converter_->convert(shown_.row(y), reinterpret_cast<uint32_t*>(to), logical_.width);
    }
    SDL_UnlockTexture(texture_);
}

Rows SdlDevice::take_new_rows(const Surface& screen, Rows rows) {
    const auto width = static_cast<size_t>(logical_.width);
    const auto same = [&](int y) { return std::equal(screen.row(y), screen.row(y) + width, shown_.row(y)); };
    while (!rows.empty() && same(rows.top)) ++rows.top;
    while (!rows.empty() && same(rows.bottom - 1)) --rows.bottom;
    for (int y = rows.top; y < rows.bottom; ++y) std::copy_n(screen.row(y), width, shown_.row(y));
    return rows;
}

void SdlDevice::present(const Screen& screen) {
    if (window_ == nullptr || texture_ == nullptr || !(screen.size() == logical_)) return;
    if (first_frame_ms_ == 0) first_frame_ms_ = SDL_GetTicks64();
    armed_frame_shown_ = close_armed_;
    // Keeps the desktop from thinking the program hangs while work runs without the loop; the events
    // stay queued for the loop.
    SDL_PumpEvents();
    Rows rows;
    // A new palette recolours every row; otherwise only the rows drawn in since the last frame, as far
    // as they show something new: a frame like the one shown is not shown again.
    if (!converted_palette_ || !(*converted_palette_ == screen.palette()) || shown_.empty()) {
        converted_palette_ = screen.palette();
        std::array<uint32_t, 256> colours{};
        for (int i = 0; i < 256; ++i) {
            const Rgb& c = screen.palette()[i];
            colours[static_cast<size_t>(i)] = SDL_MapRGB(format_, c.r, c.g, c.b);
        }
        converter_.emplace(colours);
        shown_ = screen.surface();
        rows = {0, logical_.height};
    } else {
        rows = take_new_rows(screen.surface(), screen.changed_rows());
    }
    if (rows.empty()) return;
    convert_rows(rows);
    redraw();
}

std::vector<uint32_t> SdlDevice::read_window(int& width, int& height) const {
    width = height = 0;
    if (renderer_ == nullptr) return {};
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), width * 4) != 0) return {};
    for (uint32_t& p : pixels) p &= 0xFFFFFFu;
    return pixels;
}

std::string SdlDevice::renderer_name() const {
    SDL_RendererInfo info{};
    return renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

void SdlDevice::toggle_full_screen() {
    if (window_ == nullptr) return;
    full_screen_ = !full_screen_;
    // The window takes the display's place itself: without a window manager nobody else resizes it,
    // while SDL would draw for the whole display all the same.
    if (full_screen_) {
        const SDL_Rect display = whole_display();
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        const ScreenSize host = host_window_size(logical_, false, display_bounds());
        SDL_SetWindowSize(window_, host.width, host.height);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    update_layout();
    redraw();
}

// ---------------------------------------------------------------- input

Point SdlDevice::to_logical(int window_x, int window_y) const {
    if (window_ == nullptr || target_.w <= 0 || target_.h <= 0) return {window_x, window_y};
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // Window points to drawable pixels (they differ on high-density displays), then into the picture.
    const int64_t px = static_cast<int64_t>(window_x) * ow / std::max(1, ww);
    const int64_t py = static_cast<int64_t>(window_y) * oh / std::max(1, wh);
    const int64_t lx = (px - target_.x) * logical_.width / target_.w;
    const int64_t ly = (py - target_.y) * logical_.height / target_.h;
    return {static_cast<int>(std::clamp<int64_t>(lx, 0, logical_.width - 1)),
            static_cast<int>(std::clamp<int64_t>(ly, 0, logical_.height - 1))};
}

SDL_Rect SdlDevice::to_window(Rect logical) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const auto x = [&](int lx) {
        return static_cast<int>((target_.x + static_cast<int64_t>(lx) * target_.w / logical_.width) * ww /
                                std::max(1, ow));
    };
    const auto y = [&](int ly) {
        return static_cast<int>((target_.y + static_cast<int64_t>(ly) * target_.h / logical_.height) * wh /
                                std::max(1, oh));
    };
    const int left = x(logical.left), top = y(logical.top);
    return {left, top, std::max(1, x(logical.right) - left), std::max(1, y(logical.bottom) - top)};
}

bool SdlDevice::translate(const SDL_Event& e, InputEvent& out) {
    out = InputEvent{};
    switch (e.type) {
    case SDL_QUIT: out.kind = InputKind::close_request; return true;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            apply_grab();
            out.kind = InputKind::focus_gained;
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            apply_grab();
            out.kind = InputKind::focus_lost;
            return true;
        // SDL reports the pointer going off the window (never while a button holds it) and coming back.
        case SDL_WINDOWEVENT_ENTER: out.kind = InputKind::pointer_entered; return true;
        case SDL_WINDOWEVENT_LEAVE: out.kind = InputKind::pointer_left; return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            update_layout();
            redraw();
            return false;
        case SDL_WINDOWEVENT_EXPOSED: redraw(); return false;
        default: return false;
        }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: redraw(); return false;
    case SDL_MOUSEMOTION:
        out.kind = InputKind::mouse_move;
        out.position = to_logical(e.motion.x, e.motion.y);
        out.modifiers = modifiers(static_cast<Uint16>(SDL_GetModState()));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) return false;
        out.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputKind::mouse_down : InputKind::mouse_up;
        out.button = e.button.button == SDL_BUTTON_LEFT ? MouseButton::left : MouseButton::right;
        out.position = to_logical(e.button.x, e.button.y);
        out.modifiers = modifiers(static_cast<Uint16>(SDL_GetModState()));
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDL_Keycode sym = e.key.keysym.sym;
        const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
        if (enter && (e.key.keysym.mod & KMOD_ALT)) {
            // Alt+Enter belongs to the host window, not to the game.
            if (e.type == SDL_KEYDOWN && e.key.repeat == 0) toggle_full_screen();
            return false;
        }
        out.key = key_code(sym);
        if (out.key == key::none) return false;
        out.kind = e.type == SDL_KEYDOWN ? InputKind::key_down : InputKind::key_up;
        out.modifiers = modifiers(e.key.keysym.mod);
        out.repeat = e.type == SDL_KEYDOWN && e.key.repeat != 0;
        return true;
    }
    case SDL_TEXTINPUT:
        out.kind = InputKind::text;
        out.text = e.text.text;
        return true;
    default: return false;
    }
}

bool SdlDevice::quit_due() {
    const bool timed_out = settings_.quit_after_ms > 0 && first_frame_ms_ != 0 &&
                           SDL_GetTicks64() - first_frame_ms_ >= settings_.quit_after_ms;
    if (quit_sent_ || !(timed_out || armed_frame_shown_)) return false;
    quit_sent_ = true;
    return true;
}

bool SdlDevice::take_close_request() {
    if (quit_due()) return true;
    SDL_PumpEvents();
    SDL_Event e;
    return SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0;
}

bool SdlDevice::poll_input(InputEvent& event) {
    if (quit_due()) {
        event = InputEvent{};
        event.kind = InputKind::close_request;
        return true;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0)
        if (translate(e, event)) return true;
    return false;
}

void SdlDevice::wait_input(uint32_t max_ms) {
    // The close request of a smoke test comes on time.
    if (!quit_sent_ && armed_frame_shown_) return;
    if (!quit_sent_ && settings_.quit_after_ms > 0 && first_frame_ms_ != 0) {
        const uint64_t at = first_frame_ms_ + settings_.quit_after_ms, now = SDL_GetTicks64();
        max_ms = static_cast<uint32_t>(std::min<uint64_t>(max_ms, at > now ? at - now : 0));
    }
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<uint32_t>(max_ms, 1000)));
}

// ---------------------------------------------------------------- pointer

void SdlDevice::set_cursor_shape(CursorShape shape) {
    shape_ = shape;
    if (SDL_Cursor* c = cursor_for(shape); c != nullptr) SDL_SetCursor(c);
}

void SdlDevice::warp_pointer(Point screen_point) {
    // Only a pointer that is ours already: never pull the desktop pointer into the window.
    if (window_ == nullptr || !focused_ || SDL_GetMouseFocus() != window_) return;
    const SDL_Rect r = to_window({screen_point.x, screen_point.y, screen_point.x + 1, screen_point.y + 1});
    SDL_WarpMouseInWindow(window_, r.x + r.w / 2, r.y + r.h / 2);
}

void SdlDevice::grab_pointer(std::optional<Rect> screen_rect) {
    grab_ = screen_rect;
    apply_grab();
}

void SdlDevice::apply_grab() {
    if (window_ == nullptr) return;
    // The desktop pointer is held only in full screen while the game has the focus; the game's own
    // cursor keeps its confinement in every case.
    if (grab_ && full_screen_ && focused_) {
        const SDL_Rect r = to_window(*grab_);
        SDL_SetWindowMouseRect(window_, &r);
    } else {
        SDL_SetWindowMouseRect(window_, nullptr);
    }
}

// ---------------------------------------------------------------- boxes

BoxResult SdlDevice::message_box(std::string_view title, std::string_view text, BoxButtons buttons) {
    // The box must be reachable: no held pointer, no full-screen window above it.
    const bool was_full_screen = full_screen_ && window_ != nullptr;
    if (window_ != nullptr) SDL_SetWindowMouseRect(window_, nullptr);
    if (was_full_screen) SDL_SetWindowFullscreen(window_, 0);

    const std::string utf8_title = text_codes::to_utf8(title);
    const std::string utf8_text = text_codes::to_utf8(text);
    constexpr Uint32 enter = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    constexpr Uint32 escape = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    std::vector<SDL_MessageBoxButtonData> list;
    BoxResult dismissed = BoxResult::cancel;
    Uint32 icon = SDL_MESSAGEBOX_ERROR;
    switch (buttons) {
    case BoxButtons::ok:
        list = {{enter | escape, static_cast<int>(BoxResult::ok), "OK"}};
        dismissed = BoxResult::ok;
        break;
    case BoxButtons::retry_cancel:
        list = {{enter, static_cast<int>(BoxResult::retry), "Wiederholen"},
                {escape, static_cast<int>(BoxResult::cancel), "Abbrechen"}};
        break;
    case BoxButtons::yes_no:
        list = {{enter, static_cast<int>(BoxResult::yes), "Ja"}, {escape, static_cast<int>(BoxResult::no), "Nein"}};
        dismissed = BoxResult::no;
        icon = SDL_MESSAGEBOX_WARNING;
        break;
    }
    const SDL_MessageBoxData data{icon,
                                  window_,
                                  utf8_title.c_str(),
                                  utf8_text.c_str(),
                                  static_cast<int>(list.size()),
                                  list.data(),
                                  nullptr};
    int pressed = -1;
    BoxResult result = dismissed;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        // No box can be shown: say it where someone may read it and take the safe answer.
        std::fprintf(stderr, "zarnovek: %s\n%s\n", utf8_title.c_str(), utf8_text.c_str());
    } else if (pressed >= 0) {
        result = static_cast<BoxResult>(pressed);
    }

    if (was_full_screen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    update_layout();
    redraw();
    return result;
}

// ---------------------------------------------------------------- audio

void SdlDevice::queue_audio(std::span<const int16_t> samples) {
    if (audio_ == 0) {
        silent_frames_queued_ = audio_backlog() + samples.size() / 2;
        silent_start_ms_ = SDL_GetTicks64();
        return;
    }
    SDL_QueueAudio(audio_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(int16_t)));
}

uint32_t SdlDevice::audio_backlog() const {
    if (audio_ != 0) return SDL_GetQueuedAudioSize(audio_) / bytes_per_frame;
    const uint64_t played = (SDL_GetTicks64() - silent_start_ms_) * audio_rate / 1000;
    return static_cast<uint32_t>(played >= silent_frames_queued_ ? 0 : silent_frames_queued_ - played);
}

namespace {

// The whole file decoded and converted to the mixer's format; none when SDL cannot read it.
std::optional<TrackAudio> decode_track(const std::filesystem::path& path) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &buffer, &length) == nullptr) return std::nullopt;
    SDL_AudioCVT cvt{};
    const int need = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 2, audio_rate);
    if (need < 0 || length == 0) {
        SDL_FreeWAV(buffer);
        return std::nullopt;
    }
    std::vector<uint8_t> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.len = static_cast<int>(length);
    cvt.buf = work.data();
    if (need > 0 && SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
    const size_t bytes = need > 0 ? static_cast<size_t>(cvt.len_cvt) : length;

    TrackAudio track;
    track.samples.resize(bytes / sizeof(int16_t) / 2 * 2);
    if (track.samples.empty()) return std::nullopt;
    std::memcpy(track.samples.data(), work.data(), track.samples.size() * sizeof(int16_t));
    track.length_ms = static_cast<uint32_t>(track.samples.size() / 2 * 1000 / audio_rate);
    return track;
}

// The playing time from the file's header; for compressed formats by decoding the file once.
std::optional<uint32_t> track_length(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> head(64 * 1024);
    file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(file.gcount()));
    std::error_code ec;
    const uint64_t size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    const sound::WavLayout layout = sound::wav_layout(head, size);
    if (layout.ok()) {
        if (const auto ms = layout.length_ms()) return *ms;
    }
    const auto decoded = decode_track(path);
    if (!decoded) return std::nullopt;
    return decoded->length_ms;
}

}  // namespace

std::optional<MusicTrack> SdlDevice::open_track(int number) {
    if (number < 2 || number > 16) return std::nullopt;
    char name[32];
    std::snprintf(name, sizeof name, "music\\track%02d.wav", number);
    const auto path = game_files().host_path_for_read(join_path(GameFiles::program_directory(), name));
    if (!path) return std::nullopt;  // no file: no track, as with a CD missing that track
    // Neither a pipe or a device, which would never end, nor more than the longest CD track.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec) ||
        std::filesystem::file_size(*path, ec) > static_cast<uintmax_t>(read_limit(FileKind::music_track)))
        return std::nullopt;
    const auto length = track_length(*path);
    // A file cut off after its header holds no sound: as a missing track.
    if (!length || *length == 0) {
        debug_text("music track not readable: " + path->string() + "\n");
        return std::nullopt;
    }
    return MusicTrack{*length, [file = *path] { return decode_track(file); }};
}

// ---------------------------------------------------------------- the rest

void SdlDevice::debug_text(std::string_view text) {
    if (settings_.debug_output) std::fprintf(stderr, "%.*s", static_cast<int>(text.size()), text.data());
}

void SdlDevice::end_program(int code) {
    // Let what is queued play out a little, so a last sound is not cut off.
    const uint64_t until = SDL_GetTicks64() + end_drain_ms;
    while (audio_ != 0 && SDL_GetQueuedAudioSize(audio_) > 0 && SDL_GetTicks64() < until) SDL_Delay(5);
    close_everything();
    std::exit(code);
}

}  // namespace platform::sdl

#pragma once
// The device on SDL2: one resizable window showing the logical screen as large as fits with its aspect
// kept (sharp at whole factors; otherwise drawn at the next whole factor and filtered down, which keeps
// text crisp), host input in logical coordinates, app-modal boxes, audio queued from the main thread,
// music decoded on worker threads. Only rows that show something new reach the window.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/sdl/palette_rows.h"
#include "platform/sdl/scaled_rows.h"

namespace platform::sdl {

struct SdlSettings {
    bool windowed = false;      // else full-screen desktop; Alt+Enter switches
    uint32_t quit_after_ms = 0;  // > 0: a close request that long after the first frame (smoke tests)
    bool debug_output = false;  // the game's debug texts to standard error
    std::optional<ScreenSize> window_size;  // instead of the size chosen for the display (benchmarks)
};

class SdlDevice final : public Device {
public:
    // Starts SDL video (and audio when it can); null with a message when there is no display.
    static std::unique_ptr<SdlDevice> open(const SdlSettings& settings, std::string& error);
    // Room a window frame takes on the desktop, kept free when a window is sized.
    static constexpr int frame_width = 16;
    static constexpr int frame_height = 48;
    ~SdlDevice() override;
    // Opens the window for a logical screen of this size; false with a message when it cannot.
    bool show_window(ScreenSize size, std::string& error);
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    Rect display_bounds() const override;
    void present(const Screen& screen) override;
    bool poll_input(InputEvent& event) override;
    bool take_close_request() override;
    void wait_input(uint32_t max_ms) override;
    void set_cursor_shape(CursorShape shape) override;
    void warp_pointer(Point screen_point) override;
    void grab_pointer(std::optional<Rect> screen_rect) override;
    BoxResult message_box(std::string_view title, std::string_view text, BoxButtons buttons) override;
    void queue_audio(std::span<const int16_t> samples) override;
    uint32_t audio_backlog() const override;
    // The period asked of SDL: with no changes allowed, SDL grants it as asked and takes the queue that
    // many frames at a time, reblocking for the hardware, whose own period may differ.
    static constexpr uint32_t asked_audio_period = 512;
    uint32_t audio_period() const override { return granted_period_; }
    std::optional<MusicTrack> open_track(int number) override;
    bool decodes_in_background() const override { return true; }
    // A close request once the next frame is shown (smoke tests: the start menu has painted).
    void close_after_next_frame() { close_armed_ = true; }
    // What the window shows, as 0xRRGGBB, row by row (tests and benchmarks).
    std::vector<uint32_t> read_window(int& width, int& height) const;
    // The renderer SDL took (benchmarks).
    std::string renderer_name() const;
    void debug_text(std::string_view text) override;
    [[noreturn]] void end_program(int code) override;

private:
    // The display the window is on (the first before there is a window), and its whole area with its place.
    int display_index() const;
    SDL_Rect whole_display() const;
    explicit SdlDevice(const SdlSettings& settings);
    void open_audio();
    void toggle_full_screen();
    // The picture's place and scale for the window's size, its texture, and every row anew; false
    // when no texture can be made.
    bool update_layout();
    bool make_texture(ScreenSize size);
    void redraw();
    // Logical rows of the frame shown into the texture.
    void convert_rows(Rows rows);
    // The rows of `rows` in which the screen differs from the frame shown, taken into it.
    Rows take_new_rows(const Surface& screen, Rows rows);
    bool quit_due();
    void apply_grab();
    Point to_logical(int window_x, int window_y) const;
    SDL_Rect to_window(Rect logical) const;
    bool translate(const SDL_Event& e, InputEvent& out);
    void load_game_cursors();
    SDL_Cursor* cursor_for(CursorShape shape) const;
    void close_everything();

    SdlSettings settings_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // The picture: the screen's size, or the target's where it is scaled here.
    SDL_Texture* texture_ = nullptr;
    ScreenSize picture_{};
    SDL_PixelFormat* format_ = nullptr;  // the texture's: the window's own where the renderer takes it
    // At a scale that is not whole: the screen at the next whole factor, filtered down to the target.
    std::optional<Scaled_rows> scaled_;
    ScreenSize logical_{};
    SDL_Rect target_{};  // where the logical screen lies in the window's drawable area
    bool full_screen_ = true;
    bool focused_ = true;
    std::optional<Rect> grab_;
    // The frame shown (empty before the first), the palette it was converted with, and its converter
    // to texture pixels.
    Surface shown_;
    std::optional<Palette> converted_palette_;
    std::optional<Palette_rows> converter_;

    // The host's own cursors, and the game's pictures by shape where they could be read.
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* wait_ = nullptr;
    std::map<CursorShape, SDL_Cursor*> game_cursors_;
    CursorShape shape_ = CursorShape::arrow;

    SDL_AudioDeviceID audio_ = 0;
    uint32_t granted_period_ = 0;  // the asked period as SDL granted it; 0 without an audio device
    // Without an audio device the queue drains at the audio rate by the clock, so the game's
    // sounds still end on time.
    uint64_t silent_frames_queued_ = 0;
    uint64_t silent_start_ms_ = 0;

    uint64_t first_frame_ms_ = 0;
    bool close_armed_ = false;
    bool armed_frame_shown_ = false;
    bool quit_sent_ = false;
};

}  // namespace platform::sdl

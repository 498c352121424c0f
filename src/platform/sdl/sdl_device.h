#pragma once
// The device on SDL2: one resizable window showing the logical screen as large as fits with its aspect
// kept (sharp at whole factors; otherwise drawn at the next whole factor and filtered down, which keeps
// text crisp), host input in logical coordinates, app-modal boxes, audio queued from the main thread,
// music decoded on worker threads.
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

namespace platform::sdl {

struct SdlSettings {
    bool windowed = false;      // else full-screen desktop; Alt+Enter switches
    uint32_t quit_after_ms = 0;  // > 0: a close request that long after the first frame (smoke tests)
    bool debug_output = false;  // the game's debug texts to standard error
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
    std::optional<MusicTrack> open_track(int number) override;
    bool decodes_in_background() const override { return true; }
    // A close request once the next frame is shown (smoke tests: the start menu has painted).
    void close_after_next_frame() { close_armed_ = true; }
    // What the window shows, as 0xRRGGBB, row by row (tests and benchmarks).
    std::vector<uint32_t> read_window(int& width, int& height) const;
    void debug_text(std::string_view text) override;
    [[noreturn]] void end_program(int code) override;

private:
    // The display the window is on (the first before there is a window), and its whole area with its place.
    int display_index() const;
    SDL_Rect whole_display() const;
    explicit SdlDevice(const SdlSettings& settings);
    void open_audio();
    void toggle_full_screen();
    void update_layout();
    void redraw();
    bool make_prescaled(int factor);
    void convert_rows(const Screen& screen, Rows rows);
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
    SDL_Texture* texture_ = nullptr;
    SDL_PixelFormat* format_ = nullptr;  // the texture's: the window's own where the renderer takes it
    // At a scale that is not whole: the screen at the next whole factor, filtered down to the target.
    SDL_Texture* prescaled_ = nullptr;
    int prescale_ = 0;
    ScreenSize logical_{};
    SDL_Rect target_{};  // where the logical screen lies in the window's drawable area
    bool covers_output_ = false;
    bool full_screen_ = true;
    bool focused_ = true;
    std::optional<Rect> grab_;
    // The palette the texture's pixels were converted with, and its converter to texture pixels; none
    // after the texture was made, so the first frame converts every row.
    std::optional<Palette> converted_palette_;
    std::optional<Palette_rows> converter_;

    // The host's own cursors, and the game's pictures by shape where they could be read.
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* wait_ = nullptr;
    std::map<CursorShape, SDL_Cursor*> game_cursors_;
    CursorShape shape_ = CursorShape::arrow;

    SDL_AudioDeviceID audio_ = 0;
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

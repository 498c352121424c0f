#pragma once
// The device on SDL2: one resizable window showing the logical screen scaled with its aspect kept,
// host input in logical coordinates, app-modal boxes, audio queued from the main thread.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device.h"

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
    ~SdlDevice() override;
    // Opens the window for a logical screen of this size; false with a message when it cannot.
    bool show_window(ScreenSize size, std::string& error);
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    Rect display_bounds() const override;
    void present(const Screen& screen) override;
    bool poll_input(InputEvent& event) override;
    void wait_input(uint32_t max_ms) override;
    void set_cursor_shape(CursorShape shape) override;
    void warp_pointer(Point screen_point) override;
    void grab_pointer(std::optional<Rect> screen_rect) override;
    BoxResult message_box(std::string_view title, std::string_view text, BoxButtons buttons) override;
    void queue_audio(std::span<const int16_t> samples) override;
    uint32_t audio_backlog() const override;
    std::optional<TrackAudio> load_track(int number) override;
    void debug_text(std::string_view text) override;
    [[noreturn]] void end_program(int code) override;

private:
    explicit SdlDevice(const SdlSettings& settings);
    void open_audio();
    void toggle_full_screen();
    void update_layout();
    void redraw();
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
    ScreenSize logical_{};
    SDL_Rect target_{};  // where the logical screen lies in the window's drawable area
    bool full_screen_ = true;
    bool focused_ = true;
    std::optional<Rect> grab_;
    std::vector<uint32_t> pixels_;  // the converted frame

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
    bool quit_sent_ = false;
};

}  // namespace platform::sdl

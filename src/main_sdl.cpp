// The game on the SDL2 device.
//
// Environment: ZARNOVEK_DATA (data folder), ZARNOVEK_CD (the folder holding a copy of the CD's
// zarnovek folder; without it the data folder stands for the CD), ZARNOVEK_WINDOWED=1 (a window
// instead of full screen), ZARNOVEK_SCREEN=640x480|800x600|1024x768 (logical screen),
// ZARNOVEK_DEBUG=1 (debug texts to standard error), ZARNOVEK_QUIT_AFTER_MS=N (the desktop asks the
// program to end N ms after the first frame: smoke tests), ZARNOVEK_QUIT_AFTER_MENU=1 (the desktop asks
// it to end once the start menu has painted: CI's run of the README's Play command).
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/program.h"
#include "platform/core/clock.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_device.h"

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "zarnovek: %s\n", message.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Der Zarnovek", message.c_str(), nullptr);
    return 1;
}

int environment_number(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : 0;
}

}  // namespace

int main() {
    platform::ProgramFolders folders;
    folders.data = platform::default_data_folder();
    folders.cd = platform::default_cd_folder();
    const auto user = platform::default_user_folder();
    if (!user) return fail("Kein Ordner f\xC3\xBCr Spielst\xC3\xA4nde: weder XDG_DATA_HOME noch HOME ist gesetzt.");
    folders.user = *user;
    std::string message;
    if (!platform::install_program_files(folders, message)) return fail(message);

    const platform::DisplaySettings display = platform::read_display_settings();
    if (!display.warning.empty()) std::fprintf(stderr, "zarnovek: %s\n", display.warning.c_str());
    platform::sdl::SdlSettings settings;
    settings.windowed = display.windowed;
    settings.quit_after_ms = static_cast<uint32_t>(std::max(0, environment_number("ZARNOVEK_QUIT_AFTER_MS")));
    settings.debug_output = environment_number("ZARNOVEK_DEBUG") == 1;
    auto device = platform::sdl::SdlDevice::open(settings, message);
    if (!device) return fail(message);
    const platform::ScreenSize size =
        platform::choose_screen_size(device->display_bounds(), display.screen.value_or(platform::ScreenSize{1024, 768}));
    if (!device->show_window(size, message)) return fail(message);

    platform::SteadyClock clock;
    platform::Platform layer(*device, clock, size);
    platform::Program program;
    program.start();
    // The start-up ends with the start menu open; its paint is the next frame.
    if (environment_number("ZARNOVEK_QUIT_AFTER_MENU") == 1) device->close_after_next_frame();
    layer.run([&program] { program.idle(); }, [&program] { return program.next_pass_ms(); });
}

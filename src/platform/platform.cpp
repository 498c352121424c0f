#include "platform/platform.h"

#include <cassert>
#include <cstdlib>

#include "platform/core/message_box.h"

namespace platform {

namespace {
Platform* current = nullptr;
}

Platform::Platform(Device& device, Clock& clock, ScreenSize screen_size)
    : device_(device), clock_(clock), screen_(screen_size), windows_(clock, screen_), previous_(current) {
    windows_.attach_device(&device);
    current = this;
}

Platform::~Platform() {
    if (current == this) current = previous_;
}

void Platform::step(const Idle& idle) {
    windows_.pump_input(device_);
    windows_.dispatch_pending();
    if (idle) idle();
    windows_.present_if_due();
}

void Platform::run(const Idle& idle) {
    for (;;) {
        step(idle);
        if (!windows_.has_pending()) device_.wait_input(1);
    }
}

void Platform::busy_wait(uint32_t ms) {
    if (screen_.changed()) {
        device_.present(screen_);
        screen_.presented(clock_.now_ms());
    }
    clock_.wait_ms(ms);
}

void Platform::end_program(int code) {
    device_.end_program(code);
    std::abort();  // a device must not return from the end
}

Platform& platform() {
    assert(current != nullptr);
    return *current;
}

bool has_platform() { return current != nullptr; }

BoxResult message_box(std::string_view title, std::string_view text, BoxButtons buttons) {
    return platform().device().message_box(title, text, buttons);
}

}  // namespace platform

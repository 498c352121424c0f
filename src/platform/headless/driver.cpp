/*
 * Runs the program through a Platform and a HeadlessDevice in driven time: every entry point goes
 * through guarded, which turns a ProgramEnded throw into a stored exit code and refuses all
 * further work once one is stored.
 */
#include "platform/headless/driver.h"

namespace platform {

Driver::Driver(Platform& platform, HeadlessDevice& device) : platform_(platform), device_(device) {}

bool Driver::guarded(const std::function<void()>& work) {
    if (ended()) return false;
    try {
        work();
    } catch (const ProgramEnded& end) {
        exit_code_ = end.code();
        return false;
    }
    return true;
}

bool Driver::start(const std::function<void()>& startup) {
    return guarded([&] {
        if (startup) startup();
        platform_.windows().present_if_due();
    });
}

bool Driver::advance(uint32_t ms) {
    const uint32_t start = device_.clock().now_ms();
    device_.end_frames_at(start + ms);
    const bool running = guarded([&] {
        // The unsigned difference still counts right across a clock wrap, and time a present takes
        // counts toward ms too; end_frames_at(start + ms) keeps such a present from carrying the
        // clock past the end.
        while (device_.clock().now_ms() - start < ms) {
            device_.clock().advance(1);
            platform_.step(idle_);
        }
    });
    device_.end_frames_at(std::nullopt);
    return running;
}

}  // namespace platform

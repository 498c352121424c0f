#pragma once
// Runs the program on the headless device in driven time: start-up, then per millisecond the clock
// moves on, due input arrives, everything pending is handled and exactly one idle pass runs (where a
// frame takes time, the milliseconds it took pass without a step of their own).
// The end of the program (ProgramEnded) stops the driver.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/headless/headless_device.h"
#include "platform/platform.h"

namespace platform {

class Driver {
public:
    Driver(Platform& platform, HeadlessDevice& device);

    // The program's start-up, up to its message loop. False when the program ended in it.
    bool start(const std::function<void()>& startup);
    // The program's idle pass (the application's idle handler).
    void set_idle(Platform::Idle idle) { idle_ = std::move(idle); }
    // Exactly `ms` of time: a frame still being shown at the end ends with it. False once the program
    // has ended (then the clock stops where the end came).
    bool advance(uint32_t ms);
    // Runs game code at the current time (a harness's game command); false when the program ended in it
    // or had ended before.
    bool run(const std::function<void()>& work) { return guarded(work); }

    bool ended() const { return exit_code_.has_value(); }
    std::optional<int> exit_code() const { return exit_code_; }

private:
    bool guarded(const std::function<void()>& work);

    Platform& platform_;
    HeadlessDevice& device_;
    Platform::Idle idle_;
    std::optional<int> exit_code_;
};

}  // namespace platform

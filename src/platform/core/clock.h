#pragma once
// The game's only clock: unsigned 32-bit milliseconds that wrap, plus wall seconds for seeding.
#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual uint32_t now_ms() const = 0;
    virtual int64_t wall_seconds() const = 0;
    // Blocks without handling messages (the logo wait and other busy waits).
    virtual void wait_ms(uint32_t ms) = 0;
};

// The host's monotonic clock.
class SteadyClock final : public Clock {
public:
    SteadyClock();
    uint32_t now_ms() const override;
    int64_t wall_seconds() const override;
    void wait_ms(uint32_t ms) override;

private:
    int64_t origin_ms_;
};

// Time that moves only when told to: tests and the scripted harness.
class DrivenClock final : public Clock {
public:
    explicit DrivenClock(uint32_t start_ms = 0, int64_t wall = 1'000'000'000) : now_(start_ms), wall_(wall) {}
    uint32_t now_ms() const override { return now_; }
    int64_t wall_seconds() const override { return wall_; }
    void wait_ms(uint32_t ms) override { advance(ms); }
    void advance(uint32_t ms) { now_ += ms; }
    void set(uint32_t ms) { now_ = ms; }
    void set_wall(int64_t seconds) { wall_ = seconds; }

private:
    uint32_t now_;
    int64_t wall_;
};

}  // namespace platform

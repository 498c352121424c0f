#pragma once
// One piece of work at a time off the game's thread, such as the file write of the yearly save. Work
// handed over waits until the loop polls after the frame, so the worker never competes with the
// frame's own work; then a worker thread does it. What the work hands back (a box to show, a retry)
// runs later on the game's thread, when the loop polls again or when the game must know the work done.
// The platform's end waits for the work without its follow-up: nobody is left to see a box.
#include <functional>
#include <future>

namespace platform {

class BackgroundWork {
public:
    using Followup = std::function<void()>;
    using Work = std::function<Followup()>;

    BackgroundWork() = default;
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Finishes the work before (see finish), then holds `work` until the next poll, wait or finish.
    void hand_over(Work work);
    // Runs the follow-up of the work in flight when it is done; starts work handed over.
    void poll();
    // Starts work handed over, waits for it and runs its follow-up, and so for work the follow-up
    // hands over.
    void finish();
    // Starts work handed over and waits for it without running its follow-up.
    void wait();
    // Work handed over, running, or done with its follow-up not yet run.
    bool busy() const { return waiting_ != nullptr || running_.valid(); }

private:
    void start_waiting();

    Work waiting_;
    std::future<Followup> running_;
};

// The process-wide instance the game's saves use.
BackgroundWork& background_work();

}  // namespace platform

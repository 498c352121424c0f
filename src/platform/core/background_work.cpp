#include "platform/core/background_work.h"

#include <chrono>
#include <utility>

namespace platform {

void BackgroundWork::hand_over(Work work) {
    finish();
    waiting_ = std::move(work);
}

void BackgroundWork::start_waiting() {
    if (!waiting_ || running_.valid()) return;
    running_ = std::async(std::launch::async, std::move(waiting_));
    waiting_ = nullptr;
}

void BackgroundWork::poll() {
    if (running_.valid() && running_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // Taken before it runs: a follow-up may show a box whose loop polls again, or hand over new work.
        const Followup followup = running_.get();
        if (followup) followup();
    }
    start_waiting();
}

void BackgroundWork::finish() {
    for (start_waiting(); running_.valid(); start_waiting()) {
        const Followup followup = running_.get();
        if (followup) followup();
    }
}

void BackgroundWork::wait() {
    start_waiting();
    if (running_.valid()) running_.wait();
}

BackgroundWork& background_work() {
    static BackgroundWork work;
    return work;
}

}  // namespace platform

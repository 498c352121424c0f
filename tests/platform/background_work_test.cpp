#include "platform/core/background_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/clock.h"
#include "platform/headless/headless_device.h"
#include "platform/platform.h"

namespace {

using platform::BackgroundWork;

// Work handed over waits for the loop's poll; it runs on a worker, and its follow-up on the thread
// that polls or finishes, once the work is done. Work handed over while other work is pending finds
// that finished first, follow-up included; finish also runs what a follow-up hands over.
TEST(BackgroundWork, RunsOffTheCallersThreadAndFollowsUpOnIt) {
    BackgroundWork arbeit;
    std::vector<std::string> protokoll;
    std::atomic<bool> gelaufen = false;
    std::thread::id worker;
    const std::thread::id hier = std::this_thread::get_id();
    arbeit.hand_over([&] {
        gelaufen = true;
        worker = std::this_thread::get_id();
        return [&] {
            EXPECT_EQ(std::this_thread::get_id(), hier);
            protokoll.push_back("erste");
        };
    });
    EXPECT_FALSE(gelaufen);
    arbeit.poll();  // starts it
    arbeit.wait();
    EXPECT_TRUE(gelaufen);
    EXPECT_NE(worker, hier);
    EXPECT_TRUE(protokoll.empty());
    arbeit.poll();
    EXPECT_EQ(protokoll, std::vector<std::string>{"erste"});

    arbeit.hand_over([&] { return [&] { protokoll.push_back("zweite"); }; });
    arbeit.hand_over([&] {
        return [&] {
            protokoll.push_back("dritte");
            arbeit.hand_over([&] { return [&] { protokoll.push_back("vierte"); }; });
        };
    });
    EXPECT_EQ(protokoll, (std::vector<std::string>{"erste", "zweite"}));
    arbeit.finish();
    EXPECT_EQ(protokoll, (std::vector<std::string>{"erste", "zweite", "dritte", "vierte"}));
    arbeit.finish();
    EXPECT_EQ(protokoll.size(), 4u);
}

// Under the headless device each turn of the loop waits for the work started in it, so the follow-up
// runs in the same turn on every machine.
TEST(BackgroundWork, TheHeadlessLoopFollowsUpInTheTurnThatHandedItOver) {
    platform::DrivenClock uhr{0, 0};
    platform::HeadlessDevice geraet{uhr};
    platform::Platform plattform{geraet, uhr, {640, 480}};
    int schritte = 0, folge_im_schritt = 0;
    plattform.step([&] {
        ++schritte;
        platform::background_work().hand_over([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return [&] { folge_im_schritt = schritte; };
        });
    });
    EXPECT_EQ(folge_im_schritt, 1);
}

}  // namespace

#include "platform/Timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "support/PumpUntil.h"

namespace vx {
namespace {

struct CCountingTimer : CTimer {
    void OnTimer() override {
        ++ticks;
        if (onTick) onTick();
    }

    int ticks = 0;
    std::function<void()> onTick;
};

TEST(Timer, RepeatsUntilItStopsItself) {
    CCountingTimer oneShot, periodic;
    oneShot.onTick = [&] { oneShot.Stop(); };
    oneShot.Start(10);
    periodic.Start(10);

    ASSERT_TRUE(PumpUntil([&] { return oneShot.ticks > 0 && periodic.ticks >= 5; }));
    EXPECT_EQ(oneShot.ticks, 1);
    EXPECT_FALSE(oneShot.IsRunning());
}

TEST(Timer, KeepsItsIntervalUntilItIsStopped) {
    CCountingTimer slow, fast;
    slow.Start(3'600'000);
    slow.Start(10);
    fast.Start(10);
    ASSERT_TRUE(PumpUntil([&] { return fast.ticks >= 5; }));
    EXPECT_EQ(slow.ticks, 0);

    slow.Stop();
    slow.Start(10);
    EXPECT_TRUE(PumpUntil([&] { return slow.ticks > 0; }));
}

TEST(Timer, OthersGoOnWhenOneIsDestroyedOrThrowsInATick) {
    CCountingTimer thrower, killer;
    auto victim = std::make_unique<CCountingTimer>();
    thrower.onTick = [] { throw std::runtime_error("tick"); };
    killer.onTick = [&] { victim.reset(); };
    killer.Start(10);
    victim->Start(10);
    thrower.Start(10);

    EXPECT_TRUE(PumpUntil([&] { return killer.ticks >= 3 && thrower.ticks >= 3; }));
}

}  // namespace
}  // namespace vx

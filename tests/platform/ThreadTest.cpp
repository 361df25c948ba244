#include "platform/Thread.h"

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <stdexcept>

#include "platform/Clock.h"
#include "support/Sleep.h"

namespace vx {
namespace {

constexpr int kPatienceMs = 60'000;

TEST(Event, ReleasesOneWaitAndThenTimesOut) {
    CEvent event;
    EXPECT_FALSE(event.Wait(0));
    event.Set();
    event.Set();
    EXPECT_TRUE(event.Wait(0));
    EXPECT_FALSE(event.Wait(20));
}

TEST(Event, HandsWorkToAThreadAndBack) {
    CEvent asked, answered;
    int number = 0;
    CThread worker;
    ASSERT_TRUE(worker.Start([&] {
        for (int round = 0; round < 50 && asked.Wait(kPatienceMs); ++round) {
            number *= 2;
            answered.Set();
        }
    }));
    for (int round = 0; round < 50; ++round) {
        number = round;
        asked.Set();
        ASSERT_TRUE(answered.Wait(kPatienceMs));
        EXPECT_EQ(number, 2 * round);
    }
}

TEST(Thread, IsJoinedByItsDestructorAndExcludedByAMutex) {
    CMutex mutex;
    int count = 0;
    const auto countSlowly = [&] {
        for (int round = 0; round < 10; ++round) {
            const CScopedLock lock(mutex);
            const int before = count;
            test::SleepMs(1);
            count = before + 1;
        }
    };
    {
        std::array<CThread, 4> threads;
        for (CThread& thread : threads) ASSERT_TRUE(thread.Start(countSlowly));
    }
    EXPECT_EQ(count, 40);
}

TEST(Thread, CanStartAgainAfterItsBodyThrew) {
    bool ran = false;
    CThread thread;
    ASSERT_TRUE(thread.Start([] { throw std::runtime_error("body"); }));
    ASSERT_TRUE(thread.Start([&] { ran = true; }));
    thread.Join();
    EXPECT_TRUE(ran);
}

TEST(Clock, CountsFrom1970) {
    const std::time_t before = std::time(nullptr);
    const std::int64_t now = GetCurrentTimeSeconds();
    EXPECT_GE(now, before - 1);
    EXPECT_LE(now, std::time(nullptr) + 1);
}

}  // namespace
}  // namespace vx

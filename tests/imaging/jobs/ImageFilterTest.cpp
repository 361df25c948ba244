/*
 * Runs a scripted filter over a small in-memory picture and checks how its jobs are queued,
 * started, reported, cancelled and written. Jobs go in through QueueJob and are driven in one of
 * two ways: RunBlocking tells its outcome by its result or an exception, while timer ticks and
 * wakeups tell it to the listener. Counters in the provider and the filter, together with the red
 * value of a tile, show what took place. The hooks onStart, work and onFinished let a test look
 * in, or make a step fail, at a chosen moment.
 */
#include "imaging/jobs/ImageFilter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <list>
#include <optional>
#include <stdexcept>

#include "platform/Wakeup.h"
#include "support/MemoryImageProvider.h"
#include "support/ScriptedFilter.h"
#include "support/Sleep.h"

#ifdef _WIN32
#include "platform/Win32.h"
#else
#include <pthread.h>
#endif

namespace vx::test {
namespace {

constexpr FourCCId kAmount = FourCC("amnt");

CValueDataList Amount(int amount) {
    CValueDataList values;
    values.Add({kAmount, amount});
    return values;
}

// Works in place, so a second run over the same loaded tile adds again. The samples are bytes, so
// a sum past 255 wraps.
void AddAmountToRed(CImageTile& tile, const CValueDataList& values) {
    const auto red = tile.GetColorPlanes<std::uint8_t>()[0];
    for (int y = 0; y < red.Height(); ++y)
        for (std::uint8_t& sample : red.Row(y)) sample += static_cast<std::uint8_t>(values.GetValue(kAmount));
}

// Gives due timers one turn: on Windows their ticks arrive as messages of this thread, elsewhere
// they are dispatched directly. The short sleep keeps a waiting loop from spinning.
void PumpTimers() {
#ifdef _WIN32
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
#else
    DispatchDueTimers();
#endif
    SleepMs(1);
}

struct Listener final : CImageFilterHandler {
    // Starts as an empty lambda because calling an empty std::function throws.
    std::function<void()> onFinished = [] {};
    int failures = 0;

    void OnTileFinished() override { onFinished(); }
    void OnJobsFailed() override { ++failures; }
};

// Twelve tiles, and a filter that adds 1 to red.
class ImageFilter : public testing::Test {
protected:
    ImageFilter() {
        filter.work = AddAmountToRed;
        filter.SetValues(Amount(1));
        filter.AddListener(listener);
    }

    CImageTile& Tile(int index) { return image.GetTiles()[index]; }
    int RedOf(int index) { return Tile(index).GetColorPlanes<std::uint8_t>()[0].At(0, 0); }
    void QueueAll(bool writeResult) {
        for (CImageTile& tile : image.GetTiles()) filter.QueueJob(tile, writeResult);
    }
    // ASSERT_TRUE needs a function that returns void, and a failure leaves only this helper, not
    // the test that called it.
    void TickUntilIdle() {
        ASSERT_TRUE(filter.TickUntil([&] { return !filter.IsBusyWith(image); }));
    }

    // Green and blue hold the coordinates of the pixel, so a tile written to the wrong place shows
    // up in the output.
    CMemoryImageProvider source{Picture::Generate({32, 24}, [](int x, int y) {
        return std::array{10, x, y};
    })};
    CImage image{source, {source.GetSize(), 8, 2}};
    Listener listener;
    // Declared last and so destroyed first, while the listener and the image its jobs refer to
    // still exist.
    CScriptedFilter filter;
};

TEST_F(ImageFilter, ABlockingRunWritesEveryTileOnceAndHoldsOnlyTheRunningOnes) {
    for (const int threads : {1, 3, 8}) {
        std::ptrdiff_t mostRunning = 0;
        // The tile being started does not count as running yet, hence the 1: with three threads
        // the third start sees two running tiles, which makes 3.
        filter.onStart = [&](CImageTile&) {
            const auto running = [&](const CImageTile& tile) { return filter.IsJobRunning(tile); };
            mostRunning = std::max(mostRunning, 1 + std::ranges::count_if(image.GetTiles(), running));
        };
        source.writes = filter.bodiesHandedBack = 0;
        filter.SetMaxThreads(threads);
        // A different amount in each pass tells its output from that of the pass before: 11, 13
        // and then 18 in red.
        filter.SetValues(Amount(threads));
        QueueAll(true);

        ASSERT_TRUE(filter.RunBlocking());
        EXPECT_EQ(source.output, Picture::Generate({32, 24}, [&](int x, int y) {
                      return std::array{10 + threads, x, y};
                  }));
        EXPECT_EQ(source.writes, 12);
        EXPECT_EQ(filter.bodiesHandedBack, 12);
        EXPECT_EQ(mostRunning, threads);
        EXPECT_TRUE(std::ranges::none_of(image.GetTiles(), &CImageTile::HasColor));
    }
}

TEST_F(ImageFilter, AFailedWriteIsTheLastThingTheSourceSees) {
    filter.SetMaxThreads(4);
    source.failingWrite = 2;
    QueueAll(true);
    EXPECT_FALSE(filter.RunBlocking());
    EXPECT_EQ(source.writes, 2);
    // Four reads fill the four threads, the first write makes room for a fifth, and the second
    // write fails before a sixth.
    EXPECT_LE(source.reads, 5);
    EXPECT_FALSE(filter.IsBusyWith(image));
}

TEST_F(ImageFilter, AFailedReadDropsTheJobsThatAreRunning) {
    filter.SetMaxThreads(4);
    source.failingRead = 3;
    QueueAll(true);
    EXPECT_FALSE(filter.RunBlocking());
    EXPECT_EQ(source.reads, 3);
    // Two tiles were read before the failing third, yet even their results must not be written.
    EXPECT_EQ(source.writes, 0);
    EXPECT_FALSE(filter.IsBusyWith(image));
}

TEST_F(ImageFilter, WhatAJobThrowsReachesTheCallerAndItsTileIsNotWritten) {
    filter.work = [](CImageTile& tile, const CValueDataList&) {
        if (tile.GetIndex() == 2) throw std::bad_alloc();
    };
    QueueAll(true);
    EXPECT_THROW((void)filter.RunBlocking(), std::bad_alloc);
    // Tiles 0 and 1 were written before the exception of tile 2 came through.
    EXPECT_EQ(source.writes, 2);
    EXPECT_FALSE(filter.IsBusyWith(image));

    filter.SetMaxThreads(4);
    filter.onStart = [](CImageTile& tile) {
        if (tile.GetIndex() == 1) throw std::runtime_error("no buffers");
    };
    QueueAll(true);
    EXPECT_THROW((void)filter.RunBlocking(), std::runtime_error);
    // Still the 2 from the first run: tile 0 had been started when the hook threw for tile 1, and
    // its result is dropped.
    EXPECT_EQ(source.writes, 2);
    EXPECT_FALSE(filter.IsBusyWith(image));
}

#ifndef _WIN32
// While it lives, a new thread needs a larger stack than there is address space.
class CThreadShortage {
public:
    CThreadShortage() {
        // The usual attributes have to be saved before the default is replaced, as the destructor
        // puts them back for the whole process.
        pthread_getattr_default_np(&m_usual);
        pthread_attr_t hopeless;
        pthread_attr_init(&hopeless);
        pthread_attr_setstacksize(&hopeless, std::size_t{1} << 60);
        pthread_setattr_default_np(&hopeless);
    }
    ~CThreadShortage() { pthread_setattr_default_np(&m_usual); }

private:
    pthread_attr_t m_usual;
};

TEST_F(ImageFilter, ARefusedThreadFailsTheRunButNotTheNext) {
    filter.SetMaxThreads(4);
    {
        // The shortage begins only when tile 1 is about to start, so one worker already exists
        // when the next thread is refused. The end of the block lifts it again.
        std::optional<CThreadShortage> shortage;
        filter.onStart = [&](CImageTile& tile) {
            if (tile.GetIndex() == 1) shortage.emplace();
        };
        QueueAll(true);
        EXPECT_THROW((void)filter.RunBlocking(), std::bad_alloc);
    }
    EXPECT_EQ(source.writes, 0);
    EXPECT_FALSE(filter.IsBusyWith(image));

    // The old hook refers to the optional of the closed block, so it must be replaced before the
    // next run.
    filter.onStart = [](CImageTile&) {};
    QueueAll(true);
    EXPECT_TRUE(filter.RunBlocking());
    EXPECT_EQ(source.writes, 12);
}
#endif

TEST_F(ImageFilter, UnderTheTimerAFailureGoesToTheListenersAndTheNextJobsRun) {
    filter.work = [](CImageTile&, const CValueDataList&) { throw std::bad_alloc(); };
    listener.onFinished = [] { ADD_FAILURE() << "a failed job was reported as finished"; };
    QueueAll(false);
    TickUntilIdle();
    // Twelve jobs were queued, but the failure is told once for the batch and not once per tile.
    EXPECT_EQ(listener.failures, 1);

    filter.work = AddAmountToRed;
    listener.onFinished = [] {};
    QueueAll(false);
    TickUntilIdle();
    EXPECT_EQ(listener.failures, 1);
    EXPECT_EQ(RedOf(0), 11);
}

#ifndef _WIN32
TEST_F(ImageFilter, ARefusedTimerFailsTheWorkButNotTheNext) {
    struct Idle final : CTimer {
        void OnTimer() override {}
    };
    std::list<Idle> others;
    // Starts timers until the system refuses one, so the last in the list is not running. A
    // std::list keeps each timer at its address while it grows.
    do others.emplace_back().Start(60'000);
    while (others.back().IsRunning());

    QueueAll(false);
    filter.Run();
    // No tick could ever come, so Run itself has to report the failure and drop the jobs before it
    // returns.
    EXPECT_EQ(listener.failures, 1);
    EXPECT_FALSE(filter.IsBusyWith(image));

    // Destroying the idle timers frees what the filter needs to start its own.
    others.clear();
    QueueAll(false);
    TickUntilIdle();
    EXPECT_EQ(RedOf(11), 11);
    EXPECT_EQ(listener.failures, 1);
}

// The timer ticks every 10 ms, which is long beside a small tile: a job that ends brings the next at once.
TEST_F(ImageFilter, EndingJobsWakeTheSchedulerWithoutTheTimer) {
    int finished = 0;
    listener.onFinished = [&] {
        for (CImageTile& tile : image.GetTiles()) {
            if (!filter.IsJobFinished(tile)) continue;
            // Cancelling takes the finished job away, so that a later notice does not count the
            // tile twice.
            filter.CancelJob(tile);
            ++finished;
        }
    };
    filter.SetMaxThreads(3);
    QueueAll(false);
    filter.Run();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (finished < 12 && std::chrono::steady_clock::now() < deadline) {
        // Only wakeups are dispatched here, never due timers, so progress must come from the
        // ending jobs. The deadline keeps a lost wakeup from hanging the test.
        DispatchPostedWakeups();
        SleepMs(1);
    }
    EXPECT_EQ(finished, 12);
    EXPECT_EQ(filter.timesAllDone, 1) << "and then it finds the work done";
}
#endif

TEST_F(ImageFilter, TheTimerReportsEachTileAndWritesNone) {
    int finished = 0;
    listener.onFinished = [&] {
        for (CImageTile& tile : image.GetTiles()) {
            if (!filter.IsJobFinished(tile)) continue;
            // The pixels are looked at before CancelJob, which gives up the result.
            EXPECT_EQ(RedOf(tile.GetIndex()), 11);
            filter.CancelJob(tile);
            ++finished;
        }
    };
    filter.SetMaxThreads(8);
    QueueAll(false);
    filter.Run();
    while (filter.IsBusyWith(image)) PumpTimers();
    EXPECT_EQ(finished, 12);
    EXPECT_EQ(source.writes, 0);
    EXPECT_EQ(filter.timesAllDone, 1) << "so that the buffers of the jobs go";
}

TEST_F(ImageFilter, AJobKeepsTheValuesItWasQueuedWithAndAskingAgainHurriesIt) {
    std::vector<int> started;
    filter.onStart = [&](CImageTile& tile) { started.push_back(tile.GetIndex()); };
    const CValueDataList own = Amount(5);
    EXPECT_TRUE(filter.QueueJob(Tile(0)));
    EXPECT_TRUE(filter.QueueJob(Tile(1), false, &own));
    EXPECT_TRUE(filter.QueueJob(Tile(2)));
    filter.SetValues(Amount(9));
    // The job exists already, so nothing is added and it keeps its amount of 1, but it moves to
    // the front of the queue.
    EXPECT_FALSE(filter.QueueJob(Tile(2)));
    EXPECT_TRUE(filter.QueueJob(Tile(3)));

    TickUntilIdle();
    EXPECT_EQ(started, (std::vector{2, 0, 1, 3}));
    // Tiles 0 and 2 carry the 1 that was set when they were queued, tile 1 its own 5, and only
    // tile 3 the later 9.
    EXPECT_EQ((std::array{RedOf(0), RedOf(1), RedOf(2), RedOf(3)}), (std::array{11, 15, 11, 19}));
}

TEST_F(ImageFilter, ATileHasOneJobAtATime) {
    QueueAll(false);
    filter.OnTimer();
    ASSERT_TRUE(filter.IsJobRunning(Tile(0)));
    EXPECT_FALSE(filter.QueueJob(Tile(0)));

    ASSERT_TRUE(filter.TickUntil([&] { return filter.IsJobFinished(Tile(0)); }));
    // A finished job that nobody has collected still occupies its tile; only after CancelJob can
    // the tile be queued again.
    EXPECT_FALSE(filter.QueueJob(Tile(0)));
    filter.CancelJob(Tile(0));
    EXPECT_TRUE(filter.QueueJob(Tile(0)));

    TickUntilIdle();
    EXPECT_EQ(RedOf(0), 11) << "the second job starts from unfiltered pixels";
    // Once no work is left, the filter lets go of finished jobs even if nobody cancelled them.
    EXPECT_FALSE(filter.IsJobFinished(Tile(0)));
}

TEST_F(ImageFilter, DelayedTicksStartNothing) {
    QueueAll(false);
    filter.DelayTicks();
    // The delay covers five ticks; the sixth starts jobs again.
    for (int tick = 0; tick < 5; ++tick) filter.OnTimer();
    EXPECT_TRUE(filter.IsJobPending(Tile(0)));
    filter.OnTimer();
    EXPECT_TRUE(filter.IsJobRunning(Tile(0)));
}

TEST_F(ImageFilter, CancellingHaltingAndDyingWaitForTheWorkersAndDropTheirResults) {
    using Owner = std::unique_ptr<CScriptedFilter>;
    const std::function<void(Owner&)> endings[] = {
        [&](Owner& slow) { slow->CancelJobsAndWait(image); },
        [](Owner& slow) { slow->Halt(); },
        [](Owner& slow) { slow.reset(); },
    };
    for (const auto& end : endings) {
        // Declared before the filter, so it outlives the workers that count in it.
        std::atomic<int> ended = 0;
        Owner slow = std::make_unique<CScriptedFilter>();
        slow->work = [&](CImageTile&, const CValueDataList&) {
            SleepMs(20);
            ++ended;
        };
        slow->SetMaxThreads(3);
        for (CImageTile& tile : image.GetTiles()) slow->QueueJob(tile, true);
        slow->OnTimer();

        end(slow);
        // Exactly the three running jobs end: fewer would mean that the ending did not wait, more
        // that it went on with the queue. The results are dropped although they were queued for
        // writing.
        EXPECT_EQ(ended, 3);
        EXPECT_EQ(source.writes, 0);
        EXPECT_FALSE(slow && slow->IsBusyWith(image));
    }
}

TEST_F(ImageFilter, AListenerRemovedDuringANoticeIsNotCalled) {
    Listener second;
    second.onFinished = [] { ADD_FAILURE() << "called after its removal"; };
    filter.AddListener(second);
    // The first listener removes the second while the filter is going through its listeners, so
    // that walk has to cope with the change.
    listener.onFinished = [&] { filter.RemoveListener(second); };
    filter.QueueJob(Tile(0));
    TickUntilIdle();
}

TEST_F(ImageFilter, RunJobNowFiltersTheLoadedTileAndLeavesTheQueueAlone) {
    filter.QueueJob(Tile(1));
    ASSERT_TRUE(Tile(0).Load());
    const CValueDataList own = Amount(5);
    filter.RunJobNow(Tile(0));
    filter.RunJobNow(Tile(0), &own);
    // Both runs work on the same loaded pixels: 10 + 1 from the filter's values, then + 5 from the
    // list passed in.
    EXPECT_EQ(RedOf(0), 16);
    EXPECT_EQ(filter.bodiesHandedBack, 2);
    EXPECT_FALSE(filter.IsJobFinished(Tile(0)));
    EXPECT_TRUE(filter.IsJobPending(Tile(1)));
}

}  // namespace
}  // namespace vx::test

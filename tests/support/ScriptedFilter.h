#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "imaging/jobs/ImageFilter.h"
#include "imaging/tiles/ImageTile.h"
#include "model/ValueList.h"
#include "support/Sleep.h"

namespace vx::test {

// The scheduler with a job body of the test's choosing.
class CScriptedFilter : public CImageFilter {
public:
    using Work = std::function<void(CImageTile&, const CValueDataList&)>;

    Work work = [](CImageTile&, const CValueDataList&) {};  // runs on the worker
    std::function<void(CImageTile&)> onStart = [](CImageTile&) {};
    int bodiesHandedBack = 0;
    int timesAllDone = 0;

    // Stands in for the timer, until the condition holds. False when it never did, in a time that even a busy
    // machine does not need.
    [[nodiscard]] bool TickUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            OnTimer();
            SleepMs(1);
        }
        return true;
    }

private:
    struct Body : CJobBody {
        Body(Work work, CImageFilterEntry job) : m_work(std::move(work)), m_job(std::move(job)) {}
        void RunJob() override { m_work(*m_job.tile, *m_job.values); }

        Work m_work;
        CImageFilterEntry m_job;
    };

    std::unique_ptr<CJobBody> OnJobStart(const CImageFilterEntry& job) override {
        onStart(*job.tile);
        return std::make_unique<Body>(work, job);
    }
    void OnJobEnd(std::unique_ptr<CJobBody>) override { ++bodiesHandedBack; }
    void OnAllJobsDone() noexcept override { ++timesAllDone; }
};

}  // namespace vx::test

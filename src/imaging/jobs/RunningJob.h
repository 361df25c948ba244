#pragma once

#include <atomic>
#include <exception>
#include <memory>

#include "imaging/jobs/Job.h"
#include "platform/Thread.h"

namespace vx {

// A job with its worker thread. Destroying it waits for the worker.
class CRunningJob {
public:
    // Starts the worker, whose last act is to set `ended`. Throws std::bad_alloc when the system has no
    // thread left.
    CRunningJob(const CImageFilterEntry& job, std::unique_ptr<CJobBody> body, CEvent& ended);

    CImageTile& GetTile() const { return *m_job.tile; }
    bool WritesResult() const { return m_job.writeResult; }
    bool IsDone() const { return m_done; }

    // Waits for the worker and gives up the body.
    std::unique_ptr<CJobBody> Finish() noexcept;
    // After Finish: throws what the body threw.
    void ThrowIfFailed() const;

private:
    void Work() noexcept;

    CImageFilterEntry m_job;
    std::unique_ptr<CJobBody> m_body;
    CEvent& m_ended;
    std::exception_ptr m_failure;
    std::atomic<bool> m_done = false;
    CThread m_worker;  // last, so that it is joined before the rest dies
};

}  // namespace vx

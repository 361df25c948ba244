#pragma once

#include <atomic>
#include <exception>
#include <memory>

#include "imaging/jobs/Job.h"
#include "imaging/jobs/Worker.h"
#include "platform/Wakeup.h"

namespace vx {

// A job in the hands of a worker. Destroying it waits for the job to end.
class CRunningJob {
public:
    // Starts the job on a worker that is not taken. Its last acts are to set `ended` and post `wakeup`.
    CRunningJob(const CImageFilterEntry& job, std::unique_ptr<CJobBody> body, CWorker& worker, CEvent& ended,
                CWakeup& wakeup);
    ~CRunningJob() { Finish(); }

    CImageTile& GetTile() const { return *m_job.tile; }
    bool WritesResult() const { return m_job.writeResult; }
    bool IsDone() const { return m_done; }

    // Waits for the job and gives up the body.
    std::unique_ptr<CJobBody> Finish() noexcept;
    // After Finish: throws what the body threw.
    void ThrowIfFailed() const;

private:
    void Work() noexcept;

    CImageFilterEntry m_job;
    std::unique_ptr<CJobBody> m_body;
    CEvent& m_ended;
    CWakeup& m_wakeup;
    std::exception_ptr m_failure;
    std::atomic<bool> m_done = false;
    CWorker* m_worker;  // until Finish
};

}  // namespace vx

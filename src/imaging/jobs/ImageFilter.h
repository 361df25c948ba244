#pragma once

#include <list>
#include <memory>
#include <vector>

#include "imaging/jobs/Job.h"
#include "imaging/jobs/Worker.h"
#include "platform/Thread.h"
#include "platform/Timer.h"
#include "platform/Wakeup.h"

namespace vx {

class CImage;
class CRunningJob;

// Hears of the jobs that the timer runs. A listener may queue and cancel jobs and remove listeners.
class CImageFilterHandler {
public:
    // At least one job was collected; CImageFilter::IsJobFinished tells which.
    virtual void OnTileFinished() = 0;
    // A job failed, and the scheduler has halted and dropped all the others.
    virtual void OnJobsFailed() {}

protected:
    ~CImageFilterHandler() = default;
};

// Runs one job for each tile on worker threads; what a job does is up to the subclass. A job is
// pending, then running, then written back or finished. It cannot be interrupted, only waited for.
// Everything here is for the host's thread. A tile must outlive its job.
class CImageFilter : private CTimer {
public:
    CImageFilter();
    ~CImageFilter() override;

    // How many jobs run at once. 1 at first.
    void SetMaxThreads(int count);

    void AddListener(CImageFilterHandler& listener);
    void RemoveListener(CImageFilterHandler& listener) noexcept;

    // The values of the jobs that are queued from now on without values of their own.
    void SetValues(const CValueDataList& values);

    // False when the tile has a job already; one that is still pending then moves to the front.
    bool QueueJob(CImageTile& tile, bool writeResult = false, const CValueDataList* values = nullptr);

    // Forgets the tile's pending or finished job. A running one is not touched.
    void CancelJob(const CImageTile& tile) noexcept;
    // Also waits for a running job and drops its result.
    void CancelJobAndWait(const CImageTile& tile) noexcept;
    void CancelJobsAndWait(const CImage& image) noexcept;

    bool IsJobPending(const CImageTile& tile) const;
    bool IsJobRunning(const CImageTile& tile) const;
    // Until the job is cancelled or the scheduler falls idle, which is after the listeners have been told.
    bool IsJobFinished(const CImageTile& tile) const;
    // Pending, running or finished.
    bool HasJob(const CImageTile& tile) const {
        return IsJobPending(tile) || IsJobRunning(tile) || IsJobFinished(tile);
    }
    // Whether a job of the image is pending or running.
    bool IsBusyWith(const CImage& image) const;

    // Lets the timer work through the jobs and tell the listeners; it stops when none is left. A job that
    // ends wakes it at once. When the system has no timer left, this fails the work as a failed job would.
    void Run();
    // The timer's next five ticks do nothing, so that a paint comes first.
    void DelayTicks();

    // Works through every job before it returns. The first failure halts the scheduler and nothing more is
    // written: false when the source failed, while what a job threw is thrown on from here.
    [[nodiscard]] bool RunBlocking();

    // Filters a loaded tile on this thread, with the given values or the current ones.
    void RunJobNow(CImageTile& tile, const CValueDataList* values = nullptr);

    // Stops the timer, waits for the running jobs and drops every job and result.
    void Halt() noexcept;

    // One tick of the timer.
    void OnTimer() final;

protected:
    // The tile has just been loaded.
    virtual std::unique_ptr<CJobBody> OnJobStart(const CImageFilterEntry& job) = 0;
    // Hands a body back after its run, so that its buffers can serve the next job. Not called by Halt.
    virtual void OnJobEnd(std::unique_ptr<CJobBody>) {}
    // Nothing is pending or running any more: a tick found the work done, or the scheduler halted.
    virtual void OnAllJobsDone() noexcept {}

private:
    bool IsIdle() const { return m_pending.empty() && m_running.empty(); }
    std::shared_ptr<const CValueDataList> ValuesForJob(const CValueDataList* values) const;

    void OnWakeup();
    void Tick();
    bool Advance();
    bool CollectFinished();
    bool StartJobs();
    CWorker& FindFreeWorker();
    void Retire(std::unique_ptr<CJobBody> body) noexcept;
    void NotifyListeners(void (CImageFilterHandler::*notice)());

    CEvent m_jobEnded;             // outlives the workers that signal it
    CWakeup m_wakeup;              // likewise
    std::list<CWorker> m_workers;  // made as they are needed, and outlive the jobs
    std::list<CImageFilterEntry> m_pending;
    std::vector<std::unique_ptr<CRunningJob>> m_running;
    std::vector<const CImageTile*> m_finished;
    std::vector<CImageFilterHandler*> m_listeners;
    std::shared_ptr<const CValueDataList> m_values;
    int m_maxThreads = 1;
    int m_ticksToSkip = 0;
    bool m_ticking = false;
};

}  // namespace vx

/*
 * Runs one job's body on a borrowed worker and carries its exception back to the owner, who calls
 * Finish and then ThrowIfFailed.
 */
#include "imaging/jobs/RunningJob.h"

#include <utility>

namespace vx {

CRunningJob::CRunningJob(const CImageFilterEntry& job, std::unique_ptr<CJobBody> body, CWorker& worker,
                         CEvent& ended, CWakeup& wakeup)
    : m_job(job), m_body(std::move(body)), m_ended(ended), m_wakeup(wakeup), m_worker(&worker) {
    worker.Start([this] { Work(); });
}

std::unique_ptr<CJobBody> CRunningJob::Finish() noexcept {
    // Clearing m_worker makes a later Finish, such as the destructor's, skip the wait.
    if (m_worker) std::exchange(m_worker, nullptr)->Wait();
    return std::move(m_body);
}

void CRunningJob::ThrowIfFailed() const {
    if (m_failure) std::rethrow_exception(m_failure);
}

void CRunningJob::Work() noexcept {
    try {
        m_body->RunJob();
    } catch (...) {
        m_failure = std::current_exception();
    }
    // Set before the signals, so whoever they wake finds IsDone true.
    m_done = true;
    m_ended.Set();
    m_wakeup.Post();
}

}  // namespace vx

#include "imaging/jobs/RunningJob.h"

#include <new>

namespace vx {

CRunningJob::CRunningJob(const CImageFilterEntry& job, std::unique_ptr<CJobBody> body, CEvent& ended)
    : m_job(job), m_body(std::move(body)), m_ended(ended) {
    if (!m_worker.Start([this] { Work(); })) throw std::bad_alloc();
}

std::unique_ptr<CJobBody> CRunningJob::Finish() noexcept {
    m_worker.Join();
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
    m_done = true;
    m_ended.Set();
}

}  // namespace vx

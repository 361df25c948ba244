#include "imaging/jobs/ImageFilter.h"

#include <algorithm>

#include "imaging/jobs/RunningJob.h"
#include "imaging/tiles/Image.h"
#include "imaging/tiles/ImageDataProvider.h"
#include "model/ValueList.h"
#include "platform/Boundary.h"
#include "platform/ScopedFlag.h"

namespace vx {
namespace {

constexpr int kTickMs = 10;
constexpr int kDelayedTicks = 5;
// The blocking loop is woken by each job that ends, so this only bounds one wait.
constexpr int kLongestWaitMs = 1000;

const CImageTile* TileOf(const std::unique_ptr<CRunningJob>& job) {
    return &job->GetTile();
}

// A written tile is of no further use, and a final render must not hold the whole picture.
bool WriteBack(CImageTile& tile) {
    const bool written = tile.GetOwner().GetDataProvider().WriteTile(tile);
    tile.Unload();
    return written;
}

}  // namespace

CImageFilter::CImageFilter()
    : m_wakeup([this] { OnWakeup(); }), m_values(std::make_shared<const CValueDataList>()) {}

CImageFilter::~CImageFilter() = default;

void CImageFilter::SetMaxThreads(int count) {
    m_maxThreads = std::max(count, 1);
}

void CImageFilter::AddListener(CImageFilterHandler& listener) {
    if (std::ranges::count(m_listeners, &listener) == 0) m_listeners.push_back(&listener);
}

void CImageFilter::RemoveListener(CImageFilterHandler& listener) noexcept {
    std::erase(m_listeners, &listener);
}

void CImageFilter::SetValues(const CValueDataList& values) {
    m_values = ValuesForJob(&values);
}

std::shared_ptr<const CValueDataList> CImageFilter::ValuesForJob(const CValueDataList* values) const {
    return values ? std::make_shared<const CValueDataList>(*values) : m_values;
}

bool CImageFilter::QueueJob(CImageTile& tile, bool writeResult, const CValueDataList* values) {
    const auto pending = std::ranges::find(m_pending, &tile, &CImageFilterEntry::tile);
    if (pending != m_pending.end()) {
        m_pending.splice(m_pending.begin(), m_pending, pending);
        return false;
    }
    if (IsJobRunning(tile) || IsJobFinished(tile)) return false;
    m_pending.push_back({&tile, ValuesForJob(values), writeResult});
    return true;
}

void CImageFilter::CancelJob(const CImageTile& tile) noexcept {
    std::erase_if(m_pending, [&](const CImageFilterEntry& job) { return job.tile == &tile; });
    std::erase(m_finished, &tile);
}

void CImageFilter::CancelJobAndWait(const CImageTile& tile) noexcept {
    CancelJob(tile);
    const auto running = std::ranges::find(m_running, &tile, TileOf);
    if (running == m_running.end()) return;
    Retire((*running)->Finish());
    m_running.erase(running);
}

void CImageFilter::CancelJobsAndWait(const CImage& image) noexcept {
    for (const CImageTile& tile : image.GetTiles()) CancelJobAndWait(tile);
}

bool CImageFilter::IsJobPending(const CImageTile& tile) const {
    return std::ranges::count(m_pending, &tile, &CImageFilterEntry::tile) != 0;
}

bool CImageFilter::IsJobRunning(const CImageTile& tile) const {
    return std::ranges::count(m_running, &tile, TileOf) != 0;
}

bool CImageFilter::IsJobFinished(const CImageTile& tile) const {
    return std::ranges::count(m_finished, &tile) != 0;
}

bool CImageFilter::IsBusyWith(const CImage& image) const {
    const auto belongs = [&](const CImageTile* tile) { return &tile->GetOwner() == &image; };
    return std::ranges::any_of(m_pending, belongs, &CImageFilterEntry::tile) ||
           std::ranges::any_of(m_running, belongs, TileOf);
}

// Without its timer the scheduler could never tell the listeners, so that fails the work.
void CImageFilter::Run() {
    if (IsIdle()) return;
    const bool wasRunning = IsRunning();
    Start(kTickMs);
    if (IsRunning()) {
        if (!wasRunning) m_wakeup.Post();  // the first jobs need not wait for the first tick
        return;
    }
    Halt();
    NotifyListeners(&CImageFilterHandler::OnJobsFailed);
}

void CImageFilter::DelayTicks() {
    m_ticksToSkip = kDelayedTicks;
}

void CImageFilter::OnTimer() {
    if (m_ticksToSkip > 0)
        --m_ticksToSkip;
    else if (!m_ticking)
        Tick();
}

// A job has ended, and the next need not wait for the timer. Not while a blocking run waits for its jobs,
// which has stopped the timer.
void CImageFilter::OnWakeup() {
    if (IsRunning() && m_ticksToSkip == 0 && !m_ticking) Tick();
}

// Not within a tick either, should a host pump messages there.

void CImageFilter::Tick() {
    const CScopedFlag ticking(m_ticking);
    const std::size_t finishedBefore = m_finished.size();
    bool advanced = false;
    GuardBoundary("a filter job", [&] { advanced = Advance(); });
    if (!advanced) {
        Halt();
        NotifyListeners(&CImageFilterHandler::OnJobsFailed);
        return;
    }

    if (m_finished.size() > finishedBefore) NotifyListeners(&CImageFilterHandler::OnTileFinished);
    if (!IsIdle()) return;
    Stop();
    m_finished.clear();
    OnAllJobsDone();
}

bool CImageFilter::RunBlocking() {
    Stop();  // the host may pump messages while it reads, writes or shows progress
    try {
        bool advanced = Advance();
        while (advanced && !IsIdle()) {
            m_jobEnded.Wait(kLongestWaitMs);
            advanced = Advance();
        }
        Halt();
        return advanced;
    } catch (...) {
        Halt();
        throw;
    }
}

void CImageFilter::RunJobNow(CImageTile& tile, const CValueDataList* values) {
    assert(tile.HasColor() && !IsJobRunning(tile));
    std::unique_ptr<CJobBody> body = OnJobStart({&tile, ValuesForJob(values), false});
    body->RunJob();
    Retire(std::move(body));
}

void CImageFilter::Halt() noexcept {
    Stop();
    m_running.clear();
    m_pending.clear();
    m_finished.clear();
    OnAllJobsDone();
}

// Collecting comes first, so that the threads it frees are busy again at once. False when the source failed.
bool CImageFilter::Advance() {
    return CollectFinished() && StartJobs();
}

bool CImageFilter::CollectFinished() {
    for (;;) {
        const auto done = std::ranges::find_if(m_running, &CRunningJob::IsDone);
        if (done == m_running.end()) return true;
        const std::unique_ptr<CRunningJob> job = std::move(*done);
        m_running.erase(done);

        Retire(job->Finish());
        job->ThrowIfFailed();
        if (!job->WritesResult())
            m_finished.push_back(&job->GetTile());
        else if (!WriteBack(job->GetTile()))
            return false;
    }
}

bool CImageFilter::StartJobs() {
    while (!m_pending.empty() && std::ssize(m_running) < m_maxThreads) {
        const CImageFilterEntry job = std::move(m_pending.front());
        m_pending.pop_front();
        if (!job.tile->Load()) return false;
        m_running.push_back(
            std::make_unique<CRunningJob>(job, OnJobStart(job), FindFreeWorker(), m_jobEnded, m_wakeup));
    }
    return true;
}

CWorker& CImageFilter::FindFreeWorker() {
    const auto free = std::ranges::find_if_not(m_workers, &CWorker::IsTaken);
    return free != m_workers.end() ? *free : m_workers.emplace_back();
}

// A body that cannot be kept for reuse costs only time.
void CImageFilter::Retire(std::unique_ptr<CJobBody> body) noexcept {
    GuardBoundary("keeping a job's buffers", [&] { OnJobEnd(std::move(body)); });
}

void CImageFilter::NotifyListeners(void (CImageFilterHandler::*notice)()) {
    for (CImageFilterHandler* listener : std::vector(m_listeners))
        if (std::ranges::count(m_listeners, listener) != 0) (listener->*notice)();
}

}  // namespace vx

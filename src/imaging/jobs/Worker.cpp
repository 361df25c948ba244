/*
 * Hands tasks to one thread through two events: Start wakes Serve, which signals the end of the
 * task to Wait.
 */
#include "imaging/jobs/Worker.h"

#include <cassert>
#include <new>

namespace vx {
namespace {

void WaitForGood(CEvent& event) {
    constexpr int kHourMs = 3'600'000;
    while (!event.Wait(kHourMs)) continue;
}

}  // namespace

CWorker::CWorker() {
    if (!m_thread.Start([this] { Serve(); })) throw std::bad_alloc();
}

CWorker::~CWorker() {
    Wait();
    // Wait has cleared m_task, so this wake-up ends the loop in Serve and the thread can be
    // joined.
    m_wake.Set();
}

void CWorker::Start(std::function<void()> task) {
    assert(task && !IsTaken());
    m_task = std::move(task);
    m_wake.Set();
}

void CWorker::Wait() noexcept {
    if (!IsTaken()) return;
    WaitForGood(m_taskEnded);
    m_task = nullptr;
}

void CWorker::Serve() {
    for (WaitForGood(m_wake); m_task; WaitForGood(m_wake)) {
        m_task();
        m_taskEnded.Set();
    }
}

}  // namespace vx

/*
 * Threads, mutexes and events on pthreads. A new thread gets a pointer to the body stored in its
 * CThread, so Join clears the body only once the thread has ended. CEvent guards its flag with its
 * mutex and measures time on the monotonic clock, which setting the wall clock does not disturb.
 */
#include "platform/Thread.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "platform/Boundary.h"

namespace vx {
namespace {

void* RunBody(void* body) {
    GuardBoundary("a worker thread", *static_cast<std::function<void()>*>(body));
    return nullptr;
}

timespec GetDeadline(int afterMs) {
    constexpr long kNsPerMs = 1'000'000;
    constexpr long kNsPerSecond = 1'000'000'000;

    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // May pass one second, which tv_nsec must not: 5 s 900 ms plus 250 ms carries over to 6 s 150
    // ms.
    const long nanoseconds = now.tv_nsec + afterMs * kNsPerMs;
    return {now.tv_sec + nanoseconds / kNsPerSecond, nanoseconds % kNsPerSecond};
}

}  // namespace

int GetProcessorCount() {
    return std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
}

bool CThread::Start(std::function<void()> body) {
    Join();
    m_body = std::move(body);
    m_started = pthread_create(&m_handle, nullptr, RunBody, &m_body) == 0;
    return m_started;
}

void CThread::Join() {
    if (std::exchange(m_started, false)) pthread_join(m_handle, nullptr);
    m_body = nullptr;
}

void CMutex::Lock() {
    pthread_mutex_lock(&m_lock);
}

void CMutex::Unlock() {
    pthread_mutex_unlock(&m_lock);
}

void CEvent::Set() {
    const CScopedLock lock(m_mutex);
    m_isSet = true;
    pthread_cond_signal(&m_changed);
}

bool CEvent::Wait(int timeoutMs) {
    const timespec deadline = GetDeadline(timeoutMs);
    const CScopedLock lock(m_mutex);
    // A wait can end without a Set, hence the loop. The deadline is absolute, so it holds for
    // every round.
    while (!m_isSet) {
        if (pthread_cond_clockwait(&m_changed, &m_mutex.m_lock, CLOCK_MONOTONIC, &deadline) != 0) break;
    }
    return std::exchange(m_isSet, false);
}

}  // namespace vx

#pragma once

#include <functional>

#ifndef _WIN32
#include <pthread.h>
#endif

// These take the place of <thread> and <mutex>, whose MinGW runtime leaves handles and memory behind in
// the host each time the module is unloaded.

namespace vx {

// At least 1.
int GetProcessorCount();

// One worker thread, joined at the latest by the destructor: declare it after what its body uses.
class CThread {
public:
    CThread() = default;
    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;
    ~CThread() { Join(); }

    // Joins the previous body first. False when the system refuses a thread. An exception that leaves
    // `body` ends only the thread.
    [[nodiscard]] bool Start(std::function<void()> body);
    // Returns at once when no thread was started.
    void Join();

private:
    std::function<void()> m_body;
#ifdef _WIN32
    void* m_handle = nullptr;
#else
    pthread_t m_handle{};
    bool m_started = false;
#endif
};

// Not recursive. Holds no system resource, so making one cannot fail.
class CMutex {
public:
    CMutex() = default;
    CMutex(const CMutex&) = delete;
    CMutex& operator=(const CMutex&) = delete;

    void Lock();
    void Unlock();

private:
    friend class CEvent;
#ifdef _WIN32
    void* m_lock = nullptr;  // an SRWLOCK
#else
    pthread_mutex_t m_lock = PTHREAD_MUTEX_INITIALIZER;
#endif
};

// Holds a mutex until the scope ends.
class CScopedLock {
public:
    explicit CScopedLock(CMutex& mutex) : m_mutex(mutex) { m_mutex.Lock(); }
    CScopedLock(const CScopedLock&) = delete;
    CScopedLock& operator=(const CScopedLock&) = delete;
    ~CScopedLock() { m_mutex.Unlock(); }

private:
    CMutex& m_mutex;
};

// An auto-reset event: Set releases one Wait, now or later. What a thread wrote before Set is visible
// after that Wait. Holds no system resource, so making one cannot fail.
class CEvent {
public:
    void Set();
    // False when the time ran out; 0 only looks.
    bool Wait(int timeoutMs);

private:
    CMutex m_mutex;
    bool m_isSet = false;
#ifdef _WIN32
    void* m_changed = nullptr;  // a CONDITION_VARIABLE
#else
    pthread_cond_t m_changed = PTHREAD_COND_INITIALIZER;
#endif
};

}  // namespace vx

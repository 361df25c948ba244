/*
 * Threads, mutexes and events on Win32 calls, with locks and condition variables kept in the
 * header's void pointers. A new thread gets a pointer to its CThread's stored body, which Join
 * clears only after waiting. CEvent changes its flag only under its mutex, which the condition
 * variable releases during a sleep.
 */
#include "platform/Thread.h"

#include <process.h>

#include <algorithm>
#include <utility>

#include "platform/Boundary.h"
#include "platform/Win32.h"

namespace vx {
namespace {

// Both are one pointer, null at first; the header keeps them as that to stay free of <windows.h>.
static_assert(sizeof(SRWLOCK) == sizeof(void*) && sizeof(CONDITION_VARIABLE) == sizeof(void*));

// By reference, because the member's own address is the lock; a copy of the pointer would be a
// different one.
SRWLOCK* AsLock(void*& storage) {
    return reinterpret_cast<SRWLOCK*>(&storage);
}

CONDITION_VARIABLE* AsCondition(void*& storage) {
    return reinterpret_cast<CONDITION_VARIABLE*>(&storage);
}

unsigned __stdcall RunBody(void* body) {
    GuardBoundary("a worker thread", *static_cast<std::function<void()>*>(body));
    return 0;
}

}  // namespace

int GetProcessorCount() {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return std::max(1, static_cast<int>(info.dwNumberOfProcessors));
}

bool CThread::Start(std::function<void()> body) {
    Join();
    m_body = std::move(body);
    // Unlike _beginthread, this leaves the handle open for Join to wait on and close. It returns 0
    // on failure.
    m_handle = reinterpret_cast<void*>(_beginthreadex(nullptr, 0, RunBody, &m_body, 0, nullptr));
    return m_handle != nullptr;
}

void CThread::Join() {
    if (m_handle) {
        WaitForSingleObject(m_handle, INFINITE);
        CloseHandle(std::exchange(m_handle, nullptr));
    }
    m_body = nullptr;
}

void CMutex::Lock() {
    AcquireSRWLockExclusive(AsLock(m_lock));
}

void CMutex::Unlock() {
    ReleaseSRWLockExclusive(AsLock(m_lock));
}

void CEvent::Set() {
    const CScopedLock lock(m_mutex);
    m_isSet = true;
    WakeConditionVariable(AsCondition(m_changed));
}

bool CEvent::Wait(int timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    const CScopedLock lock(m_mutex);
    // A sleep can end without a Set, so the rest is worked out anew: woken 400 ms into 1000, it
    // sleeps 600 more. A timeout of 0 skips the loop.
    for (ULONGLONG now = GetTickCount64(); !m_isSet && now < deadline; now = GetTickCount64()) {
        const auto remainingMs = static_cast<DWORD>(deadline - now);
        if (!SleepConditionVariableSRW(AsCondition(m_changed), AsLock(m_mutex.m_lock), remainingMs, 0)) break;
    }
    return std::exchange(m_isSet, false);
}

}  // namespace vx

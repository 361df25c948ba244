#pragma once

#include <functional>

#include "platform/Thread.h"

namespace vx {

// A thread that sleeps between tasks: making a new one for each can take as long as filtering a tile.
// Every call is for the thread that owns the object.
class CWorker {
public:
    // Throws std::bad_alloc when the system has no thread left.
    CWorker();
    ~CWorker();

    // From Start until Wait has returned.
    bool IsTaken() const { return m_task != nullptr; }
    // The task must not throw.
    void Start(std::function<void()> task);
    // Until the task has ended, if there is one.
    void Wait() noexcept;

private:
    void Serve();

    std::function<void()> m_task;
    CEvent m_wake;  // without a task, the thread ends
    CEvent m_taskEnded;
    CThread m_thread;  // last, so that it is joined before the rest dies
};

}  // namespace vx

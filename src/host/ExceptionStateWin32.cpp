#include "host/ExceptionState.h"

#include <atomic>

#include "platform/Win32.h"

namespace vx {
namespace {

// As the Itanium C++ ABI lays it out.
struct ExceptionState {
    void* caught = nullptr;
    unsigned uncaughtCount = 0;
};

struct Slot {
    std::atomic<DWORD> thread = 0;  // no thread has the id 0
    ExceptionState state;
};

// Only living threads that have thrown in the module take one: the host's, the workers and the update
// check's.
constinit Slot g_slots[256];

Slot* FindOwnSlot() {
    const DWORD thread = GetCurrentThreadId();
    for (Slot& slot : g_slots)
        if (slot.thread == thread) return &slot;
    return nullptr;
}

Slot& TakeSlot() {
    for (Slot& slot : g_slots)
        if (DWORD nobody = 0; slot.thread.compare_exchange_strong(nobody, GetCurrentThreadId())) return slot;
    return g_slots[0];  // sharing goes wrong only if both throw at once
}

}  // namespace

void ReleaseExceptionState() noexcept {
    Slot* const slot = FindOwnSlot();
    if (!slot) return;
    slot->state = {};
    slot->thread = 0;
}

}  // namespace vx

// The linker takes these two in place of the library's.

extern "C" void* __cxa_get_globals() noexcept {
    vx::Slot* const slot = vx::FindOwnSlot();
    return &(slot ? *slot : vx::TakeSlot()).state;
}

extern "C" void* __cxa_get_globals_fast() noexcept {
    return __cxa_get_globals();
}

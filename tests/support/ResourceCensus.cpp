/*
 * Counts the windows, menus, GDI objects, kernel handles, threads, thread-local slots and heap
 * bytes in use, so that two moments can be compared. Several of the counts come from trying each
 * value in a range and asking the system whether it knows it. KillThreadTimers differs from the
 * others in that it destroys what it counts. The window and timer counts concern the calling
 * thread, so they have to be taken on the thread that owns them.
 */
#include "support/ResourceCensus.h"

#include <malloc.h>

#include <array>
#include <span>

#include "platform/UniqueHandle.h"

// After <windows.h>, which it needs.
#include <tlhelp32.h>

namespace vx::test {

namespace {

// Wine takes the low word of a handle for the whole. Timer ids lie in the same range.
constexpr UINT_PTR kLastHandle = 0xFFFF;

// Kernel handles are multiples of 4. The range ends at 16380, which makes 4095 candidates.
int CountKernelHandles() {
    int count = 0;
    DWORD flags = 0;
    for (UINT_PTR handle = 4; handle <= kLastHandle / 4; handle += 4)
        count += GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags) != 0;
    return count;
}

// By taking all that are left.
int CountThreadLocalSlots() {
    // Room for the 1088 slots that Windows grants a process at most. If 1000 can still be taken,
    // 88 were in use.
    std::array<DWORD, 1088> slots;
    std::size_t taken = 0;
    while (taken < slots.size() && (slots[taken] = TlsAlloc()) != TLS_OUT_OF_INDEXES) ++taken;
    // Until this has run, other threads find no slot free.
    for (const DWORD slot : std::span(slots).first(taken)) TlsFree(slot);
    return static_cast<int>(slots.size() - taken);
}

std::size_t CountHeapBytes() {
    const auto heap = reinterpret_cast<HANDLE>(_get_heap_handle());
    std::size_t bytes = 0;
    // Keeps other threads from changing the heap between two steps of the walk. The loop must not
    // allocate either.
    HeapLock(heap);
    // A zeroed entry starts the walk at the beginning. Free and uncommitted ranges are passed
    // over.
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    HeapUnlock(heap);
    return bytes;
}

}  // namespace

ResourceCensus ResourceCensus::Take() {
    ResourceCensus census;
    const WNDENUMPROC count = [](HWND window, LPARAM total) -> BOOL {
        const WNDENUMPROC countChild = [](HWND, LPARAM sum) -> BOOL {
            // The raised total is never zero, so it also serves as the TRUE that continues the
            // enumeration.
            return ++*reinterpret_cast<int*>(sum);
        };
        // Descends to grandchildren by itself, so countChild need not recurse.
        EnumChildWindows(window, countChild, total);
        return countChild(window, total);
    };
    EnumThreadWindows(GetCurrentThreadId(), count, reinterpret_cast<LPARAM>(&census.windows));

    for (UINT_PTR handle = 1; handle <= kLastHandle; ++handle) {
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(handle))) ++census.gdiObjects;
        if (handle % 2 == 0 && IsMenu(reinterpret_cast<HMENU>(handle))) ++census.menus;
    }
    return census;
}

KernelCensus KernelCensus::Take() {
    return {CountKernelHandles(), CountThreads(), CountThreadLocalSlots(), CountHeapBytes()};
}

int CountThreads() {
    const UniqueKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    // Thread32First fails unless the size is set beforehand.
    THREADENTRY32 thread{.dwSize = sizeof thread};
    int count = 0;
    // The snapshot lists the threads of the whole system, hence the comparison of the owner.
    for (BOOL more = Thread32First(snapshot.get(), &thread); more;
         more = Thread32Next(snapshot.get(), &thread))
        count += thread.th32OwnerProcessID == GetCurrentProcessId();
    return count;
}

int CountWindowClasses(void* module) {
    int count = 0;
    // Registered class names have atoms from 0xC000 up, and an atom can stand in for the name.
    for (UINT_PTR atom = MAXINTATOM; atom <= kLastHandle; ++atom) {
        const auto isKnownTo = [atom](void* instance) {
            WNDCLASSW unused;
            return GetClassInfoW(static_cast<HINSTANCE>(instance), reinterpret_cast<LPCWSTR>(atom), &unused);
        };
        // System classes are found through any instance. Leaving out those that the executable
        // finds too keeps them from counting.
        count += isKnownTo(module) && !isKnownTo(GetModuleHandleW(nullptr));
    }
    return count;
}

int KillThreadTimers() {
    int count = 0;
    // KillTimer succeeds only for a timer that exists, so its successes are the count.
    for (UINT_PTR id = 1; id <= kLastHandle / 2; ++id) count += KillTimer(nullptr, id) != 0;
    return count;
}

}  // namespace vx::test

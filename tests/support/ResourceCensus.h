#pragma once

#include <cstddef>
#include <ostream>

namespace vx::test {

// What the process holds of the system's graphical resources. Counted by trying handles, because Wine's
// own counters always answer 0.
struct ResourceCensus {
    int windows = 0;  // of this thread, hidden ones and children included
    int menus = 0;
    int gdiObjects = 0;

    static ResourceCensus Take();

    friend bool operator==(const ResourceCensus&, const ResourceCensus&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ResourceCensus& census) {
        return out << census.windows << " windows, " << census.menus << " menus, " << census.gdiObjects
                   << " GDI objects";
    }
};

// What it holds of the kernel's, and on the C library's heap, which it shares with the module.
struct KernelCensus {
    int handles = 0;
    int threads = 0;
    int threadLocalSlots = 0;
    std::size_t heapBytes = 0;

    static KernelCensus Take();
};

int CountThreads();

// The window classes that are registered in a module's name, also after it has been unloaded.
int CountWindowClasses(void* module);

// Kills this thread's windowless timers and tells how many there were: there is no other way to find them.
int KillThreadTimers();

}  // namespace vx::test

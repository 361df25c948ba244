/*
 * Reads the system clock and cuts its time to whole milliseconds.
 */
#include "platform/Clock.h"

#include <chrono>

namespace vx {

std::int64_t GetCurrentTimeMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace vx

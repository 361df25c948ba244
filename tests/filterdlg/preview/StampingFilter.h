#pragma once

#include <algorithm>
#include <atomic>
#include <limits>
#include <new>

#include "support/Retouch.h"
#include "support/ScriptedFilter.h"
#include "support/Sleep.h"

namespace vx::test {

// Fills the red plane with the threshold, so that every pixel tells which values it was filtered with.
class CStampingFilter : public CScriptedFilter {
public:
    CStampingFilter() {
        SetMaxThreads(2);
        work = [this](CImageTile& tile, const CValueDataList& values) {
            ++jobs;
            // The quick image is filtered on the window's thread.
            while ((stalled || tile.GetIndex() >= stalledFrom) && tile.GetOwner().GetScale() > 0.125F)
                SleepMs(1);
            if (failing) throw std::bad_alloc();
            const auto red = tile.GetColorPlanes<std::uint8_t>()[0];
            std::fill_n(red.Data(), red.Width() * red.Height(), values.GetValue(param::kThreshold));
        };
    }

    std::atomic<int> jobs = 0;
    std::atomic<bool> stalled = false;
    std::atomic<int> stalledFrom = std::numeric_limits<int>::max();  // the tiles of this index and above
    std::atomic<bool> failing = false;
};

inline CValueDataList Stamp(int red, Changes changes = {}) {
    changes.emplace_back(param::kThreshold, red);
    return DefaultsWith(changes);
}

}  // namespace vx::test

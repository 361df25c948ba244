#pragma once

#include <span>
#include <vector>

#include "imaging/tiles/Plane.h"

namespace vx {

// Room for what a stage needs in passing. It grows to the largest request and is kept, because memory fresh
// from the system costs more than most stages do. A request ends the life of the last of its kind.
class CScratch {
public:
    // Sixteen doubles, of as many lines side by side.
    struct alignas(64) LineSamples {
        double values[16];
    };

    // Neither is cleared.
    TPlaneView<int> GetPlane(Size size) {
        m_plane.Reshape(size);
        return m_plane.View();
    }
    std::span<LineSamples> GetLines(std::size_t length) {
        if (m_lines.size() < length) m_lines.resize(length);
        return std::span(m_lines).first(length);
    }

private:
    TPlane<int> m_plane;
    std::vector<LineSamples> m_lines;
};

}  // namespace vx

#pragma once

#include <optional>

#include "host/abi/Records.h"

namespace vx {

// Which of the host's planes we filter. Any others, such as extra channels, are left alone.
struct ChannelLayout {
    int colorCount = 1;                   // planes 0 to 2, or plane 0 alone, which is then filtered as grey
    bool isLab = false;                   // the three colours need converting to RGB and back
    bool isDeep = false;                  // 16 bits a sample
    std::optional<int> readTransparency;  // plane numbers
    std::optional<int> writtenTransparency;
};

// Nothing when we cannot filter an image of this mode and depth.
std::optional<ChannelLayout> FindChannelLayout(const abi::FilterRecord& record);

}  // namespace vx

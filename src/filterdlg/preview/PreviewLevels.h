#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "imaging/tiles/Image.h"

namespace vx {

// The picture at one scale, unfiltered and filtered.
struct PreviewLevel {
    PreviewLevel(CImageDataProvider& source, const ImageLayout& layout)
        : before(source, layout), after(source, layout) {}

    CImage before;
    CImage after;
};

// The images behind the preview: levels at 100, 50 and 25 %, and a quick image at an eighth, all at 8 bits.
class CPreviewLevels {
public:
    // Has the source cache every layout. Where memory is short, the full-size level is given up.
    explicit CPreviewLevels(CImageDataProvider& source);

    bool HasFullResolution() const { return m_fullResolution; }
    float GetZoomLimit() const;

    // The full-size level; or, with `preferReduced`, the smallest that need not be enlarged. A level in
    // which the picture has no pixels left is passed over.
    PreviewLevel& GetLevelForZoom(float zoom, bool preferReduced);
    std::span<PreviewLevel> GetAll() { return m_levels; }
    CImage& GetQuickImage() { return m_quick; }

private:
    std::array<PreviewLevel, 3> m_levels;  // largest first
    CImage m_quick;
    bool m_fullResolution;
};

// The mean colour, 0x00BBGGRR, of the 7 x 7 full-size pixels around a point, as far as they lie in the
// picture. None when the point does not.
std::optional<std::uint32_t> SampleColor(CImage& image, Point point);

}  // namespace vx

#pragma once

#include <set>

#include "filterdlg/preview/PreviewLevels.h"
#include "filterdlg/preview/Viewport.h"
#include "imaging/jobs/ImageFilter.h"
#include "model/ValueList.h"

namespace vx {

// The tile lies in the part of the picture that the view shows.
inline bool IsTileVisible(const CViewport& viewport, const CImageTile& tile) {
    return viewport.Shows(tile.GetRect(), tile.GetOwner().GetScale());
}

// One set of values on its way to the screen: their number, the level that they are filtered at, and the
// tiles that have been queued with them. Its visible tiles are shown together, once all of them have a
// result. Each frame's values have a number one higher than those of the frame before, and every result
// carries the number of the values that made it.
//
// Values that come while the frame is under way at the level that would show them wait for it, so that a
// slider that keeps moving still shows pictures; only the latest of them is kept. Whether they wait is
// decided once, when they come, against the frame's own level.
class CPreviewFrame {
public:
    // Both must outlive the frame.
    CPreviewFrame(CImageFilter& filter, const CViewport& viewport) : m_filter(filter), m_viewport(viewport) {}

    // Empty before the first values.
    const CValueDataList& GetValues() const { return m_values; }
    // 0 before the first values.
    int GetNumber() const { return m_number; }
    PreviewLevel* GetLevel() const { return m_level; }

    // Hands the values to the filter, for the jobs that are queued from now on, under the next number. No
    // tile belongs to the frame any more, and no values wait.
    void Begin(const CValueDataList& values, PreviewLevel& level);
    // The frame goes on at another level, with its values.
    void MoveTo(PreviewLevel& level) { m_level = &level; }
    // Queues one of the tiles of its level.
    void Queue(CImageTile& tile);
    // The tile was queued with the frame's values, at any level.
    bool Holds(const CImageTile& tile) const { return m_tiles.contains(&tile); }

    // Some of its visible tiles have jobs that are pending, running or not yet collected.
    bool IsUnderWay() const;
    // Decides whether values that come now, to be shown at `level`, wait for this frame; false means that
    // they begin a frame of their own.
    bool KeepsWaiting(const PreviewLevel& level) const { return &level == m_level && IsUnderWay(); }

    // Newer values wait for the frame.
    bool HasWaitingValues() const { return m_valuesWait; }
    void SetWaitingValues() { m_valuesWait = true; }

    // The frame was given up for newer values before it was shown; it is not done twice in a row.
    bool FollowsGivenUpFrame() const { return m_followsGivenUp; }
    void SetFollowsGivenUpFrame(bool follows) { m_followsGivenUp = follows; }

private:
    CImageFilter& m_filter;
    const CViewport& m_viewport;
    CValueDataList m_values;
    int m_number = 0;
    PreviewLevel* m_level = nullptr;
    std::set<const CImageTile*> m_tiles;
    bool m_valuesWait = false;
    bool m_followsGivenUp = false;
};

}  // namespace vx

#include "filterdlg/preview/PreviewFrame.h"

#include <algorithm>
#include <utility>

namespace vx {

void CPreviewFrame::Begin(const CValueDataList& values, PreviewLevel& level) {
    CValueDataList copy = values;  // what can throw comes first, so that the filter and the frame agree
    m_filter.SetValues(copy);
    m_values = std::move(copy);
    ++m_number;
    m_level = &level;
    m_tiles.clear();
    m_valuesWait = false;
}

void CPreviewFrame::Queue(CImageTile& tile) {
    m_tiles.insert(&tile);
    m_filter.QueueJob(tile);
    m_filter.Run();
}

bool CPreviewFrame::IsUnderWay() const {
    if (!m_level) return false;
    return std::ranges::any_of(m_level->after.GetTiles(), [&](const CImageTile& tile) {
        return Holds(tile) && IsTileVisible(m_viewport, tile) && m_filter.HasJob(tile);
    });
}

}  // namespace vx

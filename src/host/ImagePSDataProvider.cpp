#include "host/ImagePSDataProvider.h"

#include <algorithm>

#include "host/LabConversion.h"
#include "host/PlaneTransfer.h"
#include "platform/Debug.h"

namespace vx {

CImagePSDataProvider::CImagePSDataProvider(abi::FilterRecord* record, CHostSuites& suites)
    : m_record(record), m_suites(suites) {
    if (!record) return;
    const std::optional<ChannelLayout> channels = FindChannelLayout(*record);
    if (!channels) {
        m_error = abi::kBadMode;
    } else if (!record->advanceState) {
        m_error = abi::kHostInsufficient;
    } else {
        m_channels = *channels;
        const abi::Rect16 area = record->filterRect;
        m_size = {std::max(area.right - area.left, 0), std::max(area.bottom - area.top, 0)};
    }
}

bool CImagePSDataProvider::ReadTile(CImageTile& tile) {
    if (HasFailed()) return false;
    const Size size = tile.GetPaddedRect().GetSize();
    const int bitsPerPixel = m_channels.isDeep && !tile.GetOwner().GetLayout().eightBitOnly ? 48 : 24;
    DebugPrint("Index=%d, W=%d, H=%d, BPP=%d\r\n", tile.GetIndex(), size.width, size.height, bitsPerPixel);

    m_error = ReadPlanes(*m_record, m_channels, tile);
    if (!m_error && m_channels.isLab)
        m_error = ConvertTileColorSpace(m_suites, tile, Rect::At({}, size), LabDirection::LabToRgb);
    return !HasFailed();
}

bool CImagePSDataProvider::WriteTile(CImageTile& tile) {
    if (!m_error && m_channels.isLab)
        m_error = ConvertTileColorSpace(m_suites, tile, tile.GetCoreInPlanes(), LabDirection::RgbToLab);
    if (!m_error) m_error = WritePlanes(*m_record, m_channels, tile);
    if (!m_error) CountWrittenTile(tile.GetOwner().GetTileCount());
    return !HasFailed();
}

// Progress is reported for every second tile and for the last.
void CImagePSDataProvider::CountWrittenTile(int tileCount) {
    ++m_writtenTileCount;
    if (m_record->progressProc && (m_writtenTileCount % 2 == 0 || m_writtenTileCount == tileCount))
        m_record->progressProc(std::min(m_writtenTileCount, tileCount), tileCount);
}

}  // namespace vx

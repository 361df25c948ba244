#pragma once

#include "host/ChannelLayout.h"
#include "host/HostSuites.h"
#include "host/abi/Records.h"
#include "imaging/tiles/ImageCacheableDataProvider.h"

namespace vx {

// The host's picture as a source of RGB tiles. The picture is the part of the document inside the filter
// rectangle. After the first error or cancel the host is asked for no more pixels.
class CImagePSDataProvider final : public CImageCacheableDataProvider {
public:
    // `record` is null in the about call, where the picture is empty. A picture that we cannot filter is
    // empty too, and the provider has failed from the start.
    CImagePSDataProvider(abi::FilterRecord* record, CHostSuites& suites);

    // The first error; abi::kUserCancelled when the user cancelled.
    abi::OSErr GetError() const { return m_error; }

    int GetWidth() const override { return m_size.width; }
    int GetHeight() const override { return m_size.height; }
    bool CanWriteTransparency() const override { return m_channels.writtenTransparency.has_value(); }
    bool HasFailed() const override { return m_error != abi::kNoError; }

    [[nodiscard]] bool WriteTile(CImageTile& tile) override;
    Rect DrawTile(ControlDraw& target, CImageTile& tile, const TilePlacement& placement,
                  bool rebuild) override;
    void PrepareNextBitmap(CImageTile& tile, int reduction) override;

private:
    [[nodiscard]] bool ReadTile(CImageTile& tile) override;
    void CountWrittenTile(int tileCount);

    abi::FilterRecord* m_record;
    CHostSuites& m_suites;
    ChannelLayout m_channels;
    Size m_size;
    int m_writtenTileCount = 0;
    abi::OSErr m_error = abi::kNoError;
};

}  // namespace vx

#include "host/PlaneTransfer.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "host/HostSamples.h"
#include "imaging/tiles/Image.h"
#include "platform/Rounding.h"

namespace vx {
namespace {

using Byte = std::uint8_t;
using Word = std::uint16_t;

constexpr std::int16_t kPadding = 255;
constexpr Byte kOpaque = 255;

abi::Rect16 ToRect16(const Rect& rect) {
    return {static_cast<std::int16_t>(rect.top), static_cast<std::int16_t>(rect.left),
            static_cast<std::int16_t>(rect.bottom), static_cast<std::int16_t>(rect.right)};
}

// One area of the picture, requested from the host plane by plane for as long as the object lives.
class CRequest {
public:
    // `area` is in pixels of the picture at `scale`, counted from the corner of the filter rectangle.
    CRequest(abi::FilterRecord& record, const Rect& area, float scale)
        : m_record(record), m_size(area.GetSize()) {
        // The host takes the whole rectangle in reduced pixels, its origin too.
        const Point origin{static_cast<int>(record.filterRect.left * scale),
                           static_cast<int>(record.filterRect.top * scale)};
        record.inRect = ToRect16(area.Moved(origin));
        record.outRect = {};
        record.maskRect = record.haveMask ? record.inRect : abi::Rect16{};
        record.inputRate = record.maskRate = RoundToInt(abi::kFixedOne / scale);
        record.inputPadding = record.maskPadding = kPadding;
    }
    ~CRequest() { ClearRequest(m_record); }
    CRequest(const CRequest&) = delete;
    CRequest& operator=(const CRequest&) = delete;

    // Each of these two ends the life of the views that were taken before it.
    [[nodiscard]] abi::OSErr FetchInput(int plane) {
        m_record.inLoPlane = m_record.inHiPlane = static_cast<std::int16_t>(plane);
        if (const abi::OSErr error = m_record.advanceState()) return error;
        return m_record.inData && (m_record.maskData || !m_record.haveMask) ? abi::kNoError : abi::kReadError;
    }
    [[nodiscard]] abi::OSErr FetchOutput(int plane) {
        m_record.outRect = m_record.inRect;
        m_record.outLoPlane = m_record.outHiPlane = static_cast<std::int16_t>(plane);
        if (const abi::OSErr error = m_record.advanceState()) return error;
        return m_record.outData ? abi::kNoError : abi::kWriteError;
    }

    template <typename Sample>
    TPlaneView<const Sample> Input() const {
        return View<Sample>(m_record.inData, m_record.inRowBytes);
    }
    template <typename Sample>
    TPlaneView<Sample> Output() const {
        return View<Sample>(m_record.outData, m_record.outRowBytes);
    }
    TPlaneView<const Byte> Selection() const { return View<Byte>(m_record.maskData, m_record.maskRowBytes); }

private:
    template <typename Sample>
    TPlaneView<Sample> View(void* data, int rowBytes) const {
        return {static_cast<Sample*>(data), m_size.width, m_size.height, rowBytes / int{sizeof(Sample)}};
    }

    abi::FilterRecord& m_record;
    Size m_size;
};

template <auto Convert, typename From, typename To>
void ConvertPlane(TPlaneView<From> from, TPlaneView<To> to) {
    for (int y = 0; y < to.Height(); ++y)
        std::ranges::transform(from.Row(y), to.Row(y).begin(), [](From sample) { return Convert(sample); });
}

void CopyInput(const CRequest& request, bool isDeep, TPlaneView<Byte> plane) {
    if (isDeep)
        ConvertPlane<HostToByte>(request.Input<Word>(), plane);
    else
        plane.CopyFrom(request.Input<Byte>());
}

void CopyInput(const CRequest& request, bool /*isDeep*/, TPlaneView<Word> plane) {
    ConvertPlane<FromHost<Word>>(request.Input<Word>(), plane);
}

template <typename Sample>
abi::OSErr ReadColors(CRequest& request, const ChannelLayout& channels, const TColorPlanes<Sample>& planes) {
    for (int i = 0; i < channels.colorCount; ++i) {
        if (const abi::OSErr error = request.FetchInput(i)) return error;
        CopyInput(request, channels.isDeep, planes[i]);
    }
    for (int i = channels.colorCount; i < 3; ++i) planes[i].CopyFrom(planes[0]);
    return abi::kNoError;
}

template <typename Sample>
void CopySelected(TPlaneView<const Sample> colors, TPlaneView<const Byte> selection,
                  TPlaneView<Sample> output) {
    const int width = output.Width();
    for (int y = 0; y < output.Height(); ++y) {
        const Sample* in = colors.Row(y).data();
        const Byte* selected = selection.Row(y).data();
        Sample* out = output.Row(y).data();
        for (int x = 0; x < width; ++x) {
            const Sample filtered = ToHost(in[x]);
            const Sample kept = out[x];
            out[x] = selected[x] ? filtered : kept;
        }
    }
}

template <typename Sample>
abi::OSErr WriteColors(CRequest& request, const ChannelLayout& channels, const CImageTile& tile) {
    const Rect core = tile.GetCoreInPlanes();
    // Not every host restores what is not selected. The way through RGB clips vivid Lab colours there, and
    // the engine's colour model is coarser than 16 bits.
    const bool spareUnselected = !tile.GetSelectionMask().IsEmpty();
    for (int i = 0; i < channels.colorCount; ++i) {
        if (const abi::OSErr error = request.FetchOutput(i)) return error;
        const TPlaneView<const Sample> colors = tile.GetColorPlanes<Sample>()[i].Crop(core);
        if (spareUnselected)
            CopySelected(colors, tile.GetSelectionMask().Crop(core), request.Output<Sample>());
        else
            ConvertPlane<ToHost<Sample>>(colors, request.Output<Sample>());
    }
    return abi::kNoError;
}

// A fully selected pixel takes the skin mask's value v where that lies below the transparency as it was
// read (`before`, empty when the layer had none); elsewhere it keeps the host's t. A partly selected one
// moves from t towards that value by its selection byte g, and one that is not selected keeps t exactly:
// t - (t - lowest) x g / 255. At 16 bits t and the lowest value are the host's samples (0 to 32768) and g
// stays a byte. An empty selection selects everything.
template <typename Sample>
void LowerTransparency(TPlaneView<const Byte> skinMask, TPlaneView<const Byte> before,
                       TPlaneView<const Byte> selection, TPlaneView<Sample> output) {
    const int width = output.Width();
    for (int y = 0; y < output.Height(); ++y) {
        const Byte* mask = skinMask.Row(y).data();
        const Byte* limit = before.IsEmpty() ? nullptr : before.Row(y).data();
        const Byte* selected = selection.IsEmpty() ? nullptr : selection.Row(y).data();
        Sample* out = output.Row(y).data();
        for (int x = 0; x < width; ++x) {
            const int kept = out[x];
            const int lowered = sizeof(Sample) == 1 ? mask[x] : ByteToHost(mask[x]);
            const int lowest = mask[x] < (limit ? limit[x] : kOpaque) ? std::min(lowered, kept) : kept;
            const int weight = selected ? selected[x] : kOpaque;
            out[x] = static_cast<Sample>(kept - (kept - lowest) * weight / kOpaque);
        }
    }
}

abi::OSErr WriteTransparency(CRequest& request, const ChannelLayout& channels, const CImageTile& tile) {
    if (const abi::OSErr error = request.FetchOutput(*channels.writtenTransparency)) return error;
    const Rect core = tile.GetCoreInPlanes();
    const TPlaneView<const Byte> skinMask = tile.GetSkinMask().Crop(core);
    TPlaneView<const Byte> before = tile.GetTransparency();
    if (!before.IsEmpty()) before = before.Crop(core);
    TPlaneView<const Byte> selection = tile.GetSelectionMask();
    if (!selection.IsEmpty()) selection = selection.Crop(core);

    if (channels.isDeep)
        LowerTransparency(skinMask, before, selection, request.Output<Word>());
    else
        LowerTransparency(skinMask, before, selection, request.Output<Byte>());
    return abi::kNoError;
}

}  // namespace

abi::OSErr ReadPlanes(abi::FilterRecord& record, const ChannelLayout& channels, CImageTile& tile) {
    const ImageLayout& layout = tile.GetOwner().GetLayout();
    CRequest request(record, tile.GetPaddedRect(), layout.scale);

    const abi::OSErr colorError = channels.isDeep && !layout.eightBitOnly
                                      ? ReadColors(request, channels, tile.AllocateColor<Word>())
                                      : ReadColors(request, channels, tile.AllocateColor<Byte>());
    if (colorError) return colorError;
    if (record.haveMask) tile.AllocateSelectionMask().CopyFrom(request.Selection());

    if (channels.readTransparency) {
        if (const abi::OSErr error = request.FetchInput(*channels.readTransparency)) return error;
        CopyInput(request, channels.isDeep, tile.AllocateTransparency());
    }
    return abi::kNoError;
}

abi::OSErr WritePlanes(abi::FilterRecord& record, const ChannelLayout& channels, const CImageTile& tile) {
    assert(tile.GetOwner().GetScale() == 1 && tile.IsSixteenBit() == channels.isDeep);
    CRequest request(record, tile.GetRect(), 1);
    record.inLoPlane = record.inHiPlane = 0;

    const abi::OSErr colorError = channels.isDeep ? WriteColors<Word>(request, channels, tile)
                                                  : WriteColors<Byte>(request, channels, tile);
    if (colorError) return colorError;
    if (!channels.writtenTransparency || tile.GetSkinMask().IsEmpty()) return abi::kNoError;
    return WriteTransparency(request, channels, tile);
}

void ClearRequest(abi::FilterRecord& record) {
    record.inRect = record.outRect = record.maskRect = {};
}

}  // namespace vx

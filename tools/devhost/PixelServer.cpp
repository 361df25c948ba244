/*
 * Serves a module's requests for pixels, which it makes by filling in rectangles and plane ranges
 * in the filter record. The constructor describes the document there and hooks up advanceState.
 * Each Advance first commits the output buffer lent before, then checks the three new requests,
 * and then lends filled buffers for them. Input comes from the document and output goes to the
 * copy m_result, which Accept finally moves into the document. Commit must run once more after the
 * module's last request, since Accept does not do it.
 */
#include "devhost/PixelServer.h"

#include <cstring>

namespace devhost {
namespace {

// The record's rectangles list top before left, while Rect lists left before top, so the fields
// are matched one by one.
Rect ToRect(abi::Rect16 rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

abi::Rect16 ToRect16(const Rect& rect) {
    return {static_cast<std::int16_t>(rect.top), static_cast<std::int16_t>(rect.left),
            static_cast<std::int16_t>(rect.bottom), static_cast<std::int16_t>(rect.right)};
}

// A position in this list is the plane number a module asks for. Three colours, transparency and
// one extra channel are planes 0 to 2, 3 and 4; without transparency the extra channel moves down
// to 3. The pointers lead into the document, whose channels must stay where they are.
std::vector<CChannel*> ListPlanes(Document& document, bool withTransparency) {
    std::vector<CChannel*> planes;
    for (CChannel& color : document.colors) planes.push_back(&color);
    if (document.transparency && withTransparency) planes.push_back(&*document.transparency);
    for (CChannel& extra : document.extraChannels) planes.push_back(&extra);
    return planes;
}

abi::FilterCase GetFilterCase(const Document& document) {
    using enum abi::FilterCase;
    if (!document.transparency) return document.selection ? FlatWithSelection : Flat;
    if (document.protectTransparency)
        return document.selection ? ProtectedTransparencyWithSelection : ProtectedTransparency;
    return document.selection ? EditableTransparencyWithSelection : EditableTransparency;
}

// The rate is fixed-point with 16 fractional bits: at 131072, which is 2.0, delivered column 5 is
// source column 10. The product needs 64 bits, and the shift rounds down for negative positions
// too, so -1 at half rate stays -1, outside the document.
int ToSource(int delivered, abi::Fixed rate) {
    return static_cast<int>(std::int64_t{delivered} * rate >> 16);
}

// Right and bottom are exclusive, so the last pixel inside is tested. At rate 2 and a width of
// 100, right = 50 reads up to column 98 and fits, while 51 would need column 100. This holds for
// positive rates.
bool LiesInside(const Rect& area, abi::Fixed rate, Size size) {
    return area.left >= 0 && area.top >= 0 && ToSource(area.right - 1, rate) < size.width &&
           ToSource(area.bottom - 1, rate) < size.height;
}

void CopyPaddedSample(const CChannel& plane, Point at, int padding, std::uint8_t* out) {
    const Size size = plane.GetSize();
    // Inside the document the nearest pixel is the pixel itself, so it is copied whatever the
    // padding. Outside, it is either repeated or replaced by a sample with each byte set to
    // `padding`.
    const Point nearest{std::clamp(at.x, 0, size.width - 1), std::clamp(at.y, 0, size.height - 1)};
    if (at == nearest || padding == abi::kPadRepeatEdge)
        std::memcpy(out, plane.Address(nearest.x, nearest.y), plane.GetSampleBytes());
    else
        std::memset(out, padding, plane.GetSampleBytes());
}

void BlendThroughSelection(const CChannel& original, const CChannel& selection, CChannel& result) {
    for (int y = 0; y < original.GetSize().height; ++y) {
        for (int x = 0; x < original.GetSize().width; ++x) {
            const int weight = selection.Get(x, y);
            // A weight of 255 keeps the result and 0 the original; 127 is added to round to the
            // nearest. Original 100 and result 200 at weight 128 give (25600 + 12700 + 127) / 255
            // = 150.
            result.Set(x, y, (result.Get(x, y) * weight + original.Get(x, y) * (255 - weight) + 127) / 255);
        }
    }
}

}  // namespace

CPixelServer::CPixelServer(Document& document, const Options& options, abi::FilterRecord& record)
    : m_document(document),
      m_record(record),
      m_result(document),
      m_inputPlanes(ListPlanes(document, true)),
      m_outputPlanes(ListPlanes(m_result, !document.protectTransparency)) {
    // The rectangle starts at the origin, so its bottom and right are the document's height and
    // width.
    const abi::Rect16 whole = ToRect16(Rect::At({}, document.GetSize()));
    record.imageSize = record.wholeSize = {whole.bottom, whole.right};
    record.filterRect = ToRect16(options.filterRect ? *options.filterRect : document.GetSelectionBounds());
    record.imageMode = document.GetImageMode();
    record.depth = document.GetDepth();
    record.imageHRes = record.imageVRes = 300 * abi::kFixedOne;
    record.filterCase = GetFilterCase(document);
    record.haveMask = document.selection.has_value();
    record.autoMask = document.selection && options.autoMask;
    record.supportsPadding = true;
    record.inputPadding = record.outputPadding = record.maskPadding = abi::kPadFail;
    record.samplingSupport = abi::SamplingSupport::AnyRate;
    record.inputRate = record.maskRate = abi::kFixedOne;
    // The callback gets no argument to find its server by, so it goes through Current().
    record.advanceState = [] { return Current().Advance(); };
    DescribePlanes();
}

// With three colours, transparency and one extra channel, planes is 5: 3 layer planes, the
// transparency and 1 non-layer plane. Without transparency there are no layer planes, and the
// colours count as non-layer ones.
void CPixelServer::DescribePlanes() {
    const bool isLayer = m_document.transparency.has_value();
    const auto layerPlanes = static_cast<std::int16_t>(isLayer ? m_document.colors.size() : 0);
    m_record.planes = static_cast<std::int16_t>(m_inputPlanes.size());
    m_record.inLayerPlanes = m_record.outLayerPlanes = m_record.absLayerPlanes = layerPlanes;
    m_record.inTransparencyMask = m_record.absTransparencyMask = isLayer;
    m_record.outTransparencyMask = isLayer && !m_document.protectTransparency;
    m_record.inNonLayerPlanes = m_record.outNonLayerPlanes = m_record.absNonLayerPlanes =
        static_cast<std::int16_t>(m_record.planes - layerPlanes - isLayer);
}

bool CPixelServer::HasRequest() const {
    return !ToRect(m_record.inRect).IsEmpty() || !ToRect(m_record.outRect).IsEmpty() ||
           !ToRect(m_record.maskRect).IsEmpty();
}

abi::OSErr CPixelServer::Advance() {
    const CCallback call("advanceState");
    // Comes first, even if the call then fails: serving reuses m_output, and its last contents
    // would be lost. The pointers are cleared next, so a refused call leaves none to the old
    // buffers.
    Commit();
    m_record.inData = m_record.outData = m_record.maskData = nullptr;
    if (const abi::OSErr error = call.InjectedErrorOrCancel()) return error;

    const Request input{ToRect(m_record.inRect), m_record.inLoPlane, m_record.inHiPlane, m_record.inputRate,
                        m_record.inputPadding};
    // Rate and padding keep their defaults, full size and none, so an output rectangle must lie
    // inside the document. Commit relies on this when it writes to the planes directly.
    const Request output{ToRect(m_record.outRect), m_record.outLoPlane, m_record.outHiPlane};
    const Request mask{ToRect(m_record.maskRect), 0, 0, m_record.maskRate, m_record.maskPadding};
    if (const char* fault = FindFault(input, m_inputPlanes.size()))
        return call.Refuse(std::string("the input ") + fault);
    if (const char* fault = FindFault(output, m_outputPlanes.size()))
        return call.Refuse(std::string("the output ") + fault);
    // Without a selection no plane is on offer, so a mask rectangle that is not empty is refused.
    // The three requests are checked before a buffer is lent, so a refusal lends nothing.
    if (const char* fault = FindFault(mask, m_document.selection ? 1 : 0))
        return call.Refuse(std::string("the mask ") + fault);

    m_record.inData = Serve(input, m_inputPlanes, m_input);
    m_record.inRowBytes = static_cast<std::int32_t>(m_input.GetRowBytes());
    // The output buffer starts with what m_result holds, so pixels the module leaves alone keep
    // their value, and earlier output shows up in a later request.
    m_record.outData = Serve(output, m_outputPlanes, m_output);
    m_record.outRowBytes = static_cast<std::int32_t>(m_output.GetRowBytes());
    m_lent = output;
    if (m_document.selection) {
        CChannel* const selection = &*m_document.selection;
        m_record.maskData = Serve(mask, {&selection, 1}, m_mask);
        m_record.maskRowBytes = static_cast<std::int32_t>(m_mask.GetRowBytes());
    }
    return abi::kNoError;
}

const char* CPixelServer::FindFault(const Request& request, std::size_t planeCount) const {
    if (request.area.IsEmpty()) return nullptr;
    if (request.firstPlane < 0 || request.firstPlane > request.lastPlane ||
        request.lastPlane >= static_cast<int>(planeCount))
        return "names a plane that is not on offer";
    // LiesInside tests just the near and far edges, which is enough only if source positions grow
    // with delivered ones.
    if (request.rate <= 0) return "rate is not positive";
    const bool padded = m_record.supportsPadding && request.padding != abi::kPadFail;
    if (!padded && !LiesInside(request.area, request.rate, m_document.GetSize()))
        return "rectangle leaves the document";
    return nullptr;
}

// The area counts delivered pixels, not source ones. Samples of one pixel lie side by side, plane
// after plane, so three planes of 8 bits and a width of 10 make rows of 30 bytes.
void* CPixelServer::Serve(const Request& request, std::span<CChannel* const> planes, CGuardedBuffer& buffer) {
    const Rect& area = request.area;
    if (area.IsEmpty()) return nullptr;
    planes = planes.subspan(request.firstPlane, request.lastPlane - request.firstPlane + 1);
    const CChannel& first = *planes.front();
    const std::size_t rowBytes = planes.size() * first.GetSampleBytes() * area.Width();
    // A single plane at full size and without padding has the same bytes in a row as the buffer,
    // so whole rows can be copied.
    const bool dense = planes.size() == 1 && request.rate == abi::kFixedOne &&
                       LiesInside(area, request.rate, first.GetSize());

    buffer.Lend(rowBytes, area.Height());
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint8_t* out = buffer.Row(y - area.top);
        if (dense) {
            std::memcpy(out, first.Address(area.left, y), rowBytes);
            continue;
        }
        for (int x = area.left; x < area.right; ++x) {
            for (const CChannel* plane : planes) {
                CopyPaddedSample(*plane, {ToSource(x, request.rate), ToSource(y, request.rate)},
                                 request.padding, out);
                out += first.GetSampleBytes();
            }
        }
    }
    return buffer.Row(0);
}

void CPixelServer::Commit() {
    for (CGuardedBuffer* buffer : {&m_input, &m_output, &m_mask})
        if (!buffer->TakeBack())
            CLedger::Current().Complain("the guard bytes around a pixel buffer were overwritten");

    // Emptied at once, so a second Commit writes nothing twice. The rows are read after TakeBack,
    // which therefore has to leave the buffer's bytes in place.
    const Request lent = std::exchange(m_lent, {});
    if (lent.area.IsEmpty()) return;
    const std::size_t sampleBytes = m_document.GetDepth() / 8;
    for (int y = lent.area.top; y < lent.area.bottom; ++y) {
        const std::uint8_t* in = m_output.Row(y - lent.area.top);
        // A single plane is copied by rows; several are taken apart again sample by sample, in the
        // order in which Serve laid them out.
        if (lent.firstPlane == lent.lastPlane) {
            std::memcpy(m_outputPlanes[lent.firstPlane]->Address(lent.area.left, y), in,
                        sampleBytes * lent.area.Width());
            continue;
        }
        for (int x = lent.area.left; x < lent.area.right; ++x)
            for (int plane = lent.firstPlane; plane <= lent.lastPlane; ++plane, in += sampleBytes)
                std::memcpy(m_outputPlanes[plane]->Address(x, y), in, sampleBytes);
    }
}

// Must be the last step: the move empties m_result, and the lists of planes no longer fit. The
// record's autoMask is read here, so if it has been cleared by now, the output goes in unblended.
void CPixelServer::Accept() {
    if (m_record.autoMask && m_document.selection) {
        // Transparency is left out under the same condition as in m_outputPlanes, so that equal
        // indices mean the same channel.
        const std::vector<CChannel*> originals = ListPlanes(m_document, !m_document.protectTransparency);
        for (std::size_t i = 0; i < originals.size(); ++i)
            BlendThroughSelection(*originals[i], *m_document.selection, *m_outputPlanes[i]);
    }
    m_document = std::move(m_result);
}

}  // namespace devhost

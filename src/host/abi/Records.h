#pragma once

#include "host/abi/PixelMap.h"
#include "host/abi/Procs.h"
#include "host/abi/Suites.h"
#include "host/abi/Types.h"

// The entry point and the two records that the host passes to it.

namespace vx::abi {

enum class Selector : std::int16_t {
    About = 0,
    Parameters = 1,
    Prepare = 2,
    Start = 3,
    Continue = 4,
    Finish = 5
};

// `record` is an AboutRecord for Selector::About and a FilterRecord otherwise.
using EntryPoint = void (*)(Selector selector, void* record, std::intptr_t* data, OSErr* result);

struct PlatformData {
    void* window;  // the HWND that owns our windows
};

struct AboutRecord {
    PlatformData* platformData;
    const BasicSuite* sSPBasic;
    PluginRef plugInRef;
    std::byte unused24[244];
};
static_assert(sizeof(AboutRecord) == 272);
VX_ABI_OFFSET(AboutRecord, platformData, 0);
VX_ABI_OFFSET(AboutRecord, sSPBasic, 8);
VX_ABI_OFFSET(AboutRecord, plugInRef, 16);

enum class FilterCase : std::int16_t {
    Flat = 1,
    FlatWithSelection = 2,
    FloatingSelection = 3,
    EditableTransparency = 4,
    EditableTransparencyWithSelection = 5,
    ProtectedTransparency = 6,
    ProtectedTransparencyWithSelection = 7,
};

enum class SamplingSupport : std::uint8_t { None = 0, WholeRates = 1, AnyRate = 2 };

// What a request outside the document gives, other than a constant.
constexpr std::int16_t kPadRepeatEdge = -1;
constexpr std::int16_t kPadFail = -3;

// The only packed structure of the interface, so never bind a reference to one of its pointers. An older
// host's record ends sooner: never copy or clear it as a whole.
#pragma pack(push, 4)
struct FilterRecord {
    std::byte unused0[4];
    Boolean (*abortProc)();  // true once the user has cancelled
    void (*progressProc)(std::int32_t done, std::int32_t total);
    Handle parameters;
    Point16 imageSize;
    std::int16_t planes;  // the sum of the input plane counts below
    Rect16 filterRect;
    std::byte unused42[14];
    std::int32_t maxSpace;
    std::int32_t bufferSpace;
    Rect16 inRect;  // document coordinates, divided by inputRate
    std::int16_t inLoPlane;
    std::int16_t inHiPlane;  // inclusive
    Rect16 outRect;
    std::int16_t outLoPlane;
    std::int16_t outHiPlane;
    void* inData;
    std::int32_t inRowBytes;
    void* outData;
    std::int32_t outRowBytes;
    Boolean isFloating;
    Boolean haveMask;
    Boolean autoMask;  // the host blends the result through the selection
    std::byte unused115[1];
    Rect16 maskRect;
    void* maskData;  // one byte a pixel at every depth
    std::int32_t maskRowBytes;
    std::byte unused136[8];
    FourCCId hostSig;
    std::byte unused148[8];
    ImageMode imageMode;
    std::byte unused158[2];
    Fixed imageHRes;  // pixels per inch
    Fixed imageVRes;
    std::byte unused168[4];
    Point16 wholeSize;
    std::byte unused176[40];
    PlatformData* platformData;
    const void* bufferProcs;
    std::byte unused232[16];
    DisplayPixelsProc displayPixels;
    const HandleProcs* handleProcs;
    std::byte unused264[4];
    FilterCase filterCase;
    std::byte unused270[10];
    OSErr (*advanceState)();  // commits the last output buffer, then serves the three rectangles
    std::byte unused288[13];
    Boolean supportsPadding;
    std::int16_t inputPadding;  // 0 to 255, or one of the kPad constants
    std::int16_t outputPadding;
    std::int16_t maskPadding;
    SamplingSupport samplingSupport;
    std::byte unused309[3];
    Fixed inputRate;  // source pixels for each delivered pixel
    Fixed maskRate;
    std::byte unused320[8];
    std::int16_t inLayerPlanes;  // counts in plane order; a flat image has only non-layer planes
    std::int16_t inTransparencyMask;
    std::int16_t inLayerMasks;
    std::int16_t inInvertedLayerMasks;
    std::int16_t inNonLayerPlanes;
    std::int16_t outLayerPlanes;  // the same for what may be written
    std::int16_t outTransparencyMask;
    std::int16_t outLayerMasks;
    std::int16_t outInvertedLayerMasks;
    std::int16_t outNonLayerPlanes;
    std::int16_t absLayerPlanes;  // the same for the whole document
    std::int16_t absTransparencyMask;
    std::int16_t absLayerMasks;
    std::int16_t absInvertedLayerMasks;
    std::int16_t absNonLayerPlanes;
    std::byte unused358[10];
    std::int32_t inColumnBytes;
    std::int32_t inPlaneBytes;
    std::int32_t outColumnBytes;
    std::int32_t outPlaneBytes;
    std::byte unused384[8];
    const PropertyProcs* propertyProcs;
    std::byte unused400[32];
    DescriptorParameters* descriptorParameters;  // may be null
    std::byte unused440[24];
    const BasicSuite* sSPBasic;  // may be null
    PluginRef plugInRef;         // may be null
    std::int32_t depth;          // 8, 16 or 32
    std::byte unused484[20];
    void* bigDocumentData;
    std::byte unused512[96];
};
#pragma pack(pop)
static_assert(sizeof(FilterRecord) == 608);
VX_ABI_OFFSET(FilterRecord, abortProc, 4);
VX_ABI_OFFSET(FilterRecord, progressProc, 12);
VX_ABI_OFFSET(FilterRecord, parameters, 20);
VX_ABI_OFFSET(FilterRecord, imageSize, 28);
VX_ABI_OFFSET(FilterRecord, planes, 32);
VX_ABI_OFFSET(FilterRecord, filterRect, 34);
VX_ABI_OFFSET(FilterRecord, maxSpace, 56);
VX_ABI_OFFSET(FilterRecord, bufferSpace, 60);
VX_ABI_OFFSET(FilterRecord, inRect, 64);
VX_ABI_OFFSET(FilterRecord, inLoPlane, 72);
VX_ABI_OFFSET(FilterRecord, inHiPlane, 74);
VX_ABI_OFFSET(FilterRecord, outRect, 76);
VX_ABI_OFFSET(FilterRecord, outLoPlane, 84);
VX_ABI_OFFSET(FilterRecord, outHiPlane, 86);
VX_ABI_OFFSET(FilterRecord, inData, 88);
VX_ABI_OFFSET(FilterRecord, inRowBytes, 96);
VX_ABI_OFFSET(FilterRecord, outData, 100);
VX_ABI_OFFSET(FilterRecord, outRowBytes, 108);
VX_ABI_OFFSET(FilterRecord, isFloating, 112);
VX_ABI_OFFSET(FilterRecord, haveMask, 113);
VX_ABI_OFFSET(FilterRecord, autoMask, 114);
VX_ABI_OFFSET(FilterRecord, maskRect, 116);
VX_ABI_OFFSET(FilterRecord, maskData, 124);
VX_ABI_OFFSET(FilterRecord, maskRowBytes, 132);
VX_ABI_OFFSET(FilterRecord, hostSig, 144);
VX_ABI_OFFSET(FilterRecord, imageMode, 156);
VX_ABI_OFFSET(FilterRecord, imageHRes, 160);
VX_ABI_OFFSET(FilterRecord, imageVRes, 164);
VX_ABI_OFFSET(FilterRecord, wholeSize, 172);
VX_ABI_OFFSET(FilterRecord, platformData, 216);
VX_ABI_OFFSET(FilterRecord, bufferProcs, 224);
VX_ABI_OFFSET(FilterRecord, displayPixels, 248);
VX_ABI_OFFSET(FilterRecord, handleProcs, 256);
VX_ABI_OFFSET(FilterRecord, filterCase, 268);
VX_ABI_OFFSET(FilterRecord, advanceState, 280);
VX_ABI_OFFSET(FilterRecord, supportsPadding, 301);
VX_ABI_OFFSET(FilterRecord, inputPadding, 302);
VX_ABI_OFFSET(FilterRecord, outputPadding, 304);
VX_ABI_OFFSET(FilterRecord, maskPadding, 306);
VX_ABI_OFFSET(FilterRecord, samplingSupport, 308);
VX_ABI_OFFSET(FilterRecord, inputRate, 312);
VX_ABI_OFFSET(FilterRecord, maskRate, 316);
VX_ABI_OFFSET(FilterRecord, inLayerPlanes, 328);
VX_ABI_OFFSET(FilterRecord, inTransparencyMask, 330);
VX_ABI_OFFSET(FilterRecord, inLayerMasks, 332);
VX_ABI_OFFSET(FilterRecord, inInvertedLayerMasks, 334);
VX_ABI_OFFSET(FilterRecord, inNonLayerPlanes, 336);
VX_ABI_OFFSET(FilterRecord, outLayerPlanes, 338);
VX_ABI_OFFSET(FilterRecord, outTransparencyMask, 340);
VX_ABI_OFFSET(FilterRecord, outLayerMasks, 342);
VX_ABI_OFFSET(FilterRecord, outInvertedLayerMasks, 344);
VX_ABI_OFFSET(FilterRecord, outNonLayerPlanes, 346);
VX_ABI_OFFSET(FilterRecord, absLayerPlanes, 348);
VX_ABI_OFFSET(FilterRecord, absTransparencyMask, 350);
VX_ABI_OFFSET(FilterRecord, absLayerMasks, 352);
VX_ABI_OFFSET(FilterRecord, absInvertedLayerMasks, 354);
VX_ABI_OFFSET(FilterRecord, absNonLayerPlanes, 356);
VX_ABI_OFFSET(FilterRecord, inColumnBytes, 368);
VX_ABI_OFFSET(FilterRecord, inPlaneBytes, 372);
VX_ABI_OFFSET(FilterRecord, outColumnBytes, 376);
VX_ABI_OFFSET(FilterRecord, outPlaneBytes, 380);
VX_ABI_OFFSET(FilterRecord, propertyProcs, 392);
VX_ABI_OFFSET(FilterRecord, descriptorParameters, 432);
VX_ABI_OFFSET(FilterRecord, sSPBasic, 464);
VX_ABI_OFFSET(FilterRecord, plugInRef, 472);
VX_ABI_OFFSET(FilterRecord, depth, 480);
VX_ABI_OFFSET(FilterRecord, bigDocumentData, 504);

}  // namespace vx::abi

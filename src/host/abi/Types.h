#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/FourCC.h"

// The host's binary interface on 64-bit Windows, in our own words. Only what we or the stand-in host
// touch has a name; every named member has its offset pinned, and the rest is filler.

#define VX_ABI_OFFSET(Type, member, offset) static_assert(offsetof(Type, member) == (offset))
// A suite is an array of function pointers; a procs table has an 8-byte header before them.
#define VX_ABI_SUITE_SLOT(Type, member, slot) VX_ABI_OFFSET(Type, member, 8 * (slot))
#define VX_ABI_PROCS_SLOT(Type, member, slot) VX_ABI_OFFSET(Type, member, 8 + 8 * (slot))

namespace vx::abi {

static_assert(sizeof(void*) == 8);

using Boolean = std::uint8_t;
// 0 is success. It must be 16 bits wide: the rest of the host's return register is garbage.
using OSErr = std::int16_t;
// 0 is success; often a four-character code, which an OSErr cannot hold.
using SPErr = std::int32_t;
// 16.16 fixed point.
using Fixed = std::int32_t;

// Dispose of one only through HandleProcs.
using Handle = struct OpaqueHandle*;
using PluginRef = struct OpaquePlugin*;

// A slot that we never call.
using UnusedSlot = void (*)();

constexpr Fixed kFixedOne = 65536;
constexpr FourCCId kHostSignature = FourCC("8BIM");

constexpr OSErr kNoError = 0;
constexpr OSErr kReadError = -19;
constexpr OSErr kWriteError = -20;
constexpr OSErr kParameterError = -50;
constexpr OSErr kOutOfMemory = -108;
constexpr OSErr kUserCancelled = -128;
constexpr OSErr kMissingKey = -1715;
constexpr OSErr kBadFilterParameters = -30100;
constexpr OSErr kBadMode = -30101;
constexpr OSErr kHostInsufficient = -30900;
constexpr OSErr kNoSuchProperty = -30901;

constexpr SPErr kSuiteBadParameter = FourCC("Parm");
constexpr SPErr kSuiteNotFound = FourCC("S!Fd");
constexpr SPErr kSuiteNotImplemented = FourCC("!IMP");

struct Point16 {
    std::int16_t v, h;
};
static_assert(sizeof(Point16) == 4);

// In both rectangles the bottom and right edges are exclusive.
struct Rect16 {
    std::int16_t top, left, bottom, right;

    friend constexpr bool operator==(Rect16, Rect16) = default;
};
static_assert(sizeof(Rect16) == 8);

struct Rect32 {
    std::int32_t top, left, bottom, right;
};
static_assert(sizeof(Rect32) == 16);

enum class ImageMode : std::int16_t {
    Bitmap = 0,
    Gray = 1,
    Indexed = 2,
    Rgb = 3,
    Cmyk = 4,
    Hsl = 5,
    Hsb = 6,
    Multichannel = 7,
    Duotone = 8,
    Lab = 9,
    Gray16 = 10,
    Rgb48 = 11,
    Lab48 = 12,
    Cmyk64 = 13,
    Multichannel16 = 14,
    Duotone16 = 15,
    Rgb96 = 16,
    Gray32 = 17,
};

// The host's 16-bit samples run from 0 to this, inclusive.
constexpr int kMaxSample16 = 32768;

}  // namespace vx::abi

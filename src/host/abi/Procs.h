#pragma once

#include "host/abi/Types.h"

// The tables of callbacks that the filter record points to.

namespace vx::abi {

struct HandleProcs {
    std::int16_t version;  // 1
    std::int16_t count;    // 8
    Handle (*create)(std::int32_t size);
    void (*dispose)(Handle handle);
    std::int32_t (*getSize)(Handle handle);
    OSErr (*resize)(Handle handle, std::int32_t size);
    void* (*lock)(Handle handle, Boolean moveHigh);
    void (*unlock)(Handle handle);
    UnusedSlot unused6[2];
};
static_assert(sizeof(HandleProcs) == 8 + 8 * 8);
VX_ABI_PROCS_SLOT(HandleProcs, create, 0);
VX_ABI_PROCS_SLOT(HandleProcs, dispose, 1);
VX_ABI_PROCS_SLOT(HandleProcs, getSize, 2);
VX_ABI_PROCS_SLOT(HandleProcs, resize, 3);
VX_ABI_PROCS_SLOT(HandleProcs, lock, 4);
VX_ABI_PROCS_SLOT(HandleProcs, unlock, 5);

struct PropertyProcs {
    std::int16_t version;  // 1
    std::int16_t count;    // 2
    OSErr (*get)(FourCCId signature, FourCCId key, std::int32_t index, std::intptr_t* simple,
                 Handle* complex);
    OSErr (*set)(FourCCId signature, FourCCId key, std::int32_t index, std::intptr_t simple, Handle complex);
};
static_assert(sizeof(PropertyProcs) == 8 + 8 * 2);
VX_ABI_PROCS_SLOT(PropertyProcs, get, 0);
VX_ABI_PROCS_SLOT(PropertyProcs, set, 1);

// While this property is 1 the host does not show its watch cursor when we call back.
constexpr FourCCId kWatchSuspension = FourCC("wtch");

using ReadToken = struct OpaqueReadToken*;

// The classic way to read a descriptor, key by key. The getters read the key last returned.
struct ReadDescriptorProcs {
    std::int16_t version;  // 0
    std::int16_t count;    // 18
    // `keys` ends in 0 and must outlive the read: the host overwrites each one that it hands back with
    // kTypeNull. It is no filter: getKey hands back every stored key.
    ReadToken (*open)(Handle descriptor, FourCCId* keys);
    // May report listed keys that never came as kMissingKey.
    OSErr (*close)(ReadToken token);
    Boolean (*getKey)(ReadToken token, FourCCId* key, FourCCId* type, std::int32_t* flags);
    OSErr (*getInteger)(ReadToken token, std::int32_t* value);
    // For a key whose type is kTypeFloat.
    OSErr (*getFloat)(ReadToken token, double* value);
    OSErr (*getUnitFloat)(ReadToken token, FourCCId* unit, double* value);
    OSErr (*getBoolean)(ReadToken token, Boolean* value);
    UnusedSlot unused7[11];
};
static_assert(sizeof(ReadDescriptorProcs) == 8 + 8 * 18);
VX_ABI_PROCS_SLOT(ReadDescriptorProcs, open, 0);
VX_ABI_PROCS_SLOT(ReadDescriptorProcs, close, 1);
VX_ABI_PROCS_SLOT(ReadDescriptorProcs, getKey, 2);
VX_ABI_PROCS_SLOT(ReadDescriptorProcs, getInteger, 3);
VX_ABI_PROCS_SLOT(ReadDescriptorProcs, getFloat, 4);
VX_ABI_PROCS_SLOT(ReadDescriptorProcs, getUnitFloat, 5);
VX_ABI_PROCS_SLOT(ReadDescriptorProcs, getBoolean, 6);

// We write through the action descriptor suite; this table only tells us that the host records.
struct WriteDescriptorProcs {
    std::int16_t version;  // 0
    std::int16_t count;    // 16
    UnusedSlot unused0[16];
};
static_assert(sizeof(WriteDescriptorProcs) == 8 + 8 * 16);

constexpr FourCCId kTypeInteger = FourCC("long");
constexpr FourCCId kTypeFloat = FourCC("doub");
constexpr FourCCId kTypeBoolean = FourCC("bool");
constexpr FourCCId kTypeEnumerated = FourCC("enum");
constexpr FourCCId kTypeUnitFloat = FourCC("UntF");
constexpr FourCCId kTypeRawData = FourCC("tdta");
constexpr FourCCId kTypeNull = FourCC("null");
constexpr FourCCId kUnitPercent = FourCC("#Prc");

// Whether the host wants our window in this run.
enum class PlayInfo : std::int16_t { DialogIfNeeded = 0, ShowDialog = 1, Silent = 2 };
// Whether we want it when the recording is played.
enum class RecordInfo : std::int16_t { DialogOptional = 0, DialogRequired = 1, NoDialog = 2 };

struct DescriptorParameters {
    std::int16_t version;  // 0
    PlayInfo playInfo;
    RecordInfo recordInfo;
    // Null when nothing was recorded. We dispose of it after reading; one that we store becomes the host's.
    Handle descriptor;
    const WriteDescriptorProcs* writeProcs;  // may be null
    const ReadDescriptorProcs* readProcs;    // may be null
};
static_assert(sizeof(DescriptorParameters) == 32);
VX_ABI_OFFSET(DescriptorParameters, playInfo, 2);
VX_ABI_OFFSET(DescriptorParameters, recordInfo, 4);
VX_ABI_OFFSET(DescriptorParameters, descriptor, 8);
VX_ABI_OFFSET(DescriptorParameters, writeProcs, 16);
VX_ABI_OFFSET(DescriptorParameters, readProcs, 24);

}  // namespace vx::abi

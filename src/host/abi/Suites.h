#pragma once

#include "host/abi/Types.h"

// The host's services that are acquired by name and version.

namespace vx::abi {

// Each successful acquire needs one release.
struct BasicSuite {
    SPErr (*AcquireSuite)(const char* name, std::int32_t version, const void** suite);
    SPErr (*ReleaseSuite)(const char* name, std::int32_t version);
    UnusedSlot unused2[5];
};
static_assert(sizeof(BasicSuite) == 8 * 7);
VX_ABI_SUITE_SLOT(BasicSuite, AcquireSuite, 0);
VX_ABI_SUITE_SLOT(BasicSuite, ReleaseSuite, 1);

// A zero-terminated path in the system's code page, written in place. The host's own structure is taken to
// be 300 bytes long; ours leaves room for a host that writes more.
struct FileSpec {
    char path[2048];
};

struct PluginsSuite {
    static constexpr const char* kName = "SP Plug-ins Suite";
    static constexpr std::int32_t kVersion = 4;

    UnusedSlot unused0[8];
    SPErr (*GetPluginFileSpecification)(PluginRef plugin, FileSpec* file);
    UnusedSlot unused9[17];
};
static_assert(sizeof(PluginsSuite) == 8 * 26);
VX_ABI_SUITE_SLOT(PluginsSuite, GetPluginFileSpecification, 8);

using AccessRef = struct OpaqueAccess*;

struct AccessInfo {
    void* defaultModule;   // an HMODULE
    void* resourceModule;  // an HMODULE, or null
    std::uint32_t lastAccessTime;
};
static_assert(sizeof(AccessInfo) == 24);
VX_ABI_OFFSET(AccessInfo, resourceModule, 8);
VX_ABI_OFFSET(AccessInfo, lastAccessTime, 16);

struct AccessSuite {
    static constexpr const char* kName = "SP Access Suite";
    static constexpr std::int32_t kVersion = 3;

    UnusedSlot unused0[2];
    SPErr (*GetPluginAccess)(PluginRef plugin, AccessRef* access);
    UnusedSlot unused3[3];
    SPErr (*GetAccessInfo)(AccessRef access, AccessInfo* info);
    UnusedSlot unused7[5];
};
static_assert(sizeof(AccessSuite) == 8 * 12);
VX_ABI_SUITE_SLOT(AccessSuite, GetPluginAccess, 2);
VX_ABI_SUITE_SLOT(AccessSuite, GetAccessInfo, 6);

using DescriptorRef = struct OpaqueDescriptor*;

struct ActionDescriptorSuite {
    static constexpr const char* kName = "df135115-c769-11d0-8079-00c04fd7ec47";
    static constexpr std::int32_t kVersion = 2;

    SPErr (*Make)(DescriptorRef* descriptor);
    // For descriptors from Make and from HandleToDescriptor alike.
    SPErr (*Free)(DescriptorRef descriptor);
    SPErr (*GetType)(DescriptorRef descriptor, FourCCId key, FourCCId* type);
    UnusedSlot unused3[1];
    SPErr (*HasKey)(DescriptorRef descriptor, FourCCId key, Boolean* has);
    UnusedSlot unused5[4];
    SPErr (*PutInteger)(DescriptorRef descriptor, FourCCId key, std::int32_t value);
    UnusedSlot unused10[12];
    SPErr (*GetInteger)(DescriptorRef descriptor, FourCCId key, std::int32_t* value);
    UnusedSlot unused23[8];
    SPErr (*GetEnumerated)(DescriptorRef descriptor, FourCCId key, FourCCId* type, FourCCId* value);
    UnusedSlot unused32[7];
    // A new handle that holds a copy.
    SPErr (*AsHandle)(DescriptorRef descriptor, Handle* handle);
    SPErr (*HandleToDescriptor)(Handle handle, DescriptorRef* descriptor);
    UnusedSlot unused41[2];
    SPErr (*PutData)(DescriptorRef descriptor, FourCCId key, std::int32_t length, const void* bytes);
    SPErr (*GetDataLength)(DescriptorRef descriptor, FourCCId key, std::int32_t* length);
    // Exactly GetDataLength bytes, with no terminator.
    SPErr (*GetData)(DescriptorRef descriptor, FourCCId key, void* bytes);
};
static_assert(sizeof(ActionDescriptorSuite) == 8 * 46);
VX_ABI_SUITE_SLOT(ActionDescriptorSuite, Make, 0);
VX_ABI_SUITE_SLOT(ActionDescriptorSuite, Free, 1);
VX_ABI_SUITE_SLOT(ActionDescriptorSuite, GetType, 2);
VX_ABI_SUITE_SLOT(ActionDescriptorSuite, HasKey, 4);
VX_ABI_SUITE_SLOT(ActionDescriptorSuite, PutInteger, 9);
VX_ABI_SUITE_SLOT(ActionDescriptorSuite, GetInteger, 22);
VX_ABI_SUITE_SLOT(ActionDescriptorSuite, GetEnumerated, 31);
VX_ABI_SUITE_SLOT(ActionDescriptorSuite, AsHandle, 39);
VX_ABI_SUITE_SLOT(ActionDescriptorSuite, HandleToDescriptor, 40);
VX_ABI_SUITE_SLOT(ActionDescriptorSuite, PutData, 43);
VX_ABI_SUITE_SLOT(ActionDescriptorSuite, GetDataLength, 44);
VX_ABI_SUITE_SLOT(ActionDescriptorSuite, GetData, 45);

enum class ColorSpace : std::int16_t { Rgb = 0, Hsb = 1, Cmyk = 2, Lab = 3, Gray = 4, Hsl = 5, Xyz = 6 };

// Converts entries in place. An entry is four samples: 0, R, G, B or 0, L, a, b.
struct ColorSpaceSuite {
    static constexpr const char* kName = "Photoshop ColorSpace Suite for Plug-ins";
    static constexpr std::int32_t kVersion = 1;

    UnusedSlot unused0[6];
    SPErr (*Convert8)(ColorSpace from, ColorSpace to, void* entries, std::int16_t count);
    SPErr (*Convert16)(ColorSpace from, ColorSpace to, void* entries, std::int16_t count);
    UnusedSlot unused8[7];
};
static_assert(sizeof(ColorSpaceSuite) == 8 * 15);
VX_ABI_SUITE_SLOT(ColorSpaceSuite, Convert8, 6);
VX_ABI_SUITE_SLOT(ColorSpaceSuite, Convert16, 7);

}  // namespace vx::abi

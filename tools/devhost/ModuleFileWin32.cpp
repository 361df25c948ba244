/*
 * Loads a module as a library, reads its property list resource into a map, and looks up the entry
 * point by the name that the list stores under the 64-bit key. A missing library, list or entry
 * throws, so a finished CModuleFile has an entry to call. The entry pointer and handle in m_module
 * hold good only while m_library keeps the library loaded.
 */
#include "devhost/ModuleFile.h"

#include <cstring>
#include <stdexcept>

#include "devhost/DisplayPixels.h"

namespace devhost {
namespace {

std::string_view FindPropertyList(HMODULE library) {
    HRSRC found = nullptr;
    const auto takeFirst = [](HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR out) -> BOOL {
        *reinterpret_cast<HRSRC*>(out) = FindResourceW(module, name, type);
        return FALSE;
    };
    // The resource's name is not known beforehand, so names are enumerated and FALSE stops at the
    // first. The result travels through the LONG_PTR because a lambda used as a C callback cannot
    // capture.
    EnumResourceNamesW(library, L"PIPL", takeFirst, reinterpret_cast<LONG_PTR>(&found));
    if (!found) return {};
    return {static_cast<const char*>(LockResource(LoadResource(library, found))),
            SizeofResource(library, found)};
}

std::map<FourCCId, std::string> ParsePropertyList(std::string_view bytes) {
    // Cuts count bytes off the front and leaves the rest in bytes. An empty view, from a library
    // without the resource, thus throws at the first take.
    const auto take = [&](std::size_t count) {
        if (count > bytes.size()) throw std::runtime_error("its property list is missing or cut short");
        return std::exchange(bytes, bytes.substr(count)).substr(0, count);
    };
    const auto takeNumber = [&] {
        std::uint32_t number = 0;
        std::memcpy(&number, take(sizeof number).data(), sizeof number);
        return number;
    };

    std::map<FourCCId, std::string> properties;
    take(6);  // signature and version
    for (std::uint32_t count = takeNumber(); count > 0; --count) {
        takeNumber();  // vendor
        const auto key = static_cast<FourCCId>(takeNumber());
        takeNumber();  // id
        const std::size_t length = takeNumber();
        // The data is padded to a multiple of four: a length of 5 takes 8 bytes and keeps 5. A
        // repeated key keeps its last value.
        properties[key] = take((length + 3) / 4 * 4).substr(0, length);
    }
    return properties;
}

std::string ToSystemCodePage(const std::wstring& text) {
    std::string bytes(WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                        nullptr);
    // With -1 as the text's length, the closing zero is counted and written too; the string must
    // not contain it.
    bytes.pop_back();
    return bytes;
}

}  // namespace

CModuleFile::CModuleFile(const std::filesystem::path& path) {
    const std::wstring fullPath = std::filesystem::absolute(path).make_preferred();
    m_library.reset(LoadLibraryW(fullPath.c_str()));
    if (!m_library) throw std::runtime_error("it is missing, or no 64-bit library");

    m_properties = ParsePropertyList(FindPropertyList(m_library.get()));
    const auto entryName = m_properties.find(FourCC("8664"));
    const FARPROC entry = entryName == m_properties.end()
                              ? nullptr
                              : GetProcAddress(m_library.get(), entryName->second.c_str());
    if (!entry) throw std::runtime_error("it has no 64-bit entry point");

    m_module = {.entry = reinterpret_cast<abi::EntryPoint>(reinterpret_cast<void*>(entry)),
                .path = ToSystemCodePage(fullPath),
                .handle = m_library.get(),
                .displayPixels = DisplayPixels};
}

}  // namespace devhost

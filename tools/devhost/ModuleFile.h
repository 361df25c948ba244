#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "devhost/Host.h"
#include "platform/UniqueHandle.h"

namespace devhost {

// A filter module loaded from its .8bf file, found out the way the host does: through its property list.
class CModuleFile {
public:
    // Throws std::runtime_error, with a line for the user, when the file is no 64-bit filter module.
    explicit CModuleFile(const std::filesystem::path& path);

    const Module& GetModule() const { return m_module; }
    // The data of each property of the property list, by key.
    const std::map<FourCCId, std::string>& GetProperties() const { return m_properties; }

private:
    vx::UniqueLibrary m_library;
    std::map<FourCCId, std::string> m_properties;
    Module m_module;
};

}  // namespace devhost

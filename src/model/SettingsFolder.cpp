/*
 * Joins a user's root and four fixed levels into one folder, and reads and writes text files
 * there. Both directions create the missing levels first, and without a root they fail before
 * touching the disk.
 */
#include "model/SettingsFolder.h"

#include "model/GenericFile.h"
#include "platform/Files.h"

namespace vx {

CSettingsFolder::CSettingsFolder(std::wstring userRoot)
    : m_userRoot(std::move(userRoot)), m_levels{L"glowHaven", L"VX", L"2.0", L"Settings"} {}

CSettingsFolder CSettingsFolder::GetVersion1Folder() const {
    CSettingsFolder folder(m_userRoot);
    // Not a slip: this is how the folder is spelled on users' disks.
    folder.m_levels = {L"glowHaven", L"Vellumatix", L"1.0", L"Settings"};
    return folder;
}

std::wstring CSettingsFolder::GetPath() const {
    if (m_userRoot.empty()) return {};
    std::wstring path = m_userRoot;
    for (const std::wstring_view level : m_levels) path = JoinPath(path, level);
    return path;
}

bool CSettingsFolder::Create() const {
    if (m_userRoot.empty()) return false;
    std::wstring path = m_userRoot;
    for (const std::wstring_view level : m_levels) {
        path = JoinPath(path, level);
        // Parents come before children. A failure ends the walk, and levels already made stay.
        if (!MakeFolder(path)) return false;
    }
    return true;
}

std::optional<std::wstring> CSettingsFolder::Read(std::wstring_view fileName) const {
    // Even a read can leave a new folder behind.
    if (!Create()) return std::nullopt;
    return CGenericFile(JoinPath(GetPath(), fileName)).Read();
}

bool CSettingsFolder::Write(std::wstring_view fileName, std::wstring_view text) const {
    return Create() && CGenericFile(JoinPath(GetPath(), fileName)).Write(text);
}

}  // namespace vx

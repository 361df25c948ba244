#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "devhost/ModuleFile.h"
#include "model/ParameterIds.h"
#include "model/Preferences.h"

namespace vx::test {

// The built module in the stand-in host, for a user who has accepted the agreement, wants no update check
// and has no other settings. It empties the real settings folder, so it fails outside scripts/sandbox.
class CModuleTest : public testing::Test {
protected:
    void SetUp() override;

    // The file that SetUp loads.
    virtual std::filesystem::path GetModulePath() const;
    static std::filesystem::path GetBuildFolder();
    // The copy of the module whose update server is 127.0.0.1.
    static std::filesystem::path GetLoopbackModulePath();

    // Both expect that the module breaks none of the host's rules.
    devhost::Report RunFilter(devhost::Document& document, const devhost::Options& options = {});
    devhost::Report RunAbout(const devhost::Options& options = {});

    // The result of a run that must succeed, with nothing remembered from the runs before it.
    devhost::Document Filtered(devhost::Document document, const devhost::Options& options = {});

    static std::filesystem::path GetSettingsPath();
    // As the file holds them now.
    static CPreferences ReadPreferences();
    static void StorePreference(FourCCId id, int value);
    // The parameters with their last-used values; nothing when none are stored.
    static std::optional<CValueList> ReadLastUsed();
    static void ForgetLastUsed();

    std::optional<devhost::CModuleFile> m_module;
};

}  // namespace vx::test

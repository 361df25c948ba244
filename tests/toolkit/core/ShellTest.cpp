#include "toolkit/core/Shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TemporaryFolder.h"

namespace vx::test {
namespace {

TEST(ModuleDocument, IsLookedForBesideTheModuleAndThenOneFolderUp) {
    const CTemporaryFolder folder;
    const std::filesystem::path root = folder.GetPath();
    std::filesystem::create_directory(root / "Filters");
    for (const auto& path : {root / "Filters" / "Beside.pdf", root / "Beside.pdf"})
        std::ofstream(path) << '%';
    const std::wstring module = root / "Filters" / "Module.8bf";

    EXPECT_EQ(LocateModuleDocument(module, L"Beside.pdf"), (root / "Filters" / "Beside.pdf").wstring());
    EXPECT_EQ(LocateModuleDocument(module, L"Above.pdf"), (root / "Above.pdf").wstring());
}

}  // namespace
}  // namespace vx::test

#include "toolkit/draw/SystemLibrary.h"

#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"

namespace vx::test {
namespace {

TEST(SystemLibrary, OneThatIsPlantedInTheCurrentFolderIsNotLoaded) {
    const UniqueLibrary genuine = LoadSystemLibrary(L"version.dll");
    wchar_t path[MAX_PATH];
    ASSERT_TRUE(genuine && GetModuleFileNameW(genuine.get(), path, MAX_PATH));
    const CTemporaryFolder pictures;
    std::filesystem::copy_file(path, pictures.GetPath("planted.dll"));

    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(pictures.GetPath());
    EXPECT_FALSE(LoadSystemLibrary(L"planted.dll"));
    EXPECT_TRUE(UniqueLibrary(LoadLibraryW(L"planted.dll"))) << "the ordinary search finds it";
    std::filesystem::current_path(previous);
}

}  // namespace
}  // namespace vx::test

/*
 * Passes a module path and a handle through an about call of the test host, and checks when the
 * process takes them over and when it falls back to its own.
 */
#include "host/ModuleLocation.h"

#include <gtest/gtest.h>

#include "devhost/Host.h"
#include "platform/Module.h"
#include "platform/UniqueHandle.h"

namespace vx::test {
namespace {

class ModuleLocation : public testing::Test {
protected:
    // The adopted path and handle outlive a test, so they are reset here to keep them from the
    // next one.
    ~ModuleLocation() override {
        SetModuleFilePath({});
        SetModuleInstance(nullptr);
    }

    static void Adopt(const std::string& path, void* handle) {
        const auto entry = [](abi::Selector, void* block, std::intptr_t*, abi::OSErr*) {
            const auto& record = *static_cast<abi::AboutRecord*>(block);
            CHostSuites suites(record.sSPBasic);
            EXPECT_TRUE(AdoptModuleFilePath(suites, record.plugInRef));
            EXPECT_TRUE(AdoptModuleInstance(suites, record.plugInRef));
        };
        EXPECT_EQ(devhost::RunAbout({.entry = entry, .path = path, .handle = handle}).violations,
                  std::vector<std::string>());
    }
};

TEST_F(ModuleLocation, DecodesThePathAndFallsBackWhenItNamesNoFile) {
    if (GetACP() != 1252) GTEST_SKIP() << "the path below is in the western code page";
    const std::wstring loaderPath = GetModuleFilePath();
    const std::wstring name = L"caf\u00E9 \u20AC.8bf";
    {
        // The file exists only while this handle is open, so the same path names a file inside the
        // block and none after it.
        const UniqueKernelHandle file(CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                                  FILE_FLAG_DELETE_ON_CLOSE, nullptr));
        Adopt("caf\xE9 \x80.8bf", nullptr);
        EXPECT_EQ(GetModuleFilePath(), name);
    }
    Adopt("caf\xE9 \x80.8bf", nullptr);
    EXPECT_EQ(GetModuleFilePath(), loaderPath);
    EXPECT_TRUE(loaderPath.ends_with(L"\\host_tests.exe"));
}

TEST_F(ModuleLocation, TakesAHandleOnlyIfItIsALoadedModule) {
    const HMODULE other = GetModuleHandleW(L"kernel32.dll");
    Adopt("", other);
    EXPECT_EQ(GetModuleInstance(), other);

    int onStack = 0;
    // An address outside any module, one inside a module but not at its base, and null: each has
    // to give the program's own module.
    for (void* const handle :
         std::initializer_list<void*>{&onStack, reinterpret_cast<char*>(other) + 64, nullptr}) {
        Adopt("", handle);
        EXPECT_EQ(GetModuleInstance(), GetModuleHandleW(nullptr));
    }
}

}  // namespace
}  // namespace vx::test

#include "platform/CaseMapping.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

// The same on every build: names compared on one must compare so on the others.
TEST(CaseMapping, LowersEveryScriptOneCharacterForOne) {
    const struct {
        const char* what;
        const wchar_t* text;
        const wchar_t* lower;
    } cases[] = {
        {"ASCII", L"Soft SKIN 12_a", L"soft skin 12_a"},
        {"Latin-1", L"ÀÉÎÕÜÇÆØÞ àé", L"àéîõüçæøþ àé"},
        {"beyond Latin-1", L"ŁÓDŹ ŐŸ", L"łódź őÿ"},
        {"Cyrillic", L"НЕВЕСТА ЁЖ", L"невеста ёж"},
        {"Greek", L"ΠΟΡΤΡΈΤΟ ΣΩ", L"πορτρέτο σω"},
        {"no case", L"肖像 ß ı 7", L"肖像 ß ı 7"},
        {"empty", L"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(LowerCase(c.text), c.lower) << c.what;
}

}  // namespace
}  // namespace vx

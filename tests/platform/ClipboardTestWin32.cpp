#include "platform/Clipboard.h"

#include <gtest/gtest.h>

#include "platform/Win32.h"

namespace vx {
namespace {

TEST(Clipboard, GivesBackAnyTextAndNothingWhenItIsEmpty) {
    for (const std::wstring text : {L"12 Кожа ✓", L""}) {
        ASSERT_TRUE(SetClipboardText(text));
        EXPECT_EQ(GetClipboardText(), text);
    }

    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(GetClipboardText(), std::nullopt);
}

}  // namespace
}  // namespace vx

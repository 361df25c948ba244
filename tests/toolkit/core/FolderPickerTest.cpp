/*
 * Opens the folder picker from a probe's release handler, answers it and checks both the result
 * and the path. One dialog serves all cases, and each click opens a new picker.
 */
#include "toolkit/core/FolderPicker.h"

#include "toolkit/core/ProbeDialog.h"

namespace vx::test {
namespace {

using FolderPicker = ProbeDialogTest;

TEST_F(FolderPicker, StartsAtThePathAndChangesItOnlyWhenConfirmed) {
    const struct {
        const wchar_t* start;
        int button;
        const wchar_t* expected;
    } cases[] = {
        {L"C:\\windows", IDOK, L"C:\\windows\\"},
        {L"C:\\", IDOK, L"C:\\"},
        {L"C:\\windows", IDCANCEL, L"C:\\windows"},
    };
    std::wstring path;
    std::optional<bool> chosen;
    // PickFolder blocks until it is answered, so a value in chosen means that path is final too.
    a.onRelease = [&] { chosen = PickFolder(path, a, L"Import Path"); };
    Run([&](CWindowDriver& user, HWND window) {
        for (const auto& c : cases) {
            user.OnWindowThread([&] {
                path = c.start;
                chosen.reset();
            });
            user.Click(user.Find(window, L"a"));
            HWND picker = nullptr;
            user.WaitUntil("the picker", [&] {
                // GetLastActivePopup returns the window itself while it has no popup, so the wait
                // goes on until the two differ.
                picker = GetLastActivePopup(window);
                return picker != window && IsWindowVisible(picker);
            });
            user.Find(picker, L"Import Path:");
            user.Click(GetDlgItem(picker, c.button));
            user.WaitUntil("its answer", [&] { return chosen.has_value(); });
            EXPECT_EQ(*chosen, c.button == IDOK);
            EXPECT_EQ(path, c.expected);
        }
    });
}

}  // namespace
}  // namespace vx::test

#include "toolkit/core/FolderPicker.h"

#include <shlobj.h>

#include "platform/UniqueHandle.h"
#include "toolkit/core/GenericControl.h"

namespace vx {
namespace {

// The new style of the dialog needs a single-threaded apartment. The host's thread has one as a rule, and
// is left as it was found.
class CApartmentScope {
public:
    CApartmentScope() : m_entered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~CApartmentScope() {
        if (m_entered) CoUninitialize();
    }
    CApartmentScope(const CApartmentScope&) = delete;
    CApartmentScope& operator=(const CApartmentScope&) = delete;

    bool IsEntered() const { return m_entered; }

private:
    bool m_entered;
};

int CALLBACK PreselectFolder(HWND dialog, UINT message, LPARAM, LPARAM path) noexcept {
    if (message == BFFM_INITIALIZED && path) SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, path);
    return 0;
}

}  // namespace

bool BrowseForFolder(std::wstring& path, HWND owner, const std::wstring& title) {
    const CApartmentScope apartment;
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_EDITBOX | (apartment.IsEntered() ? BIF_NEWDIALOGSTYLE : 0);
    info.lpfn = PreselectFolder;
    info.lParam = path.empty() ? 0 : reinterpret_cast<LPARAM>(path.c_str());

    const TUniqueHandle<PIDLIST_ABSOLUTE, CoTaskMemFree> choice(SHBrowseForFolderW(&info));
    wchar_t buffer[MAX_PATH]{};
    if (!choice || !SHGetPathFromIDListW(choice.get(), buffer) || !buffer[0]) return false;

    std::wstring folder = buffer;
    if (!folder.ends_with(L'\\')) folder += L'\\';
    path = std::move(folder);
    return true;
}

bool PickFolder(std::wstring& path, CGenericControl& owner, std::wstring_view label) {
    const std::wstring title = label.empty() ? std::wstring() : std::wstring(label) + L':';
    return BrowseForFolder(path, owner.GetDialogWindow(), title);
}

}  // namespace vx

#include "toolkit/core/MessageBox.h"

#include "model/Texts.h"
#include "toolkit/core/GenericControl.h"

namespace vx {
namespace {

int ShowBox(const CGenericControl& owner, const std::wstring& message, UINT style) {
    return MessageBoxW(owner.GetDialogWindow(), message.c_str(), text::kProductName, style);
}

}  // namespace

void ShowInformation(const CGenericControl& owner, const std::wstring& message) {
    ShowBox(owner, message, MB_ICONINFORMATION);
}

void ShowFailure(const CGenericControl& owner, const std::wstring& message) {
    ShowBox(owner, message, MB_ICONWARNING);
}

void ShowError(const CGenericControl& owner, const std::wstring& message) {
    ShowBox(owner, message, MB_ICONERROR);
}

bool AskYesOrNo(const CGenericControl& owner, const std::wstring& question) {
    return ShowBox(owner, question, MB_ICONQUESTION | MB_YESNO) == IDYES;
}

}  // namespace vx

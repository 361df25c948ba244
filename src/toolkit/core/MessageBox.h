#pragma once

#include <string>

// The system's message boxes, over the dialog of a control and with the product's name as their caption.

namespace vx {

class CGenericControl;

void ShowInformation(const CGenericControl& owner, const std::wstring& message);
// For something that was asked for and could not be done.
void ShowFailure(const CGenericControl& owner, const std::wstring& message);
// Graver: nothing of the kind can be done until the user has changed something.
void ShowError(const CGenericControl& owner, const std::wstring& message);
// True for Yes.
[[nodiscard]] bool AskYesOrNo(const CGenericControl& owner, const std::wstring& question);

}  // namespace vx

#pragma once

#include "dialogs/SecondaryDialog.h"

namespace vx {

class CApplicationFunction;

// The product's name and version, with buttons that lead to the update check, the preferences and the
// agreement. This one opens over the main window, and makes way for the first two.
class CAboutDialog : public CSecondaryDialog {
public:
    CAboutDialog(CPreferences& preferences, CApplicationFunction& product)
        : CSecondaryDialog(preferences, {440, 380}), m_product(product) {}

private:
    void BuildContent() override;

    void BuildButtons(CFilterParamGroup& column);
    void OpenOtherDialog(void (CApplicationFunction::*show)());
    void ShowAgreement();

    CApplicationFunction& m_product;
};

// The about box of the host's menu. It stays open under the other dialogs.
class CMainAboutDialog final : public CAboutDialog {
public:
    using CAboutDialog::CAboutDialog;

private:
    bool IsTopLevel() const override { return true; }
};

}  // namespace vx

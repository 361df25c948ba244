/*
 * Opens the product's windows on the module instance that the host names. The agreement, the
 * filter window and the main about box first adopt that instance, then run modally without an
 * owner. The last two also register through a CWindowScope, and while it lives the other calls
 * find their owner window and the update checker in the product's two pointers.
 */
#include "host/VXApplication.h"

#include "app/Application.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/LicenseAgreementDialog.h"
#include "dialogs/VXPreferencesDialog.h"
#include "dialogs/update/UpdateChecker.h"
#include "filterdlg/VellumatrixFilter.h"
#include "host/HostError.h"
#include "host/ModuleLocation.h"
#include "model/Texts.h"
#include "platform/Module.h"
#include "toolkit/core/MessageBox.h"
#include "toolkit/core/Shell.h"

namespace vx {

// Makes a window the one that the other dialogs open over, and keeps an update checker beside it.
class CVXApplication::CWindowScope {
public:
    CWindowScope(CVXApplication& product, CGenericDialog& window) : m_product(product), m_checker(window) {
        m_product.m_window = &window;
        m_product.m_updateChecker = &m_checker;
    }
    // This body runs before m_checker is destroyed, so the product never points to a dead checker.
    // It sets null, not the earlier values, so scopes must not be nested.
    ~CWindowScope() {
        m_product.m_window = nullptr;
        m_product.m_updateChecker = nullptr;
    }
    CWindowScope(const CWindowScope&) = delete;
    CWindowScope& operator=(const CWindowScope&) = delete;

private:
    CVXApplication& m_product;
    CUpdateChecker m_checker;
};

// The handle that the host named may be unloaded before its next call.
CVXApplication::~CVXApplication() {
    SetModuleInstance(nullptr);
}

bool CVXApplication::ShowAgreement() {
    PrepareForWindows();
    CLicenseAgreementDialog agreement(GetApplication().GetPreferences(),
                                      CLicenseAgreementDialog::Purpose::Accept);
    return agreement.DoModal(nullptr, text::kAgreementTitle);
}

bool CVXApplication::RunFilterDialog() {
    PrepareForWindows();
    CVellumatrixFilter window(GetApplication());
    // Declared after the window so that it ends first, while the window given to the checker still
    // exists. Until this line m_updateChecker is null.
    const CWindowScope scope(*this, window);
    m_updateChecker->StartScheduledCheck();
    return window.DoModal(nullptr, text::kProductName, true);
}

void CVXApplication::ShowMainAbout() {
    PrepareForWindows();
    CMainAboutDialog about(GetApplication().GetPreferences(), *this);
    const CWindowScope scope(*this, about);
    about.DoModal(nullptr, text::kAboutTitle);
}

void CVXApplication::ShowAbout() {
    CAboutDialog(GetApplication().GetPreferences(), *this).DoModal(m_window, text::kAboutTitle);
}

void CVXApplication::ShowPreferences() {
    CVXPreferencesDialog(GetApplication()).DoModal(m_window, text::kPreferencesTitle);
}

void CVXApplication::ShowUpdateDialog() {
    m_updateChecker->ShowDialog();
}

void CVXApplication::ShowHelp() {
    if (!OpenModuleDocument(std::wstring(text::kProductName) + text::kHelpFileEnding))
        ShowFailure(*m_window, text::kHelpFileMissing);
}

void CVXApplication::RedrawMainWindow() {
    m_window->Invalidate(true, true);
}

// Throws because ShowMainAbout has no result to report a refusal with; HandleCall turns a
// CHostError that reaches it into the host's error code.
void CVXApplication::PrepareForWindows() {
    if (!AdoptModuleInstance(m_suites, m_plugin)) throw CHostError(abi::kHostInsufficient);
}

}  // namespace vx

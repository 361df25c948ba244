#pragma once

#include <gtest/gtest.h>

#include "app/Application.h"
#include "support/DialogSteps.h"
#include "support/MemoryImageProvider.h"
#include "support/ModelFixture.h"
#include "support/WindowlessProduct.h"

namespace vx::test {

// The application as a dialog finds it, without a picture and with settings in a folder of the test's own.
class CDialogApplication : public CApplication {
public:
    explicit CDialogApplication(const CTemporaryFolder& userRoot)
        : CApplication(std::make_unique<CMemoryImageProvider>(Picture()),
                       CSettingsFolder(userRoot.GetPath())) {
        AttachProductFunctions(std::make_unique<Product>(*this));
        GetPreferences().ReadPreferences();
        GetProductFunctions().AddBuiltInPresets(GetPresets());
        LoadPresets();
    }

    CValueList& Live() { return GetSession().GetValueList(); }

    // Runs a dialog under this title while the script plays the user. True after OK.
    template <typename Dialog>
    bool Drive(std::wstring_view title, const std::function<void(CWindowDriver&, HWND)>& script) {
        Dialog dialog(*this);
        bool accepted = false;
        CWindowDriver::Run([&] { accepted = dialog.DoModal(nullptr, title); },
                           [&](CWindowDriver& user) { script(user, user.WaitForWindow(title)); });
        return accepted;
    }

    int analyses = 0;
    std::optional<ColorTheme> themeOfMainWindow;  // at its last redraw

private:
    struct Product : CWindowlessProduct {
        explicit Product(CDialogApplication& owner) : CWindowlessProduct(owner), m_owner(owner) {}

        void ComputeAutoMask() override { ++m_owner.analyses; }
        void RedrawMainWindow() override {
            m_owner.themeOfMainWindow = m_owner.GetPreferences().GetValueAs<ColorTheme>(pref::kTheme);
        }

        CDialogApplication& m_owner;
    };

    RunMode ReadHostParameters() override { return RunMode::WithWindow; }
    void WriteHostParameters() override {}
};

}  // namespace vx::test

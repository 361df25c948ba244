#pragma once

#include "app/VXApplicationMeta.h"

namespace vx::test {

// The product for a test to build on. No window opens, and one that asks for an answer counts as cancelled.
class CWindowlessProduct : public CVXApplicationMeta {
public:
    using CVXApplicationMeta::CVXApplicationMeta;

    bool ShowAgreement() override { return false; }
    bool RunFilterDialog() override { return false; }
    void ShowMainAbout() override {}
    void ShowAbout() override {}
    void ShowPreferences() override {}
    void ShowUpdateDialog() override {}
    void ShowHelp() override {}
    void RedrawMainWindow() override {}
};

}  // namespace vx::test

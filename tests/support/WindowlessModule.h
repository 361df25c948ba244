#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Application.h"
#include "host/Selectors.h"
#include "support/WindowlessProduct.h"

namespace vx::test {

using Window = std::function<bool(CApplication&)>;

// The product with a function in place of the main window and of the about box.
class CScriptedProduct final : public CWindowlessProduct {
public:
    CScriptedProduct(CApplication& application, const Window& window)
        : CWindowlessProduct(application), m_window(window) {}

    bool ShowAgreement() override { return true; }
    bool RunFilterDialog() override { return m_window(GetApplication()); }
    void ShowMainAbout() override { m_window(GetApplication()); }

private:
    const Window& m_window;
};

// The whole module but its windows, linked into the test. One at a time: the entry point has no context.
class CWindowlessModule : public CModuleEnvironment {
public:
    // Without a folder of the user's, no settings are stored.
    explicit CWindowlessModule(std::wstring userRoot = {}) : m_userRoot(std::move(userRoot)) {
        s_current = this;
    }
    virtual ~CWindowlessModule() = default;

    static void Entry(abi::Selector selector, void* record, std::intptr_t*, abi::OSErr* result) {
        DispatchSelector(*s_current, selector, record, result);
    }

protected:
    Window m_window;

private:
    bool LocateModule(CHostSuites& suites, abi::PluginRef) override {
        return suites.Acquire<abi::PluginsSuite>() != nullptr;
    }
    CSettingsFolder GetSettingsFolder() override { return CSettingsFolder(m_userRoot); }
    std::unique_ptr<CApplicationFunction> CreateProduct(CApplication& application, CHostSuites&,
                                                        abi::PluginRef) override {
        return std::make_unique<CScriptedProduct>(application, m_window);
    }

    static inline CWindowlessModule* s_current = nullptr;
    std::wstring m_userRoot;
};

}  // namespace vx::test

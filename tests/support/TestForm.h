/*
 * Shows a modal form with whatever content a test builds, plays a script of user input on it and
 * records what the controls report. The dialog runs on the thread that calls Drive, while the
 * script runs on a second one. The records are filled on the dialog's thread, so a script should
 * look at them through the driver's Call, and a test after Drive has returned.
 */
#pragma once

#include <functional>
#include <vector>

#include "app/ProductTables.h"
#include "model/Preferences.h"
#include "support/WindowDriver.h"
#include "toolkit/params/FormDialog.h"

namespace vx::test {

// The product's preferences, never read from or written to disk.
inline CPreferences MakeFormPreferences() {
    CPreferences preferences{CSettingsFolder(L"")};
    DefinePreferences(preferences);
    return preferences;
}

// A 400 x 400 form with OK and Cancel that notes what its controls tell it.
class CTestForm : public CFormDialog {
public:
    using Builder = std::function<void(CFilterParamGroup& frame)>;

    CTestForm(CPreferences& preferences, Builder build)
        : CFormDialog(preferences), m_build(std::move(build)) {}

    // True after OK.
    bool Drive(const std::function<void(CWindowDriver& user)>& script) {
        bool accepted = false;
        CWindowDriver::Run([&] { accepted = DoModal(nullptr, L"Form"); },
                           [&](CWindowDriver& user) {
                               // The script may use the form at once, because it starts only when
                               // the form is visible.
                               user.WaitForWindow(L"Form");
                               script(user);
                           });
        // Reached only if neither the dialog nor the script threw, since Run passes their
        // exceptions on.
        return accepted;
    }

    int reports = 0;
    std::vector<CommandId> commands;
    std::vector<int> ctrlShortcuts;

protected:
    void BuildContent() override {
        // The test's controls are created before the two buttons.
        m_build(AddFrameGroup());
        AddOKButton();
        AddCancelButton();
    }
    void OnCreate(bool update) override {
        CFormDialog::OnCreate(update);
        SetSize(400, 400);
        LayoutContent();
    }
    void OnValueChanged(Urgency, Controls) override { ++reports; }
    void OnCommand(CGenericControl*, std::optional<Point>, CommandId id) override { commands.push_back(id); }
    bool OnShortcutKey(bool ctrl, bool, bool, int key) override {
        // Ctrl is itself a key that goes down with `ctrl` set. Leaving it out makes Ctrl+Z one
        // entry and not two.
        if (ctrl && key != VK_CONTROL) ctrlShortcuts.push_back(key);
        return false;
    }

private:
    Builder m_build;
};

}  // namespace vx::test

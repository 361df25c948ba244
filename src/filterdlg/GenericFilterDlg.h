#pragma once

#include "filterdlg/ValueChangeTracker.h"
#include "toolkit/params/FormDialog.h"

namespace vx {

class CApplication;
class CFilterTrackBar;
class CPickListener;
class CPreviewPanel;

// What the main window does whatever its parameters are: it takes every change of a value to the history and
// the preview, runs the commands and shortcuts around them, and remembers its size. For one modal run.
class CGenericFilterDlg : public CFormDialog {
public:
    void OnValueChanged(Urgency urgency, Controls controls) override;
    void OnCommand(CGenericControl* sender, std::optional<Point> point, CommandId id) override;
    bool IsCommandEnabled(CommandId id) const override;
    bool IsCommandChecked(CommandId id) const override;
    bool CanUndo() const override;
    bool CanRedo() const override;

    void EnableChildren(bool enabled) override;
    // The preview holds the focus for the window.
    void SetFocus() override;
    bool OnKeyUp(int key) override;

protected:
    explicit CGenericFilterDlg(CApplication& application);

    CApplication& GetApplication() const { return m_application; }
    CValueList& GetLiveValues() const { return m_session.GetValueList(); }

    // BuildContent calls each of these once.
    CPreviewPanel& AddPreviewPanel(CPickListener& pickListener);
    void AddButtons();
    CPreviewPanel& GetPreviewPanel() const { return *m_preview; }

    // A step's index, or CHistory::kBaseIndex. Does nothing when there is no such step.
    void GoToHistoryState(int index);
    // Into the preferences, on OK.
    virtual void StoreWindowState();

    void Init() override;
    void OnWindowCreated() override;
    bool OnOK() override;
    bool OnCancel(bool fromCloseBox) override;
    bool OnShortcutKey(bool ctrl, bool shift, bool alt, int key) override;
    void OnAltDown() override { SetResetMode(true); }
    void OnAltUp() override { SetResetMode(false); }
    bool IsTopLevel() const override { return true; }
    bool IsMainWindow() const override { return true; }

private:
    void RestoreWindowSize();
    void ShowLoadedValues();
    void SetResetMode(bool on);
    void ResetValues();
    void RunSliderCommand(CFilterTrackBar& slider, CommandId id);
    void ShowBracketingDialog();

    CApplication& m_application;
    CSession& m_session;
    CValueChangeTracker m_changes;
    CPreviewPanel* m_preview = nullptr;
    CPushButton* m_cancelButton = nullptr;
    bool m_resetMode = false;  // Alt is held, and Cancel resets the values instead of closing
};

}  // namespace vx

/*
 * Provides the dialog, the controls and the fixture with which tests watch input and window
 * events. Probes and the dialog write what happens to them into one shared log, in order. A test
 * sets their switches and actions, runs a script against the open dialog and compares the log's
 * text. The hooks run on the window's thread, so a script reads the log through Events.
 */
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "model/Preferences.h"
#include "support/WindowDriver.h"
#include "toolkit/core/GenericDialog.h"

namespace vx::test {

// The hooks that were called, in order: "a.down(5,6) a.up(5,6)".
class CEventLog {
public:
    void Add(const std::string& event) { m_text += (m_text.empty() ? "" : " ") + event; }
    // Empties the log, so the next comparison starts afresh.
    std::string Take() { return std::exchange(m_text, {}); }

private:
    std::string m_text;
};

// A windowed control that logs its events. Its name is its caption.
class CProbe : public CGenericContainer {
public:
    // The caption lets a script find the window by the same name that prefixes the events.
    CProbe(CGenericControl* parent, CEventLog& log, char name, const Rect& rect)
        : CGenericContainer(parent, std::wstring(1, name)), m_log(log), m_name(name) {
        SetRect(rect);
    }

    bool tabStop = true;
    bool valueControl = false;
    // Off by default, so a test that does not ask for these events need not list them.
    bool logsHover = false;
    bool logsFocus = false;
    bool logsTooltip = false;
    // No key has the code 0, so by default every key is declined.
    int takenKey = 0;
    // The actions run after their event is logged. They may throw or delete the probe.
    std::function<void()> onPress;
    std::function<void()> onRelease;
    std::function<void()> onPaint;

    void OnCreate(bool update) override {
        CGenericControl::OnCreate(update);
        CGenericContainer::OnCreate(update);
    }
    const ControlWindowClass* GetWindowClass() const override { return &kButtonWindowClass; }
    bool AcceptsMouse() const override { return true; }
    bool IsTabStop() const override { return tabStop; }
    bool IsValueControl() const override { return valueControl; }
    // Fixed answers, so that a menu opened on a probe shows a checked item and a disabled one.
    bool IsCommandEnabled(CommandId id) const override { return id != CommandId::Redo; }
    bool IsCommandChecked(CommandId id) const override { return id == CommandId::Undo; }

    void OnLButtonDown(Point point) override { Log("down", point, onPress); }
    void OnLButtonUp(Point point) override { Log("up", point, onRelease); }
    void OnLButtonDblClk(Point) override { Log("double"); }
    void OnCaptureLost() override { Log("lost"); }
    // Moves are not logged, since Windows merges them and their number varies.
    void OnMouseMove(Point point) override { lastDrag = point; }
    void OnMouseWheel(Point, int delta) override { Log("wheel" + std::to_string(delta)); }
    void OnMouseEnter() override { LogIf(logsHover, "enter"); }
    void OnMouseLeave() override { LogIf(logsHover, "leave"); }
    void OnFocusChanged(bool gained) override { LogIf(logsFocus, gained ? "focus" : "blur"); }
    void OnDialogMouseDown() override { Log("background"); }
    void OnPaint(ControlDraw&) override {
        if (onPaint) onPaint();
    }
    // A key that is declined here can still reach the dialog's OnShortcutKey.
    bool OnKeyDown(int key) override { return LogIf(key == takenKey, "key"); }
    std::wstring GetTooltipText(Point point) const override {
        if (logsTooltip) m_log.Add(m_name + std::string(".tip"));
        return CGenericContainer::GetTooltipText(point);
    }

    Point lastDrag;

private:
    // The brackets matter: a char plus a literal would be pointer arithmetic, not text.
    void Log(const std::string& event) { m_log.Add(m_name + ("." + event)); }
    // Returns its condition, so OnKeyDown can use it directly as its answer.
    bool LogIf(bool wanted, const std::string& event) {
        if (wanted) Log(event);
        return wanted;
    }
    // The action is a copy, since it may delete this control.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    void Log(const std::string& event, Point point, std::function<void()> action) {
        // Everything that needs a member happens before the action, because the probe may be gone
        // afterwards.
        Log(event + "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ")");
        if (action) action();
    }

    CEventLog& m_log;
    char m_name;
};

// A dialog of 400 x 300 that logs its own hooks. Controls may be added before it first opens.
class CProbeDialog : public CGenericDialog {
public:
    CProbeDialog(CPreferences& preferences, CEventLog& log) : CGenericDialog(preferences), m_log(log) {}

    std::function<void()> build;
    bool mayClose = true;
    Size laidOutFor;

    // Moves nothing, so the probes stay in the rectangles they were given.
    void LayoutContent() override { laidOutFor = GetLocalRect().GetSize(); }
    void OnCommand(CGenericControl*, std::optional<Point>, CommandId id) override {
        m_log.Add("command" + std::to_string(static_cast<int>(id)));
    }

private:
    void BuildContent() override {
        // Runs before the size is set. An exception thrown here leaves BuildContent at once.
        if (build) build();
        SetSize(400, 300);
    }
    // Logs the question even when the answer is no, so a refused attempt shows up too.
    bool Ask(const char* event) {
        m_log.Add(event);
        return mayClose;
    }
    bool OnOK() override { return Ask("ok"); }
    bool OnCancel(bool fromCloseBox) override { return Ask(fromCloseBox ? "close" : "cancel"); }
    bool OnShortcutKey(bool ctrl, bool shift, bool, int key) override {
        const CGenericControl* focused = GetFocusedControl();
        // A focused control that is not drawn by its owner, such as a text box, needs the letters
        // for itself.
        const bool typing = focused && !focused->IsOwnerDrawn();
        if (typing || key < 'A' || key > 'Z') return false;
        m_log.Add(std::string(ctrl ? "ctrl+" : "") + (shift ? "shift+" : "") + static_cast<char>(key));
        return true;
    }

    CEventLog& m_log;
};

// A dialog with the probes a, b and c in a row, each 100 x 40.
class ProbeDialogTest : public testing::Test {
protected:
    using Script = std::function<void(CWindowDriver&, HWND)>;

    // True when the dialog ended with OK.
    bool Run(const Script& script, bool resizable = false) {
        bool accepted = false;
        // DoModal blocks, so the script runs beside it and finds the dialog by its title, which
        // must be the same in both places. A script may return while the dialog is still open; the
        // driver then has to end it.
        CWindowDriver::Run([&] { accepted = dialog.DoModal(nullptr, L"Probes", resizable); },
                           [&](CWindowDriver& user) { script(user, user.WaitForWindow(L"Probes")); });
        return accepted;
    }
    std::string Events(CWindowDriver& user) {
        // The hooks write on this thread, so the log is not read while one of them is adding to
        // it.
        return user.OnWindowThread([&] { return log.Take(); });
    }

    // The order of these members matters: the dialog and its probes keep references to the log, so
    // it is created before them and destroyed after them.
    CPreferences preferences{CSettingsFolder(L"")};
    CEventLog log;
    CProbeDialog dialog{preferences, log};
    // The dialog owns the probes as children 0, 1 and 2. These references dangle once a probe is
    // deleted.
    CProbe& a = dialog.Add<CProbe>(log, 'a', Rect{10, 10, 110, 50});
    CProbe& b = dialog.Add<CProbe>(log, 'b', Rect{120, 10, 220, 50});
    CProbe& c = dialog.Add<CProbe>(log, 'c', Rect{230, 10, 330, 50});
};

}  // namespace vx::test

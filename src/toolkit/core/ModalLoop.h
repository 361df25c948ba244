#pragma once

#include <optional>

#include "platform/Win32.h"

namespace vx {

class CGenericControl;
class CGenericDialog;

// The message loop of a modal dialog. It serves every window of the thread, and is the one place where the
// mouse and the keys are routed to controls: those of its own dialog and those of any popup.
class CModalLoop {
public:
    explicit CModalLoop(CGenericDialog& dialog) : m_dialog(dialog) {}

    // Returns when the dialog's window is gone. A quit message cancels the dialog and is posted again, for
    // the loop outside.
    void Run();

private:
    void Quit(int exitCode);
    void Process(MSG& message);

    // Each answers true when it has swallowed the message. `target` is the dialog that the message is for.
    bool RouteKeyDown(CGenericDialog& target, const MSG& message);
    bool RouteKeyUp(CGenericDialog& target, const MSG& message);
    bool RouteSizeGrip(const MSG& message);
    bool RouteMouse(CGenericDialog& target, const MSG& message);

    static CGenericControl* FindMouseControl(const CGenericDialog& target, const MSG& message);
    void Move(CGenericControl& control, Point point, const MSG& message);
    // False when the press has come to nothing.
    bool Press(CGenericControl& control, Point point, const MSG& message);
    void Release(CGenericControl& control, Point point);
    static void TurnWheel(const CGenericDialog& target, CGenericControl* hovered, const MSG& message);
    void DragSizeGrip(Point cursor);

    CGenericDialog& m_dialog;
    std::optional<Point> m_gripOffset;  // from the cursor to the window's corner, during a drag
    Point m_dragPoint;                  // on the screen: where the captured control last heard of the mouse
};

}  // namespace vx

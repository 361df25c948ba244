#pragma once

#include "platform/Geometry.h"

namespace vx {

class CGenericControl;
class ControlDraw;

// A windowless part of a control. The owner keeps it by value, places it, paints it from its own OnPaint and
// hands it the mouse and the keys that concern it. All points are in the owner's client coordinates.
class CControlComponent {
public:
    CControlComponent(const CControlComponent&) = delete;
    CControlComponent& operator=(const CControlComponent&) = delete;

    // Relative to the top-left corner of the owner's client rectangle.
    void SetRect(const Rect& rect) { m_rect = rect; }
    // The same rectangle in the owner's client coordinates.
    Rect GetOwnerRect() const;
    bool HitTest(Point point) const { return GetOwnerRect().Touches(point); }

protected:
    explicit CControlComponent(CGenericControl& owner) : m_owner(owner) {}
    ~CControlComponent() = default;

    CGenericControl& GetOwner() const { return m_owner; }

private:
    CGenericControl& m_owner;
    Rect m_rect;
};

}  // namespace vx

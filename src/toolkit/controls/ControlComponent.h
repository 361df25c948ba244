#pragma once

#include "platform/Geometry.h"
#include "toolkit/controls/ValueHolder.h"
#include "toolkit/draw/Color.h"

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

// A component that shows and edits the value of a holder, which must outlive it.
class CValueComponent : public CControlComponent {
public:
    virtual ~CValueComponent() = default;

    virtual int GetValue() const { return m_holder.GetValue(); }
    virtual void SetValue(int value) { m_holder.SetValue(value); }

protected:
    CValueComponent(CGenericControl& owner, CValueHolder& holder)
        : CControlComponent(owner), m_holder(holder) {}

    CValueHolder& GetValueHolder() const { return m_holder; }

private:
    CValueHolder& m_holder;
};

// The colour of a control's text: lighter under the mouse, grey while it is disabled.
Color GetStateTextColor(const ControlDraw& dc, const CGenericControl& control);

}  // namespace vx

#pragma once

#include "toolkit/controls/ControlComponent.h"
#include "toolkit/controls/ValueHolder.h"

namespace vx {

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

}  // namespace vx

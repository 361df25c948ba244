#pragma once

#include "toolkit/core/ActivationContext.h"
#include "toolkit/core/Tooltips.h"
#include "toolkit/draw/DrawResources.h"

namespace vx {

// What a dialog needs of the system while its window exists.
class CDialogEnvironment {
public:
    const CActivationContext& GetActivationContext() const { return m_activationContext; }
    CTooltips& GetTooltips() { return m_tooltips; }

private:
    CDrawResources m_drawResources;
    CActivationContext m_activationContext;
    CTooltips m_tooltips;
};

}  // namespace vx

#pragma once

#include "model/ValueList.h"
#include "toolkit/params/FilterParamGroup.h"

namespace vx {

class CImageDataProvider;

// "Output": where the result goes, and whether the mask becomes its transparency.
class COutputPanel final : public CFilterParamGroup {
public:
    COutputPanel(CGenericControl* parent, CValueList& values, const CImageDataProvider& provider);

    void UpdateEnabling();

private:
    const CValueList& m_values;
    const CImageDataProvider& m_provider;
    CGenericControl* m_transparency = nullptr;
    CGenericControl* m_warning = nullptr;
};

}  // namespace vx

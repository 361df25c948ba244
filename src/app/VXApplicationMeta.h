#pragma once

#include "app/ApplicationFunction.h"
#include "imaging/skin/SkinToneAnalysis.h"

namespace vx {

class CApplication;

// All of the product that needs no window.
class CVXApplicationMeta : public CApplicationFunction {
public:
    explicit CVXApplicationMeta(CApplication& application) : m_application(application) {}

    void DefineParameters(CValueList& parameters) override;
    void DefinePreferences(CValueList& preferences) override;
    void AddBuiltInPresets(CPresetLibrary& library) override;
    std::unique_ptr<CImageFilter> CreateImageFilter() override;

    void ComputeAutoMask() override;
    void ApplyMaskStatus() override;
    bool IsMaskCustomized() const override;

protected:
    CApplication& GetApplication() const { return m_application; }

private:
    CApplication& m_application;
    AutoMaskResult m_autoMask;
};

}  // namespace vx

#pragma once

#include <memory>

namespace vx {

class CImageFilter;
class CPresetLibrary;
class CValueList;

// What makes the application this product: its tables, its filter, its automatic mask and its windows.
// The windows also reach one another through it. Host's thread only.
class CApplicationFunction {
public:
    virtual ~CApplicationFunction() = default;

    virtual void DefineParameters(CValueList& parameters) = 0;
    virtual void DefinePreferences(CValueList& preferences) = 0;
    virtual void AddBuiltInPresets(CPresetLibrary& library) = 0;
    virtual std::unique_ptr<CImageFilter> CreateImageFilter() = 0;

    // Analyses the picture and keeps the result. Changes no value.
    virtual void ComputeAutoMask() = 0;
    // Sets the live mask values as the live mask status says: automatic, last used, or left as they are.
    virtual void ApplyMaskStatus() = 0;
    // The live mask is neither the automatic one nor the one that the run started with.
    virtual bool IsMaskCustomized() const = 0;

    // Each window is modal and gone when the call returns. These three stand over the host.
    // The first-run agreement; true when it was accepted. The caller records that.
    [[nodiscard]] virtual bool ShowAgreement() = 0;
    // The main window, with an update checker beside it; true when it ended with OK. It leaves no job
    // behind in the image filter.
    [[nodiscard]] virtual bool RunFilterDialog() = 0;
    // The about box of the host's menu, with an update checker beside it.
    virtual void ShowMainAbout() = 0;

    // These are for the windows: they open over the main window, or over the host's about box.
    virtual void ShowAbout() = 0;
    virtual void ShowPreferences() = 0;
    virtual void ShowUpdateDialog() = 0;
    virtual void ShowHelp() = 0;
    // After a preference changed its looks.
    virtual void RedrawMainWindow() = 0;
};

}  // namespace vx

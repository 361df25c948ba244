#pragma once

#include <memory>

#include "app/ApplicationFunction.h"
#include "imaging/jobs/ImageFilter.h"
#include "imaging/tiles/ImageDataProvider.h"
#include "model/Preferences.h"
#include "model/PresetLibrary.h"
#include "model/Session.h"

namespace vx {

// Owns everything of one call from the host and leads it from the first read to the saved settings. A
// subclass adds the exchange of values with the host. Host's thread only.
class CApplication {
public:
    // For the about box, `provider` is a picture of 0 x 0. It is not read before Run.
    CApplication(std::unique_ptr<CImageDataProvider> provider, CSettingsFolder settingsFolder);
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;
    virtual ~CApplication();

    // Once, before anything else: defines the parameters and preferences and makes the image filter.
    void AttachProductFunctions(std::unique_ptr<CApplicationFunction> product);

    // A whole run of the filter. False, with no settings saved, when the user cancelled or declined, or when
    // the provider has failed. Lack of memory, and whatever else a filter job throws, is thrown.
    [[nodiscard]] bool Run();
    // The about box of the host's menu.
    void ShowAbout();

    CImageDataProvider& GetDataProvider() const { return *m_provider; }
    CImageFilter& GetImageFilter() const { return *m_filter; }
    CApplicationFunction& GetProductFunctions() const { return *m_product; }
    CSession& GetSession() { return m_session; }
    CPresetLibrary& GetPresets() { return m_presets; }
    CPreferences& GetPreferences() { return m_preferences; }

    // Reads the user's presets again, from the preferences' preset location.
    void LoadPresets();
    // The preset's values, then the mask status. False when there is no such preset.
    bool ApplyPreset(PresetId id);
    // A failure goes to the debugger output and nowhere else: the preferences hold for this call.
    void SavePreferences() noexcept;

    // The processor count, at most 8.
    static int GetDefaultThreadCount();

protected:
    enum class RunMode { WithWindow, Silent };

    // Puts the host's values on top of the live ones and tells whether the host wants the main window.
    virtual RunMode ReadHostParameters() = 0;
    // Hands the live values to the host, after a run with the main window.
    virtual void WriteHostParameters() = 0;

private:
    bool ReadPicture(RunMode mode);
    void LoadSettings();
    RunMode LoadInitialValues();
    bool ObtainAgreement();
    bool CanFilterImage(RunMode mode) const;
    void SaveLastUsed() const noexcept;

    // Each may refer to those above it.
    CPreferences m_preferences;
    CSession m_session;
    CPresetLibrary m_presets;
    std::unique_ptr<CImageDataProvider> m_provider;
    std::unique_ptr<CImageFilter> m_filter;
    std::unique_ptr<CApplicationFunction> m_product;
};

}  // namespace vx

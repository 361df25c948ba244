#include "app/Application.h"

#include <algorithm>

#include "app/FinalRender.h"
#include "imaging/skin/SkinToneAnalysis.h"
#include "platform/Boundary.h"
#include "platform/Thread.h"

namespace vx {
namespace {

constexpr int kMostThreads = 8;
constexpr float kSparseScale = 0.15f;

// Settings that cannot be saved, even for lack of memory, must not undo a finished render.
template <typename Save>
void SaveOrReport(const char* what, Save save) noexcept {
    GuardBoundary(what, [&] {
        if (!save()) DebugPrint("Vellumatrix: %s failed\r\n", what);
    });
}

}  // namespace

CApplication::CApplication(std::unique_ptr<CImageDataProvider> provider, CSettingsFolder settingsFolder)
    : m_preferences(std::move(settingsFolder)),
      m_presets(m_session.GetValueList()),
      m_provider(std::move(provider)) {}

CApplication::~CApplication() {
    if (m_filter) m_filter->Halt();
}

void CApplication::AttachProductFunctions(std::unique_ptr<CApplicationFunction> product) {
    m_product = std::move(product);
    m_product->DefineParameters(m_session.GetValueList());
    m_product->DefinePreferences(m_preferences);
    m_filter = m_product->CreateImageFilter();
}

bool CApplication::Run() {
    LoadSettings();
    const RunMode mode = LoadInitialValues();
    if (!ReadPicture(mode)) return false;
    m_product->ComputeAutoMask();
    m_product->ApplyMaskStatus();
    // The analysis may have asked the host for pixels. Nobody should work on a run that is already lost.
    if (m_provider->HasFailed()) return false;

    if (!ObtainAgreement()) return false;
    if (mode == RunMode::WithWindow && !m_product->RunFilterDialog()) return false;
    if (m_provider->HasFailed()) return false;
    if (CanFilterImage(mode) && !FilterImage(*m_filter, *m_provider, m_session.GetValueList())) return false;

    SavePreferences();
    SaveLastUsed();
    if (mode == RunMode::WithWindow) WriteHostParameters();
    return true;
}

void CApplication::ShowAbout() {
    m_preferences.ReadPreferences();
    m_product->ShowMainAbout();
}

void CApplication::LoadPresets() {
    m_presets.LoadPresets(m_preferences.GetPresetLocation());
}

bool CApplication::ApplyPreset(PresetId id) {
    if (!m_session.ApplyPreset(m_presets, id)) return false;
    m_product->ApplyMaskStatus();
    return true;
}

void CApplication::SavePreferences() noexcept {
    SaveOrReport("saving the preferences", [&] { return m_preferences.WritePreferences(); });
}

int CApplication::GetDefaultThreadCount() {
    return std::min(GetProcessorCount(), kMostThreads);
}

// Into the cache, at 8 bits: the analysis and every preview are cut from this copy. Without the window only
// the analysis wants it, and of a large picture that looks at so few rows that they are fetched singly.
bool CApplication::ReadPicture(RunMode mode) {
    const ImageLayout analysis = GetAnalysisLayout(m_provider->GetSize());
    if (mode == RunMode::Silent && analysis.scale < kSparseScale)
        return m_provider->MakeSampleAvailable(analysis);
    return m_provider->MakeImageAvailable(ImageLayout::FullSizeCopy(m_provider->GetSize()));
}

void CApplication::LoadSettings() {
    m_preferences.ReadPreferences();
    ImportVersion1Presets(m_preferences, m_session.GetValueList());
    m_product->AddBuiltInPresets(m_presets);
    LoadPresets();

    const int threads = m_preferences.GetValue(pref::kThreadCount);
    m_filter->SetMaxThreads(threads != 0 ? threads : GetDefaultThreadCount());
}

CApplication::RunMode CApplication::LoadInitialValues() {
    m_session.LoadLastUsed(m_preferences.GetSettingsFolder(), m_presets);
    const RunMode mode = ReadHostParameters();
    m_session.StoreInitialValues();
    return mode;
}

// Asks until the user has accepted once, in a silent run too.
bool CApplication::ObtainAgreement() {
    if (m_preferences.IsOn(pref::kLicenseAccepted)) return true;
    if (!m_product->ShowAgreement()) return false;
    m_preferences.SetValue(pref::kLicenseAccepted, true);
    SavePreferences();
    return true;
}

// A new layer or document is the host's business: it learns of the choice from the returned values.
bool CApplication::CanFilterImage(RunMode mode) const {
    return mode == RunMode::Silent ||
           m_session.GetValueList().GetValueAs<OutputTarget>(param::kOutput) == OutputTarget::CurrentLayer;
}

void CApplication::SaveLastUsed() const noexcept {
    SaveOrReport("saving the last-used settings",
                 [&] { return m_session.SaveLastUsed(m_preferences.GetSettingsFolder()); });
}

}  // namespace vx

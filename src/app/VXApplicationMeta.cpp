#include "app/VXApplicationMeta.h"

#include "app/Application.h"
#include "app/ProductTables.h"
#include "imaging/skin/ImageVXFilter.h"

namespace vx {
namespace {

constexpr struct {
    FourCCId id;
    int AutoMaskResult::*field;
} kMaskValues[] = {
    {param::kMaskHue, &AutoMaskResult::hue},
    {param::kMaskSaturation, &AutoMaskResult::saturation},
    {param::kMaskLuminance, &AutoMaskResult::luminance},
    {param::kMaskLatitude, &AutoMaskResult::latitude},
    {param::kMaskFuzziness, &AutoMaskResult::fuzziness},
};

template <typename Value>
AutoMaskResult GetMask(const TValueList<Value>& values) {
    AutoMaskResult mask;
    for (const auto& [id, field] : kMaskValues) mask.*field = values.GetValue(id);
    return mask;
}

void SetMask(CValueList& values, const AutoMaskResult& mask) {
    for (const auto& [id, field] : kMaskValues) values.SetValue(id, mask.*field);
}

}  // namespace

void CVXApplicationMeta::DefineParameters(CValueList& parameters) {
    vx::DefineParameters(parameters);
}

void CVXApplicationMeta::DefinePreferences(CValueList& preferences) {
    vx::DefinePreferences(preferences);
}

void CVXApplicationMeta::AddBuiltInPresets(CPresetLibrary& library) {
    vx::AddBuiltInPresets(library);
}

std::unique_ptr<CImageFilter> CVXApplicationMeta::CreateImageFilter() {
    return std::make_unique<CImageVXFilter>(m_application.GetSession().GetValueList());
}

void CVXApplicationMeta::ComputeAutoMask() {
    m_autoMask = AnalyzeSkinTones(m_application.GetDataProvider(),
                                  m_application.GetPreferences().IsOn(pref::kCenterWeightedMask));
}

void CVXApplicationMeta::ApplyMaskStatus() {
    CSession& session = m_application.GetSession();
    CValueList& live = session.GetValueList();
    switch (live.GetValueAs<MaskStatus>(param::kMaskStatus)) {
    case MaskStatus::Auto: SetMask(live, m_autoMask); break;
    case MaskStatus::LastUsed: SetMask(live, GetMask(session.GetInitialValues())); break;
    case MaskStatus::Custom: break;
    }
}

bool CVXApplicationMeta::IsMaskCustomized() const {
    const CSession& session = m_application.GetSession();
    const AutoMaskResult live = GetMask(session.GetValueList());
    return live != m_autoMask && live != GetMask(session.GetInitialValues());
}

}  // namespace vx

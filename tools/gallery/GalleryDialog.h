#pragma once

#include "model/Preferences.h"
#include "toolkit/core/GenericDialog.h"

namespace vx {

// What the gallery's controls are bound to: the product's defaults, never read from or written to disk.
struct GalleryValues {
    GalleryValues();

    CPreferences preferences;
    CValueList parameters;
};

// Every control of the toolkit in one window, with a switch between the themes.
class CGalleryDialog final : public CGenericDialog {
public:
    static constexpr wchar_t kTitle[] = L"Control Gallery";

    explicit CGalleryDialog(GalleryValues& values) : CGenericDialog(values.preferences), m_values(values) {}

    bool Run() { return DoModal(nullptr, kTitle, true); }
    void SetTheme(ColorTheme theme);

    void OnCreate(bool update) override;
    void LayoutContent() override;
    void OnValueChanged(Urgency, Controls) override { UpdateValueControls(); }

private:
    void BuildContent() override;
    bool IsTopLevel() const override { return true; }

    GalleryValues& m_values;
};

}  // namespace vx

#pragma once

#include <functional>
#include <optional>

#include "filterdlg/lists/PreviewTabBar.h"
#include "filterdlg/preview/ImageVXView.h"
#include "toolkit/params/FilterParamGroup.h"

namespace vx {

// The middle of the window: the preview with its tabs, its view modes and its zoom strip.
class CPreviewPanel final : public CFilterParamGroup {
public:
    // The view modes start as the preferences have them. `onTabActivated` is the tab bar's.
    CPreviewPanel(CGenericControl* parent, CApplication& application, CPickListener& pickListener,
                  std::function<void()> onTabActivated);

    CImageVXView& GetView() const { return *m_view; }
    CPreviewTabBar& GetTabs() const { return *m_tabs; }

    // In the chosen preview mode.
    void ShowValues(const CValueDataList& values);
    void UpdateEnabling() { m_addButton->Enable(m_tabs->CanAddTab()); }
    void StoreViewModes(CValueList& preferences) const;

    // Splitting, zooming and the tabs. A zoom keeps the view's `point` fixed. False for any other command.
    bool RunCommand(CommandId id, std::optional<Point> point);
    bool IsCommandEnabled(CommandId id) const override;
    bool IsCommandChecked(CommandId id) const override;

private:
    void AddViewButtons();
    void AddModeButton(const wchar_t* caption, PreviewMode mode, CommandId command, int width);
    bool RunViewCommand(CommandId id, std::optional<Point> point);
    std::optional<float> GetCommandZoom(CommandId id) const;

    CPreviewTabBar* m_tabs = nullptr;
    CImageVXView* m_view = nullptr;
    CGenericControl* m_addButton = nullptr;
    int m_splitMode;
    int m_previewMode;
};

}  // namespace vx

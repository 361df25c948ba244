/*
 * Lists the initial settings and then the history's steps, and moves the history to the entry that
 * is picked. An entry's value is its position in the list and in m_lines, one more than its
 * history index. After each move the list is rebuilt from the history, so the selection shows
 * where it really stands.
 */
#include "filterdlg/lists/UndoRedoDropDown.h"

#include <utility>

#include "app/Application.h"
#include "model/Texts.h"

namespace vx {
namespace {

constexpr int kPopupWidth = 250;

int GetHistoryIndex(const TreeItem& item) {
    // Entry 0, the initial settings, gives -1 and the first step 0.
    return static_cast<int>(item.value) - 1;
}

}  // namespace

CUndoRedoDropDown::CUndoRedoDropDown(CGenericControl* parent, CApplication& application,
                                     GoToHistoryState goToHistoryState)
    : TThumbnailDropDown(application, parent),
      m_application(application),
      m_history(application.GetSession().GetHistory()),
      m_goToHistoryState(std::move(goToHistoryState)) {
    SetPopupWidth(kPopupWidth);
    GetPreviousButton()
        .SetImages(ThemeBitmap::Redo, ThemeBitmap::RedoDisabled)
        .SetTooltip(text::kRedoTooltip);
    GetNextButton().SetImages(ThemeBitmap::Undo, ThemeBitmap::UndoDisabled).SetTooltip(text::kUndoTooltip);
}

void CUndoRedoDropDown::BuildList() {
    TreeItem& root = GetList().GetRoot();
    root.RemoveAllChildren();
    // Cleared together with the entries, whose values index it.
    m_lines.clear();

    AddEntry({text::kInitialSettingsStep, MakeListLines(text::kInitialSettingsStep, {})});
    const CValueList& definitions = m_application.GetSession().GetValueList();
    for (const CHistoryEntry& step : m_history.GetEntries())
        AddEntry(DescribeHistoryStep(step, definitions, m_application.GetPresets()));

    GetList().SetSelection(root.GetChild(m_history.GetIndex() + 1));
    UpdateSpinButtons();
    AttachDrawer();
}

void CUndoRedoDropDown::AddEntry(HistoryStepText step) {
    m_lines.push_back(std::move(step.lines));
    GetList().GetRoot().AddChild(std::move(step.caption), std::ssize(m_lines) - 1).header = true;
}

void CUndoRedoDropDown::OnSelect(const TreeItem* item, bool) {
    // Without an entry the current index is used, so GoTo only rebuilds the list and restores its
    // selection.
    GoTo(item ? GetHistoryIndex(*item) : m_history.GetIndex());
}

void CUndoRedoDropDown::GoTo(int index) {
    if (index != m_history.GetIndex()) m_goToHistoryState(index);
    BuildList();
}

const CValueDataList* CUndoRedoDropDown::GetItemParameters(const TreeItem& item) const {
    const int index = GetHistoryIndex(item);
    if (index == CHistory::kBaseIndex) return &m_history.GetBaseValues();
    // The list follows the history with some delay.
    const std::vector<CHistoryEntry>& steps = m_history.GetEntries();
    // An entry whose step is gone gets null and is drawn without a thumbnail until the list is
    // rebuilt.
    return index < std::ssize(steps) ? &steps[index].snapshot : nullptr;
}

std::vector<ListLine> CUndoRedoDropDown::GetItemLines(const TreeItem& item) const {
    return m_lines[item.value];
}

}  // namespace vx

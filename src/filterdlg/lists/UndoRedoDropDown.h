#pragma once

#include <functional>
#include <vector>

#include "filterdlg/lists/ThumbnailDropDown.h"
#include "toolkit/controls/SpinDropDown.h"

namespace vx {

// The Undo and Redo buttons, and the list of all steps of the session's history.
class CUndoRedoDropDown final : public TThumbnailDropDown<CSpinDropDown> {
public:
    // Takes the live values to a step of the history, or to CHistory::kBaseIndex, with all that follows.
    using GoToHistoryState = std::function<void(int index)>;

    CUndoRedoDropDown(CGenericControl* parent, CApplication& application, GoToHistoryState goToHistoryState);

    // After the history has changed. Updates the buttons too.
    void BuildList() override;

private:
    void OnSelect(const TreeItem* item, bool byUser) override;
    void SpinPrevious() override { GoTo(m_history.GetIndex() + 1); }
    void SpinNext() override { GoTo(m_history.GetIndex() - 1); }
    bool CanSpinPrevious() const override { return m_history.CanRedo(); }
    bool CanSpinNext() const override { return m_history.CanUndo(); }

    const CValueDataList* GetItemParameters(const TreeItem& item) const override;
    std::vector<ListLine> GetItemLines(const TreeItem& item) const override;

    void AddEntry(HistoryStepText step);
    void GoTo(int index);

    CApplication& m_application;
    const CHistory& m_history;
    GoToHistoryState m_goToHistoryState;
    std::vector<std::vector<ListLine>> m_lines;  // by the entry's value: 0 initial settings, k + 1 step k
};

}  // namespace vx

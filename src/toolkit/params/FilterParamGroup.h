#pragma once

#include <string_view>

#include "platform/Timer.h"
#include "toolkit/controls/FilterLabel.h"
#include "toolkit/core/GenericContainer.h"
#include "toolkit/params/FilterCheckbox.h"
#include "toolkit/params/FilterDropDown.h"
#include "toolkit/params/GroupGeometry.h"

namespace vx {

class CFilterParamGroup;

// Takes room in a stack and shows nothing.
class CBlankControl : public CGenericControl {
public:
    using CGenericControl::CGenericControl;
};

// The row of small controls at the right of a group's caption bar. The last one added is rightmost.
class CFilterParamGroupCaption : public CGenericContainer {
public:
    explicit CFilterParamGroupCaption(CFilterParamGroup* group);

    // Even a blank of no width adds the group's spacing once more.
    CBlankControl& AddBlank(int width = 0);

    Color GetBackgroundColor(const ControlDraw& dc) const override;

private:
    const CFilterParamGroup& m_group;
};

// The layout box of every dialog: it stacks its children, top-down unless told otherwise. It has side padding
// and a background of its own, and with a title a caption bar, unless its caption is hidden: then it is as
// good as invisible. Its margin is 10 to begin with, and a width or height of 0 fits it to its children.
class CFilterParamGroup : public CGenericContainer {
public:
    explicit CFilterParamGroup(CGenericControl* parent, std::wstring_view title = {});
    ~CFilterParamGroup() override;

    // ---- Layout. The setters chain, and count from the next SetRect.

    CaptionStyle GetCaptionStyle() const { return m_geometry.style; }
    CFilterParamGroup& SetCaptionStyle(CaptionStyle style) { return Set(m_geometry.style, style); }
    CFilterParamGroup& SetDirection(Arrangement direction) { return Set(m_geometry.direction, direction); }
    // Before the first child; 0 at first.
    CFilterParamGroup& SetLeadingSpace(int space) { return Set(m_geometry.leadingSpace, space); }
    // Between children, and between the controls of the caption strip; 2 at first.
    CFilterParamGroup& SetSpacing(int spacing) { return Set(m_geometry.spacing, spacing); }
    // On both sides of the stack and after its end; 5 at first. Only while the caption is visible, or when
    // always padded.
    CFilterParamGroup& SetPadding(int padding) { return Set(m_geometry.padding, padding); }
    CFilterParamGroup& SetAlwaysPadded() { return Set(m_geometry.alwaysPadded, true); }
    // Hidden, there is no caption bar, no padding, no frame, and the background is the parent's.
    CFilterParamGroup& SetCaptionVisible(bool visible) { return Set(m_geometry.captionVisible, visible); }

    int GetCaptionHeight() const;

    // ---- Children. Anything else is added with Add<T>.

    CFilterParamGroup& AddGroup(std::wstring_view title = {}) { return Add<CFilterParamGroup>(title); }
    // A left-to-right line of controls, untitled and without a caption: so also without padding, which would
    // squeeze its controls, and without a background of its own.
    CFilterParamGroup& AddRow() {
        return AddGroup().SetDirection(Arrangement::LeftToRight).SetCaptionVisible(false);
    }
    // `extent` lies along the direction, so set that first. Even 0 adds the spacing once more.
    CBlankControl& AddBlank(int extent = 0);
    CFilterLabel& AddLabel(std::wstring_view caption) { return Add<CFilterLabel>(caption); }
    CFilterDropDown& AddDropDown(std::wstring_view caption, int& value) {
        return Add<CFilterDropDown>(caption, value);
    }
    CFilterCheckbox& AddCheckbox(std::wstring_view caption, int& value) {
        return Add<CFilterCheckbox>(caption, value);
    }

    // Only a titled group has one.
    CFilterParamGroupCaption& GetCaptionStrip() const { return *m_captionStrip; }

    // Greys the title and the children but not the caption strip, where the switch that brings them back
    // usually sits. This lasts when the dialog enables everything.
    void EnableContent(bool enabled);

    // ---- Collapsing

    // Puts an expander before the title. The collapsible groups that exist together are numbered in the order
    // of these calls, and the preferences remember by number which were collapsed: this one may collapse now.
    CFilterParamGroup& SetCollapsible();
    bool IsExpanded() const { return m_expanded; }
    // Has the dialog lay its content out again. Children that were hidden before stay hidden afterwards.
    void SetExpanded(bool expanded);

    int GetLayoutWidth() const override;
    int GetLayoutHeight() const override;
    void SetRect(const Rect& rect) override;
    void Enable(bool enabled) override { CGenericContainer::Enable(enabled && IsEnableAllowed()); }
    void EnableChildren(bool enabled) override;
    Color GetBackgroundColor(const ControlDraw& dc) const override;
    const ControlWindowClass* GetWindowClass() const override { return &kStaticWindowClass; }
    bool AcceptsMouse() const override { return m_collapsible; }
    void OnCreate(bool update) override;
    void OnPaint(ControlDraw& dc) override;
    void OnLButtonUp(Point point) override;

private:
    friend class CFormDialog;

    template <typename T>
    CFilterParamGroup& Set(T& member, T value) {
        member = value;
        return *this;
    }
    int GetLargestChild(int (CGenericControl::*extent)() const) const;
    void AssignCollapseIndex();
    void ConcealContent();
    void PaintBar(ControlDraw& dc, const Rect& client, Color background) const;
    void PaintLightBar(ControlDraw& dc, const Rect& client) const;
    void PaintTitle(ControlDraw& dc, const Rect& client, Color background) const;
    void PaintCaption(ControlDraw& dc, Rect rect) const;

    GroupGeometry m_geometry;
    CFilterParamGroupCaption* m_captionStrip = nullptr;  // the first child
    // Delays a click on the expander, so that a double click does nothing instead of two layouts.
    CFunctionTimer m_pendingClick{[this] { SetExpanded(!IsExpanded()); }};
    int m_collapseBit = 0;  // in the preference; 0 when the state is not remembered
    bool m_isRoot = false;
    bool m_collapsible = false;
    bool m_expanded = true;
    bool m_contentEnabled = true;
};

}  // namespace vx

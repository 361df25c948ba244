#include <gtest/gtest.h>

#include "support/TestForm.h"
#include "toolkit/draw/Canvas.h"

namespace vx::test {
namespace {

TEST(FilterParamGroup, FitsAndPlacesItsChildren) {
    enum Caption { Shown, Hidden, Padded8 };
    using enum CaptionStyle;
    using enum Arrangement;
    const struct {
        const char* what;
        std::wstring_view title;
        CaptionStyle style;
        Arrangement direction;
        bool captionControl;
        Caption caption;
        Size size;
        Rect second;  // with the group at (0, 0, 200, 100)
    } cases[] = {
        {"bar", L"T", Bar, TopDown, false, Shown, {52, 66}, {5, 41, 195, 61}},
        {"bar, hidden", L"T", Bar, TopDown, false, Hidden, {50, 35}, {0, 15, 200, 35}},
        {"untitled", L"", Bar, TopDown, false, Shown, {52, 40}, {5, 15, 195, 35}},
        {"untitled, hidden", L"", Bar, TopDown, false, Hidden, {50, 35}, {0, 15, 200, 35}},
        {"untitled, padding 8", L"", Bar, TopDown, false, Padded8, {52, 43}, {8, 15, 192, 35}},
        {"light bar", L"T", LightBar, TopDown, false, Shown, {52, 62}, {5, 37, 195, 57}},
        {"title", L"T", Title, TopDown, false, Shown, {52, 66}, {5, 41, 195, 61}},
        {"title and strip", L"T", Title, TopDown, true, Shown, {52, 72}, {5, 47, 195, 67}},
        {"row", L"", Bar, LeftToRight, false, Hidden, {85, 20}, {35, 0, 85, 100}},
        {"padded row", L"", Bar, LeftToRight, false, Shown, {90, 20}, {35, 5, 85, 95}},
        {"bottom-up", L"T", Bar, BottomUp, false, Shown, {52, 26}, {0, 80, 200, 100}},
    };
    for (const auto& c : cases) {
        CFilterParamGroup group(nullptr, c.title);
        group.SetCaptionStyle(c.style).SetDirection(c.direction).SetLeadingSpace(3);
        if (c.caption == Hidden) group.SetCaptionVisible(false);
        if (c.caption == Padded8) group.SetPadding(8);
        if (c.captionControl) group.GetCaptionStrip().AddBlank(17);
        group.AddBlank().SetPreferredSize(30, 10);
        const CGenericControl& second = group.AddBlank().SetPreferredSize(50, 20);
        EXPECT_EQ((Size{group.GetLayoutWidth(), group.GetLayoutHeight()}), c.size) << c.what;
        group.SetRect({0, 0, 200, 100});
        EXPECT_EQ(second.GetRect(), c.second) << c.what;
        if (c.captionControl) {
            EXPECT_EQ(group.GetCaptionStrip().GetChild(0)->GetRect(), (Rect{182, 3, 199, 28}));
        }
    }
}

// An untitled group has a background of its own, and in the large-title style its frame; with its caption
// hidden it has neither.
TEST(FilterParamGroup, PaintsAnUntitledGroupUnlessItsCaptionIsHidden) {
    CCanvas canvas({60, 40});
    ControlDraw& dc = canvas.Draw();
    const Color frame = Darken(Darken(dc.GetRaisedEdgeColor()));
    for (const bool visible : {true, false}) {
        CFilterParamGroup panel(nullptr, L"Panel");
        CFilterParamGroup& frameGroup = panel.AddGroup().SetCaptionStyle(CaptionStyle::Title);
        CFilterParamGroup& inner = panel.AddGroup();
        frameGroup.SetCaptionVisible(visible);
        inner.SetCaptionVisible(visible);
        EXPECT_EQ(inner.GetBackgroundColor(dc),
                  visible ? dc.GetGroupBackgroundColor() : panel.GetBackgroundColor(dc));

        frameGroup.SetRect({0, 0, 60, 40});
        frameGroup.OnPaint(dc);
        EXPECT_EQ(canvas.At(0, 0), visible ? frame : dc.GetButtonShadeColor()) << visible;
        EXPECT_EQ(canvas.At(30, 20), dc.GetButtonShadeColor()) << visible;
    }
}

// Three collapsible groups. The first has a switch in its caption strip, a checkbox, and a hidden label.
class CollapsibleGroups : public testing::Test {
protected:
    void Build(CFilterParamGroup& frame) {
        m_groups.clear();
        for (const wchar_t* title : {L"First", L"Second", L"Third"})
            m_groups.push_back(&frame.AddGroup(title).SetCollapsible());
        m_groups[0]->GetCaptionStrip().Add<CFilterCheckbox>(L"Switch", m_switch).SetWidth(80);
        m_inner = &m_groups[0]->AddCheckbox(L"Inner", m_innerValue);
        m_warning = &m_groups[0]->AddLabel(L"Warning");
        m_warning->Show(false);
    }

    int m_switch = 0;
    int m_innerValue = 0;
    std::vector<CFilterParamGroup*> m_groups;
    CGenericControl* m_inner = nullptr;
    CGenericControl* m_warning = nullptr;
    CPreferences m_preferences = MakeFormPreferences();
    CTestForm m_form{m_preferences, [this](CFilterParamGroup& frame) { Build(frame); }};
};

TEST_F(CollapsibleGroups, CollapseOnAClickAndAreRemembered) {
    m_preferences.SetValue(pref::kCollapsedGroups, 4);
    m_form.Drive([&](CWindowDriver& user) {
        const HWND first = user.Find(m_form.GetWindow(), L"First");
        user.Click(first, Point{12, 12});
        user.WaitUntil("the group collapses", [&] { return !m_groups[0]->IsExpanded(); });
        user.OnWindowThread([&] {
            EXPECT_EQ(m_groups[1]->GetRect().top, m_groups[0]->GetRect().top + 26 + 2);
            EXPECT_FALSE(IsWindowVisible(m_inner->GetWindow()));
        });
        user.Click(user.Find(first, L"Switch"));
    });
    EXPECT_EQ(m_switch, 1);
    EXPECT_EQ(m_preferences.GetValue(pref::kCollapsedGroups), 5);

    m_form.Drive([&](CWindowDriver& user) {
        user.OnWindowThread([&] {
            EXPECT_FALSE(m_groups[0]->IsExpanded());
            EXPECT_TRUE(m_groups[1]->IsExpanded());
            EXPECT_FALSE(m_groups[2]->IsExpanded());
            EXPECT_FALSE(IsWindowVisible(m_inner->GetWindow()));
        });
        user.Click(user.Find(m_form.GetWindow(), L"First"), Point{12, 12});
        user.Click(user.Find(m_form.GetWindow(), L"Inner"));
        EXPECT_FALSE(IsWindowVisible(m_warning->GetWindow()));
    });
    EXPECT_EQ(m_innerValue, 1);
    EXPECT_EQ(m_preferences.GetValue(pref::kCollapsedGroups), 4);
}

TEST_F(CollapsibleGroups, IgnoreADoubleClickAndAClickOnTheTitle) {
    m_form.Drive([&](CWindowDriver& user) {
        // Both in one go, so that no load on the machine can come between the two releases.
        user.OnWindowThread([&] {
            m_groups[0]->OnLButtonUp({12, 12});
            m_groups[0]->OnLButtonUp({12, 12});
        });
        user.Click(user.Find(m_form.GetWindow(), L"Second"), Point{60, 12});
        user.Click(user.Find(m_form.GetWindow(), L"Third"), Point{12, 12});
        user.WaitUntil("the last click takes effect", [&] { return !m_groups[2]->IsExpanded(); });
    });
    EXPECT_EQ(m_preferences.GetValue(pref::kCollapsedGroups), 4);
}

TEST_F(CollapsibleGroups, KeepTheirSwitchUsableWhileTheContentIsDisabled) {
    m_form.Drive([&](CWindowDriver& user) {
        user.OnWindowThread([&] {
            m_groups[0]->EnableContent(false);
            m_form.EnableChildren(true);  // as on every activation
        });
        user.Click(user.Find(m_form.GetWindow(), L"Inner"));
        user.Click(user.Find(m_form.GetWindow(), L"Switch"));
    });
    EXPECT_EQ(m_innerValue, 0);
    EXPECT_EQ(m_switch, 1);
}

Rect RectOf(CWindowDriver& user, const CFormDialog& form, std::wstring_view text) {
    RECT rect{};
    GetWindowRect(user.Find(form.GetWindow(), text), &rect);
    return ToRect(rect).Moved(-form.ClientToScreen({}));
}

TEST(FormDialog, HasItsButtonsInARowAndClosesByThem) {
    struct CResettableForm : CTestForm {
        using CTestForm::CTestForm;
        void BuildContent() override {
            CTestForm::BuildContent();
            AddExtraButton(L"Reset", [this] { ++resets; });
        }
        int resets = 0;
    };
    CPreferences preferences = MakeFormPreferences();
    CResettableForm form(preferences, [](CFilterParamGroup&) {});
    for (const bool accept : {true, false}) {
        const bool accepted = form.Drive([&](CWindowDriver& user) {
            const HWND window = form.GetWindow();
            EXPECT_EQ(RectOf(user, form, L"Reset"), (Rect{20, 367, 110, 389}));
            EXPECT_EQ(RectOf(user, form, L"OK"), (Rect{195, 367, 285, 389}));
            EXPECT_EQ(RectOf(user, form, L"Cancel"), (Rect{290, 367, 380, 389}));
            user.Click(user.Find(window, L"Reset"));
            user.Click(user.Find(window, accept ? L"OK" : L"Cancel"));
            user.WaitForClose(window);
        });
        EXPECT_EQ(accepted, accept);
    }
    EXPECT_EQ(form.resets, 2);
}

TEST(FormDialog, CanHaveItsButtonsInASidePanel) {
    struct CPanelForm : CTestForm {
        using CTestForm::CTestForm;
        void BuildContent() override {
            panel = &AddGroup(L"Panel").SetDirection(Arrangement::BottomUp);
            panel->SetAlign(Align::End, Align::Fill).SetWidth(200).SetMargin(0);
            panel->AddLabel(L"Lowest");
            AddOKButton();
            AddCancelButton();
        }
        CFilterParamGroup& GetContentContainer() override { return *panel; }
        void LayoutContent() override { LayoutDialog({.left = 20, .top = 10, .right = 20}); }
        CFilterParamGroup* panel = nullptr;
    };
    CPreferences preferences = MakeFormPreferences();
    CPanelForm form(preferences, {});
    form.Drive([&](CWindowDriver& user) {
        EXPECT_EQ(RectOf(user, form, L"OK"), (Rect{255, 36, 345, 58}));
        EXPECT_EQ(RectOf(user, form, L"Cancel"), (Rect{255, 63, 345, 85}));
        EXPECT_EQ(RectOf(user, form, L"Lowest"), (Rect{200, 382, 400, 400}));
    });
}

}  // namespace
}  // namespace vx::test

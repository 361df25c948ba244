#include <gtest/gtest.h>

#include "support/TestForm.h"
#include "toolkit/params/CheckboxTreeControl.h"
#include "toolkit/params/ParameterFactories.h"

namespace vx::test {
namespace {

TEST(FilterCheckbox, FlipsReportsAndSendsItsCommand) {
    CValue parameter({.min = -1, .max = 1, .initial = -1});
    int plain = 0;
    CPreferences preferences = MakeFormPreferences();
    CTestForm form(preferences, [&](CFilterParamGroup& frame) {
        frame.Add<CFilterCheckbox>(L"Bound", parameter).SetCommandId(CommandId::Help);
        frame.AddCheckbox(L"Plain", plain);
    });
    form.Drive([&](CWindowDriver& user) {
        const HWND bound = user.Find(form.GetWindow(), L"Bound");
        for (const int expected : {0, 1, 0}) {
            user.Click(bound);
            EXPECT_EQ(user.OnWindowThread([&] { return parameter.GetValue(); }), expected);
        }
        user.Click(user.Find(form.GetWindow(), L"Plain"));
    });
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(form.reports, 3);
    EXPECT_EQ(form.commands, std::vector(3, CommandId::Help));
}

TEST(FilterRadioButton, RedrawsItsGroupAndReportsOnlyAChange) {
    int mode = 1;
    CPreferences preferences = MakeFormPreferences();
    CTestForm form(preferences, [&](CFilterParamGroup& frame) {
        frame.Add<CFilterRadioButton>(L"Fast", mode).SetFirstOfGroup();
        auto& accurate = frame.Add<CFilterRadioButton>(L"Accurate", mode);
        accurate.SetOnValue(0).SetCommandId(CommandId::AccuratePreview);
        accurate.SetNotifying(true);
    });
    form.Drive([&](CWindowDriver& user) {
        const HWND fast = user.Find(form.GetWindow(), L"Fast");
        const HWND accurate = user.Find(form.GetWindow(), L"Accurate");
        const auto hasDot = [&](HWND button) { return user.GetPixel(button, {8, 7}) == RGB(0, 0, 0); };
        EXPECT_TRUE(hasDot(fast));
        user.Click(accurate);
        user.Click(accurate);
        EXPECT_FALSE(hasDot(fast));
        EXPECT_TRUE(hasDot(accurate));
    });
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(form.reports, 1);
    EXPECT_EQ(form.commands, std::vector(2, CommandId::AccuratePreview));
}

TEST(FilterDropDown, OffersAnEnumerationInAMenu) {
    static constexpr std::wstring_view kItems[] = {L"Small", L"Medium", L"Large"};
    CValue parameter({.max = 2, .initial = 1, .kind = ValueKind::Enumeration, .items = kItems});
    CPreferences preferences = MakeFormPreferences();
    CTestForm form(preferences,
                   [&](CFilterParamGroup& frame) { frame.Add<CFilterDropDown>(L"Size", parameter); });
    form.Drive([&](CWindowDriver& user) {
        const HWND dropDown = user.Find(form.GetWindow(), L"Size");
        user.Click(dropDown);
        std::wstring listed;
        for (const MenuItem& item : user.GetMenuItems()) listed += item.text + (item.checked ? L"* " : L" ");
        EXPECT_EQ(listed, L"Small Medium* Large ");
        user.ChooseMenuItem(L"Small");
        user.WaitUntil("the choice is reported", [&] { return form.reports == 1; });

        user.Click(dropDown);
        EXPECT_TRUE(user.GetMenuItems().at(0).checked);
        user.PressKey(VK_ESCAPE);
        EXPECT_TRUE(IsWindowVisible(dropDown)) << "Escape closes the menu alone";
    });
    EXPECT_EQ(parameter.GetValue(), 0);
    EXPECT_EQ(form.reports, 1);
}

TEST(FilterDropDown, KeysAndWheelStayAmongItsItems) {
    int value = 3;
    CFilterDropDown* dropDown = nullptr;
    CPreferences preferences = MakeFormPreferences();
    CTestForm form(preferences, [&](CFilterParamGroup& frame) {
        dropDown = &frame.AddDropDown(L"Count", value);
        dropDown->AddItemWithValue(L"Three", 3);
        dropDown->AddSeparator();
        dropDown->AddItemWithValue(L"Five", 5);
        dropDown->AddItemWithValue(L"An id", FourCC("stvN"));
    });
    form.Drive([&](CWindowDriver& user) {
        const HWND window = user.Find(form.GetWindow(), L"Count");
        const auto current = [&] { return user.OnWindowThread([&] { return value; }); };
        user.OnWindowThread([&] { dropDown->SetFocus(); });
        const std::pair<int, int> steps[] = {
            {VK_UP, 3}, {VK_DOWN, 5}, {VK_END, FourCC("stvN")}, {VK_DOWN, FourCC("stvN")}, {VK_HOME, 3}};
        for (const auto& [key, expected] : steps) {
            user.PressKey(key);
            EXPECT_EQ(current(), expected) << "key " << key;
        }
        user.Wheel(window, -1);
        EXPECT_EQ(current(), 5);
        user.Click(window);
        user.ChooseMenuItem(L"An id");
        user.WaitUntil("the id is chosen", [&] { return value == FourCC("stvN"); });
    });
}

TEST(CheckboxTree, ChecksChildrenAndSumsThemUp) {
    struct CCountingTree : CCheckboxTreeControl {
        using CCheckboxTreeControl::CCheckboxTreeControl;
        void OnCheckChanged() override { ++changes; }
        int changes = 0;
    };
    CCountingTree* tree = nullptr;
    std::vector<TreeItem*> items;
    CPreferences preferences = MakeFormPreferences();
    CTestForm form(preferences, [&](CFilterParamGroup& frame) {
        tree = &frame.Add<CCountingTree>(L"Tree");
        tree->SetHeight(70);
        TreeItem& group = tree->GetRoot().AddChild(L"Group");
        group.SetExpanded(true);
        items = {&group, &group.AddChild(L"First"), &group.AddChild(L"Second")};
        for (int i = 0; i < 5; ++i) tree->GetRoot().AddChild(L"Filler");
    });
    form.Drive([&](CWindowDriver& user) {
        const HWND window = user.Find(form.GetWindow(), L"Tree");
        const auto states = [&] {
            return user.OnWindowThread([&] {
                return std::vector{items[0]->checked, items[1]->checked, items[2]->checked};
            });
        };
        user.Click(window, Point{28, 10});
        EXPECT_EQ(states(), (std::vector{1, 1, 1}));
        user.Click(window, Point{48, 30});
        EXPECT_EQ(states(), (std::vector{-1, 0, 1}));

        user.Wheel(window, -1);  // by 16 pixels
        user.Click(window, Point{48, 34});
        EXPECT_EQ(states(), (std::vector{0, 0, 0}));
        EXPECT_EQ(user.OnWindowThread([&] { return tree->GetSelection(); }), nullptr);
        user.Click(window, Point{120, 34});
        EXPECT_EQ(user.OnWindowThread([&] { return tree->GetSelection(); }), items[2]);
    });
    EXPECT_EQ(tree->changes, 3);
    EXPECT_EQ(form.reports, 0);
}

}  // namespace
}  // namespace vx::test

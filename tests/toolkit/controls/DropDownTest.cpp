/*
 * Exercises a combo box and an edit box with a drop-down list as a user would, by clicks, keys and
 * the wheel on a dialog. Each test hands Run a script that gets a driver and the dialog's window;
 * questions to the controls themselves go through OnWindowThread. Controls and dialog write to one
 * shared log, and Events returns what has gathered since it was last read, so an expected string
 * covers just the steps before it.
 */
#include "toolkit/controls/ComboDropDown.h"
#include "toolkit/controls/EditDropDown.h"
#include "toolkit/controls/FilterLabel.h"
#include "toolkit/core/ProbeDialog.h"

namespace vx::test {
namespace {

// Like the product's drop-downs, it builds its list afresh on every choice.
class CColorCombo final : public CComboDropDown {
public:
    CColorCombo(CGenericControl* parent, CEventLog& log) : CComboDropDown(parent, L"Colour"), m_log(log) {
        SetRect({100, 100, 300, 123});
    }

    void BuildList() override {
        TreeItem& root = GetList().GetRoot();
        root.RemoveAllChildren();
        // The child count is read before the child goes in, so red, green and blue get the values
        // 0, 1 and 2. Each value equals the child's index, which lets m_chosen, taken from a
        // value, pick the child in the next line.
        for (const wchar_t* name : {L"red", L"green", L"blue"}) root.AddChild(name, root.GetChildCount());
        // Does not come back through OnSelect, or the two would call each other without end; the
        // tests accordingly expect one log entry per choice.
        GetList().SetSelection(root.GetChild(m_chosen));
        GetSelectionButton().UpdateCaption();
    }

    bool withOptions = false;
    CGenericControl* hiddenOption = nullptr;

private:
    void BuildOptionsPanel(CGenericContainer& panel) override {
        if (!withOptions) return;
        panel.Add<CPushButton>(L"Option", [this] { m_log.Add("option"); })
            .SetHeight(24)
            .SetVertAlign(Align::Start);
        hiddenOption = &panel.Add<CFilterLabel>(L"Hidden");
        hiddenOption->Show(false);
        // Keeps the top 41 pixels of the popup free for the panel, which moves the rows down by as
        // much.
        GetList().SetTopInset(41);
    }

    void OnSelect(const TreeItem* item, bool byUser) override {
        if (!item) return;
        // The value must be copied out first, since BuildList removes the children of the root,
        // and item is one of them.
        m_chosen = static_cast<int>(item->value);
        m_log.Add((byUser ? "chose" : "moved") + std::to_string(m_chosen));
        BuildList();
    }

    CEventLog& m_log;
    int m_chosen = 0;
};

class DropDownTest : public ProbeDialogTest {
protected:
    // The middle of a row 20 pixels high: row 2 covers 40 to 60, so its point is {60, 50}.
    static Point Row(int index) { return {60, index * 20 + 10}; }

    // A window counts as visible only while its parents are too, so a hidden popup makes this
    // false even if the list in it was not hidden itself.
    bool IsOpen(CWindowDriver& user, const CGenericDropDown& dropDown) {
        return user.OnWindowThread([&] { return IsWindowVisible(dropDown.GetList().GetWindow()) != 0; });
    }
};

class ComboDropDownTest : public DropDownTest {
protected:
    CColorCombo& combo = dialog.Add<CColorCombo>(log);
};

TEST_F(ComboDropDownTest, OpensBelowItsFaceAndClosesOnAChoice) {
    Run([&](CWindowDriver& user, HWND window) {
        const HWND face = user.Find(window, L"red");
        user.Click(face);
        const HWND popup = user.WaitForPopup(window);
        user.OnWindowThread([&] {
            // Of the 100 to 300 given to SetRect, the control's own rectangle keeps 180 to 300.
            // The popup shares its right edge, starts 70 pixels further left and is 62 high: three
            // rows of 20 and 2 more.
            EXPECT_EQ(combo.GetRect(), (Rect{180, 100, 300, 123}));
            const Rect own = combo.GetScreenRect();
            EXPECT_EQ(combo.GetPopup().GetWindowRect(),
                      (Rect{own.left - 70, own.bottom, own.right, own.bottom + 62}));
        });

        user.Click(popup, Row(2));
        user.WaitForClose(popup);
        EXPECT_EQ(Events(user), "chose2");
        EXPECT_EQ(user.GetText(face), L"  blue");
        EXPECT_EQ(user.GetFocus(), face);
    });
}

TEST_F(ComboDropDownTest, ClosesWithoutAChoice) {
    Run([&](CWindowDriver& user, HWND window) {
        const HWND face = user.Find(window, L"red");
        const std::pair<const char*, std::function<void()>> ways[] = {
            {"a second click on the face", [&] { user.Click(face); }},
            {"Escape", [&] { user.PressKey(VK_ESCAPE); }},
            {"Enter", [&] { user.PressKey(VK_RETURN); }},
            {"Tab", [&] { user.PressKey(VK_TAB); }},
            {"a click on the dialog",
             [&] {
                 user.Click(window, Point{380, 280});
             }},
            {"moving the dialog",
             [&] { user.OnWindowThread([&] {
                       dialog.SetRect(dialog.GetWindowRect().Moved({5, 5}));
                   }); }},
        };
        // Each way has to start from a closed list, as the click on the face would otherwise close
        // it.
        for (const auto& [what, close] : ways) {
            user.Click(face);
            EXPECT_TRUE(IsOpen(user, combo)) << "before " << what;
            close();
            EXPECT_FALSE(IsOpen(user, combo)) << what;
        }
        // Entries from OnSelect end in a row's number, so without these digits no row was chosen
        // or passed over.
        EXPECT_EQ(Events(user).find_first_of("012"), std::string::npos);
        EXPECT_TRUE(IsWindow(window));
    });
}

TEST_F(ComboDropDownTest, StepsByKeysAndWheelWithoutOpeningOrClosing) {
    Run([&](CWindowDriver& user, HWND window) {
        const HWND face = user.Find(window, L"red");
        user.OnWindowThread([&] { combo.SetFocus(); });
        // End goes to 2, Down finds no further row and logs nothing, Up goes to 1, and the wheel
        // turned up by one notch goes to 0.
        for (const int key : {VK_END, VK_DOWN, VK_UP}) user.PressKey(key);
        user.Wheel(face, 1);
        EXPECT_EQ(Events(user), "chose2 chose1 chose0");
        EXPECT_FALSE(IsOpen(user, combo));

        user.Click(face);
        user.PressKey(VK_DOWN);
        // With the list open, the system hands the wheel to the popup.
        user.OnWindowThread([&] { combo.OnMouseWheel({}, -WHEEL_DELTA); });
        // In the open list a key reports a move, not a choice by the user, while the wheel step
        // still counts as a choice.
        EXPECT_EQ(Events(user), "moved1 chose2");
        EXPECT_TRUE(IsOpen(user, combo));

        // The first Return only closes the list; the second finds it closed and reaches the
        // dialog.
        user.PressKey(VK_RETURN);
        EXPECT_EQ(Events(user), "");
        user.PressKey(VK_RETURN);
        EXPECT_EQ(Events(user), "ok");
    });
}

TEST_F(ComboDropDownTest, HasRoomForOptionsAboveTheList) {
    combo.withOptions = true;
    Run([&](CWindowDriver& user, HWND window) {
        user.Click(user.Find(window, L"red"));
        const HWND popup = user.WaitForPopup(window);
        EXPECT_EQ(user.GetSize(popup).height, 41 + 62);
        EXPECT_FALSE(IsWindowVisible(combo.hiddenOption->GetWindow()));
        user.Click(user.Find(popup, L"Option"));
        // Row 1 now lies at 30 + 41 = 71. That the click still finds it shows that pressing the
        // option left the popup open.
        user.Click(popup, Row(1) + Point{0, 41});
        EXPECT_EQ(Events(user), "option chose1");
    });
}

TEST_F(ComboDropDownTest, MayBeDeletedWhileItIsOpen) {
    Run([&](CWindowDriver& user, HWND window) {
        user.Click(user.Find(window, L"red"));
        const HWND popup = user.WaitForPopup(window);
        // The fixture adds combo last, so this deletes it; the reference must not be used from
        // here on.
        user.OnWindowThread([&] { dialog.DeleteChild(dialog.GetChildCount() - 1); });
        EXPECT_FALSE(IsWindow(popup));
        user.PressKey(VK_ESCAPE);
        EXPECT_EQ(Events(user), "cancel");
    });
}

class EditDropDownTest : public DropDownTest {
protected:
    // The body runs after the member edit below has been set up. Sorting turns the order of adding
    // into Alpha, Beige, beta, on which the expected lists and Row rely.
    EditDropDownTest() {
        edit.SetRect({100, 100, 300, 123});
        for (const wchar_t* name : {L"beta", L"Alpha", L"Beige"}) edit.AddItem(name);
        edit.SortItems();
    }

    // The entries of the open list; empty while it is closed.
    std::wstring Offered(CWindowDriver& user) {
        if (!IsOpen(user, edit)) return {};
        return user.OnWindowThread([&] {
            std::wstring names;
            for (const TreeRow& row : edit.GetList().GetRows()) names += row.item->caption + L";";
            return names;
        });
    }

    CEditDropDown& edit = dialog.Add<CEditDropDown>();
};

TEST_F(EditDropDownTest, OffersTheEntriesThatBeginWithTheTypedText) {
    Run([&](CWindowDriver& user, HWND window) {
        const HWND box = user.FindByClass(window, L"Edit");
        user.Click(box);
        user.Type(L"bE");
        EXPECT_EQ(Offered(user), L"Beige;beta;");
        user.Type(L"x");
        EXPECT_EQ(Offered(user), L"");
        for (int i = 0; i < 3; ++i) user.PressKey(VK_BACK);
        EXPECT_EQ(Offered(user), L"Alpha;Beige;beta;");

        user.Type(L"a");
        user.PressKey(VK_ESCAPE);
        EXPECT_EQ(Offered(user), L"");
        // Opened by key, the list is not filtered: the typed a would leave only Alpha.
        user.PressKey(VK_DOWN);
        EXPECT_EQ(Offered(user), L"Alpha;Beige;beta;");
        EXPECT_EQ(user.GetText(box), L"a");

        user.Click(window, Point{380, 280});
        EXPECT_EQ(Offered(user), L"");
    });
}

TEST_F(EditDropDownTest, TakesTheEntryThatTheArrowKeysHaveReached) {
    Run([&](CWindowDriver& user, HWND window) {
        const HWND box = user.FindByClass(window, L"Edit");
        user.Click(box);
        user.Type(L"b");
        user.PressKey(VK_DOWN);
        user.PressKey(VK_DOWN);
        EXPECT_EQ(user.GetText(box), L"b");
        user.PressKey(VK_RETURN);
        EXPECT_EQ(user.GetText(box), L"beta");
        EXPECT_EQ(Offered(user), L"");

        Events(user);
        user.PressKey(VK_RETURN);
        EXPECT_EQ(Events(user), "ok");
    });
}

TEST_F(EditDropDownTest, TakesAClickedEntry) {
    Run([&](CWindowDriver& user, HWND window) {
        const HWND box = user.FindByClass(window, L"Edit");
        user.Click(box);
        user.Type(L"b");
        user.Click(user.WaitForPopup(window), Row(0));
        EXPECT_EQ(user.GetText(box), L"Beige");
        EXPECT_EQ(user.GetFocus(), box);

        // x = 290 is near the right end of the control, 100 to 300, and opens the whole list
        // although the box reads Beige, so Row(0) is now Alpha.
        user.Click(window, Point{290, 110});
        EXPECT_EQ(Offered(user), L"Alpha;Beige;beta;");
        user.Click(user.WaitForPopup(window), Row(0));
        EXPECT_EQ(user.GetText(box), L"Alpha");
        EXPECT_EQ(Offered(user), L"");
    });
}

}  // namespace
}  // namespace vx::test

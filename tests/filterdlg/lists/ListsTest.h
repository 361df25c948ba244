/*
 * Provides the application, dialog and fixture that the tests of the three lists share. The
 * scripted filter turns the value of Fine into a shade of red, the image provider paints that red
 * as a square, and the fixture reads it back from the screen, so a thumbnail shows which values it
 * was made with. The dialog joins the lists to one session: an edit is recorded in the history,
 * then the tracker, tabs and lists are brought up to date. Scripts run beside the dialog's thread
 * and have to reach its state through OnWindowThread.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/Application.h"
#include "filterdlg/ValueChangeTracker.h"
#include "filterdlg/lists/FilterPresetDropDown.h"
#include "filterdlg/lists/PreviewTabBar.h"
#include "filterdlg/lists/UndoRedoDropDown.h"
#include "support/MemoryImageProvider.h"
#include "support/ScriptedFilter.h"
#include "support/TemporaryFolder.h"
#include "support/WindowDriver.h"
#include "support/WindowlessProduct.h"
#include "toolkit/core/GenericDialog.h"

namespace vx::test {

// An application whose filter paints the picture in a red that tells the value of Fine.
class CSwatchApplication final : public CApplication {
public:
    // The product functions are attached first, because the built-in presets are added through
    // them. The filter is likewise expected to come from Product, which the cast in GetFilter
    // relies on.
    explicit CSwatchApplication(const CTemporaryFolder& folder)
        : CApplication(std::make_unique<Source>(), CSettingsFolder(folder.GetPath())) {
        AttachProductFunctions(std::make_unique<Product>(*this));
        GetProductFunctions().AddBuiltInPresets(GetPresets());
        GetPresets().LoadPresets(folder.GetPath());
        // Counts each start of the filter. A test that sets onStart itself replaces this, and jobs
        // then stays as it is.
        GetFilter().onStart = [this](CImageTile&) { ++jobs; };
        GetFilter().work = [](CImageTile& tile, const CValueDataList& values) {
            tile.GetColorPlanes<std::uint8_t>()[0].Fill(GetRValue(Swatch(values.GetValue(param::kFine))));
        };
    }

    // Neighbouring values differ by 5 in red: 0 gives 100, 4 gives 120 and -4 gives 80. Values
    // from -20 to 31 stay within a byte; beyond them the red would wrap round.
    static COLORREF Swatch(int fine) { return RGB(100 + 5 * fine, 0, 0); }
    CScriptedFilter& GetFilter() { return static_cast<CScriptedFilter&>(GetImageFilter()); }

    int jobs = 0;

private:
    struct Source : CMemoryImageProvider {
        Source() : CMemoryImageProvider({{60, 60}, false, {60 * 60, {0, 0, 0}}, {}, {}}) {}

        // One pixel is enough to find the colour, as the filter fills the whole plane with a
        // single value. The 60 pixel picture becomes a square of 120 at a zoom of 200 percent.
        Rect DrawTile(ControlDraw& target, CImageTile& tile, const TilePlacement& at, bool) override {
            const int side = RoundToInt(60 * at.zoomPercent / 100);
            const Rect rect = Rect::At({RoundToInt(at.x), RoundToInt(at.y)}, {side, side});
            target.FillRect(rect, RGB(tile.GetColorPlanes<std::uint8_t>()[0].At(0, 0), 0, 0));
            return rect;
        }
    };

    struct Product : CWindowlessProduct {
        using CWindowlessProduct::CWindowlessProduct;

        std::unique_ptr<CImageFilter> CreateImageFilter() override {
            return std::make_unique<CScriptedFilter>();
        }
    };

    RunMode ReadHostParameters() override { return RunMode::WithWindow; }
    void WriteHostParameters() override {}
};

// The tab bar and the two other lists in a window that records changes as the main window does.
class CListsDialog final : public CGenericDialog {
public:
    // The callbacks use the session and the tracker, which are initialised after the controls, so
    // a control must not call back while it is being constructed.
    explicit CListsDialog(CApplication& application)
        : CGenericDialog(application.GetPreferences()),
          presets(Add<CFilterPresetDropDown>(L"Preset", application)),
          history(Add<CUndoRedoDropDown>(application, [this](int index) { GoTo(index); })),
          tabs(Add<CPreviewTabBar>(application, [this] { ShowLoadedValues(); })),
          m_session(application.GetSession()),
          m_tracker(m_session) {
        // Each reading is 1000 later than the last, so the times in the history do not depend on
        // how fast a test runs.
        m_session.GetHistory().SetClock([now = std::int64_t{0}]() mutable { return now += 1000; });
        // The tracker takes the live values first, since the base values of the history are copied
        // from it on the next line.
        m_tracker.AcceptLiveValues();
        m_session.GetHistory().SetBaseValues(m_tracker.GetValues());
        tabs.SetClosable();
        // The tests therefore start with one tab, not with an empty bar.
        tabs.AddTab();
    }

    void OnValueChanged(Urgency, Controls) override {
        // Recording has to come before ShowLoadedValues, which makes the tracker accept the live
        // values; after that there would be no difference left to record.
        m_tracker.RecordChanges();
        ShowLoadedValues();
    }

    CFilterPresetDropDown& presets;
    CUndoRedoDropDown& history;
    CPreviewTabBar& tabs;

private:
    void BuildContent() override {}
    void OnCreate(bool update) override {
        CGenericDialog::OnCreate(update);
        SetRect({100, 20, 800, 160});
        presets.SetRect({10, 10, 300, 33});
        history.SetRect({320, 10, 400, 33});
        tabs.SetRect({10, 50, 650, 76});
    }

    void GoTo(int index) {
        // The history writes the values of the chosen step into the live list. Nothing is recorded
        // here, so a jump does not become a step itself.
        EXPECT_TRUE(m_session.GetHistory().GoTo(index, m_session.GetValueList()));
        ShowLoadedValues();
    }

    // Common end of an edit, a jump in the history and a change of tab. The lists are rebuilt
    // last, from values that the tracker already knows.
    void ShowLoadedValues() {
        m_tracker.AcceptLiveValues();
        tabs.RelabelTabs();
        presets.BuildList();
        history.BuildList();
    }

    CSession& m_session;
    // Has to stay below m_session, from which it is constructed.
    CValueChangeTracker m_tracker;
};

class ListsTest : public testing::Test {
protected:
    CValueList& Live() { return application.GetSession().GetValueList(); }
    int Fine() { return Live().GetValue(param::kFine); }

    // As a slider does.
    void SetFine(int value) {
        // Works without a window too, so tests may call it before Run. Inside a script it belongs
        // on the window thread.
        Live().SetValue(param::kFine, value);
        dialog.OnValueChanged(Urgency::Soon, Controls::Update);
    }

    // The dialog runs modally while the script acts on it from outside. The script starts once the
    // window titled "Lists" is there.
    void Run(const std::function<void(CWindowDriver&)>& script) {
        CWindowDriver::Run([&] { dialog.DoModal(nullptr, L"Lists"); },
                           [&](CWindowDriver& user) {
                               user.WaitForWindow(L"Lists");
                               script(user);
                           });
    }

    HWND Open(CWindowDriver& user, CGenericDropDown& dropDown) {
        user.Click(dropDown.GetMenuButton().GetWindow());
        return user.WaitForPopup(dialog.GetWindow());
    }

    HWND OpenWithThumbnails(CWindowDriver& user, CGenericDropDown& dropDown) {
        const HWND popup = Open(user, dropDown);
        user.Click(user.Find(popup, L"Thumbnails"));
        return popup;
    }

    // A point of the list's window that lies in the row's caption, or in its thumbnail.
    static Point Locate(CWindowDriver& user, CGenericDropDown& dropDown, int row) {
        return user.OnWindowThread([&] {
            const TreeRow found = dropDown.GetList().GetRows().at(row);
            // Rows are measured from the top of the whole list, so the scroll position is taken
            // off to get a point in the window. A row centred at 50 in a list scrolled by 30 is
            // found at 20.
            return Point{found.TextLeft() + 20, found.rect.Center().y} - dropDown.GetList().GetScrollPos();
        });
    }

    static void Pick(CWindowDriver& user, CGenericDropDown& dropDown, int row) {
        user.Click(dropDown.GetList().GetWindow(), Locate(user, dropDown, row));
    }

    static void WaitForThumbnail(CWindowDriver& user, CGenericDropDown& dropDown, int row, int fine) {
        // Worked out once, before the wait, so the layout must be settled when this is called. The
        // colour is read from the screen itself, which means that the row has to be visible and
        // not covered.
        const Point point = dropDown.GetList().ClientToScreen(Locate(user, dropDown, row));
        user.WaitUntil("the thumbnail of row " + std::to_string(row), [&] {
            const HDC screen = GetDC(nullptr);
            const COLORREF color = GetPixel(screen, point.x, point.y);
            ReleaseDC(nullptr, screen);
            return color == CSwatchApplication::Swatch(fine);
        });
    }

    // The captions of the rows, the selected one in brackets.
    static std::wstring DescribeRows(CTreeControl& list) {
        // Goes by the rows on show, so the children of a collapsed group are missing from the
        // text.
        std::wstring text;
        for (const TreeRow& row : list.GetRows()) {
            const std::wstring& caption = row.item->caption;
            text += (row.item == list.GetSelection() ? L"[" + caption + L"]" : caption) + L"|";
        }
        return text;
    }

    // Each of these three is built from the one before it, and they are destroyed in reverse. The
    // order must stay.
    CTemporaryFolder folder;
    CSwatchApplication application{folder};
    CListsDialog dialog{application};
};

}  // namespace vx::test

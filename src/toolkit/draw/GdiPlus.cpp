/*
 * Binds the GDI+ functions at run time and draws ellipses and translucent rectangles with them.
 * The constructor loads the library, finds the entries and starts GDI+; m_entries is set only when
 * all three succeed, so it doubles as the running flag. Each public figure tests it, makes a pen
 * or brush for the one call and passes both to Entries::Draw.
 */
#include "toolkit/draw/GdiPlus.h"

#include "toolkit/draw/SystemLibrary.h"

namespace vx {
namespace {

// The little of the flat interface that we use. Graphics, pens and brushes are opaque pointers, and a
// status of 0 is success.
using Status = int;
using DeleteEntry = Status(WINAPI*)(void* object);
using FigureEntry = Status(WINAPI*)(void* graphics, void* penOrBrush, int x, int y, int width, int height);
using Object = std::unique_ptr<void, DeleteEntry>;

struct StartupInput {
    UINT32 version = 1;
    void* debugCallback = nullptr;
    BOOL suppressBackgroundThread = FALSE;
    BOOL suppressExternalCodecs = FALSE;
};

constexpr int kUnitPixel = 2;
constexpr int kSmoothingDefault = 0;
constexpr int kSmoothingAntiAlias = 4;
constexpr int kOpaque = 255;

// GDI+ wants alpha in the top byte and then red, green and blue, whereas a GDI colour has red
// lowest. Pure red at alpha 128 becomes 0x80FF0000. Alpha must be 0..255, or its upper bits are
// lost in the shift.
DWORD ToArgb(Color color, int alpha) {
    return static_cast<DWORD>(alpha) << 24 | RedOf(color) << 16 | GreenOf(color) << 8 | BlueOf(color);
}

}  // namespace

struct CGdiPlus::Entries {
    Status(WINAPI* startup)(ULONG_PTR* token, const StartupInput* input, void* output);
    void(WINAPI* shutdown)(ULONG_PTR token);
    Status(WINAPI* createFromHdc)(HDC dc, void** graphics);
    Status(WINAPI* createPen)(DWORD argb, float width, int unit, void** pen);
    Status(WINAPI* createSolidFill)(DWORD argb, void** brush);
    Status(WINAPI* setSmoothingMode)(void* graphics, int mode);
    DeleteEntry deleteGraphics, deletePen, deleteBrush;
    FigureEntry drawEllipse, fillEllipse, fillRectangle;

    // The lambda takes the function type from the member it fills. The search stops at the first
    // missing name and leaves the later members unfilled, so after false no entry may be called.
    bool FindAll(HMODULE library) {
        const auto find = [library]<typename Entry>(Entry& entry, const char* name) {
            entry = reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(library, name)));
            return entry != nullptr;
        };
        return find(startup, "GdiplusStartup") && find(shutdown, "GdiplusShutdown") &&
               find(createFromHdc, "GdipCreateFromHDC") && find(createPen, "GdipCreatePen1") &&
               find(createSolidFill, "GdipCreateSolidFill") &&
               find(setSmoothingMode, "GdipSetSmoothingMode") && find(deleteGraphics, "GdipDeleteGraphics") &&
               find(deletePen, "GdipDeletePen") && find(deleteBrush, "GdipDeleteBrush") &&
               find(drawEllipse, "GdipDrawEllipseI") && find(fillEllipse, "GdipFillEllipseI") &&
               find(fillRectangle, "GdipFillRectangleI");
    }

    // A null pen stands for failure. The unique_ptr does not call its deleter on null, so a failed
    // creation needs no special case.
    Object MakePen(Color color) const {
        void* pen = nullptr;
        return {createPen(ToArgb(color, kOpaque), 1.0f, kUnitPixel, &pen) == 0 ? pen : nullptr, deletePen};
    }

    Object MakeBrush(Color color, int alpha) const {
        void* brush = nullptr;
        return {createSolidFill(ToArgb(color, alpha), &brush) == 0 ? brush : nullptr, deleteBrush};
    }

    // Takes the null that MakePen or MakeBrush returns on failure and turns it into false. The
    // graphics object is deleted on return, before the caller draws on the same context with GDI
    // again.
    bool Draw(HDC dc, FigureEntry figure, const Object& penOrBrush, const Rect& rect, int smoothing) const {
        void* graphics = nullptr;
        if (!penOrBrush || createFromHdc(dc, &graphics) != 0) return false;
        const Object owner(graphics, deleteGraphics);
        setSmoothingMode(graphics, smoothing);
        return figure(graphics, penOrBrush.get(), rect.left, rect.top, rect.Width(), rect.Height()) == 0;
    }
};

CGdiPlus::CGdiPlus() : m_library(LoadSystemLibrary(L"gdiplus.dll")) {
    if (!m_library) return;
    auto entries = std::make_unique<Entries>();
    const StartupInput input;
    // FindAll has to come first, since startup is one of the entries it finds. The null output is
    // allowed because the background thread is not suppressed.
    if (entries->FindAll(m_library.get()) && entries->startup(&m_token, &input, nullptr) == 0)
        m_entries = std::move(entries);
}

CGdiPlus::~CGdiPlus() {
    // The body runs before the members are destroyed, so GDI+ shuts down while m_library still
    // keeps its code loaded.
    if (m_entries) m_entries->shutdown(m_token);
}

bool CGdiPlus::DrawEllipse(HDC dc, const Rect& rect, Color color) const {
    return m_entries &&
           m_entries->Draw(dc, m_entries->drawEllipse, m_entries->MakePen(color), rect, kSmoothingAntiAlias);
}

bool CGdiPlus::FillEllipse(HDC dc, const Rect& rect, Color color) const {
    return m_entries && m_entries->Draw(dc, m_entries->fillEllipse, m_entries->MakeBrush(color, kOpaque),
                                        rect, kSmoothingAntiAlias);
}

bool CGdiPlus::FillRect(HDC dc, const Rect& rect, Color color, int alpha) const {
    return m_entries && m_entries->Draw(dc, m_entries->fillRectangle, m_entries->MakeBrush(color, alpha),
                                        rect, kSmoothingDefault);
}

}  // namespace vx

/*
 * Shares one set of fonts and one running GDI+ among the CDrawResources objects through a counted
 * global. The first object builds the set and the last one deletes it, so fonts and pointers
 * handed out by the getters last only while some CDrawResources exists. The count has no lock,
 * which ties all of this to one thread.
 */
#include "toolkit/draw/DrawResources.h"

#include <iterator>

#include "platform/UniqueHandle.h"
#include "toolkit/draw/GdiPlus.h"

namespace vx {
namespace {

struct FontRow {
    FontStyle style;
    int height;  // of the characters, in pixels
    int weight;
};

constexpr FontRow kSharedFontTable[] = {
    {FontStyle::Normal, 12, FW_NORMAL}, {FontStyle::Bold, 12, FW_BOLD},
    {FontStyle::Small, 11, FW_NORMAL},  {FontStyle::SmallBold, 11, FW_BOLD},
    {FontStyle::Large, 14, FW_NORMAL},  {FontStyle::LargeBold, 14, FW_BOLD},
};
constexpr std::size_t kFontCount = std::size(kSharedFontTable);

// The minus sign asks GDI for characters of that height; a positive 12 would include the internal
// leading and give smaller letters.
UniqueFont MakeFont(const FontRow& row) {
    return UniqueFont(CreateFontW(-row.height, 0, 0, 0, row.weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH,
                                  L"Lucida Sans"));
}

struct SharedResources {
    SharedResources() {
        for (std::size_t i = 0; i < kFontCount; ++i) fonts[i] = MakeFont(kSharedFontTable[i]);
    }

    UniqueFont fonts[kFontCount];
    CGdiPlus gdiPlus;
    int users = 0;
};

// Owned by the CDrawResources objects together.
constinit SharedResources* g_shared = nullptr;

}  // namespace

CDrawResources::CDrawResources() {
    if (!g_shared) g_shared = new SharedResources;
    ++g_shared->users;
}

CDrawResources::~CDrawResources() {
    if (--g_shared->users > 0) return;
    delete g_shared;
    g_shared = nullptr;
}

HFONT GetStyleFont(FontStyle style) {
    // Without shared resources the loop never runs, and a font that could not be made is passed
    // over; both end at the stock font.
    for (std::size_t i = 0; g_shared && i < kFontCount; ++i)
        if (kSharedFontTable[i].style == style && g_shared->fonts[i]) return g_shared->fonts[i].get();
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

const CGdiPlus* GetGdiPlus() {
    return g_shared ? &g_shared->gdiPlus : nullptr;
}

}  // namespace vx

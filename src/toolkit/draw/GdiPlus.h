#pragma once

#include <memory>

#include "platform/UniqueHandle.h"
#include "toolkit/draw/Color.h"

namespace vx {

// GDI+, loaded by name and running for as long as this object lives: the anti-aliased and translucent
// figures. Each answers false when the library is missing or out of memory, and the caller falls back on GDI.
class CGdiPlus {
public:
    CGdiPlus();
    ~CGdiPlus();
    CGdiPlus(const CGdiPlus&) = delete;
    CGdiPlus& operator=(const CGdiPlus&) = delete;

    [[nodiscard]] bool DrawEllipse(HDC dc, const Rect& rect, Color color) const;
    [[nodiscard]] bool FillEllipse(HDC dc, const Rect& rect, Color color) const;
    [[nodiscard]] bool FillRect(HDC dc, const Rect& rect, Color color, int alpha) const;

private:
    struct Entries;

    UniqueLibrary m_library;
    std::unique_ptr<Entries> m_entries;  // null unless the library is running
    ULONG_PTR m_token = 0;
};

}  // namespace vx

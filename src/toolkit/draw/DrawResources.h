#pragma once

#include "platform/Win32.h"
#include "toolkit/draw/TextStyle.h"

namespace vx {

class CGdiPlus;

// Keeps the shared fonts and GDI+ alive. Every dialog holds one while its window exists; the
// first makes them and the last releases them. Dialog thread only.
class CDrawResources {
public:
    CDrawResources();
    ~CDrawResources();
    CDrawResources(const CDrawResources&) = delete;
    CDrawResources& operator=(const CDrawResources&) = delete;
};

// Borrowed. The system's dialog font stands in while no CDrawResources exists.
HFONT GetStyleFont(FontStyle style);

// Null while no CDrawResources exists.
const CGdiPlus* GetGdiPlus();

}  // namespace vx

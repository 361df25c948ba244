#pragma once

#include "toolkit/draw/WinControlDC.h"

namespace vx {

// A drawing context for measuring text outside a paint.
class CMeasuringDC {
public:
    ControlDraw& Get() { return m_draw; }

private:
    UniqueMemoryDc m_device{CreateCompatibleDC(nullptr)};
    WinControlDC m_draw{m_device.get()};
};

}  // namespace vx

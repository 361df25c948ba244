#pragma once

#include "platform/Win32.h"

namespace vx {

// Keeps a pen, brush, font or bitmap selected into a device context. Declare it after the object's owner:
// a selected object cannot be deleted.
class CSelectedObject {
public:
    CSelectedObject(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    ~CSelectedObject() {
        if (m_previous) SelectObject(m_dc, m_previous);
    }
    CSelectedObject(const CSelectedObject&) = delete;
    CSelectedObject& operator=(const CSelectedObject&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

}  // namespace vx

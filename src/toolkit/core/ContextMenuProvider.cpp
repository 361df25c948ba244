/*
 * Fills a shared menu on first use and counts its users; the last release clears the registry's
 * pointer, so a later request makes a new provider.
 */
#include "toolkit/core/ContextMenuProvider.h"

namespace vx {

CContextMenu& CContextMenuProvider::GetMenu() {
    if (!m_menu) {
        // Stored only once filled, so an exception from FillMenu leaves no half-made menu behind.
        auto menu = std::make_unique<CContextMenu>();
        FillMenu(*menu);
        m_menu = std::move(menu);
    }
    return *m_menu;
}

CContextMenuProviderRef::CContextMenuProviderRef(CContextMenuProvider*& registration)
    : m_provider(registration) {
    m_provider->m_registration = &registration;
    ++m_provider->m_useCount;
}

void CContextMenuProviderRef::Release(CContextMenuProvider* provider) {
    if (--provider->m_useCount > 0) return;
    *provider->m_registration = nullptr;
    delete provider;
}

}  // namespace vx

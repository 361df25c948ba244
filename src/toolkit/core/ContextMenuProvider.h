#pragma once

#include <memory>

#include "platform/UniqueHandle.h"
#include "toolkit/core/ContextMenu.h"

namespace vx {

// Fills one menu, on first use, for all the controls that share it.
class CContextMenuProvider {
public:
    virtual ~CContextMenuProvider() = default;

    CContextMenu& GetMenu();

protected:
    virtual void FillMenu(CContextMenu& menu) = 0;

private:
    friend class CContextMenuProviderRef;

    std::unique_ptr<CContextMenu> m_menu;
    int m_useCount = 0;
    CContextMenuProvider** m_registration = nullptr;
};

// One use of a shared provider, or none. The provider goes with its last use.
class CContextMenuProviderRef {
public:
    CContextMenuProviderRef() = default;

    explicit operator bool() const { return m_provider != nullptr; }
    CContextMenuProvider* operator->() const { return m_provider.get(); }

private:
    template <typename Provider>
    friend CContextMenuProviderRef GetContextMenuProvider();

    explicit CContextMenuProviderRef(CContextMenuProvider*& registration);
    static void Release(CContextMenuProvider* provider);

    TUniqueHandle<CContextMenuProvider*, Release> m_provider;
};

// The registry: the one live provider of each class, made when it is first asked for. Dialog thread only.
template <typename Provider>
CContextMenuProviderRef GetContextMenuProvider() {
    static constinit CContextMenuProvider* registration = nullptr;
    if (!registration) registration = new Provider;
    return CContextMenuProviderRef(registration);
}

}  // namespace vx

#pragma once

#include "platform/UniqueHandle.h"

namespace vx {

// The module's manifest, which asks for version 6 of the common controls whatever the host's says. In a
// program without one it changes nothing.
class CActivationContext {
public:
    CActivationContext();

    // Windows made in its lifetime get their classes through the manifest.
    class CScope {
    public:
        explicit CScope(const CActivationContext& context);
        ~CScope();
        CScope(const CScope&) = delete;
        CScope& operator=(const CScope&) = delete;

    private:
        ULONG_PTR m_cookie = 0;
        bool m_active;
    };

private:
    TUniqueHandle<HANDLE, ReleaseActCtx> m_context;
};

}  // namespace vx

/*
 * Creates an activation context from a manifest resource of this module and makes it current while
 * a scope object lives. If creation fails, the handle stays empty and scopes do nothing.
 */
#include "toolkit/core/ActivationContext.h"

#include "platform/Module.h"

namespace vx {
namespace {

constexpr WORD kLibraryManifestId = 2;

}  // namespace

CActivationContext::CActivationContext() {
    const std::wstring path = GetModuleFilePath();
    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = path.c_str();
    request.hModule = GetModuleInstance();
    request.lpResourceName = MAKEINTRESOURCEW(kLibraryManifestId);
    // Failure is reported as INVALID_HANDLE_VALUE, not null, so it must not reach m_context, whose
    // test for null decides whether a scope activates.
    if (const HANDLE context = CreateActCtxW(&request); context != INVALID_HANDLE_VALUE)
        m_context.reset(context);
}

CActivationContext::CScope::CScope(const CActivationContext& context)
    : m_active(context.m_context && ActivateActCtx(context.m_context.get(), &m_cookie)) {}

CActivationContext::CScope::~CScope() {
    if (m_active) DeactivateActCtx(0, m_cookie);
}

}  // namespace vx

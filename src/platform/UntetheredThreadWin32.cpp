#include "platform/UntetheredThread.h"

#include <memory>
#include <tuple>
#include <utility>

#include "platform/Boundary.h"

namespace vx {
namespace {

struct Task {
    std::function<void()> body;
    UniqueLibrary module;
};

// The last reference to the module may be this one, so nothing of ours may run after its release.
DWORD WINAPI RunTask(void* argument) noexcept {
    std::unique_ptr<Task> task(static_cast<Task*>(argument));
    GuardBoundary("an untethered thread", task->body);
    const HMODULE module = task->module.release();
    task.reset();
    FreeLibraryAndExitThread(module, 0);
}

}  // namespace

UniqueKernelHandle StartUntetheredThread(std::function<void()> body) {
    auto task = std::make_unique<Task>();
    task->body = std::move(body);
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&RunTask),
                            &module))
        return nullptr;
    task->module.reset(module);
    UniqueKernelHandle thread(CreateThread(nullptr, 0, RunTask, task.get(), 0, nullptr));
    if (thread) std::ignore = task.release();
    return thread;
}

}  // namespace vx

/*
 * Watches the whole process through a vectored exception handler, collecting the module's
 * complaints and ending the program on a crash. The static handler reaches the object through
 * s_current, and a mutex guards the list because lines can arrive on any thread.
 */
#include "e2e/FaultWatch.h"

#include <cstdio>
#include <span>
#include <string_view>
#include <utility>

namespace vx::test {
namespace {

constexpr std::string_view kComplaintStart = "Vellumatrix: ";

// Tests the top four bits: an access violation, 0xC0000005, matches, while a debugger line,
// 0x40010006, does not.
bool IsCrash(DWORD code) {
    return (code & 0xF0000000) == 0xC0000000;
}

// As file and offset, which is what addr2line needs.
void PrintAddress(void* address) {
    MEMORY_BASIC_INFORMATION memory{};
    VirtualQuery(address, &memory, sizeof memory);
    char file[MAX_PATH] = "?";
    GetModuleFileNameA(static_cast<HMODULE>(memory.AllocationBase), file, sizeof file);
    std::printf("    %s +0x%tx\n", file,
                static_cast<char*>(address) - static_cast<char*>(memory.AllocationBase));
}

void ReportCrash(const EXCEPTION_RECORD& record) {
    std::printf("Crash 0x%lx in\n", record.ExceptionCode);
    PrintAddress(record.ExceptionAddress);
    // Flushed before the stack is walked, so that the crash address is out even if the walk itself
    // faults.
    std::fflush(nullptr);
    void* frames[48];
    for (void* frame : std::span(frames, CaptureStackBackTrace(0, std::size(frames), frames, nullptr)))
        PrintAddress(frame);
    std::fflush(nullptr);
}

}  // namespace

CFaultWatch::CFaultWatch() {
    // Set before the handler is added and cleared after it is removed, since Handle uses the
    // pointer without a check.
    s_current = this;
    m_handler = AddVectoredExceptionHandler(TRUE, Handle);
}

CFaultWatch::~CFaultWatch() {
    RemoveVectoredExceptionHandler(m_handler);
    s_current = nullptr;
}

std::vector<std::string> CFaultWatch::TakeComplaints() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_complaints, {});
}

// The system hands a line to the debugger by raising an exception.
LONG CALLBACK CFaultWatch::Handle(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode == DBG_PRINTEXCEPTION_C) {
        // For this exception the first parameter is the length of the line and the second points
        // to its text.
        const std::string_view line = reinterpret_cast<const char*>(record.ExceptionInformation[1]);
        const std::lock_guard lock(s_current->m_mutex);
        if (line.starts_with(kComplaintStart)) s_current->m_complaints.emplace_back(line);
    } else if (IsCrash(record.ExceptionCode)) {
        ReportCrash(record);
        TerminateProcess(GetCurrentProcess(), 1);
    }
    // Lets the search go on, so that ordinary exceptions still reach their own handlers.
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace vx::test

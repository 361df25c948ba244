#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devhost/Descriptor.h"
#include "devhost/Document.h"
#include "host/abi/Records.h"

// A stand-in for the photo editor: it calls a filter module as the real host does, and is stricter about
// what the module does in return. One run at a time in a process, because the callbacks carry no context.

namespace devhost {

// What the host knows of a module. CModuleFile fills it in from a DLL.
struct Module {
    abi::EntryPoint entry = nullptr;
    std::string path;        // in the system's code page, as the plug-ins suite reports it
    void* handle = nullptr;  // as the access suite reports it
    abi::DisplayPixelsProc displayPixels = nullptr;  // a trap when null
};

struct Options {
    abi::PlayInfo playInfo = abi::PlayInfo::Silent;
    std::optional<Descriptor> descriptor;
    std::optional<Rect> filterRect;  // by default the bounds of the selection
    void* window = nullptr;          // the HWND that owns the module's windows
    std::function<void(int done, int total)> onProgress;

    // Where hosts differ.
    bool autoMask = true;  // blend the result into the original through the selection
    bool scripting = true;
    // Lenient hosts convert between the kinds of number; a strict one refuses a classic getter of another
    // kind than the key's.
    bool strictGetters = false;
    bool basicSuite = true;
    std::vector<std::string> missingSuites;
    std::function<void(abi::FilterRecord&)> adjustRecord;  // for anything odder

    // The calls that can fail are counted from 1 over the whole run.
    int failAt = 0;
    abi::OSErr failWith = abi::kReadError;  // the suites fail with a code of their own
    // From this call on the user has cancelled.
    int cancelAt = 0;
};

struct Report {
    abi::OSErr result = abi::kNoError;
    // Every rule that the module broke, suites and handles never given back included.
    std::vector<std::string> violations;
    std::optional<Descriptor> recorded;
    abi::RecordInfo recordInfo = abi::RecordInfo::NoDialog;
    std::vector<std::pair<int, int>> progress;  // done, total
    bool watchSuspended = false;
    int fallibleCalls = 0;
    std::string failedCall;   // the one that failAt or cancelAt hit
    double startSeconds = 0;  // wall time of the start call
};

// Runs the filter from "parameters" to "finish". The document changes only when the result is 0.
Report RunFilter(const Module& module, Document& document, const Options& options = {});

Report RunAbout(const Module& module, const Options& options = {});

// True while the module has control of the calling thread: inside its entry point, but not in a callback.
// Lets a test that fails allocations tell the module's from the host's.
bool IsModuleRunning();

}  // namespace devhost

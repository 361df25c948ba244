/*
 * Runs a filter module through its sequence of calls and collects the outcome in a report. A run
 * object owns the record that the module sees and the servers that answer its requests for pixels,
 * scripting and suites; every selector passes through one method, which settles accounts with the
 * servers afterwards. The callbacks are plain functions and find their run through the current-run
 * base class. The about call takes a shorter way, with a record of its own and no pixel or script
 * server.
 */
#include "devhost/Host.h"

#include <chrono>
#include <cstring>

#include "devhost/PixelServer.h"
#include "devhost/ScriptServer.h"
#include "devhost/SuiteServer.h"

namespace devhost {
namespace {

// 1 GiB, which still fits the signed 32-bit fields of the record.
constexpr std::int32_t kOfferedMemory = 1 << 30;
// A module that never stops asking for pixels must not hang a test.
constexpr int kMaxContinueCalls = 100'000;

// One run of a filter: the record, the servers behind it, and the order of the calls.
class CFilterRun : public TCurrent<CFilterRun> {
public:
    CFilterRun(const Module& module, Document& document, const Options& options, Report& report)
        : m_module(module),
          m_options(options),
          m_report(report),
          m_ledger(options, report),
          m_platform{options.window},
          m_pixels(document, options, m_record),
          m_scripts(options, m_record),
          m_suites(module, options) {
        m_record.hostSig = abi::kHostSignature;
        m_record.maxSpace = m_record.bufferSpace = kOfferedMemory;
        m_record.platformData = &m_platform;
        m_record.sSPBasic = m_suites.GetBasicSuite();
        m_record.plugInRef = m_suites.GetPluginRef();
        FillCallbacks();
        // Comes last, so that a test can override anything set above, callbacks included.
        if (options.adjustRecord) options.adjustRecord(m_record);
    }

    void Run() {
        m_report.result = CallSelectors();
        // Scripting is wound up even after a failure, and is told whether the start call was
        // reached. The pixels are accepted only on success, which leaves the document unchanged
        // otherwise.
        m_scripts.Finish(m_report, m_started);
        if (m_report.result == abi::kNoError) m_pixels.Accept();
    }

private:
    // Lambdas without captures convert to the function pointers of the record, so the run has to
    // be fetched with Current().
    void FillCallbacks() {
        m_record.abortProc = []() -> abi::Boolean {
            const CCallback call("abortProc");
            return Current().m_ledger.IsCancelled();
        };
        m_record.progressProc = [](std::int32_t done, std::int32_t total) {
            const CCallback call("progressProc");
            // A bad pair such as 5 of 4 is refused but still recorded and passed on.
            if (done < 0 || done > total) call.Refuse("done lies outside 0..total");
            Current().m_report.progress.emplace_back(done, total);
            if (Current().m_options.onProgress) Current().m_options.onProgress(done, total);
        };
        m_record.displayPixels = [](const abi::PixelMap* map, const abi::Rect32* source, std::int32_t row,
                                    std::int32_t column, void* dc) {
            const CCallback call("displayPixels");
            const abi::DisplayPixelsProc display = Current().m_module.displayPixels;
            if (!display) return call.Refuse("this host has no screen");
            if (const abi::OSErr error = call.InjectedError()) return error;
            const abi::OSErr result = display(map, source, row, column, dc);
            // Only a parameter error is laid to the module's charge; other errors go back to it as
            // they are.
            return result == abi::kParameterError ? call.Refuse("the pixel map is malformed") : result;
        };
        m_properties.set = [](FourCCId signature, FourCCId key, std::int32_t, std::intptr_t simple,
                              abi::Handle) {
            const CCallback call("setProperty");
            // Any other property is answered with an error code, but not refused as a broken rule.
            if (signature != abi::kHostSignature || key != abi::kWatchSuspension) return abi::kNoSuchProperty;
            if (const abi::OSErr error = call.InjectedError()) return error;
            Current().m_report.watchSuspended = simple != 0;
            return abi::kNoError;
        };
        m_record.propertyProcs = &m_properties;
    }

    abi::OSErr CallSelectors() {
        using enum abi::Selector;
        if (m_options.playInfo == abi::PlayInfo::ShowDialog)
            if (const abi::OSErr error = Call(Parameters)) return error;
        if (const abi::OSErr error = Call(Prepare)) return error;

        const auto began = std::chrono::steady_clock::now();
        // Set before the call, so it holds even when the start fails; the time is likewise
        // recorded before the result is examined.
        m_started = true;
        const abi::OSErr started = Call(Start);
        m_report.startSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (started != abi::kNoError) return started;

        // A module that sets no request gets no continue call at all. An error from start, from
        // serving a request or from continue ends the run without the finish call.
        for (int calls = 0; m_pixels.HasRequest(); ++calls) {
            if (calls == kMaxContinueCalls) return CCallback("continue").Refuse("the requests never end");
            if (const abi::OSErr error = m_pixels.Advance()) return error;
            if (const abi::OSErr error = Call(Continue)) return error;
        }
        return Call(Finish);
    }

    abi::OSErr Call(abi::Selector selector) {
        const abi::OSErr result = m_ledger.CallModule(m_module, selector, &m_record);
        // Done whatever the module returned, and before the next request is served. The check
        // after it means that a suite may not be held from one selector to the next.
        m_pixels.Commit();
        m_suites.ExpectAllReleased();
        return result;
    }

    const Module& m_module;
    const Options& m_options;
    Report& m_report;
    CLedger m_ledger;
    // Declared before the pixel and script servers, which are constructed with a reference to it.
    abi::FilterRecord m_record{};
    abi::PlatformData m_platform;
    // Starts with traps in the procedures; FillCallbacks then replaces only the setter.
    abi::PropertyProcs m_properties = TrappedProcs<abi::PropertyProcs>(1);
    CPixelServer m_pixels;
    CScriptServer m_scripts;
    CSuiteServer m_suites;
    bool m_started = false;  // whether the start call was made
};

}  // namespace

Report RunFilter(const Module& module, Document& document, const Options& options) {
    Report report;
    CFilterRun(module, document, options, report).Run();
    return report;
}

Report RunAbout(const Module& module, const Options& options) {
    Report report;
    CLedger ledger(options, report);
    CSuiteServer suites(module, options);
    abi::PlatformData platform{options.window};
    abi::AboutRecord record{&platform, suites.GetBasicSuite(), suites.GetPluginRef()};
    // Whoever takes this for a filter record finds nonsense, not harmless zeros.
    std::ranges::fill(record.unused24, std::byte{0x5A});
    // Copied after the fill, or the filler bytes themselves would count as written by the module.
    const abi::AboutRecord given = record;
    report.result = ledger.CallModule(module, abi::Selector::About, &record);
    if (std::memcmp(&record, &given, sizeof record) != 0) ledger.Complain("the about record was written");
    suites.ExpectAllReleased();
    return report;
}

}  // namespace devhost

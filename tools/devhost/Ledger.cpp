/*
 * Tracks whether module or host code has control during a run: CallModule hands it to the module,
 * and a CCallback takes it back for as long as it lives. Counts of fallible calls and broken rules
 * go into the shared Report.
 */
#include "devhost/Ledger.h"

namespace devhost {

abi::OSErr CLedger::CallModule(const Module& module, abi::Selector selector, void* record) {
    abi::OSErr result = abi::kNoError;
    m_moduleHasControl = true;
    module.entry(selector, record, &m_moduleData, &result);
    m_moduleHasControl = false;
    // The constructor of a callback on another thread just stores its name, and the complaint is
    // made here, back on the host thread. Of several such names the last one stays.
    if (const char* name = m_strayCall.exchange(nullptr))
        Complain(std::string(name) + ": called from another thread");
    return result;
}

void CLedger::ExpectNoneLeft(std::size_t count, const char* what) {
    if (count != 0) Complain(std::to_string(count) + " " + what + " never given back");
}

CCallback::CCallback(const char* name) : m_name(name) {
    if (m_ledger.IsHostThread())
        m_moduleHadControl = std::exchange(m_ledger.m_moduleHasControl, false);
    else
        m_ledger.m_strayCall = name;
}

CCallback::~CCallback() {
    if (m_moduleHadControl) m_ledger.m_moduleHasControl = true;
}

abi::OSErr CCallback::InjectedError() const {
    // Counts before comparing, so from a count of 0 a failAt of 3 hits the third call, and that
    // one alone.
    if (++m_ledger.m_report.fallibleCalls != m_ledger.m_options.failAt) return abi::kNoError;
    m_ledger.m_report.failedCall = m_name;
    return m_ledger.m_options.failWith;
}

abi::OSErr CCallback::InjectedErrorOrCancel() const {
    if (const abi::OSErr error = InjectedError()) return error;
    if (!m_ledger.IsCancelled()) return abi::kNoError;
    m_ledger.m_report.failedCall = m_name;
    return abi::kUserCancelled;
}

abi::OSErr CCallback::Refuse(const std::string& reason) const {
    m_ledger.Complain(m_name + (": " + reason));
    return abi::kParameterError;
}

abi::SPErr Trap() {
    CCallback("a table").Refuse("an unused slot was called");
    return abi::kSuiteNotImplemented;
}

bool IsModuleRunning() {
    // Exists() comes first because Current() dereferences the pointer that is null without a
    // ledger.
    return CLedger::Exists() && CLedger::Current().IsModuleRunning();
}

}  // namespace devhost

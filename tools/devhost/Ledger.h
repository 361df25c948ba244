#pragma once

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "devhost/Host.h"

namespace devhost {

// Makes the one live object of a class reachable from the callbacks, which carry no context.
template <typename Class>
class TCurrent {
public:
    TCurrent(const TCurrent&) = delete;
    TCurrent& operator=(const TCurrent&) = delete;

    static bool Exists() { return s_current != nullptr; }
    static Class& Current() { return static_cast<Class&>(*s_current); }

protected:
    TCurrent() { s_current = this; }
    ~TCurrent() { s_current = nullptr; }

private:
    static inline TCurrent* s_current = nullptr;
};

// Keeps the books of one run: who has control, which call is to fail, and which rules were broken.
class CLedger : public TCurrent<CLedger> {
public:
    CLedger(const Options& options, Report& report) : m_options(options), m_report(report) {}

    abi::OSErr CallModule(const Module& module, abi::Selector selector, void* record);
    bool IsModuleRunning() const { return !IsHostThread() || m_moduleHasControl; }
    bool IsCancelled() const {
        return m_options.cancelAt > 0 && m_report.fallibleCalls >= m_options.cancelAt;
    }

    void Complain(std::string violation) { m_report.violations.push_back(std::move(violation)); }
    void ExpectNoneLeft(std::size_t count, const char* what);

private:
    friend class CCallback;

    bool IsHostThread() const { return std::this_thread::get_id() == m_thread; }

    const Options& m_options;
    Report& m_report;
    const std::thread::id m_thread = std::this_thread::get_id();
    std::intptr_t m_moduleData = 0;
    bool m_moduleHasControl = false;
    std::atomic<const char*> m_strayCall = nullptr;  // made from another thread
};

// Stands at the top of every callback.
class CCallback {
public:
    explicit CCallback(const char* name);
    ~CCallback();
    CCallback(const CCallback&) = delete;
    CCallback& operator=(const CCallback&) = delete;

    // Counts this call as one that can fail; the error when it is the one to fail.
    [[nodiscard]] abi::OSErr InjectedError() const;
    // The same for a call that the user can cancel.
    [[nodiscard]] abi::OSErr InjectedErrorOrCancel() const;
    // Notes a broken rule and returns the error to answer with.
    abi::OSErr Refuse(const std::string& reason) const;

private:
    CLedger& m_ledger = CLedger::Current();
    const char* m_name;
    bool m_moduleHadControl = false;
};

abi::SPErr Trap();

// A suite or procs table with a trap in every slot.
template <typename Table>
Table TrappedTable() {
    Table table;
    const auto trap = &Trap;
    for (std::size_t offset = 0; offset < sizeof table; offset += sizeof trap)
        std::memcpy(reinterpret_cast<char*>(&table) + offset, &trap, sizeof trap);
    return table;
}

template <typename Table>
Table TrappedProcs(std::int16_t version) {
    auto table = TrappedTable<Table>();
    table.version = version;
    table.count = sizeof table / sizeof(abi::UnusedSlot) - 1;
    return table;
}

}  // namespace devhost

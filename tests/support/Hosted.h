#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "devhost/Host.h"
#include "host/HostSuites.h"

namespace vx::test {

using StartHandler = std::function<abi::OSErr(abi::FilterRecord&, CHostSuites&)>;

// Runs `start` as a module's start call in the stand-in host, and expects it to break none of its rules.
inline devhost::Report RunHosted(devhost::Document& document, const devhost::Options& options,
                                 const StartHandler& start) {
    static const StartHandler* handler;
    handler = &start;
    const auto entry = [](abi::Selector selector, void* block, std::intptr_t*, abi::OSErr* result) {
        if (selector != abi::Selector::Start) return;
        auto& record = *static_cast<abi::FilterRecord*>(block);
        CHostSuites suites(record.sSPBasic);
        *result = (*handler)(record, suites);
    };
    devhost::Report report = devhost::RunFilter({.entry = entry}, document, options);
    handler = nullptr;
    EXPECT_EQ(report.violations, std::vector<std::string>());
    return report;
}

}  // namespace vx::test

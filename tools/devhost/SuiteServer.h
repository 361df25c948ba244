#pragma once

#include <string_view>
#include <vector>

#include "devhost/Ledger.h"

namespace devhost {

// The basic suite and the suites that it hands out.
class CSuiteServer : public TCurrent<CSuiteServer> {
public:
    CSuiteServer(const Module& module, const Options& options);

    // For the record of a call; null when this host has none.
    const abi::BasicSuite* GetBasicSuite() const { return m_options.basicSuite ? &m_basic : nullptr; }
    abi::PluginRef GetPluginRef() { return reinterpret_cast<abi::PluginRef>(this); }

    // After each call of the module: it may keep no suite.
    void ExpectAllReleased();

private:
    struct Offer {
        std::string_view name;
        std::int32_t version;
        const void* table;
        int held = 0;
    };

    template <typename Suite>
    void AddOffer(const Suite& suite);
    Offer* FindOffer(std::string_view name, std::int32_t version);
    void FillBasicSuite();
    void FillModuleSuites();

    const Module& m_module;
    const Options& m_options;
    std::vector<Offer> m_offers;
    abi::BasicSuite m_basic = TrappedTable<abi::BasicSuite>();
    abi::PluginsSuite m_plugins = TrappedTable<abi::PluginsSuite>();
    abi::AccessSuite m_access = TrappedTable<abi::AccessSuite>();
    abi::ColorSpaceSuite m_colorSpace = TrappedTable<abi::ColorSpaceSuite>();
    abi::ActionDescriptorSuite m_descriptors;
};

}  // namespace devhost

/*
 * Serves suites to a module: tables of plain function pointers that it looks up by name and
 * version. The constructor fills the tables and lists those on offer, and the module then acquires
 * and releases them through the basic suite. The lambdas in the tables capture nothing, so they
 * reach the server's state through Current() and need a live server while the module runs.
 * Acquiring and releasing move a count on the offer, which ExpectAllReleased() adds up and clears.
 */
#include "devhost/SuiteServer.h"

#include <span>

#include "devhost/Lab.h"
#include "devhost/ScriptServer.h"

namespace devhost {
namespace {

constexpr std::size_t kMaxPathBytes = 299;

// Converts in place. Each entry has four samples, of which the first is left alone and the other
// three are the colour.
template <typename Sample>
abi::SPErr ConvertColors(abi::ColorSpace from, abi::ColorSpace to, void* entries, std::int16_t count) {
    using enum abi::ColorSpace;
    const CCallback call(sizeof(Sample) == 1 ? "Convert8" : "Convert16");
    if (count < 0) return call.Refuse("the count is negative");
    if (!(from == Rgb && to == Lab) && !(from == Lab && to == Rgb)) return abi::kSuiteNotImplemented;
    if (call.InjectedError()) return abi::kSuiteBadParameter;

    const auto convert = to == Lab ? RgbToLab : LabToRgb;
    for (auto& entry : std::span(static_cast<std::array<Sample, 4>*>(entries), count)) {
        const Samples color{entry[1], entry[2], entry[3]};
        // Only 16-bit samples can fail this, as an 8-bit one ends at 255. Entries ahead of a
        // refused one have been converted by then.
        if (std::ranges::max(color) > abi::kMaxSample16) return call.Refuse("a sample is above 32768");
        const Samples result = convert(color, 8 * sizeof(Sample));
        for (int i = 0; i < 3; ++i) entry[i + 1] = static_cast<Sample>(result[i]);
    }
    return abi::kNoError;
}

}  // namespace

CSuiteServer::CSuiteServer(const Module& module, const Options& options)
    : m_module(module), m_options(options), m_descriptors(CScriptServer::MakeSuite()) {
    FillBasicSuite();
    FillModuleSuites();
    m_colorSpace.Convert8 = ConvertColors<std::uint8_t>;
    m_colorSpace.Convert16 = ConvertColors<std::uint16_t>;

    AddOffer(m_plugins);
    AddOffer(m_access);
    AddOffer(m_colorSpace);
    // The descriptor suite is offered only if a script server exists already, so that server has
    // to be built before this one.
    if (CScriptServer::Exists()) AddOffer(m_descriptors);
}

template <typename Suite>
void CSuiteServer::AddOffer(const Suite& suite) {
    // An offer keeps the address of the table, not a copy.
    if (std::ranges::count(m_options.missingSuites, Suite::kName) == 0)
        m_offers.push_back({Suite::kName, Suite::kVersion, &suite});
}

CSuiteServer::Offer* CSuiteServer::FindOffer(std::string_view name, std::int32_t version) {
    for (Offer& offer : m_offers)
        if (offer.name == name && offer.version == version) return &offer;
    return nullptr;
}

void CSuiteServer::FillBasicSuite() {
    m_basic.AcquireSuite = [](const char* name, std::int32_t version, const void** suite) -> abi::SPErr {
        const CCallback call("AcquireSuite");
        Offer* offer = Current().FindOffer(name, version);
        if (!offer || call.InjectedError()) return abi::kSuiteNotFound;
        ++offer->held;
        *suite = offer->table;
        return abi::kNoError;
    };
    m_basic.ReleaseSuite = [](const char* name, std::int32_t version) -> abi::SPErr {
        const CCallback call("ReleaseSuite");
        Offer* offer = Current().FindOffer(name, version);
        if (!offer || offer->held == 0) return call.Refuse(name + std::string(" is not held"));
        --offer->held;
        return abi::kNoError;
    };
}

void CSuiteServer::FillModuleSuites() {
    m_plugins.GetPluginFileSpecification = [](abi::PluginRef plugin, abi::FileSpec* file) -> abi::SPErr {
        const CCallback call("GetPluginFileSpecification");
        if (plugin != Current().GetPluginRef() || call.InjectedError()) return abi::kSuiteBadParameter;
        // copy() returns how many bytes it wrote, at most 299, and adds no terminator, so that
        // number is the terminator's index.
        file->path[Current().m_module.path.copy(file->path, kMaxPathBytes)] = '\0';
        return abi::kNoError;
    };
    m_access.GetPluginAccess = [](abi::PluginRef plugin, abi::AccessRef* access) -> abi::SPErr {
        const CCallback call("GetPluginAccess");
        if (plugin != Current().GetPluginRef() || call.InjectedError()) return abi::kSuiteBadParameter;
        *access = reinterpret_cast<abi::AccessRef>(&Current().m_access);
        return abi::kNoError;
    };
    m_access.GetAccessInfo = [](abi::AccessRef access, abi::AccessInfo* info) -> abi::SPErr {
        const CCallback call("GetAccessInfo");
        if (access != reinterpret_cast<abi::AccessRef>(&Current().m_access))
            return call.Refuse("the access is not the host's");
        if (call.InjectedError()) return abi::kSuiteBadParameter;
        *info = {.defaultModule = Current().m_module.handle};
        return abi::kNoError;
    };
}

void CSuiteServer::ExpectAllReleased() {
    std::size_t held = 0;
    // exchange() zeroes each count, so a suite kept by one call is not reported again after the
    // next.
    for (Offer& offer : m_offers) held += std::exchange(offer.held, 0);
    CLedger::Current().ExpectNoneLeft(held, "suites");
}

}  // namespace devhost

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "e2e/ModuleTest.h"
#include "support/HostDocuments.h"

namespace vx::test {
namespace {

using devhost::Descriptor;
using devhost::Document;
using devhost::Float;
using devhost::Percent;

std::string Name(FourCCId id) {
    return {static_cast<char>(id >> 24), static_cast<char>(id >> 16), static_cast<char>(id >> 8),
            static_cast<char>(id)};
}

// An action played to the built module by a host that converts between the kinds of number, and by one
// that refuses a getter of another kind than the key's.
class ScriptedRun : public CModuleTest, public testing::WithParamInterface<bool> {
protected:
    devhost::Options Played(Descriptor descriptor) const {
        return {.descriptor = std::move(descriptor), .strictGetters = GetParam()};
    }

    const Document m_original = MakeSkin({96, 64});
};

TEST_P(ScriptedRun, ReadsEachKeyByItsKindAndAnUnreadableOneCostsOnlyItself) {
    Filtered(m_original, Played({{param::kMedium, 9}, {param::kSharpness, 9}}));
    Document document = m_original;
    const Descriptor keys{{param::kFine, 5},
                          {param::kMedium, std::string("six")},  // raw bytes
                          {param::kLarge, Float{7.9}},
                          {param::kMaskOpacity, 60},
                          {param::kThreshold, Percent{30}},
                          {param::kApplyMask, 0},
                          {param::kPortraitSize, 2},
                          {param::kSharpness, Percent{NAN}},
                          {param::kWarmth, -3}};
    ASSERT_EQ(RunFilter(document, Played(keys)).result, 0);
    EXPECT_FALSE(document == m_original);

    const std::optional<CValueList> used = ReadLastUsed();
    ASSERT_TRUE(used);
    const std::pair<FourCCId, int> expected[] = {
        {param::kFine, 5},         {param::kMedium, 9},     {param::kLarge, 7},
        {param::kMaskOpacity, 60}, {param::kThreshold, 30}, {param::kApplyMask, 0},
        {param::kPortraitSize, 2}, {param::kSharpness, 9},  {param::kWarmth, -3},
    };
    for (const auto& [id, value] : expected) EXPECT_EQ(used->GetValue(id), value) << Name(id);
}

// The handle is the module's from the start call on, whatever stops it from reading.
TEST_P(ScriptedRun, ARefusedDescriptorSuiteStillDisposesOfTheDescriptor) {
    Document document = m_original;
    devhost::Options options = Played({{param::kFine, 5}});
    options.missingSuites = {abi::ActionDescriptorSuite::kName};
    EXPECT_EQ(RunFilter(document, options).result, abi::kHostInsufficient);
    EXPECT_TRUE(document == m_original);
}

INSTANTIATE_TEST_SUITE_P(Hosts, ScriptedRun, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "Strict" : "Lenient";
});

}  // namespace
}  // namespace vx::test

/*
 * Reads and writes scripting descriptors through the test host, and checks which values end up in
 * the session or in the recorded descriptor. Read and Write run the code inside a hosted filter
 * call, with the getters strict or lenient as the test's parameter says. Both work on the one
 * session of the fixture, so values carry over from one call to the next within a test. Tests that
 * look for a kept value therefore set or reset the session first.
 */
#include "host/Scripting.h"

#include <array>
#include <cmath>

#include "app/ProductTables.h"
#include "model/Session.h"
#include "support/Hosted.h"

namespace vx::test {
namespace {

using devhost::Descriptor;
using devhost::Enumerated;
using devhost::Float;
using devhost::Percent;

// The key that holds a whole preset text, next to the keys of single parameters.
constexpr FourCCId kText = FourCC("pdRw");

// In a host that converts between the kinds of number, and in one that refuses a getter of another kind.
class Scripting : public testing::TestWithParam<bool> {
protected:
    Scripting() { DefineParameters(Values()); }

    CValueList& Values() { return m_session.GetValueList(); }

    devhost::Report Read(devhost::Options options) {
        options.strictGetters = GetParam();
        return RunHosted(m_document, options, [&](abi::FilterRecord& record, CHostSuites& suites) {
            return ReadScriptingParameters(record, suites, m_session);
        });
    }
    devhost::Report Write(devhost::Options options = {}) {
        options.strictGetters = GetParam();
        return RunHosted(m_document, options, [&](abi::FilterRecord& record, CHostSuites& suites) {
            return WriteScriptingParameters(record, suites, m_session);
        });
    }

    // The preset text of the defaults with these two changed.
    static std::string MakeText(int fine, int medium) {
        CSession other;
        DefineParameters(other.GetValueList());
        other.GetValueList().SetValue(param::kFine, fine);
        other.GetValueList().SetValue(param::kMedium, medium);
        return other.SaveScriptText();
    }

    CSession m_session;
    devhost::Document m_document = devhost::Document::Blank(devhost::ColorModel::Rgb, {1, 1}, 8);
};

// Each key is read by the kind that the descriptor gives it, whatever the parameter's own kind.
TEST_P(Scripting, ReadsEachKindOfKeyAndClampsIt) {
    // Fractions are cut towards zero, so -6.9 becomes -6, and a value outside the range moves to
    // its nearest end, so -70 becomes -20. Numbers such as 1e300 have to be limited before they
    // become an int, which could not hold them. An enumerated value counts only together with its
    // own type: mmWt under tpPs gives 0, although the case before it left 2.
    const struct {
        FourCCId key;
        devhost::DescriptorValue stored;
        int expected;
    } cases[] = {
        {param::kFine, -7, -7},
        {param::kFine, -70, -20},
        {param::kFine, Float{-6.9}, -6},
        {param::kFine, Percent{8.5}, 8},
        {param::kFine, true, 1},
        {param::kMaskOpacity, Percent{50.9}, 50},
        {param::kMaskOpacity, 40, 40},
        {param::kMaskOpacity, Float{30.5}, 30},
        {param::kMaskOpacity, Float{1e300}, 100},
        {param::kMaskFuzziness, Percent{-1e300}, 0},
        {param::kApplyMask, false, 0},
        {param::kApplyMask, 0, 0},
        {param::kApplyMask, Percent{1}, 1},
        {param::kEnhancements, 7, 1},
        {param::kMaskMatte, Enumerated{FourCC("tpMm"), FourCC("mmBl")}, 2},
        {param::kMaskMatte, Enumerated{FourCC("tpPs"), FourCC("mmWt")}, 0},
        {param::kMaskMatte, 7, 2},
        {param::kPortraitSize, Enumerated{FourCC("tpPs"), FourCC("psLg")}, 3},
        {param::kPortraitSize, 2, 2},
        {param::kRunFromConsole, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read({.descriptor = Descriptor{{c.key, c.stored}}}).result, 0);
        EXPECT_EQ(Values().GetValue(c.key), c.expected) << "case " << &c - cases;
    }
}

TEST_P(Scripting, SingleKeysWinOverTheTextAndSurviveUnknownKeys) {
    // The key for kFine stands before the text here and still wins, so the order in the descriptor
    // does not decide. kMedium has no key of its own and takes 12 from the text.
    Read({.descriptor = Descriptor{{param::kFine, 5},
                                   {kText, MakeText(11, 12)},
                                   {FourCC("kwYH"), 3},
                                   {FourCC("what"), true},
                                   {param::kLarge, 9}}});
    EXPECT_EQ(Values().GetValue(param::kFine), 5);
    EXPECT_EQ(Values().GetValue(param::kMedium), 12);
    EXPECT_EQ(Values().GetValue(param::kLarge), 9);
}

// Such a key keeps the value that it had before, from the preset text or from the last run.
TEST_P(Scripting, AnUnreadableKeyCostsOnlyItselfButUnreadableTextIsAnError) {
    // Earlier values for the three bad keys: the string and the NaN must leave 3 and 70 in place,
    // while the unknown enumeration replaces 9 by 0.
    Values().SetValue(param::kMedium, 3);
    Values().SetValue(param::kMaskOpacity, 70);
    Values().SetValue(param::kSharpness, 9);
    const Descriptor badKeys{{param::kFine, 5},
                             {param::kMedium, std::string("six")},
                             {param::kLarge, 7},
                             {param::kMaskOpacity, Percent{NAN}},
                             {param::kSharpness, Enumerated{FourCC("tpXx"), FourCC("xxXx")}},
                             {param::kWarmth, Float{-4}}};
    EXPECT_EQ(Read({.descriptor = badKeys}).result, 0);
    EXPECT_EQ(Values().GetValue(param::kFine), 5);
    EXPECT_EQ(Values().GetValue(param::kMedium), 3);
    EXPECT_EQ(Values().GetValue(param::kLarge), 7);
    EXPECT_EQ(Values().GetValue(param::kMaskOpacity), 70);
    EXPECT_EQ(Values().GetValue(param::kSharpness), 0);  // readable, but of no enumeration that it knows
    EXPECT_EQ(Values().GetValue(param::kWarmth), -4);

    EXPECT_NE(Read({.descriptor = Descriptor{{kText, 1}}}).result, 0);
}

TEST_P(Scripting, AKeyThatTheHostWillNotReadCostsOnlyItself) {
    const Descriptor keys{{param::kFine, 5}, {param::kMedium, 6}, {param::kLarge, 7}};
    const int calls = Read({.descriptor = keys}).fallibleCalls;
    std::size_t failedGetters = 0;
    for (int call = 1; call <= calls; ++call) {
        // A failed key keeps its earlier value, and that would be the right one from the run
        // before, so without the reset a failure would not show.
        for (CValue& value : Values()) value.ResetToDefault();
        const devhost::Report report = Read({.descriptor = keys, .failAt = call});
        if (report.failedCall != "getInteger") continue;
        EXPECT_EQ(report.result, 0);
        std::array expected{5, 6, 7};
        // The failures come in the order of the keys: the first getter to fail leaves 0, 6, 7 and
        // the second 5, 0, 7. A fourth would make at() throw.
        expected.at(failedGetters++) = 0;  // the default
        EXPECT_EQ((std::array{Values().GetValue(param::kFine), Values().GetValue(param::kMedium),
                              Values().GetValue(param::kLarge)}),
                  expected);
    }
    EXPECT_EQ(failedGetters, 3U);
}

TEST_P(Scripting, ARefusedSuiteStillDisposesOfTheDescriptor) {
    // Neither the default 0 nor the 5 in the descriptor, so it shows that the session was left
    // alone.
    Values().SetValue(param::kFine, 2);
    const devhost::Report report = Read(
        {.descriptor = Descriptor{{param::kFine, 5}}, .missingSuites = {abi::ActionDescriptorSuite::kName}});
    EXPECT_EQ(report.result, abi::kHostInsufficient);
    EXPECT_EQ(Values().GetValue(param::kFine), 2);
}

TEST_P(Scripting, PlayInfoDecidesAboutTheWindowEvenWithoutADescriptor) {
    // Without scripting the window is wanted even when playInfo says Silent, while a missing
    // descriptor alone does not bring it up.
    const struct {
        devhost::Options options;
        bool wantsDialog;
    } cases[] = {
        {{.playInfo = abi::PlayInfo::ShowDialog}, true},
        {{.playInfo = abi::PlayInfo::DialogIfNeeded}, false},
        {{.playInfo = abi::PlayInfo::Silent}, false},
        {{.playInfo = abi::PlayInfo::Silent, .scripting = false}, true},
    };
    for (const auto& c : cases) {
        RunHosted(m_document, c.options, [&](abi::FilterRecord& record, CHostSuites& suites) {
            EXPECT_EQ(ReadScriptingParameters(record, suites, m_session), 0);
            EXPECT_EQ(WantsDialog(record), c.wantsDialog) << "case " << &c - cases;
            return abi::kNoError;
        });
    }
}

TEST_P(Scripting, WhatIsRecordedPlaysBack) {
    Values().SetValue(param::kSettings, preset::kGlamour);
    Values().SetValue(param::kWarmth, -8);
    Values().SetValue(param::kOutput, OutputTarget::NewLayer);
    Values().SetValue(param::kNewLayerOpacity, 60);
    // Taken before Write, as the reference for the values that come back at the end.
    const CValueDataList recordedValues(Values());

    const devhost::Report report = Write();
    // The output target and the opacity have keys of their own beside the text, which has to bring
    // back the rest, such as the warmth. NewLayer is stored as 1.
    const Descriptor expected{
        {param::kOutput, 1}, {kText, m_session.SaveScriptText()}, {param::kNewLayerOpacity, 60}};
    ASSERT_EQ(report.recorded, expected);
    EXPECT_EQ(report.recordInfo, abi::RecordInfo::DialogOptional);

    // Without the reset the last comparison would hold even if nothing was read.
    for (CValue& value : Values()) value.ResetToDefault();
    Read({.descriptor = report.recorded});
    EXPECT_TRUE(CollectChangedValues(recordedValues, CValueDataList(Values())).empty());
}

TEST_P(Scripting, AFailedWriteRecordsNothing) {
    const int calls = Write().fallibleCalls;
    ASSERT_GT(calls, 0);
    // Fails each call in turn: wherever the write breaks off, no partly filled descriptor may
    // remain in the report.
    for (int call = 1; call <= calls; ++call) {
        const devhost::Report report = Write({.failAt = call});
        EXPECT_NE(report.result, 0) << report.failedCall;
        EXPECT_FALSE(report.recorded) << report.failedCall;
    }
}

INSTANTIATE_TEST_SUITE_P(Hosts, Scripting, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "Strict" : "Lenient";
});

}  // namespace
}  // namespace vx::test

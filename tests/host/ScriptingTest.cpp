#include "host/Scripting.h"

#include <cmath>

#include "app/ProductTables.h"
#include "model/Session.h"
#include "support/Hosted.h"

namespace vx::test {
namespace {

using devhost::Descriptor;
using devhost::Enumerated;
using devhost::Percent;

constexpr FourCCId kText = FourCC("pdRw");

class Scripting : public testing::Test {
protected:
    Scripting() { DefineParameters(Values()); }

    CValueList& Values() { return m_session.GetValueList(); }

    devhost::Report Read(const devhost::Options& options) {
        return RunHosted(m_document, options, [&](abi::FilterRecord& record, CHostSuites& suites) {
            return ReadScriptingParameters(record, suites, m_session);
        });
    }
    devhost::Report Write(const devhost::Options& options = {}) {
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

TEST_F(Scripting, ReadsEachKindOfKeyAndClampsIt) {
    const struct {
        FourCCId key;
        devhost::DescriptorValue stored;
        int expected;
    } cases[] = {
        {param::kFine, -7, -7},
        {param::kFine, -70, -20},
        {param::kMaskOpacity, Percent{50.9}, 50},
        {param::kMaskFuzziness, Percent{-1e300}, 0},
        {param::kMaskOpacity, Percent{NAN}, 100},
        {param::kApplyMask, false, 0},
        {param::kMaskMatte, Enumerated{FourCC("tpMm"), FourCC("mmBl")}, 2},
        {param::kMaskMatte, Enumerated{FourCC("tpPs"), FourCC("mmWt")}, 0},
        {param::kMaskMatte, 7, 2},
        {param::kPortraitSize, Enumerated{FourCC("tpPs"), FourCC("psLg")}, 3},
        {param::kRunFromConsole, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read({.descriptor = Descriptor{{c.key, c.stored}}}).result, 0);
        EXPECT_EQ(Values().GetValue(c.key), c.expected) << "case " << &c - cases;
    }
}

TEST_F(Scripting, SingleKeysWinOverTheTextAndSurviveUnknownKeys) {
    Read({.descriptor = Descriptor{{param::kFine, 5},
                                   {kText, MakeText(11, 12)},
                                   {FourCC("kwYH"), 3},
                                   {FourCC("what"), true},
                                   {param::kLarge, 9}}});
    EXPECT_EQ(Values().GetValue(param::kFine), 5);
    EXPECT_EQ(Values().GetValue(param::kMedium), 12);
    EXPECT_EQ(Values().GetValue(param::kLarge), 9);
}

TEST_F(Scripting, AnUnreadableKeyEndsTheReadingButUnreadableTextIsAnError) {
    const Descriptor badKey{{param::kFine, 5}, {param::kMedium, std::string("six")}, {param::kLarge, 7}};
    EXPECT_EQ(Read({.descriptor = badKey}).result, 0);
    EXPECT_EQ(Values().GetValue(param::kFine), 5);
    EXPECT_EQ(Values().GetValue(param::kLarge), 0);

    EXPECT_NE(Read({.descriptor = Descriptor{{kText, 1}}}).result, 0);
}

TEST_F(Scripting, PlayInfoDecidesAboutTheWindowEvenWithoutADescriptor) {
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

TEST_F(Scripting, WhatIsRecordedPlaysBack) {
    Values().SetValue(param::kSettings, preset::kGlamour);
    Values().SetValue(param::kWarmth, -8);
    Values().SetValue(param::kOutput, OutputTarget::NewLayer);
    Values().SetValue(param::kNewLayerOpacity, 60);
    const CValueDataList recordedValues(Values());

    const devhost::Report report = Write();
    const Descriptor expected{
        {param::kOutput, 1}, {kText, m_session.SaveScriptText()}, {param::kNewLayerOpacity, 60}};
    ASSERT_EQ(report.recorded, expected);
    EXPECT_EQ(report.recordInfo, abi::RecordInfo::DialogOptional);

    for (CValue& value : Values()) value.ResetToDefault();
    Read({.descriptor = report.recorded});
    EXPECT_TRUE(CollectChangedValues(recordedValues, CValueDataList(Values())).empty());
}

TEST_F(Scripting, AFailedWriteRecordsNothing) {
    const int calls = Write().fallibleCalls;
    ASSERT_GT(calls, 0);
    for (int call = 1; call <= calls; ++call) {
        const devhost::Report report = Write({.failAt = call});
        EXPECT_NE(report.result, 0) << report.failedCall;
        EXPECT_FALSE(report.recorded) << report.failedCall;
    }
}

}  // namespace
}  // namespace vx::test

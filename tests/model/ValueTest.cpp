#include "model/Value.h"

#include "support/ModelFixture.h"

namespace vx {
namespace {

TEST(ValueData, KeysFallBackToTheMainValueWhichFollowsEverySet) {
    CValueData value(1, 7);
    value.AddToList(4);
    value.SetKeyValue(3, 9);
    EXPECT_EQ(value.GetKeyValue(3), 9);
    EXPECT_EQ(value.GetKeyValue(4), 7);

    value.SetCurrentKey(2);
    value.SetValue(5);
    EXPECT_EQ(value.GetValueMap(), (std::map<int, int>{{-1, 5}, {2, 5}, {3, 9}}));
    EXPECT_TRUE(std::ranges::equal(value.GetList(), std::vector{4}));
    value.AddToList(6);
    EXPECT_TRUE(std::ranges::equal(value.GetList(), std::vector{6}));
}

TEST(ValueData, EqualityLooksAtEverythingButTheId) {
    const CValueData plain(1, 7);
    EXPECT_TRUE(plain.IsEqual({2, 7}));

    std::vector others(4, plain);
    others[0].SetValue(8);
    others[1].SetCurrentKey(0);
    others[2].SetKeyValue(0, 7);
    others[3].AddToList(7);
    for (const CValueData& other : others) EXPECT_FALSE(plain.IsEqual(other));
}

TEST(ValueData, ScalesToTheEnginesUnits) {
    const struct {
        FourCCId id;
        int value;
        bool isHue;
        int expected;
    } cases[] = {
        {param::kMaskHue, 0, true, 65535 - 4608},   {param::kMaskHue, 60, true, 0},
        {param::kMaskHue, 200, true, 15360 - 4608}, {param::kMaskSaturation, 100, false, 57344},
        {param::kMaskOpacity, 50, false, 64},       {param::kSharpness, 3, false, 1},
    };
    const CValueList parameters = MakeParameters();
    for (const auto& c : cases)
        EXPECT_EQ(CValueData(c.id, c.value).GetScaledValue(*parameters.FindValue(c.id), c.isHue), c.expected);
}

TEST(Value, FlagsGrantAllButTheOptedOutOrExactlyTheNamed) {
    const struct {
        FeatureFlags flags;
        unsigned granted, optedOut;
    } cases[] = {{0, 0xFF, 0}, {0x80000, 0xF7, 0x08}, {0x11, 0x11, 0}, {0x100010, 0x10, 0x10}, {0x100, 0, 0}};
    for (const auto& c : cases) {
        const CValue value({.flags = c.flags});
        for (unsigned bit = 1; bit <= 0x80; bit <<= 1) {
            EXPECT_EQ(value.HasFeature(ValueFeature{bit}), (c.granted & bit) != 0) << c.flags << ' ' << bit;
            EXPECT_EQ(value.OptsOutOf(ValueFeature{bit}), (c.optedOut & bit) != 0) << c.flags << ' ' << bit;
        }
    }
}

TEST(Value, IsShownByItsKindAndRange) {
    const struct {
        FourCCId id;
        int value;
        const wchar_t* expected;
    } cases[] = {
        {param::kApplyMask, 1, L"'On'"},   {param::kApplyMask, 0, L"'Off'"},
        {param::kThreshold, 1, L"1"},      {param::kFine, 5, L"+5"},
        {param::kFine, 0, L"0"},           {param::kFine, -3, L"-3"},
        {param::kMaskOpacity, 25, L"25%"}, {param::kOutputType, 1, L"'All Previews'"},
        {param::kSkinTonality, 4, L"4"},   {param::kSkinTonality, -1, L"-1"},
        {FourCC("none"), 1, L"1"},
    };
    const CValueList parameters = MakeParameters();
    for (const auto& c : cases) EXPECT_EQ(parameters.FormatValueText(c.id, c.value), c.expected);
}

TEST(ValueList, OnlyIdsInBothListsCanChange) {
    const CValueDataList changed =
        CollectChangedValues(MakeValues({{1, 1}, {2, 2}, {5, 5}}), MakeValues({{5, 5}, {2, 3}, {3, 4}}));
    EXPECT_EQ(changed.size(), 1U);
    EXPECT_EQ(changed.GetValue(2), 3);
}

}  // namespace
}  // namespace vx

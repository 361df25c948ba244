/*
 * Pins the parameter, preference and preset tables to literal text, so that a change to an id, an
 * order, a default, a feature or a heading shows up as a difference in a readable line. The
 * fixture fills both value lists; the tests walk a list, pick values and compare the spelled ids
 * with the expected line. The preset test builds its library on the same parameter list and checks
 * it against that list's ranges and defaults.
 */
#include "app/ProductTables.h"

#include <gtest/gtest.h>

#include <string>

#include "model/ParameterIds.h"
#include "model/PreferenceIds.h"

namespace vx {
namespace {

// A heading's id is a small number.
std::string Spell(FourCCId id) {
    if (id < 10) return std::to_string(id);
    // The highest byte comes first, so 0x73747653 spells stvS. The braces pick the string
    // constructor that takes a list of characters.
    return {static_cast<char>(id >> 24), static_cast<char>(id >> 16), static_cast<char>(id >> 8),
            static_cast<char>(id)};
}

template <typename Predicate>
std::string SpellIds(const CValueList& values, Predicate predicate) {
    std::string ids;
    for (const CValue& value : values) {
        // The space goes before each id but the first, so the result has none at its end and an
        // empty selection gives an empty string.
        if (predicate(value)) ids += (ids.empty() ? "" : " ") + Spell(value.GetId());
    }
    return ids;
}

// GoogleTest constructs the fixture anew for each test, so no test sees values that another has
// changed.
class ProductTables : public testing::Test {
protected:
    ProductTables() {
        DefineParameters(m_parameters);
        DefinePreferences(m_preferences);
    }

    CValueList m_parameters;
    CValueList m_preferences;
};

// Stored files and recorded actions depend on these.
TEST_F(ProductTables, KeepTheirIdsInTheirOrder) {
    const auto all = [](const CValue&) { return true; };
    // Adjacent literals join into one string, which is why each line but the last ends in a space.
    // Order counts as well as content: two ids that change places fail the test.
    EXPECT_EQ(SpellIds(m_parameters, all),
              "stvS 2 stvN stvO stvP stvB vxPs "
              "3 vxMs vxMk vxMn vxMr vxSp vxSx vxSo vxHw vxSh vxSs vxSt vxSr vxSa vxTn "
              "4 vxEe vxEm stvM qzBl st4V vxHu st4X st4W vxHe 5 vxMt pdOu pdNo pdOt cnRn");
    EXPECT_EQ(SpellIds(m_preferences, all),
              "prWw prWh prWz prCg prTm prBl prPb prTb prMm prTc prPm prPs prMe prMl prSe prCw "
              "prBp prBr prBs prBc prIm prU1 prU2 prU3 prTx prTi prTs prBo prBf prBb prLa prLn");
}

// Worked out from the tables by hand: every value that does not start at 0.
TEST_F(ProductTables, StartEveryValueAtItsDefault) {
    const auto describe = [](const CValueList& values) {
        std::string described;
        for (const CValue& value : values) {
            // A value at 0 is left out, so a default that moves away from 0 adds an entry and one
            // that moves to 0 removes one.
            if (value.GetValue() != 0)
                described += (described.empty() ? "" : " ") + Spell(value.GetId()) + '=' +
                             std::to_string(value.GetValue());
        }
        return described;
    };
    EXPECT_EQ(describe(m_parameters),
              "stvB=20 vxMk=1 vxMn=1 vxSo=100 vxHw=100 vxSh=100 vxSs=50 vxSt=70 vxSr=50 "
              "vxEe=1 vxEm=1 vxHe=50 pdNo=100");
    EXPECT_EQ(describe(m_preferences),
              "prWw=1050 prWh=752 prBl=80 prPb=50 prTb=20 prMm=1 prPm=1 prMe=1 prMl=40 prSe=1 "
              "prBr=3 prBs=2 prBc=1 prU1=1 prTx=40 prTi=5 prTs=480");

    const CValue& settings = *m_parameters.FindValue(param::kSettings);
    EXPECT_EQ(settings.GetMax(), 40);
    EXPECT_EQ(settings.GetScale(), 0);
    const CValue& tonality = *m_parameters.FindValue(param::kSkinTonality);
    EXPECT_EQ(tonality.GetMax(), 100) << "four items, yet a range up to 100";
    EXPECT_EQ(tonality.GetItemTexts().size(), 4U);
    EXPECT_EQ(m_preferences.FindValue(pref::kThreadCount)->GetItemTexts().size(), 9U);
}

TEST_F(ProductTables, SayWhereEachParameterDoesNotTravel) {
    const struct {
        ValueFeature feature;
        // The ids that lack the feature, in table order; an id that gains the feature has to leave
        // this line.
        const char* without;
    } cases[] = {
        {ValueFeature::Preset, "vxMr vxSa 5 vxMt pdOu pdNo pdOt cnRn"},
        {ValueFeature::LastUsed, "vxMr cnRn"},
        {ValueFeature::Script, "cnRn"},
        {ValueFeature::PerPreview, "vxMr vxSa 5 vxMt pdOu pdNo pdOt cnRn"},
        {ValueFeature::Undo, "vxMr vxSa 5 vxMt pdOu pdNo pdOt cnRn"},
        {ValueFeature::FinalRender, "vxMr vxSa cnRn"},
        {ValueFeature::RefreshPreview, "vxMr 5 pdOu pdNo pdOt cnRn"},
        {ValueFeature::Bracketing,
         "vxPs vxMs vxMk vxMn vxMr vxSp vxSa vxTn vxEe vxEm vxHe 5 vxMt pdOu pdNo pdOt cnRn"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpellIds(m_parameters, [&](const CValue& value) { return !value.HasFeature(c.feature); }),
                  c.without);
}

TEST_F(ProductTables, PutEachParameterUnderTheHeadingBeforeIt) {
    EXPECT_EQ(
        SpellIds(m_parameters, [](const CValue& value) { return value.GetLevel() == ValueLevel::Group; }),
        "2 3 4 5 cnRn");
    // These four stand between heading 5 and cnRn in the table. cnRn is itself at group level,
    // which ends the run.
    EXPECT_EQ(
        SpellIds(m_parameters, [](const CValue& value) { return value.GetGroup() == param::kOutputGroup; }),
        "vxMt pdOu pdNo pdOt");
}

TEST_F(ProductTables, BuiltInPresetsHoldValuesInRangeAndDefaultHoldsTheDefaults) {
    CPresetLibrary library(m_parameters);
    AddBuiltInPresets(library);

    std::string sizes;
    for (const CPreset& preset : library.GetPresets()) {
        sizes += Spell(preset.GetId()) + ':' + std::to_string(preset.size()) + ' ';
        EXPECT_EQ(preset.GetGroup(), L"Generic Presets");
        // Clamp leaves a value alone only when it is within its range, so equality is the range
        // test.
        for (const CValueData& value : preset)
            EXPECT_EQ(m_parameters.FindValue(value.GetId())->Clamp(value.GetValue()), value.GetValue());
    }
    EXPECT_EQ(sizes, "setA:12 setB:4 setC:4 setE:4 setG:8 setH:8 setJ:6 setL:6 ");
    EXPECT_TRUE(
        CollectChangedValues(CValueDataList(m_parameters), *library.FindPreset(preset::kDefault)).empty());
}

}  // namespace
}  // namespace vx

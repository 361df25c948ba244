/*
 * Tests how a single value and a list of values are turned into document elements and read back. A
 * small definition with its own range and names replaces the real parameters, and helpers build
 * elements piece by piece so that each case can break one rule. The last test moves up to
 * CValueDataList, where the definitions decide what is written and what is recognised.
 */
#include "model/ValueSerializer.h"

#include "support/ModelFixture.h"

namespace vx {
namespace {

// The initial value of 33 appears in no case below. It shows that reading left the value alone,
// while text without digits gives 0.
constexpr ValueDefinition kDefinition{.id = 9, .min = -5, .max = 100, .initial = 33, .scriptName = L"Old"};

std::wstring Element(const std::wstring& entries) {
    return L"<hgs:VM_9>" + entries + L"</hgs:VM_9>";
}

std::wstring Entry(int number, const std::wstring& content) {
    const std::wstring name = L"rdf:_" + std::to_wstring(number);
    return L'<' + name + L'>' + content + L"</" + name + L'>';
}

TEST(ValueSerializer, WritesEveryKeyAndReadsBackTheLastAsTheMainValue) {
    CValue value(kDefinition);
    value.SetValue(5);
    value.SetKeyValue(2, 7);
    // Entries are numbered from 1, and each holds a key and a value; the main value has key -1 and
    // comes first. On reading, the last entry wins, here 7.
    std::wstring text;
    CValueSerializer::Write(value, text);
    EXPECT_EQ(text,
              L"<hgs:VM_9>\r\n<rdf:Seq>\r\n<rdf:_1>-1,5</rdf:_1>\r\n<rdf:_2>2,7</rdf:_2>\r\n"
              L"</rdf:Seq>\r\n</hgs:VM_9>\r\n");

    value.SetCurrentKey(2);
    ASSERT_TRUE(CValueSerializer::Read(text, value));
    EXPECT_TRUE(value.IsEqual({9, 7}));
}

TEST(ValueSerializer, ReadsWhatHandsAndOlderVersionsWrote) {
    // Numbers outside the range are clamped, so 500 becomes 100 and -6 becomes -5. Entries are
    // looked up by number and not by position: after 1 a missing 2 ends the search, while one
    // without a comma is skipped. The newer VM_ form comes before V_ with the id, and that before
    // the script name.
    const struct {
        const char* what;
        std::wstring text;
        std::optional<int> expected;
    } cases[] = {
        {"above the range", Element(Entry(1, L"-1,500")), 100},
        {"below the range", Element(Entry(1, L"-1,-6")), -5},
        {"beyond any integer", Element(Entry(1, L"-1,99999999999999999999999")), 100},
        {"white space, a sign and a tail", Element(Entry(1, L"-1, \t+12px")), 12},
        {"no digits", Element(Entry(1, L"-1,x")), 0},
        {"no comma in between", Element(Entry(1, L"-1,1") + Entry(2, L"7") + Entry(3, L"0,3")), 3},
        {"no comma at all", Element(Entry(1, L"7")), std::nullopt},
        {"a gap in the numbers", Element(Entry(1, L"-1,1") + Entry(3, L"0,3")), 1},
        {"out of order", Element(Entry(2, L"0,2") + Entry(1, L"-1,1")), 2},
        {"an attribute", L"<hgs:VM_9 a=\"\">" + Entry(1, L"-1,1") + L"</hgs:VM_9>", std::nullopt},
        {"closed before it opens", L"</hgs:VM_9>" + Element(Entry(1, L"-1,1")), std::nullopt},
        {"another id", L"<hgs:V_99>4</hgs:V_99>", std::nullopt},
        {"older, by id", L"<hgs:Old>2</hgs:Old><hgs:V_9><![CDATA[42]]></hgs:V_9>", 42},
        {"older, by name", L"<hgs:Old>200</hgs:Old>", 100},
        {"both forms", Element(Entry(1, L"-1,1")) + L"<hgs:V_9>4</hgs:V_9>", 1},
    };
    for (const auto& c : cases) {
        // A fresh value each time, so a failed read shows the initial value and not the result of
        // the case before.
        CValue value(kDefinition);
        EXPECT_EQ(CValueSerializer::Read(c.text, value), c.expected.has_value()) << c.what;
        EXPECT_EQ(value.GetValue(), c.expected.value_or(kDefinition.initial)) << c.what;
    }
}

TEST(ValueSerializer, AListLeavesOutOnlyWhatItsDefinitionExcludes) {
    const CValueList parameters = MakeParameters();
    // Id 9 has no definition among the parameters. It is still written, whereas kOutput is left
    // out for a preset because its definition says so.
    const CValueDataList values = MakeValues({{param::kOutput, 1}, {9, 4}});
    std::wstring forPreset, whole;
    values.Save(forPreset, parameters, ValueFeature::Preset);
    values.Save(whole, parameters, ValueFeature::Script);

    EXPECT_TRUE(forPreset.starts_with(L"<hgs:VM_9>"));
    CValueDataList read;
    // Loading takes only ids that the parameters define, so a text with nothing but id 9 counts as
    // not loaded.
    EXPECT_FALSE(read.Load(forPreset, parameters));
    EXPECT_TRUE(read.Load(whole, parameters));
    EXPECT_EQ(read.size(), 1U);
    EXPECT_EQ(read.GetValue(param::kOutput), 1);
}

}  // namespace
}  // namespace vx

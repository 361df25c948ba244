/*
 * Checks that presets, last used settings and preferences keep their exact bytes when they are
 * loaded and saved again, and that damaged, oversized or blocked files cost no more than their own
 * values. The round trips put a hand-written document into a temporary folder, load it through the
 * model classes, compare the values and then compare the newly saved file with the same document.
 * The fixture supplies that folder, the settings folder inside it and the full parameter list.
 * Other tests pass text straight to CPreset::Load or start a whole ModelRun on a prepared folder.
 */
#include <chrono>

#include "model/GenericFile.h"
#include "model/PresetFile.h"
#include "model/Strings.h"
#include "platform/Files.h"
#include "support/ModelFixture.h"

namespace vx {
namespace {

// The documents are written out by hand. In decimal, stvS is 1937012307, stvN 1937012302, stvB 1937012290,
// vxSa 1987597153, prTm 1886540909, prBp 1886536304 and setB 1936028738.

#define VX_RDF_START "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\r\n"

// An entry holds a key and a value with a comma between them, and key -1 marks the main value, so
// the first row gives stvN the value -7. The é of the name is the single byte E9, and line ends
// are CR LF, because the comparison is made on bytes.
constexpr std::string_view kPresetDocument = VX_RDF_START
    "<rdf:Document rdf:about=\"\" xmlns:hgs=\"http://" VX_WEB_HOST
    "/VX/2.0/filter/\">\r\n"
    "<hgs:ID>1700000001</hgs:ID>\r\n"
    "<hgs:Name><![CDATA[Caf\xE9 & <b>]]></hgs:Name>\r\n"
    "<hgs:Group><![CDATA[Studio]]></hgs:Group>\r\n"
    "<hgs:Description><![CDATA[Two\r\nlines &#65;]]></hgs:Description>\r\n"
    "<hgs:VM_1937012302>\r\n<rdf:Seq>\r\n<rdf:_1>-1,-7</rdf:_1>\r\n</rdf:Seq>\r\n</hgs:VM_1937012302>\r\n"
    "<hgs:VM_1937012290>\r\n<rdf:Seq>\r\n<rdf:_1>-1,31</rdf:_1>\r\n</rdf:Seq>\r\n</hgs:VM_1937012290>\r\n"
    "</rdf:Document></rdf:RDF>";

// The id at the top and the stvS row both hold setB, the selected preset. Of the six rows the test
// copies, stvS, stvN and vxSa appear here, so the round trip also proves that the other three are
// left out on saving.
constexpr std::string_view kLastUsedDocument = VX_RDF_START
    "<rdf:Document rdf:about=\"\" xmlns:hgs=\"http://" VX_WEB_HOST
    "/VX/2.0/filter/\">\r\n"
    "<hgs:ID>1936028738</hgs:ID>\r\n"
    "<hgs:Name><![CDATA[]]></hgs:Name>\r\n"
    "<hgs:Group><![CDATA[]]></hgs:Group>\r\n"
    "<hgs:Description><![CDATA[]]></hgs:Description>\r\n"
    "<hgs:VM_1937012307>\r\n<rdf:Seq>\r\n<rdf:_1>-1,1936028738</rdf:_1>\r\n</rdf:Seq>\r\n"
    "</hgs:VM_1937012307>\r\n"
    "<hgs:VM_1937012302>\r\n<rdf:Seq>\r\n<rdf:_1>-1,4</rdf:_1>\r\n</rdf:Seq>\r\n</hgs:VM_1937012302>\r\n"
    "<hgs:VM_1987597153>\r\n<rdf:Seq>\r\n<rdf:_1>-1,2</rdf:_1>\r\n</rdf:Seq>\r\n</hgs:VM_1987597153>\r\n"
    "</rdf:Document></rdf:RDF>";

// The value of the prBp row is itself the id of a parameter, 1937012302 or stvN.
constexpr std::string_view kPreferencesDocument = VX_RDF_START
    "<rdf:Document rdf:about=\"\" xmlns:hgs=\"http://" VX_WEB_HOST
    "/VX/2.0/prefs/\">\r\n"
    "<hgs:PresetLocation><![CDATA[D:\\My Presets]]></hgs:PresetLocation>\r\n"
    "<hgs:VM_1886540909>\r\n<rdf:Seq>\r\n<rdf:_1>-1,1</rdf:_1>\r\n</rdf:Seq>\r\n</hgs:VM_1886540909>\r\n"
    "<hgs:VM_1886536304>\r\n<rdf:Seq>\r\n<rdf:_1>-1,1937012302</rdf:_1>\r\n</rdf:Seq>\r\n"
    "</hgs:VM_1886536304>\r\n"
    "</rdf:Document></rdf:RDF>";

// Keeps the documents above short: only some of the product's rows.
void CopyRows(const CValueList& from, std::initializer_list<FourCCId> ids, CValueList& to) {
    // Each id must have a row in the source list, since the pointer from FindValue is dereferenced
    // at once. Callers list the ids in the order in which the documents hold their rows.
    for (const FourCCId id : ids) to.Add(*from.FindValue(id));
}

class Documents : public testing::Test {
protected:
    // Has to stay the first member: members are built in the order of their declaration, and
    // m_settings takes its path from this folder.
    const CTemporaryFolder m_root;
    const CSettingsFolder m_settings{m_root.GetPath()};
    const CValueList m_parameters = MakeParameters();
};

TEST_F(Documents, APresetIsReadAndWrittenByteForByte) {
    m_root.Write("in.xml", kPresetDocument);
    std::optional<CPreset> preset = CPresetFile(m_root.GetPath("in.xml"), m_parameters).ReadPreset().preset;
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->GetId(), 1700000001);
    EXPECT_EQ(preset->GetName(), L"Café & <b>");
    EXPECT_EQ(preset->GetGroup(), L"Studio");
    // Inside CDATA a reference is plain text, so &#65; must not turn into A.
    EXPECT_EQ(preset->GetDescription(), L"Two\r\nlines &#65;");
    EXPECT_EQ(preset->size(), 2U);
    EXPECT_EQ(preset->GetValue(param::kFine), -7);
    EXPECT_EQ(preset->GetValue(param::kThreshold), 31);

    preset->Add({param::kOutput, 1});  // belongs to the run, not to a preset
    // The preset now holds three values in memory, yet the file has to match the document with its
    // two rows.
    ASSERT_TRUE(CPresetFile(m_root.GetPath("out.xml"), m_parameters).WritePreset(*preset));
    EXPECT_EQ(m_root.Read("out.xml"), kPresetDocument);
}

TEST_F(Documents, TheLastUsedSettingsAreReadAndWrittenByteForByte) {
    CSession session;
    CValueList& values = session.GetValueList();
    CopyRows(m_parameters,
             {param::kSettings, param::kSmoothingGroup, param::kFine, param::kIgnoreMaskStatus,
              param::kMaskMatte, param::kRunFromConsole},
             values);
    // The library must know setB before LoadLastUsed runs, because a selection whose preset does
    // not exist falls back to the default one.
    CPresetLibrary library(values);
    AddBuiltInPresets(library);

    m_root.Write(kSettingsPath + "LastUsed.xml", kLastUsedDocument);
    session.LoadLastUsed(m_settings, library);
    EXPECT_EQ(values.GetValue(param::kSettings), preset::kSmoothingNormal);
    EXPECT_EQ(values.GetValue(param::kFine), 4);
    EXPECT_EQ(values.GetValueAs<MaskMatte>(param::kMaskMatte), MaskMatte::Black);

    // Takes away the folder together with the file written above, so saving has to create both
    // again and the comparison cannot pass on the old bytes.
    m_root.Remove("glowHaven");
    ASSERT_TRUE(session.SaveLastUsed(m_settings));
    EXPECT_EQ(m_root.Read(kSettingsPath + "LastUsed.xml"), kLastUsedDocument);
}

TEST_F(Documents, ThePreferencesAreReadAndWrittenByteForByte) {
    CValueList all;
    DefinePreferences(all);
    CPreferences preferences(m_settings);
    CopyRows(all, {pref::kTheme, pref::kBracketingParameter}, preferences);

    m_root.Write(kSettingsPath + "Preferences.xml", kPreferencesDocument);
    ASSERT_TRUE(preferences.ReadPreferences());
    EXPECT_EQ(preferences.GetPresetLocation(), L"D:\\My Presets");
    EXPECT_EQ(preferences.GetValueAs<ColorTheme>(pref::kTheme), ColorTheme::Silver);
    EXPECT_EQ(preferences.GetValue(pref::kBracketingParameter), param::kFine);

    m_root.Remove("glowHaven");
    ASSERT_TRUE(preferences.WritePreferences());
    EXPECT_EQ(m_root.Read(kSettingsPath + "Preferences.xml"), kPreferencesDocument);
}

TEST_F(Documents, TheDefaultPresetLocationFollowsTheUser) {
    // The saved text names no folder for a default location. Whoever loads it gets the default
    // below their own settings folder.
    const std::wstring text = CPreferences(m_settings).Save();
    EXPECT_NE(text.find(L"<hgs:PresetLocation><![CDATA[]]></hgs:PresetLocation>"), std::wstring::npos);

    CPreferences moved(CSettingsFolder(m_root.GetPath("other")));
    // Gives Load something to overwrite; otherwise the default could simply have been there from
    // the start.
    moved.SetPresetLocation(L"elsewhere");
    moved.Load(text);
    EXPECT_EQ(moved.GetPresetLocation(), m_root.GetPath("other/glowHaven/VX/2.0/Settings"));

    // A location that differs from the default only in case still counts as chosen and is written
    // out in full. The assertion before it is set makes sure that lowering the case changed
    // anything at all.
    const std::wstring otherCase = ToLower(moved.GetDefaultPresetFolder());
    ASSERT_NE(otherCase, moved.GetDefaultPresetFolder());
    moved.SetPresetLocation(otherCase);
    EXPECT_NE(moved.Save().find(L"<![CDATA[" + otherCase + L"]]>"), std::wstring::npos);
}

TEST_F(Documents, OnlyATextThatCDataWouldSpoilIsWrittenWithReferences) {
    // A text normally goes into CDATA as it is. One holding "]]>", something that reads as a tag,
    // a zero or a character without a single byte is written with decimal references instead, and
    // then a plain & needs one too: "&#65;" becomes "&#38;#65;", or it would come back as A. A
    // text that merely ends in "]]" can stay in CDATA, because the reader stops at the first
    // "]]>", which starts after those two brackets.
    const struct {
        std::wstring text;
        std::string stored;
    } cases[] = {
        {L"a]]>b", "a]]&#62;b"},
        {L"</hgs:Name>", "&#60;/hgs:Name&#62;"},
        {L"<hgs:Large>9</hgs:Large>", "&#60;hgs:Large&#62;9&#60;/hgs:Large&#62;"},
        {L"<rdf:Seq>", "&#60;rdf:Seq&#62;"},
        {L"Яé &#65;", "&#1071;\xE9 &#38;#65;"},
        {L"\U0001F642", "&#128578;"},
        {std::wstring(L"a\0b", 3), "a&#0;b"},
        {L"ÿ]]", "<![CDATA[\xFF]]]]>"},
        {L"<![CDATA[", "<![CDATA[<![CDATA[]]>"},
        {L"a > b <hgs: c", "<![CDATA[a > b <hgs: c]]>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // One value is needed, as a preset without values would not be read back.
        CPreset preset(MakeValues({{param::kFine, 3}}));
        preset.SetName(c.text);
        preset.SetGroup(c.text);
        preset.SetDescription(c.text);
        const CPresetFile file(m_root.GetPath("preset.xml"), m_parameters);
        ASSERT_TRUE(file.WritePreset(preset));
        EXPECT_NE(m_root.Read("preset.xml").find("<hgs:Name>" + c.stored + "</hgs:Name>\r\n"),
                  std::string::npos);

        const std::optional<CPreset> read = file.ReadPreset().preset;
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetName(), c.text);
        EXPECT_EQ(read->GetGroup(), c.text);
        EXPECT_EQ(read->GetDescription(), c.text);
        // Shows that markup inside the three texts was not taken for a further value.
        EXPECT_EQ(read->size(), 1U);

        // Two objects share one settings folder, so the second can learn the location from the
        // file alone. The && below guarantees that writing comes before reading.
        CPreferences written(m_settings), reread(m_settings);
        written.SetPresetLocation(c.text);
        ASSERT_TRUE(written.WritePreferences() && reread.ReadPreferences());
        EXPECT_EQ(reread.GetPresetLocation(), c.text);
    }
}

TEST_F(Documents, AFileIsReadUpToTheFirstZeroByteOfEachThousand) {
    // Reading goes by blocks of 1000 bytes, and each gives its bytes up to its first zero. With
    // the zero at 10, the first block gives 10 characters and the other two 1000 and 500, 1510 in
    // all. A block that gives nothing ends the text, so a zero at 1000 leaves 1000 characters and
    // one at 0 leaves an empty text, which still counts as read.
    const struct {
        const char* what;
        std::size_t zeroAt;
        std::size_t length;
    } cases[] = {
        {"no zero byte", std::string::npos, 2500},
        {"one in the first block drops the rest of it", 10, 10 + 1500},
        {"one that starts a block ends the text", 1000, 1000},
        {"one at the start leaves nothing", 0, 0},
    };
    for (const auto& c : cases) {
        std::string bytes(2500, 'a');
        if (c.zeroAt != std::string::npos) bytes[c.zeroAt] = '\0';
        m_root.Write("file", bytes);
        const std::optional<std::wstring> text = CGenericFile(m_root.GetPath("file")).Read();
        ASSERT_TRUE(text) << c.what;
        EXPECT_EQ(*text, std::wstring(c.length, L'a')) << c.what;
    }
}

TEST_F(Documents, WhatOnlyLooksLikeAReferenceStaysAsItIs) {
    // In turn: no digits, a hexadecimal number, one more than the last code point 1114111, a
    // number too large for an integer, a named reference, and a last one without its semicolon.
    const std::string name = "&#; &#x41; &#1114112; &#99999999999; &amp; &#65";
    CPreset preset;
    ASSERT_TRUE(preset.Load(WidenBytes(ShortPreset(1, name, 0)), m_parameters));
    EXPECT_EQ(preset.GetName(), WidenBytes(name));
}

TEST_F(Documents, APresetWithoutAnIdTakesItFromAnOlderFileNameOrGetsANewOne) {
    // Id 0 in the document means that it has none. The path has to be set before Load, which looks
    // there for the number.
    const auto loadId = [&](const wchar_t* path) {
        CPreset preset;
        preset.SetPath(path);
        EXPECT_TRUE(preset.Load(WidenBytes(ShortPreset(0, "Soft", 1)), m_parameters));
        return preset.GetId();
    };
    EXPECT_EQ(loadId(L"Skin_Soft 123.HGS"), 123);
    // Drawn after the first load, so the next two new ids must be exactly one and two higher. A
    // number at the front of the name or in an .xml name is not used as an id.
    const PresetId last = NewPresetId();
    EXPECT_EQ(loadId(L"7 Soft.hgs"), last + 1);
    EXPECT_EQ(loadId(L"Soft 123.xml"), last + 2);
}

// Adds whole pieces until the size is reached, so the result can be longer: "&#1" for 1,000,000
// gives 1,000,002 characters. The piece must not be empty, or the loop would not end.
std::string Repeat(std::string_view piece, std::size_t size) {
    std::string text;
    while (text.size() < size) text += piece;
    return text;
}

TEST_F(Documents, ABadFileCostsOnlyItsOwnValues) {
    std::string binary;
    // 37 is odd, so its multiples run through all 256 byte values before they repeat; the first
    // zero byte comes at index 256.
    for (int index = 1; index < 5000; ++index) binary += static_cast<char>(index * 37);
    const std::string badFiles[] = {"",
                                    std::string(kPresetDocument.substr(0, 350)),
                                    binary,
                                    '\0' + std::string(kPresetDocument),
                                    Repeat("<hgs:", 100'000),
                                    Repeat(kPresetDocument, kMaxFileSize + 1)};

    m_root.Write(kSettingsPath + "good.xml", ShortPreset(1, "Good", 5));
    for (const std::string& bytes : badFiles) {
        for (const char* name : {"Preferences.xml", "LastUsed.xml", "bad.xml"})
            m_root.Write(kSettingsPath + name, bytes);
        // Each round is a fresh start that meets the same bytes as preferences, as last used
        // settings and as a preset. The good preset must still load and all else must stand at its
        // defaults.
        const ModelRun run(m_root);
        EXPECT_EQ(DescribeUserPresets(run.library), std::vector<std::wstring>{L"/Good=5"});
        EXPECT_EQ(run.values.GetValue(param::kSettings), preset::kDefault);
        EXPECT_EQ(run.values.GetValue(param::kThreshold), 20);
        EXPECT_EQ(run.preferences.GetValue(pref::kThemeBrightness), 80);
    }
}

TEST_F(Documents, ATruncatedOneGivesTrueValuesOrNone) {
    const std::wstring text = WidenBytes(kPresetDocument);
    for (std::size_t length = 0; length < text.size(); ++length) {
        CPreset preset;
        preset.Load(text.substr(0, length), m_parameters);
        // The second argument is returned when the value is missing, so the check passes for the
        // true value or for none. A text cut off after "-1,3" must not yield a threshold of 3.
        EXPECT_EQ(preset.GetValue(param::kFine, -7), -7) << length;
        EXPECT_EQ(preset.GetValue(param::kThreshold, 31), 31) << length;
    }
}

// In quadratic time each of these would take many minutes.
TEST_F(Documents, ALargeOneIsReadInLinearTime) {
    constexpr int kCount = 100'000;
    std::string entries, openings, closings;
    // Entry values are 1 except for the last, which is 9, so a result of 9 proves that all 100,000
    // entries were walked. The second text opens all the elements before it closes the first,
    // which puts each closing tag far from its opening.
    for (int number = 1; number <= kCount; ++number) {
        const std::string name = "rdf:_" + std::to_string(number) + '>';
        entries.append("<").append(name).append(number < kCount ? "0,1</" : "0,9</").append(name);
        openings += '<' + name;
        closings += "</" + name;
    }
    // With a single row in the list, the load looks for one parameter, and the time measured goes
    // into the name and the entries.
    CValueList fineOnly;
    CopyRows(m_parameters, {param::kFine}, fineOnly);
    const auto load = [&](const std::string& name, const std::string& element) {
        CPreset preset;
        preset.Load(WidenBytes("<hgs:Name>" + name + "</hgs:Name><hgs:VM_1937012302>" + element +
                               "</hgs:VM_1937012302>"),
                    fineOnly);
        return preset.GetValue(param::kFine);
    };

    const auto start = std::chrono::steady_clock::now();
    // No reference in this name is ever finished, so a search for the semicolon that ran to the
    // end each time would be quadratic.
    EXPECT_EQ(load(Repeat("&#1", 1'000'000), entries), 9);
    EXPECT_EQ(load("", openings + closings), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes(1));
}

TEST_F(Documents, WithoutASettingsFolderTheRunStartsAndSavingFails) {
    // A file with the name of the settings folder's parent keeps that folder from being created.
    m_root.Write("glowHaven", "a file in the way");
    ModelRun run(m_root);
    EXPECT_EQ(run.values.GetValue(param::kSettings), preset::kDefault);
    EXPECT_FALSE(run.preferences.WritePreferences());
    EXPECT_FALSE(run.session.SaveLastUsed(m_settings));

    // Nor does anything end up in the host's current directory.
    const CPreferences homeless(CSettingsFolder(L""));
    EXPECT_FALSE(homeless.WritePreferences());
    // LoadPresets also sets the folder that SavePreset writes to, so the library has to be pointed
    // at the homeless location first.
    run.library.LoadPresets(homeless.GetPresetLocation());
    EXPECT_FALSE(run.library.SavePreset(L"Soft", L"", L"", MakeValues({{param::kFine, 1}})));
}

}  // namespace
}  // namespace vx

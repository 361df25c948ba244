/*
 * Checks which preset files arrive when folders are copied, and how the question before a deletion
 * is worded. The copy tests fill temporary folders with raw files or saved presets, copy them
 * through CopyAll and load the target afresh to see the outcome. CopyAll gives a fixed answer to
 * the overwrite question and counts in m_questions how often it was asked; the count runs on
 * within a test unless it is reset.
 */
#include "dialogs/DeleteQuestion.h"
#include "dialogs/PresetCopy.h"
#include "support/ModelFixture.h"

namespace vx::test {
namespace {

using Lines = std::vector<std::wstring>;

class PresetCopy : public testing::Test {
protected:
    // Builds a new library on each call, so the result reflects the files on disk at that moment.
    CPresetLibrary Load(const CTemporaryFolder& folder) const {
        CPresetLibrary library(m_definitions);
        library.LoadPresets(folder.GetPath());
        return library;
    }

    void Save(const CTemporaryFolder& folder, std::wstring_view name, int fine) const {
        // A failed assertion returns from this helper only, and the calling test goes on.
        ASSERT_TRUE(Load(folder).SavePreset(name, L"", L"", MakeValues({{param::kFine, fine}})));
    }

    int CopyAll(const CTemporaryFolder& from, const std::wstring& to, bool overwrite) {
        return CopyPresetFiles(Load(from).GetPresets(), to, m_definitions, [&] {
            ++m_questions;
            return overwrite;
        });
    }

    const CValueList m_definitions = MakeParameters();
    CTemporaryFolder m_source;
    int m_questions = 0;
};

TEST_F(PresetCopy, AsksOnceAndCountsWhatArrived) {
    m_source.Write("a.xml", ShortPreset(1, "A", 1));
    m_source.Write("b.hgs", ShortPreset(2, "B", 1));
    // In the third row a.xml exists and the answer is No: one question is asked, the old file
    // stays as /Old=9, and b.hgs still arrives, so one file counts as copied. In the last row
    // A.xml differs from a.xml only in case; it is kept without a question even though the answer
    // would be Yes.
    const struct {
        const char* what;
        Names present;
        bool overwrite;
        int questions, copied;
        Lines expected;
    } cases[] = {
        {"no clash", {"c.xml"}, false, 0, 2, {L"/A=1", L"/B=1", L"/Old=9"}},
        {"No keeps both", {"a.xml", "b.hgs"}, false, 1, 0, {L"/Old=9", L"/Old=9"}},
        {"No still copies the other", {"a.xml"}, false, 1, 1, {L"/Old=9", L"/B=1"}},
        {"Yes replaces both", {"a.xml", "b.hgs"}, true, 1, 2, {L"/A=1", L"/B=1"}},
        {"another case is not replaced unasked", {"A.xml"}, true, 0, 1, {L"/Old=9", L"/B=1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CTemporaryFolder target;
        for (const std::string& name : c.present) target.Write(name, ShortPreset(7, "Old", 9));
        // The counter belongs to the fixture, so without this each row would also count the
        // questions of the rows before it.
        m_questions = 0;
        EXPECT_EQ(CopyAll(m_source, target.GetPath(), c.overwrite), c.copied);
        EXPECT_EQ(m_questions, c.questions);
        EXPECT_EQ(DescribeUserPresets(Load(target)), c.expected);
    }
    // Nothing has created this target folder, and the result is 0 copied files.
    EXPECT_EQ(CopyAll(m_source, m_source.GetPath("missing"), true), 0);
}

TEST_F(PresetCopy, OntoItselfLeavesTheFileWhole) {
    m_source.Write("a.xml", ShortPreset(1, "A", 1));
    // The added "\.\" spells the same folder differently, so a plain comparison of the two path
    // strings would not notice that source and target are one. The file counts as copied and must
    // keep its content.
    EXPECT_EQ(CopyAll(m_source, m_source.GetPath() + L"\\.\\", true), 1);
    EXPECT_EQ(m_source.List(), Names{"a.xml"});
    EXPECT_EQ(m_source.Read("a.xml"), ShortPreset(1, "A", 1));
}

TEST_F(PresetCopy, NamesThatOnlyShareTheirFileNameDoNotReplaceEachOther) {
    const CTemporaryFolder target;
    Save(target, L"Свадьба", 1);
    Save(m_source, L"Портрет", 2);
    Save(m_source, L"Невеста", 3);
    // Both presets arrive without a question because neither may take the file of the unrelated
    // preset already there.
    EXPECT_EQ(CopyAll(m_source, target.GetPath(), true), 2);
    EXPECT_EQ(m_questions, 0);

    // The second time they find their own copies.
    Save(m_source, L"Портрет", 4);
    EXPECT_EQ(CopyAll(m_source, target.GetPath(), true), 2);
    // The first copy asked nothing, so this 1 belongs to the second one: a single question covers
    // both files.
    EXPECT_EQ(m_questions, 1);
    EXPECT_EQ(DescribeUserPresets(Load(target)), (Lines{L"/Свадьба=1", L"/Портрет=4", L"/Невеста=3"}));
}

TEST_F(PresetCopy, ANumberInTheNameIsNotTakenForThatOfAFile) {
    const CTemporaryFolder other;
    Save(other, L"Анна", 1);
    Save(other, L"Вера", 2);
    Save(m_source, L"Зима 2", 3);
    // Secures the premise: the source file has the same name as the file of the second preset in
    // the target. Without that clash the test would prove nothing.
    ASSERT_EQ(m_source.List().at(0), other.List().at(1));

    EXPECT_EQ(CopyAll(m_source, other.GetPath(), true), 1);
    EXPECT_EQ(DescribeUserPresets(Load(other)), (Lines{L"/Анна=1", L"/Вера=2", L"/Зима 2=3"}));
    EXPECT_EQ(m_questions, 0);
}

// A single checked preset is named within the sentence. Four are counted and listed in full, and
// with five the last name gives way to dots.
TEST(DeleteQuestion, NamesAtMostFourPresets) {
    std::vector<CPreset> presets;
    for (const wchar_t* name : {L"a", L"b", L"c", L"d", L"e"}) presets.emplace_back().SetName(name);
    const std::wstring start = L"Are you sure you want to permanently delete the ";
    const auto ask = [&](std::size_t count) {
        return GetDeleteCheckedQuestion(std::span(presets).first(count));
    };

    EXPECT_EQ(GetDeleteSelectedQuestion(presets[1]), start + L"preset 'b'?");
    EXPECT_EQ(ask(1), start + L"checked preset 'a'?");
    EXPECT_EQ(ask(4), start + L"4 checked presets?\n\n'a'\n'b'\n'c'\n'd'");
    EXPECT_EQ(ask(5), start + L"5 checked presets?\n\n'a'\n'b'\n'c'\n'd'\n...");
}

}  // namespace
}  // namespace vx::test

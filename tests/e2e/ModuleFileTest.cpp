/*
 * Checks the module as a file, without running the filter: the properties it declares to the host,
 * its resources, and the names it exports and imports. The terminology is read strictly from front
 * to back, so each field has to be taken, even one that is not checked, or all that follow would
 * be misread.
 */
#include <cstring>
#include <set>

#include "app/ProductTables.h"
#include "e2e/ModuleTest.h"
#include "support/Imports.h"

namespace vx::test {
namespace {

using namespace std::string_literals;

class ModuleFile : public CModuleTest {
protected:
    HMODULE GetHandle() const { return static_cast<HMODULE>(m_module->GetModule().handle); }

    // Gives a view into the loaded module, with nothing to free; it is valid only while m_module
    // stays loaded. A resource that is not found gives an empty view.
    std::string_view GetResource(const wchar_t* type, int id) const {
        const HRSRC found = FindResourceW(GetHandle(), MAKEINTRESOURCEW(id), type);
        if (!found) return {};
        return {static_cast<const char*>(LockResource(LoadResource(GetHandle(), found))),
                SizeofResource(GetHandle(), found)};
    }
};

// Takes the terminology apart from the front; throws when it ends too soon.
class CTerminologyReader {
public:
    explicit CTerminologyReader(std::string_view bytes) : m_rest(bytes) {}

    bool AtEnd() const { return m_rest.empty(); }
    // Cuts the front off the rest: with "abcde" left, Take(2) returns "ab" and leaves "cde". When
    // count exceeds what is left, substr throws before m_rest changes.
    std::string_view Take(std::size_t count) {
        return std::exchange(m_rest, m_rest.substr(count)).substr(0, count);
    }
    // One byte of length, then that many characters; a length of zero gives an empty text.
    std::string_view Text() { return Take(Number<std::uint8_t>()); }
    FourCCId Code() { return Number<FourCCId>(); }
    int Word() { return Number<std::uint16_t>(); }

private:
    template <typename Type>
    Type Number() {
        Type number;
        // Copied byte by byte because the fields follow one another without regard to alignment.
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }

    std::string_view m_rest;
};

TEST_F(ModuleFile, TellsTheHostWhatItIs) {
    std::map<FourCCId, std::string> properties = m_module->GetProperties();
    EXPECT_EQ(properties.size(), 10U);
    EXPECT_EQ(properties[FourCC("kind")], "MFB8");
    // A length byte, the text and zeros up to a multiple of four: 0x0E is 14, for 11 letters and
    // three dots, and one zero makes 16 bytes. The s suffix keeps the zeros, at which a plain
    // literal would end.
    EXPECT_EQ(properties[FourCC("name")], "\x0EVellumatrix...\0"s);
    EXPECT_EQ(properties[FourCC("catg")], "\x0AOrvandelle\0"s);
    EXPECT_EQ(properties[FourCC("vers")], "\0\0\4\0"s);
    EXPECT_EQ(properties[FourCC("8664")], "PluginMain\0\0"s);
    EXPECT_EQ(properties[FourCC("flly")], "\x80\0\0\0"s);
    EXPECT_EQ(properties[FourCC("mode")], "\x5D\x40\0\0"s);
    // An octal escape takes at most three digits, so \0001 is a zero byte followed by the
    // character 1. That makes 4 + 8 + 2 = 14 bytes; what follows them is not compared.
    EXPECT_EQ(properties[FourCC("hstm")].substr(0, 14), "\0\0\0\0001Rgh1Rgh\x81\x3E"s);
    const std::string whole = "\4\1\6\0"s;
    const std::string selected = "\4\1\16\0"s;
    EXPECT_EQ(properties[FourCC("fici")], whole + selected + selected + whole + selected + whole + selected);
    EXPECT_NE(GetResource(RT_MANIFEST, 2).find("Common-Controls"), std::string_view::npos);
    EXPECT_NE(GetProcAddress(GetHandle(), "HushgrainProc"), nullptr);

    const std::string version(GetResource(RT_VERSION, VS_VERSION_INFO));
    // Will point into the string above, which therefore has to outlive the checks.
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(version.data(), L"\\", reinterpret_cast<void**>(&info), &length));
    // Each half holds two 16-bit numbers, the first in the high bits: 2 and 3 here, 3 and 2330
    // below, which together make version 2.3.3, build 2330.
    EXPECT_EQ(info->dwFileVersionMS, 2U << 16 | 3);
    EXPECT_EQ(info->dwFileVersionLS, 3U << 16 | 2330);
}

TEST_F(ModuleFile, TheTerminologyIsWellFormedAndNamesRealParameters) {
    CTerminologyReader reader(GetResource(L"AETE", 16001));
    EXPECT_EQ(reader.Take(10), "\1\0\1\0\0\0\0\0\1\0"s);
    EXPECT_EQ(reader.Text(), "Orvandelle");
    reader.Text();
    EXPECT_EQ(reader.Take(10), "1Rgh\1\0\1\0\1\0"s);
    EXPECT_EQ(reader.Text(), "Vellumatrix");
    reader.Text();
    EXPECT_EQ(reader.Take(22), "1Rgh1Rghllun\0\0\0RmI#\0\0\xB0"s);

    CValueList parameters;
    DefineParameters(parameters);
    std::set<FourCCId> keysWithoutParameter;
    for (int count = reader.Word(); count > 0; --count) {
        reader.Text();
        // Collects the unknown keys instead of failing at once. Comparing the whole set afterwards
        // catches a new unknown key as well as an expected one that has gone.
        if (const FourCCId key = reader.Code(); !parameters.FindValue(key)) keysWithoutParameter.insert(key);
        reader.Code();
        reader.Text();
        reader.Word();
    }
    EXPECT_EQ(keysWithoutParameter, (std::set{FourCC("pdRw"), FourCC("kwYG"), FourCC("kwYH")}));

    // Reads two 16-bit counts as one four-byte number, which is zero only if both are.
    EXPECT_EQ(reader.Code(), 0) << "no classes and no comparisons";
    // Parentheses, not braces: the number read is the count of elements, not the value of one.
    std::vector<int> itemCounts(reader.Word());
    for (int& items : itemCounts) {
        reader.Code();
        items = reader.Word();
        for (int item = 0; item < items; ++item) {
            const std::string_view name = reader.Text();
            reader.Code();
            EXPECT_EQ(reader.Text(), name);
        }
    }
    EXPECT_EQ(itemCounts, (std::vector{4, 2, 2, 18, 4, 4, 9, 8, 3, 9}));
    // Nothing may be left over, which shows that the counts read on the way account for the whole
    // resource.
    EXPECT_TRUE(reader.AtEnd());
}

TEST_F(ModuleFile, ImportsOnlyWhatWindowsBrings) {
    const std::set<std::string> system{"advapi32.dll", "comctl32.dll", "gdi32.dll", "kernel32.dll",
                                       "msimg32.dll",  "msvcrt.dll",   "ole32.dll", "shell32.dll",
                                       "user32.dll",   "wininet.dll"};
    const std::vector<Import> imports = ListImports(GetHandle());
    // An empty list would let the loop pass without checking a single name.
    ASSERT_FALSE(imports.empty());
    for (const Import& import : imports) {
        // A copy of its own, because CharLowerA changes the text in place; the names in the set
        // are in lower case to match.
        std::string name(import.library);
        EXPECT_TRUE(system.contains(CharLowerA(name.data()))) << name;
    }
}

}  // namespace
}  // namespace vx::test

/*
 * Turns the program's arguments into a CommandLine, going through them once from left to right.
 * Tables of member pointers tie most options to the field they set, --select has its own parser,
 * and what does not start with a dash is either a parameter value or the one picture. Bad input
 * throws std::runtime_error with text for the user. Arguments stay wide for paths and are turned
 * into UTF-8 for messages and for parsing numbers.
 */
#include "devhost/program/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace devhost {

const char* const kUsage = R"(Usage: devhost PICTURE [ID=VALUE ...] [options]
       devhost --about

Runs a filter module on a JPEG, PNG or TIFF picture, as a photo editor would.
The picture itself is never changed.

  ID=VALUE             set a parameter by its four-character id, such as stvB=28
  --silent             render at once, without the module's window
  --output FILE        the result: .png, .tif or .jpg (default: PICTURE-retouched.png)
  --select X,Y,W,H     filter only this rectangle
  --select-mask FILE   filter through this picture's brightness; white is selected
  --lab                hand the picture to the module in Lab
  --layer              make it a layer, as a picture with transparency is anyway
  --lock-transparency  make it a layer whose transparency is protected
  --module FILE        the module (default: Vellumatrix.8bf beside this program, or one folder up)
  --about              show the module's about box
  --help               show this text

Exit status: 0 done, 1 failed, 2 cancelled.
)";

namespace {

constexpr std::pair<std::wstring_view, bool CommandLine::*> kSwitches[] = {
    {L"--silent", &CommandLine::silent}, {L"--about", &CommandLine::about},
    {L"--help", &CommandLine::help},     {L"--lab", &CommandLine::lab},
    {L"--layer", &CommandLine::layer},   {L"--lock-transparency", &CommandLine::protectTransparency},
};

constexpr std::pair<std::wstring_view, std::filesystem::path CommandLine::*> kFiles[] = {
    {L"--output", &CommandLine::output},
    {L"--module", &CommandLine::module},
    {L"--select-mask", &CommandLine::selectionMask},
};

// Gives a null member pointer when no name matches, which the caller tests as false.
template <typename Table>
auto FindMember(const Table& table, std::wstring_view option) -> decltype(table[0].second) {
    for (const auto& [name, member] : table)
        if (name == option) return member;
    return nullptr;
}

Rect ParseArea(const std::string& text) {
    Point origin;
    Size size;
    // `rest` matches only if something follows the fourth number: 1,2,3,4x gives 5 matches and
    // 1,2,3 gives 3, so both are refused. Six characters a number at most keep each within an int.
    char rest = 0;
    if (std::sscanf(text.c_str(), "%6d,%6d,%6d,%6d%c", &origin.x, &origin.y, &size.width, &size.height,
                    &rest) != 4)
        throw std::runtime_error("--select takes X,Y,W,H, not " + text);
    return Rect::At(origin, size);
}

// The caller has made sure that the first '=' is at index 4. So text[5] can be read even for
// "stvB=", where it is the string's terminator, and the empty number then fails to parse.
void ParseValue(const std::string& text, Descriptor& values) {
    const char id[] = {text[0], text[1], text[2], text[3], '\0'};
    const char* const last = text.data() + text.size();
    std::int32_t value = 0;
    // from_chars() takes no plus sign, so it is skipped: the number in stvB=+28 is read from index
    // 6.
    const auto [end, error] = std::from_chars(text.data() + (text[5] == '+' ? 6 : 5), last, value);
    if (error != std::errc{} || end != last) throw std::runtime_error(text + " needs a whole number");
    PutValue(values, FourCC(id), value);
}

}  // namespace

CommandLine ParseCommandLine(std::span<wchar_t* const> arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::wstring_view argument = arguments[i];
        const std::string text = ToUtf8(argument);
        // Moves the loop's own index on, so the operand is not read again as an argument.
        const auto takeOperand = [&]() -> std::wstring_view {
            if (++i == arguments.size()) throw std::runtime_error(text + " needs an argument");
            return arguments[i];
        };

        // The first match wins. Text with its first '=' at index 4 counts as a value unless a
        // slash, backslash or dot comes before that, so ab.c=1 is taken as a picture.
        if (const auto flag = FindMember(kSwitches, argument))
            line.*flag = true;
        else if (const auto file = FindMember(kFiles, argument))
            line.*file = takeOperand();
        else if (argument == L"--select")
            line.selectedArea = ParseArea(ToUtf8(takeOperand()));
        else if (argument.starts_with(L'-'))
            throw std::runtime_error("unknown option " + text + "; see --help");
        else if (text.find('=') == 4 && text.find_first_of("/\\.") > 4)
            ParseValue(text, line.values);
        else if (line.picture.empty())
            line.picture = argument;
        else
            throw std::runtime_error(text + " is neither ID=VALUE nor the only picture; see --help");
    }
    if (line.picture.empty() && !line.help && !line.about)
        throw std::runtime_error("no picture given; see --help");
    return line;
}

std::string ToUtf8(std::wstring_view text) {
    const std::u8string bytes = std::filesystem::path(text).u8string();
    return {bytes.begin(), bytes.end()};
}

}  // namespace devhost

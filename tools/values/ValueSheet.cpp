#include "values/ValueSheet.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <set>
#include <vector>

namespace vx {
namespace {

std::string Spell(FourCCId id) {
    return {static_cast<char>(id >> 24), static_cast<char>(id >> 16), static_cast<char>(id >> 8),
            static_cast<char>(id)};
}

// The tables hold ASCII only.
std::string Narrow(std::wstring_view text) {
    std::string narrow;
    for (const wchar_t c : text) narrow += static_cast<char>(c);
    return narrow;
}

std::set<FourCCId> CollectHeadings(const CValueList& parameters) {
    std::set<FourCCId> headings;
    for (const CValue& value : parameters) headings.insert(value.GetGroup());
    return headings;
}

// The values that an ID=VALUE can name: all but the headings.
std::vector<const CValue*> CollectSettable(const CValueList& parameters) {
    const std::set<FourCCId> headings = CollectHeadings(parameters);
    std::vector<const CValue*> settable;
    for (const CValue& value : parameters)
        if (!headings.contains(value.GetId())) settable.push_back(&value);
    return settable;
}

bool IsSwitch(const CValue& value) {
    return value.GetKind() == ValueKind::Integer && value.GetMin() == 0 && value.GetMax() == 1;
}

std::string Range(const CValue& value) {
    return std::to_string(value.GetMin()) + ".." + std::to_string(value.GetMax()) +
           (value.GetKind() == ValueKind::Percent ? " %" : "");
}

std::string Named(const CValue& value) {
    return Spell(value.GetId()) + " (" + Narrow(value.GetLabel()) + ")";
}

// Edits that turn one id into the other, a change of case alone counting as half of one.
int Distance(std::string_view from, std::string_view to) {
    std::array<int, 5> row;  // ids have four characters
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= from.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(2 * i);
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const char a = from[i - 1], b = to[j - 1];
            const int swap = a == b ? 0 : std::tolower(a) == std::tolower(b) ? 1 : 2;
            const int next = std::min({row[j] + 2, row[j - 1] + 2, diagonal + swap});
            diagonal = row[j];
            row[j] = next;
        }
    }
    return row[to.size()];
}

}  // namespace

std::string ToUtf8(std::wstring_view text) {
    const std::u8string bytes = std::filesystem::path(text).u8string();
    return {bytes.begin(), bytes.end()};
}

std::string DescribeValues(const CValueList& parameters) {
    std::string text = "id    range     default  label\n";
    FourCCId group = kNoGroup;
    for (const CValue* value : CollectSettable(parameters)) {
        if (value->GetGroup() != group) {
            group = value->GetGroup();
            const CValue* heading = parameters.FindValue(group);
            text += "\n" + (heading ? Narrow(heading->GetLabel()) + "\n" : "");
        }
        char line[160];
        std::snprintf(line, sizeof line, "%s  %-8s %8d  %s", Spell(value->GetId()).c_str(),
                      Range(*value).c_str(), value->GetDefault(), Narrow(value->GetLabel()).c_str());
        text += line;
        const auto items = value->GetItemTexts();
        for (std::size_t i = 0; i < items.size(); ++i)
            text += (i == 0 ? ": " : ", ") + std::to_string(i) + " " + Narrow(items[i]);
        text += IsSwitch(*value) ? ": 0 off, 1 on\n" : "\n";
    }
    return text;
}

std::string ListIds(const CValueList& parameters) {
    std::string text;
    for (const CValue* value : CollectSettable(parameters))
        text += Spell(value->GetId()) + " " + Narrow(value->GetLabel()) + "\n";
    return text;
}

ValueCheck CheckValue(const CValueList& parameters, std::string_view argument) {
    using enum ValueCheck::Verdict;
    const std::string given(argument);
    if (argument.size() < 5 || argument[4] != '=') return {Refused, given + " is not ID=VALUE"};

    const std::string_view id = argument.substr(0, 4);
    const std::vector<const CValue*> settable = CollectSettable(parameters);
    const auto named =
        std::ranges::find(settable, id, [](const CValue* value) { return Spell(value->GetId()); });
    if (named == settable.end()) {
        const CValue* nearest = *std::ranges::min_element(
            settable, {}, [&](const CValue* value) { return Distance(id, Spell(value->GetId())); });
        return {Refused,
                given + ": no value has the id " + std::string(id) + "; the nearest is " + Named(*nearest)};
    }

    const CValue& value = **named;
    std::string_view number = argument.substr(5);
    if (number.starts_with('+')) number.remove_prefix(1);
    std::int32_t wanted = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), wanted);
    if (error != std::errc{} || end != number.data() + number.size())
        return {Refused, given + " needs a whole number"};

    const int taken = std::clamp(wanted, value.GetMin(), value.GetMax());
    if (taken == wanted) return {.id = value.GetId(), .taken = taken};
    return {Changed,
            given + ": " + Named(value) + " goes from " + std::to_string(value.GetMin()) + " to " +
                std::to_string(value.GetMax()) + ", so it is clamped to " + std::to_string(taken),
            value.GetId(), taken};
}

bool StorePreferences(CPreferences& preferences, std::span<const std::string_view> arguments,
                      std::string& messages) {
    const std::string file = ToUtf8(preferences.GetFilePath());
    if (!preferences.ReadPreferences() && preferences.IsFileUnread()) {
        messages += "cannot read " + file + "\n";
        return false;
    }
    bool isRefused = false;
    for (const std::string_view argument : arguments) {
        const ValueCheck check = CheckValue(preferences, argument);
        using enum ValueCheck::Verdict;
        if (check.verdict == Changed) messages += "warning: ";
        if (check.verdict != Taken) messages += check.message + "\n";
        if (check.verdict == Refused)
            isRefused = true;
        else
            preferences.SetValue(check.id, check.taken);
    }
    if (isRefused) return false;
    if (preferences.WritePreferences()) return true;
    messages += "cannot write " + file + "\n";
    return false;
}

}  // namespace vx

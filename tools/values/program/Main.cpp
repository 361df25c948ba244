// Usage: values                            prints every value that ID=VALUE can set
//        values --ids                      prints their ids and labels, as scripts/lib/value-ids holds them
//        values ID=VALUE...                says on the error stream what the module will make of each
//        values --settings-folder          prints the folder where the module keeps this user's settings
//        values --preferences ID=VALUE...  sets these preferences there, as the module keeps them
// Exit status: 0 done, 1 when an argument names no value or holds no number, or the preferences cannot be
// read or written.

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/ProductTables.h"
#include "platform/Files.h"
#include "values/ValueSheet.h"

namespace {

int CheckValues(std::span<char* const> arguments) {
    vx::CValueList parameters;
    vx::DefineParameters(parameters);
    if (arguments.empty() || std::string_view(arguments[0]) == "--ids") {
        std::fputs((arguments.empty() ? vx::DescribeValues(parameters) : vx::ListIds(parameters)).c_str(),
                   stdout);
        return 0;
    }
    int status = 0;
    for (const char* argument : arguments) {
        const vx::ValueCheck check = vx::CheckValue(parameters, argument);
        using enum vx::ValueCheck::Verdict;
        if (check.verdict == Refused) status = 1;
        if (check.verdict != Taken)
            std::fprintf(stderr, "%s%s\n", check.verdict == Changed ? "warning: " : "",
                         check.message.c_str());
    }
    return status;
}

}  // namespace

int main(int count, char** arguments) {
    const std::span<char* const> rest(arguments + 1, arguments + count);
    const std::string_view command = rest.empty() ? "" : rest[0];
    if (command != "--settings-folder" && command != "--preferences") return CheckValues(rest);

    vx::CPreferences preferences{vx::CSettingsFolder(vx::GetUserDataFolder())};
    if (preferences.GetSettingsFolder().GetPath().empty()) {
        std::fputs("values: the system names no folder for this user's settings\n", stderr);
        return 1;
    }
    if (command == "--settings-folder") {
        std::printf("%s\n", vx::ToUtf8(preferences.GetSettingsFolder().GetPath()).c_str());
        return 0;
    }
    vx::DefinePreferences(preferences);
    const std::vector<std::string_view> settings(rest.begin() + 1, rest.end());
    std::string messages;
    const bool isDone = vx::StorePreferences(preferences, settings, messages);
    std::fputs(messages.c_str(), stderr);
    return isDone ? 0 : 1;
}

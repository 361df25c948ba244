// Usage: values              prints every value that ID=VALUE can set
//        values ID=VALUE...  says on the error stream what the module will make of each
// Exit status: 0 done, 1 when an argument names no value or holds no number.

#include <cstdio>
#include <string>

#include "app/ProductTables.h"
#include "values/ValueSheet.h"

int main(int count, char** arguments) {
    vx::CValueList parameters;
    vx::DefineParameters(parameters);
    if (count == 1) {
        std::fputs(vx::DescribeValues(parameters).c_str(), stdout);
        return 0;
    }
    int status = 0;
    for (int i = 1; i < count; ++i) {
        const vx::ValueCheck check = vx::CheckValue(parameters, arguments[i]);
        using enum vx::ValueCheck::Verdict;
        if (check.verdict == Refused) status = 1;
        if (check.verdict != Taken)
            std::fprintf(stderr, "%s%s\n", check.verdict == Changed ? "warning: " : "",
                         check.message.c_str());
    }
    return status;
}

#pragma once

#include <string>

namespace vx {

struct Version {
    int major = 0;
    int minor = 0;
    int patch = 0;
    int build = 0;

    friend bool operator==(const Version&, const Version&) = default;
};

Version GetProductVersion();

// "2.3.3 (build 2330)", and "2.4 (build 2400)" when the patch number is 0.
std::wstring FormatVersion(const Version& version);

}  // namespace vx

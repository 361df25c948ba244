/*
 * Takes the product's version from four build-time macros and writes a version as text, closing
 * the parenthesis that text::kBuildPrefix opens.
 */
#include "dialogs/Version.h"

#include "model/Texts.h"

namespace vx {

Version GetProductVersion() {
    return {VX_MAJOR, VX_MINOR, VX_PATCH, VX_BUILD};
}

std::wstring FormatVersion(const Version& version) {
    std::wstring number = std::to_wstring(version.major) + L'.' + std::to_wstring(version.minor);
    if (version.patch > 0) number += L'.' + std::to_wstring(version.patch);
    return number + text::kBuildPrefix + std::to_wstring(version.build) + L')';
}

}  // namespace vx

/*
 * Holds what the user asked for on the command line, as plain fields that parsing fills and the
 * run reads.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "devhost/Descriptor.h"
#include "devhost/Document.h"

namespace devhost {

extern const char* const kUsage;

// An empty path means that none was given; only `picture` is required, and not with --help or
// --about.
struct CommandLine {
    std::filesystem::path picture;
    std::filesystem::path output;
    std::filesystem::path module;
    std::optional<Rect> selectedArea;
    std::filesystem::path selectionMask;
    Descriptor values;
    bool silent = false;
    bool about = false;
    bool help = false;
    bool lab = false;
    bool layer = false;
    bool protectTransparency = false;
};

// Throws std::runtime_error with a line for the user.
CommandLine ParseCommandLine(std::span<wchar_t* const> arguments);

std::string ToUtf8(std::wstring_view text);

}  // namespace devhost

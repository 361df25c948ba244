#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Win32.h"
#include "support/WindowThread.h"

namespace vx::test {

// What a user sees at one moment: the window in front, and what can be clicked in it. Screen coordinates.
struct Scene {
    enum class Kind { Nothing, Dialog, List, Menu, MessageBox };

    // A control or a menu item.
    struct Target {
        std::wstring text;
        Rect rect;
        bool holdsOthers = false;  // a scroll bar does not count
    };

    Kind kind = Kind::Nothing;
    HWND window = nullptr;
    std::wstring place;  // a dialog's title, or a name like those in kPlaces
    Rect frame;
    Rect client;
    Rect surroundings;  // the client area of the dialog behind a list or a menu
    std::vector<Target> targets;

    // On the window thread, with no button held. Throws when the windows are in a state that they should
    // never be in.
    static Scene Look();
};

// Stands for the largest control that holds no others: the picture, or a list.
inline constexpr std::wstring_view kLargestControl = L"*";

// Null when there is none.
const Scene::Target* FindTarget(const std::vector<Scene::Target>& targets, std::wstring_view text);

// A window that a walk must come to, and the way there from another.
struct Place {
    enum class Way { Click, RightClick, ArrowBeside };

    std::wstring_view name;
    std::wstring_view from;
    Way way;
    std::wstring_view landmark;
    std::wstring_view key;  // a control to click first, without which the place may be shut

    // Where to click, in the scene of `from`.
    std::optional<Point> FindEntrance(const std::vector<Scene::Target>& targets) const;
};

inline constexpr std::wstring_view kMainWindow = L"Vellumatrix";
inline constexpr std::wstring_view kPresetEditor = L"preset editor";  // the manager, while it edits a text

inline constexpr Place kPlaces[] = {
    {L"preset list", kMainWindow, Place::Way::ArrowBeside, L"Preset"},
    {L"history list", kMainWindow, Place::Way::ArrowBeside, L"Undo", L"Fine"},
    {L"tab list", kMainWindow, Place::Way::ArrowBeside, L"Preview", L"Add Preview"},
    {L"menu Undo", kMainWindow, Place::Way::RightClick, L"Fine"},
    {L"menu Add Preview", kMainWindow, Place::Way::RightClick, L"Preview"},
    {L"menu Zoom In", kMainWindow, Place::Way::RightClick, kLargestControl},
    {L"Parameter Bracketing", kMainWindow, Place::Way::Click, L"Bracketing"},
    {L"Save Settings", kMainWindow, Place::Way::Click, L"Save"},
    {L"name list", L"Save Settings", Place::Way::ArrowBeside, L"Preset Name"},
    {L"group list", L"Save Settings", Place::Way::ArrowBeside, L"Preset Group"},
    {L"Preset Manager", kMainWindow, Place::Way::Click, L"Presets"},
    {kPresetEditor, L"Preset Manager", Place::Way::Click, L"Rename", kLargestControl},
    {L"message Are you sure you want to per", L"Preset Manager", Place::Way::Click, L"Delete",
     kLargestControl},
    {L"Folder picker", L"Preset Manager", Place::Way::Click, L"Import"},
    {L"Import Presets", L"Folder picker", Place::Way::Click, L"OK"},
    {L"message There are already some prese", L"Import Presets", Place::Way::Click, L"OK", kLargestControl},
    {L"About Vellumatrix", kMainWindow, Place::Way::Click, L"About"},
    {L"Preferences", L"About Vellumatrix", Place::Way::Click, L"Preferences"},
    {L"Update", L"About Vellumatrix", Place::Way::Click, L"Check for Updates"},
    {L"License Agreement", L"About Vellumatrix", Place::Way::Click, L"License Agreement"},
};

}  // namespace vx::test

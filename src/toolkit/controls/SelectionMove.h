#pragma once

#include <optional>

namespace vx {

// A step through the entries of a list or a drop-down.
enum class SelectionMove { Previous, Next, First, Last };

// The way in which the move goes on past an entry that cannot be selected.
constexpr int GetSearchDirection(SelectionMove move) {
    return move == SelectionMove::Next || move == SelectionMove::First ? 1 : -1;
}

// What Up, Down, Home and End do; nothing for any other key.
std::optional<SelectionMove> GetSelectionMove(int key);

// For a turn of the wheel that is not 0.
constexpr SelectionMove GetWheelMove(int delta) {
    return delta > 0 ? SelectionMove::Previous : SelectionMove::Next;
}

}  // namespace vx

#pragma once

namespace vx {

// To the nearest integer, halves away from zero. The result must fit an int.
constexpr int RoundToInt(double value) {
    const int whole = static_cast<int>(value);
    const double fraction = value - whole;
    return whole + (fraction >= 0.5) - (fraction <= -0.5);
}

}  // namespace vx

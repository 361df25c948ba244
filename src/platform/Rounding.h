#pragma once

namespace vx {

// To the nearest integer, halves away from zero. The result must fit an int.
constexpr int RoundToInt(double value) {
    const int whole = static_cast<int>(value);
    const double fraction = value - whole;
    return whole + (fraction >= 0.5) - (fraction <= -0.5);
}

// Halves go up on both sides of zero, so that every integer gets an equal stretch. The result must fit an
// int.
constexpr int RoundHalfUp(double value) {
    const int whole = static_cast<int>(value);
    const double fraction = value - whole;
    return whole + (fraction >= 0.5) - (fraction < -0.5);
}

}  // namespace vx

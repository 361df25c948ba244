#pragma once

// The engine's few ways of mixing and averaging. Each rounds in its own way, and the pixels depend on it.
// Shifts of negative numbers are arithmetic; divisions truncate towards zero.

namespace vx {

constexpr int kFullStrength = 128;  // strengths and weights run from 0 to this
constexpr int kMaskFull = 255;      // masks, selections and transparency run from 0 to this

// Moves `from` towards `to` by strength / 128, rounding down.
constexpr int BlendByStrength(int from, int to, int strength) {
    return from + (((to - from) * strength) >> 7);
}

// Moves `from` towards `to` by mask / 255, truncating. Dividing by 255 keeps both ends of the mask exact.
constexpr int BlendByMask(int from, int to, int mask) {
    return (from * (kMaskFull - mask) + to * mask) / kMaskFull;
}

// Moves `from` towards `to` by coverage / 256, rounding down; full coverage goes all the way.
constexpr int BlendByCoverage(int from, int to, int coverage) {
    return coverage == kMaskFull ? to : from + (((to - from) * coverage) >> 8);
}

// sum / weight, rounded up from three quarters. Four times the sum must fit an int.
constexpr int Average(int sum, int weight) {
    return (4 * sum / weight + 1) >> 2;
}

// value / 2^shift, halves rounded up.
constexpr int ShiftRounded(int value, int shift) {
    return (value + (1 << (shift - 1))) >> shift;
}

}  // namespace vx

#pragma once

#include <array>

// The two forms of the Gaussian that the blurs use. Both are narrower than their `sigma` says; the scales of
// softness and feathering are tuned to them as they are.

namespace vx {

// From this sigma on, the recursive form is used.
constexpr float kRecursiveSigma = 2;

// Weights by distance, not normalised, for a sigma above 0 and below kRecursiveSigma.
struct SampledKernel {
    explicit SampledKernel(float sigma);

    int radius;  // 1 or 2
    std::array<double, 3> weights{};
};

// Deriche's fourth-order recursive filter, whose cost does not grow with sigma. The blur of a line is the
// sum of a forward and a backward run, in each of which
//     out[i] = the sum over k = 0..4 of (numerator[k] x in[i - k] - denominator[k] x out[i - k]).
struct RecursiveKernel {
    using Taps = std::array<double, 5>;

    explicit RecursiveKernel(float sigma);

    Taps forward{};      // numerators; the last is 0
    Taps backward{};     // numerators; the first is 0
    Taps denominator{};  // the first is 0

    // A run starts from rest this many samples before the line, on copies of the line's end. That is too
    // short to settle fully, so the outermost pixels come out slightly dark.
    int runUp;
};

}  // namespace vx

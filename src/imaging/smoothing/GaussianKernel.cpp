/*
 * Computes the coefficients of both blurs in the constructors. The sampled form tabulates a weight
 * for each distance. The recursive one joins two damped waves, p and q, into a single filter whose
 * denominator serves the forward and the backward run alike.
 */
#include "imaging/smoothing/GaussianKernel.h"

#include <cassert>
#include <cmath>

namespace vx {
namespace {

// One of the two damped waves whose sum stands in for the bell curve.
struct DampedWave {
    DampedWave(double cosineWeight, double sineWeight, double damping, double frequency, double scale)
        : a(cosineWeight / (2.50663 * scale)),
          b(sineWeight / (2.50663 * scale)),
          decay(damping / scale),
          cos(std::cos(frequency / scale)),
          sin(std::sin(frequency / scale)) {}

    double a, b;
    double decay;
    double cos, sin;
};

// In single precision. The exponential is taken in doubles, as runtimes disagree in the last bit of expf.
float RecursiveScale(float sigma) {
    const float fade = static_cast<float>(std::exp(double{-std::sqrt(0.5f * sigma)}));
    return (1 - fade) * sigma;
}

}  // namespace

SampledKernel::SampledKernel(float sigma) : radius(static_cast<int>(sigma + 1.0)) {
    // A sigma of 2 would give a radius of 3 and overrun the three weights.
    assert(0 < sigma && sigma < kRecursiveSigma);
    // This comes to the square root of sigma: at 1.5 the spread is about 1.22.
    const double spread = sigma / std::sqrt(sigma);
    for (int i = 0; i <= radius; ++i)
        weights[i] = std::pow(2.7183, -(i * i) / (2 * spread * spread)) / (6.283 * spread * spread);
}

// The inner division drops its remainder first, so a sigma of 5.5 gives 4 * (5 / 2) = 8 samples.
RecursiveKernel::RecursiveKernel(float sigma) : runUp(4 * (static_cast<int>(sigma) / 2)) {
    using std::exp;
    const double scale = RecursiveScale(sigma);
    const DampedWave p(1.6803, 3.735, 1.783, 0.6318, scale);
    const DampedWave q(-0.6803, -0.2598, 1.723, 1.997, scale);

    forward[0] = p.a + q.a;
    forward[1] = exp(-p.decay) * (p.b * p.sin - (2 * q.a + p.a) * p.cos) +
                 exp(-q.decay) * (q.b * q.sin - (2 * p.a + q.a) * q.cos);
    forward[2] = 2 * exp(-(p.decay + q.decay)) *
                     (forward[0] * q.cos * p.cos - p.b * q.cos * p.sin - q.b * p.cos * q.sin) +
                 q.a * exp(-2 * p.decay) + p.a * exp(-2 * q.decay);
    forward[3] = exp(-(p.decay + 2 * q.decay)) * (p.b * p.sin - p.a * p.cos) +
                 exp(-(2 * p.decay + q.decay)) * (q.b * q.sin - q.a * q.cos);

    // The four terms are the product of the two waves' own second-order denominators.
    denominator[1] = -2 * exp(-q.decay) * q.cos - 2 * exp(-p.decay) * p.cos;
    denominator[2] = 4 * q.cos * p.cos * exp(-(p.decay + q.decay)) + exp(-2 * q.decay) + exp(-2 * p.decay);
    denominator[3] = -2 * p.cos * exp(-(p.decay + 2 * q.decay)) - 2 * q.cos * exp(-(2 * p.decay + q.decay));
    denominator[4] = exp(-2 * (p.decay + q.decay));

    // The forward response less its value at distance 0, so that the two runs together count the
    // middle sample once. It needs the finished denominator, hence its place at the end.
    for (int k = 1; k <= 4; ++k) backward[k] = forward[k] - denominator[k] * forward[0];
}

}  // namespace vx

/*
 * Blurs a plane in two passes: rows go from the plane into an int scratch plane, and columns go
 * from there back, mixed by Combine with the value still in the plane. Small sigmas weigh a few
 * pixels on either side and skip pairs that are not opaque. Larger ones run a recursive filter
 * along whole lines in both directions, with no regard to transparency. The row pass must be
 * complete before the columns start, as a column also draws on rows outside the area.
 */
#include "imaging/smoothing/GaussianBlur.h"

#include <vector>

#include "imaging/smoothing/GaussianKernel.h"
#include "platform/Rounding.h"

namespace vx {
namespace {

// Along `axis`. Two pixels at the same distance count only when both are opaque, which keeps the blur
// from drifting towards one side.
template <typename Sample>
int Convolve(TPlaneView<Sample> plane, ConstMaskView transparency, const SampledKernel& kernel, Point at,
             Point axis) {
    double sum = kernel.weights[0] * plane.At(at.x, at.y);
    double total = kernel.weights[0];
    for (int k = 1; k <= kernel.radius; ++k) {
        const Point before = {std::max(at.x - k * axis.x, 0), std::max(at.y - k * axis.y, 0)};
        const Point after = {std::min(at.x + k * axis.x, plane.Width() - 1),
                             std::min(at.y + k * axis.y, plane.Height() - 1)};
        if (!IsOpaqueAt(transparency, before.x, before.y) || !IsOpaqueAt(transparency, after.x, after.y))
            continue;
        sum += kernel.weights[k] * (plane.At(before.x, before.y) + plane.At(after.x, after.y));
        total += 2 * kernel.weights[k];
    }
    // Dividing by the weight really used keeps a flat area flat, whichever pairs drop out. With
    // every pair gone, the pixel keeps its own value.
    return RoundHalfUp(sum / total);
}

template <typename Sample>
void BlurSampled(TPlaneView<Sample> plane, const GaussianBlur& blur, TPlaneView<int> rows) {
    const SampledKernel kernel(blur.sigma);
    const Rect area = blur.area;
    // Blurs rows beyond the area as well, since the column pass reaches up to two past it. Pixels
    // that are not opaque get a value here too, but the column pass leaves it unused.
    for (int y = 0; y < plane.Height(); ++y)
        for (int x = area.left; x < area.right; ++x)
            rows.At(x, y) = Convolve(plane, blur.transparency, kernel, {x, y}, {1, 0});

    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (!IsOpaqueAt(blur.transparency, x, y)) continue;
            const int blurred = Convolve(rows, blur.transparency, kernel, {x, y}, {0, 1});
            plane.At(x, y) = Combine(blur.blend, plane.At(x, y), blurred);
        }
    }
}

// One run of the recursive filter, fed a sample at a time. The order of the additions decides the last bit.
class CRecursiveRun {
public:
    CRecursiveRun(const RecursiveKernel& kernel, const RecursiveKernel::Taps& numerator, double first)
        : m_numerator(numerator), m_denominator(kernel.denominator) {
        for (int i = 0; i < kernel.runUp; ++i) Next(first);
    }

    // Both arrays shift by one, so that index k means k samples ago. The terms start at 1 and thus
    // never read the new output's slot before it is set.
    double Next(double sample) {
        m_in = {sample, m_in[0], m_in[1], m_in[2], m_in[3]};
        m_out = {0, m_out[0], m_out[1], m_out[2], m_out[3]};
        m_out[0] = m_numerator[0] * sample + Term(1) + Term(2) + Term(3) + Term(4);
        return m_out[0];
    }

private:
    double Term(int k) const { return m_numerator[k] * m_in[k] - m_denominator[k] * m_out[k]; }

    RecursiveKernel::Taps m_numerator;
    RecursiveKernel::Taps m_denominator;
    RecursiveKernel::Taps m_in{};  // the newest first
    RecursiveKernel::Taps m_out{};
};

// Blurs the `length` samples that `read(i)` gives, and hands each to `write(i, blurred)`.
void BlurLine(const RecursiveKernel& kernel, Range range, int length, std::span<double> buffer, auto read,
              auto write) {
    // Needs at least one sample, and a buffer as long as the line, where the forward output waits
    // until the backward run comes round to it.
    CRecursiveRun forward(kernel, kernel.forward, read(0));
    for (int i = 0; i < length; ++i) buffer[i] = forward.Next(read(i));
    // The backward numerators start with 0, so sample i itself enters once, through the forward
    // run; this one adds those after it.
    CRecursiveRun backward(kernel, kernel.backward, read(length - 1));
    for (int i = length - 1; i >= 0; --i)
        write(i, range.Clamp(RoundHalfUp(buffer[i] + backward.Next(read(i)))));
}

template <typename Sample>
void BlurRecursive(TPlaneView<Sample> plane, const GaussianBlur& blur, TPlaneView<int> rows) {
    const RecursiveKernel kernel(blur.sigma);
    std::vector<double> buffer(std::max(plane.Width(), plane.Height()));

    for (int y = 0; y < plane.Height(); ++y) {
        const auto read = [&](int x) { return plane.At(x, y); };
        const auto write = [&](int x, int blurred) { rows.At(x, y) = blurred; };
        BlurLine(kernel, blur.range, plane.Width(), buffer, read, write);
    }
    for (int x = blur.area.left; x < blur.area.right; ++x) {
        const auto read = [&](int y) { return rows.At(x, y); };
        const auto write = [&](int y, int blurred) {
            // The filter has to pass through the entire column to build up its state, so only the
            // write is limited to the area.
            if (blur.area.Contains({x, y})) plane.At(x, y) = Combine(blur.blend, plane.At(x, y), blurred);
        };
        BlurLine(kernel, blur.range, plane.Height(), buffer, read, write);
    }
}

}  // namespace

template <typename Sample>
void BlurPlane(TPlaneView<Sample> plane, const GaussianBlur& blur, CScratch& scratch) {
    if (blur.sigma < kRecursiveSigma)
        BlurSampled(plane, blur, scratch.GetPlane(plane.GetSize()));
    else
        BlurRecursive(plane, blur, scratch.GetPlane(plane.GetSize()));
}

// The template's body is in this source file, so a further sample type needs its own line here.
template void BlurPlane(TPlaneView<int>, const GaussianBlur&, CScratch&);
template void BlurPlane(TPlaneView<std::uint8_t>, const GaussianBlur&, CScratch&);

}  // namespace vx

/*
 * Blurs a plane in place with a Gaussian that is split into a pass along the rows and one along
 * the columns. The row pass writes to the scratch plane, and the column pass reads that and stores
 * into the original, mixed with the old value as the blend mode asks. Blur picks one of two forms
 * by sigma: the sampled one weighs neighbours directly, while the recursive one runs a filter
 * along whole lines, sixteen at once, in both directions. Both passes share the one scratch, so
 * the order of requests to it matters.
 */
#include "imaging/smoothing/GaussianKernel.h"
#include "imaging/smoothing/avx2/Lanes.h"
#include "imaging/smoothing/avx2/Stages.h"

VX_BEGIN_AVX2
namespace vx::avx2 {
namespace {

Lanes Combine(BlurBlend blend, Lanes current, Lanes blurred) {
    switch (blend) {
    // The outcome is never below the blur. Over a blur of 100, a current 200 gives 125, and a
    // current 40 gives 100.
    case BlurBlend::Feather: return Max(blurred, (current + 3 * blurred) >> 2);
    case BlurBlend::Soften: return (blurred * kSoftenOpacity + current * (kMaskFull - kSoftenOpacity)) >> 8;
    default: return blurred;
    }
}

// ---- The sampled form

// Eight pixels from `at` on, each moved to the nearest one inside the plane.
template <typename Sample>
Lanes LoadNearest(TPlaneView<Sample> plane, Point at) {
    const Sample* row = RowOf(plane, std::clamp(at.y, 0, plane.Height() - 1));
    const int first = std::clamp(at.x, 0, plane.Width() - 1);
    // The common case, with all eight inside, needs no picking.
    if (first == at.x && first + kLanes <= plane.Width()) return Load(row + first);
    const Lanes samples = Load(row + first, std::min(kLanes, plane.Width() - first));
    // In a plane 20 wide, x = -3 loads from column 0 and picks 0 0 0 0 1 2 3 4. At x = 16 only
    // four samples are loaded, and the picks are 0 1 2 3 3 3 3 3.
    return Pick(samples, Clamp(at.x + kLaneIndex, 0, plane.Width() - 1) - first);
}

Lanes IsOpaque(ConstMaskView transparency, Point at) {
    return transparency.IsEmpty() ? All(-1) : LoadNearest(transparency, at) == kMaskFull;
}

template <typename Sample>
Lanes Convolve(TPlaneView<Sample> plane, ConstMaskView transparency, const SampledKernel& kernel, Point at,
               Point axis) {
    const Lanes center = LoadNearest(plane, at);
    std::array<Reals, 2> sum, total;
    // Eight integers fill two vectors of doubles, so the sums are kept in halves.
    for (const int half : {0, 1}) {
        sum[half] = kernel.weights[0] * ToReals(center, half);
        total[half] = kernel.weights[0] + Reals{};
    }
    for (int k = 1; k <= kernel.radius; ++k) {
        const Point offset = {k * axis.x, k * axis.y};
        // A pair counts only if both of its pixels are opaque. Dropping both keeps the kernel
        // symmetric, and their weight is missing from the total as well, so the mean does not
        // darken.
        const Lanes counts = IsOpaque(transparency, at - offset) & IsOpaque(transparency, at + offset);
        const Lanes pair = LoadNearest(plane, at - offset) + LoadNearest(plane, at + offset);
        for (const int half : {0, 1}) {
            sum[half] += kernel.weights[k] * ToReals(counts & pair, half);
            // The mask turns 2 into 0 where the pair is dropped, and otherwise the weight counts
            // once for each pixel.
            total[half] += kernel.weights[k] * ToReals(counts & 2, half);
        }
    }
    return Truncate(RoundHalfUp(sum[0] / total[0]), RoundHalfUp(sum[1] / total[1]));
}

template <typename Sample>
[[gnu::flatten]] void BlurSampled(TPlaneView<Sample> plane, const GaussianBlur blur, CScratch& scratch) {
    const TPlaneView<int> between = scratch.GetPlane(plane.GetSize());
    const SampledKernel kernel(blur.sigma);
    const Rect area = blur.area;
    // The column pass reads up to a radius above and below the area, so these rows have to be
    // blurred too.
    const Rect rows = Intersection(area.Inflated(0, kernel.radius), Rect::At({}, plane.GetSize()));
    for (int y = rows.top; y < rows.bottom; ++y) {
        ForEachChunk(area.left, area.right, [&](int x, int count) {
            Store(&between.At(x, y), Convolve(plane, blur.transparency, kernel, {x, y}, {1, 0}), count);
        });
    }

    // Loads are eight wide even if fewer pixels are wanted, and the scratch is not cleared.
    // Cropped at the right of the area, the plane repeats its last written column instead of
    // yielding what was never written.
    const TPlaneView<int> written = between.Crop({0, 0, area.right, plane.Height()});
    for (int y = area.top; y < area.bottom; ++y) {
        ForEachChunk(area.left, area.right, [&](int x, int count) {
            const Lanes current = Load(&plane.At(x, y), count);
            const Lanes blurred = Convolve(written, blur.transparency, kernel, {x, y}, {0, 1});
            // Transparent pixels keep their value, though Convolve has worked one out for them.
            const Lanes opaque = IsOpaque(blur.transparency, {x, y});
            Store(&plane.At(x, y), opaque ? Combine(blur.blend, current, blurred) : current, count);
        });
    }
}

// ---- The recursive form

// Blurs sixteen lines side by side. Each sample waits for the one before it, and it takes that many lines to
// keep the processor busy meanwhile.
class CLineBundle {
public:
    static constexpr int kChunks = 2;
    static constexpr int kLines = kChunks * kLanes;

    // One request holds all three arrays, since a second would end the life of the first. With a
    // run-up of 10 and 100 samples, the margin is 14 and each array has 128 entries; sample 0 is
    // at 14 and sample 99 at 113. The kernel is held by reference and must outlive the bundle.
    CLineBundle(const RecursiveKernel& kernel, Range range, int length, CScratch& scratch)
        : m_kernel(kernel), m_range(range), m_length(length), m_margin(kHistory + kernel.runUp) {
        const int padded = length + 2 * m_margin;
        m_in = scratch.GetLines(3 * padded).data();
        m_forward = m_in + padded;
        m_backward = m_forward + padded;
        for (Samples* line : {m_in, m_forward, m_backward}) {
            std::fill_n(line, kHistory, Samples{});
            std::fill_n(line + padded - kHistory, kHistory, Samples{});
        }
    }

    // Sample i of eight of the lines.
    void Set(int i, int chunk, Lanes samples) {
        // Chunk 0 fills parts 0 and 1, chunk 1 parts 2 and 3.
        for (const int half : {0, 1}) Part(m_in[m_margin + i], 2 * chunk + half) = ToReals(samples, half);
    }

    // Only samples `first` to `end` - 1 are wanted, so each run stops at the far one of these.
    void Blur(int first, int end) {
        const int last = m_margin + m_length - 1;
        // The run-ups repeat the first and last samples, so that the filter has settled on the
        // border value when it reaches the line. All samples must be set by now.
        std::fill_n(&m_in[kHistory], m_kernel.runUp, m_in[m_margin]);
        std::fill_n(&m_in[last + 1], m_kernel.runUp, m_in[last]);
        Run<1>(m_kernel.forward, m_forward, kHistory, m_margin + end);
        Run<-1>(m_kernel.backward, m_backward, last + m_kernel.runUp, m_margin + first - 1);
    }

    // Valid only from `first` to `end` - 1 of the last Blur, as outside these one of the two runs
    // is missing. The sum of both runs is the blur, and the clamp catches what rounding or the
    // filter's approximation puts out of range.
    Lanes Get(int i, int chunk) const {
        const auto blurred = [&](int part) {
            return RoundHalfUp(Part(m_forward[m_margin + i], part) + Part(m_backward[m_margin + i], part));
        };
        return Clamp(Truncate(blurred(2 * chunk), blurred(2 * chunk + 1)), m_range.low, m_range.high);
    }

private:
    using Samples = CScratch::LineSamples;
    static constexpr int kHistory = 4;  // zeros before each run-up

    static Reals& Part(Samples& samples, int part) { return reinterpret_cast<Reals*>(samples.values)[part]; }

    // Each output is made from five inputs and the four outputs before it in the direction of the
    // run; with a step of -1, those are at i + 1 to i + 4. The first entry of the denominator is
    // not read, so the taps must be scaled for it to be 1.
    template <int kStep>
    void Run(const RecursiveKernel::Taps numerator, Samples* out, int from, int to) const {
        const RecursiveKernel::Taps denominator = m_kernel.denominator;
        Samples* const in = m_in;
        for (int i = from; i != to; i += kStep) {
            for (int part = 0; part < 2 * kChunks; ++part) {
                const auto term = [&](int k) {
                    return numerator[k] * Part(in[i - k * kStep], part) -
                           denominator[k] * Part(out[i - k * kStep], part);
                };
                Part(out[i], part) = numerator[0] * Part(in[i], part) + term(1) + term(2) + term(3) + term(4);
            }
        }
    }

    const RecursiveKernel& m_kernel;
    Range m_range;
    int m_length;
    int m_margin;
    Samples* m_in;
    Samples* m_forward;
    Samples* m_backward;
};

// Rows enter and leave the bundle as transposed blocks. Below the last row, the lines repeat it.
template <typename Sample>
[[gnu::flatten]] void BlurRows(TPlaneView<Sample> plane, const RecursiveKernel& kernel,
                               const GaussianBlur blur, CScratch& scratch) {
    const TPlaneView<int> between = scratch.GetPlane(plane.GetSize());
    CLineBundle lines(kernel, blur.range, plane.Width(), scratch);
    std::array<Lanes, kLanes> block{};
    for (int top = 0; top < plane.Height(); top += CLineBundle::kLines) {
        const auto row = [&](int chunk, int i) {
            // With 20 rows, the second bundle takes rows 16 to 19 and then row 19 twelve more
            // times. These copies give equal results, so storing them all to row 19 does no harm.
            return std::min(top + chunk * kLanes + i, plane.Height() - 1);
        };
        ForEachChunk(0, plane.Width(), [&](int x, int count) {
            for (int chunk = 0; chunk < CLineBundle::kChunks; ++chunk) {
                for (int i = 0; i < kLanes; ++i) block[i] = Load(&plane.At(x, row(chunk, i)), count);
                // Before this, block[i] holds eight pixels of one row; after it, one column of
                // eight rows, which is what the bundle takes as a sample.
                Transpose(block);
                for (int i = 0; i < count; ++i) lines.Set(x + i, chunk, block[i]);
            }
        });
        // The filter is fed the full width, but only the columns of the area are kept. All rows
        // are kept, because the column pass runs over the full height.
        lines.Blur(blur.area.left, blur.area.right);
        ForEachChunk(blur.area.left, blur.area.right, [&](int x, int count) {
            for (int chunk = 0; chunk < CLineBundle::kChunks; ++chunk) {
                for (int i = 0; i < count; ++i) block[i] = lines.Get(x + i, chunk);
                Transpose(block);
                for (int i = 0; i < kLanes; ++i) Store(&between.At(x, row(chunk, i)), block[i], count);
            }
        });
    }
}

template <typename Sample>
[[gnu::flatten]] void BlurColumns(TPlaneView<Sample> plane, const RecursiveKernel& kernel,
                                  const GaussianBlur blur, CScratch& scratch) {
    // This has to be the plane that BlurRows filled, so nothing may ask the scratch for another in
    // between.
    const TPlaneView<int> between = scratch.GetPlane(plane.GetSize());
    CLineBundle lines(kernel, blur.range, plane.Height(), scratch);
    const Rect area = blur.area;
    for (int left = area.left; left < area.right; left += CLineBundle::kLines) {
        // The last bundle may be narrower: an area 20 wide takes 16 columns and then 4. Its spare
        // lines are computed but not stored.
        const int right = std::min(left + CLineBundle::kLines, area.right);
        for (int y = 0; y < plane.Height(); ++y) {
            ForEachChunk(left, right, [&](int x, int count) {
                // Neighbouring columns already lie side by side in a row, so nothing is transposed
                // here.
                lines.Set(y, (x - left) / kLanes, Load(&between.At(x, y), count));
            });
        }
        lines.Blur(area.top, area.bottom);
        for (int y = area.top; y < area.bottom; ++y) {
            ForEachChunk(left, right, [&](int x, int count) {
                Sample* at = &plane.At(x, y);
                Store(at, Combine(blur.blend, Load(at, count), lines.Get(y, (x - left) / kLanes)), count);
            });
        }
    }
}

template <typename Sample>
void Blur(TPlaneView<Sample> plane, const GaussianBlur& blur, CScratch& scratch) {
    // The cost of the sampled form grows with its radius, while the recursive one does the same
    // work per sample at any sigma, apart from the run-up.
    if (blur.sigma < kRecursiveSigma) return BlurSampled(plane, blur, scratch);
    const RecursiveKernel kernel(blur.sigma);
    BlurRows(plane, kernel, blur, scratch);
    BlurColumns(plane, kernel, blur, scratch);
}

}  // namespace

// The templates are local to this translation unit, so each sample type to be blurred needs an
// overload here.
void BlurPlane(TPlaneView<int> plane, const GaussianBlur& blur, CScratch& scratch) {
    Blur(plane, blur, scratch);
}

void BlurPlane(MaskView plane, const GaussianBlur& blur, CScratch& scratch) {
    Blur(plane, blur, scratch);
}

}  // namespace vx::avx2
VX_END_AVX2

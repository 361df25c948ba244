#pragma once

#include <immintrin.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "imaging/smoothing/TileRegion.h"

// The vocabulary of the fast stages: eight pixels side by side, with the operators of an int. All the
// intrinsics are here.
//
// Only code between these two marks may use AVX2, and it all lives in vx::avx2. A compiler flag for the whole
// file would also catch the inline functions of the headers, and the linker might hand those copies to the
// plain stages, on a processor that cannot run them.
#ifdef __clang__
#define VX_BEGIN_AVX2 _Pragma("clang attribute push(__attribute__((target(\"avx2\"))), apply_to = function)")
#define VX_END_AVX2 _Pragma("clang attribute pop")
#else
#define VX_BEGIN_AVX2 _Pragma("GCC push_options") _Pragma("GCC target(\"avx2\")")
#define VX_END_AVX2 _Pragma("GCC pop_options")
#endif

VX_BEGIN_AVX2
namespace vx::avx2 {

// A comparison gives -1 or 0 in each lane, and `condition ? a : b` chooses lane by lane.
using Lanes [[gnu::vector_size(32)]] = int;
constexpr int kLanes = 8;
constexpr Lanes kLaneIndex = {0, 1, 2, 3, 4, 5, 6, 7};

// Half of the lanes, as doubles.
using Reals [[gnu::vector_size(32)]] = double;

inline Lanes All(int value) {
    return Lanes(_mm256_set1_epi32(value));
}

inline Lanes Min(Lanes a, Lanes b) {
    return a < b ? a : b;
}

inline Lanes Max(Lanes a, Lanes b) {
    return a > b ? a : b;
}

inline Lanes Clamp(Lanes value, int low, int high) {
    return Min(Max(value, All(low)), All(high));
}

inline Lanes Abs(Lanes value) {
    return Lanes(_mm256_abs_epi32(__m256i(value)));
}

inline Lanes WrappingAdd(Lanes a, Lanes b) {
    return Lanes(_mm256_add_epi32(__m256i(a), __m256i(b)));
}

// Bit i tells whether the condition holds in lane i.
inline unsigned Bits(Lanes condition) {
    return _mm256_movemask_ps(__m256(condition));
}

// Lane i of the result is lane index[i] of `from`.
inline Lanes Pick(Lanes from, Lanes index) {
    return Lanes(_mm256_permutevar8x32_epi32(__m256i(from), __m256i(index)));
}

// The same from sixteen lanes.
inline Lanes Pick(Lanes low, Lanes high, Lanes index) {
#ifdef __clang__
    return (index & kLanes) != 0 ? Pick(high, index) : Pick(low, index);
#else
    return __builtin_shuffle(low, high, index);  // finds cheaper ways for a constant index
#endif
}

// ---- Rows

// Calls `body(x, count)` for each eight columns, and once more for the fewer that are left.
inline void ForEachChunk(int left, int right, auto body) {
    int x = left;
    for (; x + kLanes <= right; x += kLanes) body(x, kLanes);
    if (x < right) body(x, right - x);
}

// 0 in the lanes where the condition fails, whose memory is not touched.
inline Lanes LoadWhere(Lanes condition, const int* from) {
    return Lanes(_mm256_maskload_epi32(from, __m256i(condition)));
}

// `count` samples of one, two or four bytes, then zeros.
template <typename Sample>
Lanes Load(const Sample* from, int count = kLanes) {
    if constexpr (sizeof(Sample) == 4) {
        if (count < kLanes) return LoadWhere(kLaneIndex < count, from);
        return Lanes(_mm256_loadu_si256(reinterpret_cast<const __m256i_u*>(from)));
    } else {
        __m128i packed{};
        if (count < kLanes)
            std::memcpy(&packed, from, count * sizeof(Sample));
        else
            packed = sizeof(Sample) == 1 ? _mm_loadu_si64(from)
                                         : _mm_loadu_si128(reinterpret_cast<const __m128i_u*>(from));
        return Lanes(sizeof(Sample) == 1 ? _mm256_cvtepu8_epi32(packed) : _mm256_cvtepu16_epi32(packed));
    }
}

// The first `count` lanes, which must fit a Sample.
template <typename Sample>
void Store(Sample* to, Lanes values, int count = kLanes) {
    if constexpr (sizeof(Sample) == 4) {
        if (count < kLanes) return _mm256_maskstore_epi32(to, __m256i(kLaneIndex < count), __m256i(values));
        _mm256_storeu_si256(reinterpret_cast<__m256i_u*>(to), __m256i(values));
    } else {
        __m128i packed = _mm_packus_epi32(_mm256_castsi256_si128(__m256i(values)),
                                          _mm256_extracti128_si256(__m256i(values), 1));
        if (sizeof(Sample) == 1) packed = _mm_packus_epi16(packed, packed);
        std::memcpy(to, &packed, count * sizeof(Sample));
    }
}

// Null for a plane that is absent.
template <typename Sample>
Sample* RowOf(TPlaneView<Sample> plane, int y) {
    return plane.IsEmpty() ? nullptr : plane.Row(y).data();
}

template <typename Sample>
std::array<Sample*, 3> RowsOf(const std::array<TPlaneView<Sample>, 3>& planes, int y) {
    return {RowOf(planes[0], y), RowOf(planes[1], y), RowOf(planes[2], y)};
}

// A mask that is absent covers everything.
inline Lanes LoadCoverage(const std::uint8_t* row, int x, int count) {
    return row ? Load(row + x, count) : All(kMaskFull);
}

// For eight columns from x on, the samples of the next coarser level's row that lie over them.
template <typename Sample>
Lanes LoadCoarse(const Sample* row, int x, int count) {
    const int first = x >> 1;
    Lanes samples;
    if constexpr (sizeof(Sample) == 4)
        samples = LoadWhere(first + kLaneIndex <= (x + count - 1) >> 1, row + first);
    else
        samples = Load(row + first, ((x + count - 1) >> 1) - first + 1);
    return Pick(samples, ((x & 1) + kLaneIndex) >> 1);
}

// Bit i tells whether byte i of 32 is not 0.
inline std::uint32_t NonZeroBytes(Lanes bytes) {
    return ~_mm256_movemask_epi8(_mm256_cmpeq_epi8(__m256i(bytes), __m256i{}));
}

inline Lanes LoadBytes(const void* from) {
    return Lanes(_mm256_loadu_si256(static_cast<const __m256i_u*>(from)));
}

// The even lanes of `first`, then those of `second`.
inline Lanes EvenLanes(Lanes first, Lanes second) {
    return Pick(first, second, 2 * kLaneIndex);
}

// Lane j of block[i] changes places with lane i of block[j].
inline void Transpose(std::array<Lanes, kLanes>& block) {
    const auto exchange = [&](int distance, Lanes low, Lanes high) {
#pragma GCC unroll 8
        for (int i = 0; i < kLanes; ++i) {
            if (i & distance) continue;
            const Lanes a = block[i];
            const Lanes b = block[i + distance];
            block[i] = Pick(a, b, low);
            block[i + distance] = Pick(a, b, high);
        }
    };
    exchange(1, Lanes{0, 8, 2, 10, 4, 12, 6, 14}, Lanes{1, 9, 3, 11, 5, 13, 7, 15});
    exchange(2, Lanes{0, 1, 8, 9, 4, 5, 12, 13}, Lanes{2, 3, 10, 11, 6, 7, 14, 15});
    exchange(4, Lanes{0, 1, 2, 3, 8, 9, 10, 11}, Lanes{4, 5, 6, 7, 12, 13, 14, 15});
}

// ---- Tables

inline Lanes LookUp(const int* table, Lanes index) {
    return Lanes(_mm256_i32gather_epi32(table, __m256i(index), sizeof(int)));
}

inline Lanes Bin(Lanes luma, int binShift) {
    return Clamp(luma >> binShift, 0, kBinCount - 1);
}

// A BinTable held in two registers.
class CBinLookup {
public:
    explicit CBinLookup(const BinTable& table)
        : m_low(Load(table.data())), m_high(Load(table.data() + kLanes, kBinCount - kLanes)) {}

    Lanes operator[](Lanes bin) const { return Pick(m_low, m_high, bin); }

private:
    Lanes m_low;
    Lanes m_high;
};

// ---- Doubles

// `half` is 0 or 1.
inline Reals ToReals(Lanes values, int half) {
    return _mm256_cvtepi32_pd(half == 0 ? _mm256_castsi256_si128(__m256i(values))
                                        : _mm256_extracti128_si256(__m256i(values), 1));
}

inline Lanes Truncate(Reals low, Reals high) {
    return Lanes(_mm256_set_m128i(_mm256_cvttpd_epi32(high), _mm256_cvttpd_epi32(low)));
}

inline Reals RoundHalfUp(Reals value) {
    const Reals whole = _mm256_floor_pd(value);
    return value - whole >= 0.5 ? whole + 1 : whole;
}

// As ints divide: a double has bits enough that no quotient is rounded up to the next whole number.
inline Lanes Divide(Lanes a, Lanes b) {
    return Truncate(ToReals(a, 0) / ToReals(b, 0), ToReals(a, 1) / ToReals(b, 1));
}

// ---- The twins of FixedPoint.h

inline Lanes BlendByStrength(Lanes from, Lanes to, Lanes strength) {
    return from + (((to - from) * strength) >> 7);
}

inline Lanes BlendByMask(Lanes from, Lanes to, Lanes mask) {
    return (from * kMaskFull + (to - from) * mask) / kMaskFull;
}

inline Lanes BlendByCoverage(Lanes from, Lanes to, Lanes coverage) {
    return coverage == kMaskFull ? to : from + (((to - from) * coverage) >> 8);
}

inline Lanes Average(Lanes sum, Lanes weight) {
    return (Divide(4 * sum, weight) + 1) >> 2;
}

inline Lanes ShiftRounded(Lanes value, int shift) {
    return (value + (1 << (shift - 1))) >> shift;
}

}  // namespace vx::avx2
VX_END_AVX2

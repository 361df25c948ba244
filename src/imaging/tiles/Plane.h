#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/Geometry.h"

namespace vx {

// Borrowed rows of one channel. Pass by value; must not outlive the plane. An empty view stands for a
// plane that is absent.
template <typename Sample>
class TPlaneView {
public:
    TPlaneView() = default;
    TPlaneView(Sample* origin, int width, int height, std::ptrdiff_t stride)
        : m_origin(origin), m_width(width), m_height(height), m_stride(stride) {}

    // A writable view passes for a read-only one.
    template <typename Writable>
    requires std::is_same_v<const Writable, Sample> TPlaneView(TPlaneView<Writable> view)
        : TPlaneView(view.Data(), view.Width(), view.Height(), view.Stride()) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Size GetSize() const { return {m_width, m_height}; }
    bool IsEmpty() const { return m_width == 0 || m_height == 0; }

    Sample* Data() const { return m_origin; }
    std::ptrdiff_t Stride() const { return m_stride; }  // in samples, not bytes

    std::span<Sample> Row(int y) const {
        assert(0 <= y && y < m_height);
        return {m_origin + y * m_stride, static_cast<std::size_t>(m_width)};
    }

    Sample& At(int x, int y) const {
        assert(0 <= x && x < m_width && 0 <= y && y < m_height);
        return m_origin[y * m_stride + x];
    }

    // `area` must lie inside the view.
    TPlaneView Crop(const Rect& area) const {
        assert(Intersection(area, Rect::At({}, GetSize())) == area);
        return {m_origin + area.top * m_stride + area.left, area.Width(), area.Height(), m_stride};
    }

    void Fill(Sample value) const {
        for (int y = 0; y < m_height; ++y) std::ranges::fill(Row(y), value);
    }

    void CopyFrom(TPlaneView<const Sample> source) const {
        assert(source.GetSize() == GetSize());
        for (int y = 0; y < m_height; ++y) std::ranges::copy(source.Row(y), Row(y).begin());
    }

private:
    Sample* m_origin = nullptr;
    int m_width = 0;
    int m_height = 0;
    std::ptrdiff_t m_stride = 0;
};

// Owns the samples of one channel, row after row without gaps. Planes move; a copy is an explicit call.
template <typename Sample>
class TPlane {
public:
    TPlane() = default;

    // The samples are left uninitialised: most planes are about to be overwritten in full.
    explicit TPlane(Size size) { Reshape(size); }
    TPlane(Size size, Sample value) : TPlane(size) { View().Fill(value); }

    TPlane(TPlane&& other) noexcept { *this = std::move(other); }
    TPlane& operator=(TPlane&& other) noexcept {
        m_samples = std::move(other.m_samples);
        m_capacity = std::exchange(other.m_capacity, 0);
        m_size = std::exchange(other.m_size, {});
        return *this;
    }

    // Loses the samples, but keeps their memory when it is enough.
    void Reshape(Size size) {
        const std::size_t count =
            static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
        if (count > m_capacity) {
            *this = {};
            m_samples = std::make_unique_for_overwrite<Sample[]>(count);
            m_capacity = count;
        }
        m_size = size;
    }

    TPlane Clone() const {
        if (IsEmpty()) return {};
        TPlane copy(m_size);
        copy.View().CopyFrom(View());
        return copy;
    }

    int Width() const { return m_size.width; }
    int Height() const { return m_size.height; }
    Size GetSize() const { return m_size; }
    bool IsEmpty() const { return View().IsEmpty(); }

    TPlaneView<Sample> View() { return {m_samples.get(), Width(), Height(), Width()}; }
    TPlaneView<const Sample> View() const { return {m_samples.get(), Width(), Height(), Width()}; }

    std::span<Sample> Row(int y) { return View().Row(y); }
    std::span<const Sample> Row(int y) const { return View().Row(y); }

private:
    std::unique_ptr<Sample[]> m_samples;
    std::size_t m_capacity = 0;
    Size m_size;
};

}  // namespace vx

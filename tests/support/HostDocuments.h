#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "devhost/Document.h"

// Pictures for the stand-in host, and ways to compare them.

namespace vx::test {

// Every sample at random, over the channel's whole range.
inline devhost::CChannel MakeNoise(Size size, int depth, unsigned seed) {
    devhost::CChannel channel(size, depth);
    std::minstd_rand random(seed);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) channel.Set(x, y, random() % (channel.GetMax() + 1));
    return channel;
}

// A patch of skin with blotches for the filter to smooth (it spares the finest grain). Both depths hold the
// same picture.
inline devhost::Document MakeSkin(Size size, int depth = 8) {
    constexpr int kSkinColor[] = {205, 160, 135};
    auto document = devhost::Document::Blank(devhost::ColorModel::Rgb, size, depth);
    constexpr int kBlotchSize = 4;
    const devhost::CChannel noise = MakeNoise(size, 8, 1);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const int blotch = noise.Get(x / kBlotchSize, y / kBlotchSize) % 9 - 4;
            for (int i = 0; i < 3; ++i)
                document.colors[i].Set(x, y, (kSkinColor[i] + blotch) * (depth == 16 ? 128 : 1));
        }
    }
    return document;
}

// The colours of a part of the picture, as a picture of its own.
inline devhost::Document Crop(const devhost::Document& document, const Rect& area) {
    auto part = devhost::Document::Blank(document.model, area.GetSize(), document.GetDepth());
    for (std::size_t i = 0; i < part.colors.size(); ++i)
        for (int y = 0; y < area.Height(); ++y)
            for (int x = 0; x < area.Width(); ++x)
                part.colors[i].Set(x, y, document.colors[i].Get(area.left + x, area.top + y));
    return part;
}

inline int MaxDifference(const devhost::CChannel& a, const devhost::CChannel& b, const Rect& area) {
    int greatest = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            greatest = std::max(greatest, std::abs(a.Get(x, y) - b.Get(x, y)));
    return greatest;
}

inline int MaxDifference(const devhost::CChannel& a, const devhost::CChannel& b) {
    return MaxDifference(a, b, Rect::At({}, a.GetSize()));
}

}  // namespace vx::test

#pragma once

#include <algorithm>
#include <cstdint>

namespace vx {

// Red in the low byte, then green and blue, as in a Windows COLORREF.
using Color = std::uint32_t;

// Channels 0..255.
constexpr Color RgbColor(int red, int green, int blue) {
    return static_cast<Color>(red | green << 8 | blue << 16);
}

constexpr Color GrayColor(int level) {
    return RgbColor(level, level, level);
}

// Channels 0..65535; the high byte of each is kept.
constexpr Color MakeColor(int red, int green, int blue) {
    return RgbColor(red >> 8, green >> 8, blue >> 8);
}

constexpr int RedOf(Color color) {
    return color & 0xFF;
}

constexpr int GreenOf(Color color) {
    return color >> 8 & 0xFF;
}

constexpr int BlueOf(Color color) {
    return color >> 16 & 0xFF;
}

// One step of shade: an eighth and 14 levels less.
constexpr Color Darken(Color color) {
    const auto step = [](int c) { return c < 16 ? 0 : (c * 224 - 3584) >> 8; };
    return RgbColor(step(RedOf(color)), step(GreenOf(color)), step(BlueOf(color)));
}

// One step of light: an eighth and 14 levels more.
constexpr Color Lighten(Color color) {
    const auto step = [](int c) { return c < 216 ? (c * 288 + 3584) >> 8 : 255; };
    return RgbColor(step(RedOf(color)), step(GreenOf(color)), step(BlueOf(color)));
}

// `weight` is the share of `a`, 0..1.
constexpr Color Blend(Color a, Color b, float weight) {
    const auto mix = [weight](int x, int y) {
        const double sum = (x << 8) * double{weight} + (y << 8) * (1 - double{weight});
        return std::clamp(static_cast<int>(sum), 0, 65535);
    };
    return MakeColor(mix(RedOf(a), RedOf(b)), mix(GreenOf(a), GreenOf(b)), mix(BlueOf(a), BlueOf(b)));
}

}  // namespace vx

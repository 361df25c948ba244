#pragma once

#include <algorithm>

namespace vx {

// Every component here is in 16-bit scale. An 8-bit sample enters shifted left by 8.
constexpr int kComponentMax = 65535;

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    static constexpr Rgb FromBytes(int red, int green, int blue) { return {red << 8, green << 8, blue << 8}; }

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

struct Hsl {
    int hue = 0;  // once round the circle, from red
    int saturation = 0;
    int lightness = 0;

    friend constexpr bool operator==(const Hsl&, const Hsl&) = default;
};

constexpr int kHueSixth = 10922;
constexpr int kHueGreen = 21845;
constexpr int kHueBlue = 43690;

// In integers, truncating. A grey has hue 0 and saturation 0.
constexpr Hsl ToHsl(const Rgb& color) {
    const auto [red, green, blue] = color;
    const int high = std::max({red, green, blue});
    const int low = std::min({red, green, blue});
    const int spread = high - low;
    const int lightness = (high + low) >> 1;
    if (spread == 0) return {0, 0, lightness};

    const int room = std::min(lightness, kComponentMax - lightness);  // to black or to white
    const int saturation = room == 0 ? 0 : std::min(spread * 32768 / room, kComponentMax);

    int hue = 0;
    if (high == red)
        hue = (green - blue) * kHueSixth / spread + (green < blue ? kComponentMax : 0);
    else if (high == green)
        hue = (blue - red) * kHueSixth / spread + kHueGreen;
    else
        hue = (red - green) * kHueSixth / spread + kHueBlue;
    return {hue, saturation, lightness};
}

// In doubles, truncating at the end. Not quite the inverse of ToHsl: a round trip may move a component by
// a few steps, too few to show in 8 bits.
constexpr Rgb ToRgb(const Hsl& color) {
    const double hue = color.hue / double{kComponentMax};
    const double saturation = color.saturation / double{kComponentMax};
    const double lightness = color.lightness / double{kComponentMax};
    const double high =
        lightness < 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double low = 2 * lightness - high;

    const auto component = [&](double turn) {
        if (turn < 0) turn += 1;
        if (turn > 1) turn -= 1;
        const double value = turn < 1.0 / 6   ? low + (high - low) * 6 * turn
                             : turn < 1.0 / 2 ? high
                             : turn < 2.0 / 3 ? low + (high - low) * (2.0 / 3 - turn) * 6
                                              : low;
        return static_cast<int>(value * kComponentMax);
    };
    return {component(hue + 1.0 / 3), component(hue), component(hue - 1.0 / 3)};
}

}  // namespace vx

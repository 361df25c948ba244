#pragma once

#include <algorithm>

#include "platform/Rounding.h"

namespace vx {

// Converts between the values of a slider and the positions along its bar.
struct SliderScale {
    int minimum = 0;
    int maximum = 0;
    int left = 0;
    int right = 0;

    int ValueToX(int value) const {
        if (maximum <= minimum) return left;
        return RoundHalfUp(Span(minimum, value) * Span(left, right) / Span(minimum, maximum) +
                           static_cast<float>(left));
    }

    int XToValue(int x) const {
        if (maximum <= minimum || right <= left) return minimum;
        const float offset =
            Span(minimum, maximum) * Span(left, std::clamp(x, left, right)) / Span(left, right);
        return std::clamp(RoundHalfUp(static_cast<float>(minimum) + offset), minimum, maximum);
    }

private:
    static float Span(int from, int to) { return static_cast<float>(to) - static_cast<float>(from); }
};

}  // namespace vx

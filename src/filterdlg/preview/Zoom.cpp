#include "filterdlg/preview/Zoom.h"

namespace vx {
namespace {

// How much zoom one half of the slider covers.
float GetSliderSpan(bool belowActualSize) {
    return belowActualSize ? kActualSizeZoom - kMinZoom : kMaxZoom - kActualSizeZoom;
}

}  // namespace

float GetZoomStepAbove(float zoom) {
    for (const int step : kZoomSteps)
        if (static_cast<float>(step) > zoom) return static_cast<float>(step);
    return kMaxZoom;
}

float GetZoomStepBelow(float zoom) {
    float below = kMinZoom;
    for (const int step : kZoomSteps)
        if (static_cast<float>(step) < zoom) below = static_cast<float>(step);
    return below;
}

float SliderValueToZoom(int value) {
    return kActualSizeZoom + static_cast<float>(value) * GetSliderSpan(value < 0) / kZoomSliderReach;
}

int ZoomToSliderValue(float zoom) {
    // The nudge lets a zoom that came from the slider find its way back, whichever way it was rounded.
    constexpr float kNudge = 1.00001F;
    const float span = GetSliderSpan(zoom < kActualSizeZoom);
    return static_cast<int>((zoom - kActualSizeZoom) * kZoomSliderReach / span * kNudge);
}

}  // namespace vx

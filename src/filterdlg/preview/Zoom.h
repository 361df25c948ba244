#pragma once

namespace vx {

// Every zoom is in percent.
inline constexpr float kMinZoom = 10;
inline constexpr float kActualSizeZoom = 100;
inline constexpr float kMaxZoom = 800;
inline constexpr int kZoomSteps[] = {10, 25, 50, 100, 200, 400, 800};

// The next step above or below any zoom, staying at the ends.
float GetZoomStepAbove(float zoom);
float GetZoomStepBelow(float zoom);

// The zoom slider runs from -kZoomSliderReach to kZoomSliderReach, with actual size in the middle and a
// linear scale on either side.
inline constexpr int kZoomSliderReach = 100;
float SliderValueToZoom(int value);
int ZoomToSliderValue(float zoom);

}  // namespace vx

#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/Rounding.h"
#include "platform/UniqueHandle.h"
#include "toolkit/draw/Color.h"
#include "toolkit/draw/TextStyle.h"
#include "toolkit/draw/Theme.h"
#include "toolkit/draw/ThemeBitmap.h"

namespace vx {

enum class ButtonKind {
    Framed,
    Flat,   // only an outline until it is hot, pressed or checked
    Plain,  // the colour of its surroundings until it is pressed or checked
};

struct ButtonState {
    bool enabled = true;
    bool hot = false;
    bool pressed = false;
    bool checked = false;
    bool focused = false;

    friend bool operator==(const ButtonState&, const ButtonState&) = default;
};

enum class BoxRelief { Sunken, Raised };

enum class GradientDirection { TopToBottom, RightToLeft };

// Where a zoomed bitmap lands: its edges may fall between pixels.
struct FloatRect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    // Halves go up on both sides of zero, so that the tiles of a scrolled picture keep their size.
    Rect Rounded() const {
        return {RoundHalfUp(left), RoundHalfUp(top), RoundHalfUp(right), RoundHalfUp(bottom)};
    }
};

// Everything a control paints with. The colours of the theme and the frames built from them are here; the
// primitives are the device's (WinControlDC). Made for one paint, on the dialog thread.
class ControlDraw {
public:
    virtual ~ControlDraw() = default;
    ControlDraw(const ControlDraw&) = delete;
    ControlDraw& operator=(const ControlDraw&) = delete;

    ColorTheme GetTheme() const { return m_settings.theme; }
    // The background of the control that paints. A disabled box frame melts into it.
    void SetOwnerBackground(Color color) { m_ownerBackground = color; }

    static constexpr Color GetBlackColor() { return GrayColor(0); }
    static constexpr Color GetDefaultColor() { return GrayColor(0); }  // ink on fields and lists
    static constexpr Color GetFullWhiteColor() { return GrayColor(255); }
    static constexpr Color GetRedColor() { return RgbColor(255, 0, 0); }

    Color GetThemeColor(ThemeColorRole role) const { return vx::GetThemeColor(m_settings.theme, role); }
    Color GetDialogBackgroundColor() const { return GetThemeColor(ThemeColorRole::DialogBackground); }
    Color GetTextShadowColor() const { return GetThemeColor(ThemeColorRole::TextShadow); }
    Color GetDisabledTextColor() const { return GetThemeColor(ThemeColorRole::DisabledText); }
    Color GetListBackgroundColor() const { return GetThemeColor(ThemeColorRole::ListBackground); }
    Color GetTabBarColor() const { return GetThemeColor(ThemeColorRole::TabBar); }
    Color GetGroupBackgroundColor() const { return GetThemeColor(ThemeColorRole::GroupBackground); }
    Color GetButtonShadeColor() const { return GetThemeColor(ThemeColorRole::ButtonShade); }
    Color GetButtonLightColor() const { return GetThemeColor(ThemeColorRole::ButtonLight); }
    Color GetCaptionColor() const { return GetThemeColor(ThemeColorRole::Caption); }
    Color GetRaisedEdgeColor() const { return GetThemeColor(ThemeColorRole::RaisedEdge); }
    Color GetBoxOutlineColor() const { return GetThemeColor(ThemeColorRole::BoxOutline); }
    Color GetSunkenEdgeColor() const { return GetThemeColor(ThemeColorRole::SunkenEdge); }
    Color GetTextColor() const;
    Color GetInkColor(bool enabled) const { return enabled ? GetTextColor() : GetDisabledTextColor(); }
    Color GetFieldColor() const;  // the face of checkboxes and edit fields
    Color GetPreviewBackgroundColor() const;
    Color GetThumbnailBackgroundColor() const;

    // Draws a frame whose top and left edges are one pixel wide and the other two are two, shaded from
    // `surroundings` when given. Returns `rect` less one pixel at the right and the bottom.
    Rect DrawBoxFrame(const Rect& rect, bool enabled, BoxRelief relief,
                      std::optional<Color> surroundings = std::nullopt);
    // Frame and face. A flat button that shows its frame looks like a framed one.
    void DrawButtonFrame(const Rect& rect, const ButtonState& state, std::optional<Color> background,
                         ButtonKind kind = ButtonKind::Framed,
                         std::optional<Color> focusColor = std::nullopt);

    // Both end points are drawn.
    virtual void DrawLine(Point from, Point to, Color color) = 0;
    // The last point is not drawn.
    virtual void DrawPolyline(std::span<const Point> points, Color color) = 0;
    virtual void FillPolygon(std::span<const Point> points, Color color) = 0;
    // One pixel wide, along the inner edge.
    virtual void DrawFrame(const Rect& rect, Color color) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    // Translucent: `alpha` is 0..255.
    virtual void FillSmoothRect(const Rect& rect, Color color, int alpha) = 0;
    virtual void FillGradient(const Rect& rect, Color first, Color second, GradientDirection direction) = 0;
    virtual void DrawEllipse(const Rect& rect, Color color) = 0;
    virtual void FillEllipse(const Rect& rect, Color color) = 0;
    // Centred, at its own size.
    virtual void DrawThemeBitmap(const Rect& rect, ThemeBitmap bitmap) = 0;

    virtual void DrawText(std::wstring_view text, const Rect& rect, const TextStyle& style) = 0;
    // With `wrapWidth` the text is broken at words to that width. Its own line breaks always count.
    virtual Size MeasureStyledText(std::wstring_view text, FontStyle font,
                                   std::optional<int> wrapWidth = std::nullopt) = 0;

    // Pairs may nest; the outermost one draws off screen and shows the result at its end. Every EndBuffer
    // lifts the clipping. CBufferScope keeps the pairs balanced.
    virtual void BeginBuffer() = 0;
    virtual void EndBuffer() = 0;
    virtual void SetClipRect(const Rect& rect) = 0;

    // The context that drawing goes to right now: it changes with buffering and with a bitmap target.
    virtual HDC GetDC() const = 0;
    // Bottom-up; null when GDI has no memory for it.
    virtual UniqueBitmap CreateDibSection24(Size size) = 0;
    // Sends drawing into `bitmap` until EndBitmapTarget, which copies a part of it, scaled, to the device.
    // After false there is nothing to draw on and nothing to end.
    [[nodiscard]] virtual bool BeginBitmapTarget(HBITMAP bitmap) = 0;
    virtual void EndBitmapTarget(const Rect& source, const FloatRect& target) = 0;
    // Ends it without copying anything.
    virtual void CancelBitmapTarget() = 0;

protected:
    explicit ControlDraw(const ThemeSettings& settings) : m_settings(settings) {}

    std::optional<Color> GetOwnerBackground() const { return m_ownerBackground; }

private:
    Color Dimmed(int level) const;
    void DrawPlainButton(const Rect& rect, bool hot, Color background);

    ThemeSettings m_settings;
    std::optional<Color> m_ownerBackground;
};

// Collects what is drawn in its scope off screen.
class CBufferScope {
public:
    explicit CBufferScope(ControlDraw& dc) : m_dc(dc) { m_dc.BeginBuffer(); }
    ~CBufferScope() { m_dc.EndBuffer(); }
    CBufferScope(const CBufferScope&) = delete;
    CBufferScope& operator=(const CBufferScope&) = delete;

private:
    ControlDraw& m_dc;
};

}  // namespace vx

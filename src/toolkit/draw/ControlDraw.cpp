#include "toolkit/draw/ControlDraw.h"

#include <algorithm>

namespace vx {
namespace {

constexpr int kFullLevel = 65535;

Color GrayOfPercent(int percent) {
    const int level = std::clamp(percent, 0, 100) * kFullLevel / 100;
    return MakeColor(level, level, level);
}

struct FaceColors {
    Color top;
    Color bottom;
};

FaceColors GetFaceColors(const ControlDraw& dc, const ButtonState& state) {
    const auto even = [](Color color) { return FaceColors{color, color}; };
    if (!state.enabled) return even(state.checked ? dc.GetRaisedEdgeColor() : dc.GetGroupBackgroundColor());

    const Color light = dc.GetButtonLightColor();
    FaceColors face{light, dc.GetButtonShadeColor()};
    if (state.pressed) {
        face = even(state.checked ? light : dc.GetGroupBackgroundColor());
    } else if (state.checked) {
        face.top = Lighten(Lighten(light));
        face.bottom = Lighten(face.top);
    }
    if (state.hot) face.top = Lighten(face.top);
    return face;
}

}  // namespace

// A 16-bit grey, taken down to as little as three quarters by the brightness setting.
Color ControlDraw::Dimmed(int level) const {
    const int dimmed = level * (300 + std::clamp(m_settings.brightness, 0, 100)) / 400;
    return MakeColor(dimmed, dimmed, dimmed);
}

Color ControlDraw::GetTextColor() const {
    const Color text = GetThemeColor(ThemeColorRole::Text);
    return GetTheme() == ColorTheme::Black ? Dimmed(RedOf(text) << 8) : text;
}

Color ControlDraw::GetFieldColor() const {
    return GetTheme() == ColorTheme::Black ? Dimmed(kFullLevel) : GetFullWhiteColor();
}

Color ControlDraw::GetPreviewBackgroundColor() const {
    return GrayOfPercent(m_settings.previewBackground);
}

Color ControlDraw::GetThumbnailBackgroundColor() const {
    return GrayOfPercent(m_settings.thumbnailBackground);
}

Rect ControlDraw::DrawBoxFrame(const Rect& rect, bool enabled, BoxRelief relief,
                               std::optional<Color> surroundings) {
    const bool raised = relief == BoxRelief::Raised;

    std::optional<Color> outer = m_ownerBackground;
    if (enabled && surroundings)
        outer = raised ? Lighten(*surroundings) : Darken(*surroundings);
    else if (enabled)
        outer = raised ? GetRaisedEdgeColor() : GetSunkenEdgeColor();
    if (outer) DrawFrame(rect, *outer);

    Color inner = raised && surroundings ? Darken(Darken(*surroundings)) : GetBoxOutlineColor();
    if (!enabled && !raised) inner = Lighten(inner);
    const Rect reduced{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
    DrawFrame(reduced, inner);
    return reduced;
}

void ControlDraw::DrawPlainButton(const Rect& rect, bool hot, Color background) {
    const Color light = Lighten(background);
    FillRect(rect, background);
    FillGradient(rect.Inflated(-1, -1), light, background, GradientDirection::TopToBottom);
    DrawFrame(rect, hot ? Lighten(light) : light);
}

void ControlDraw::DrawButtonFrame(const Rect& rect, const ButtonState& state, std::optional<Color> background,
                                  ButtonKind kind, std::optional<Color> focusColor) {
    const bool down = state.pressed || state.checked;
    const Color surroundings = background.value_or(GetGroupBackgroundColor());
    if (kind == ButtonKind::Plain && !down) return DrawPlainButton(rect, state.hot, surroundings);
    if (kind == ButtonKind::Flat && !down && !state.hot) {
        FillRect(rect, surroundings);
        DrawFrame(rect, Lighten(surroundings));
        return;
    }

    Rect face = DrawBoxFrame(rect, true, BoxRelief::Raised, background).Inflated(-1, -1);
    if (down) {
        DrawFrame(face, GetGroupBackgroundColor());
        ++face.left;
        ++face.top;
    }
    const FaceColors colors = GetFaceColors(*this, state);
    FillGradient(face, colors.top, colors.bottom, GradientDirection::TopToBottom);
    const bool showFocus = state.enabled && state.focused && !down;
    DrawFrame(face, showFocus ? focusColor.value_or(GetTextColor()) : colors.top);
}

}  // namespace vx

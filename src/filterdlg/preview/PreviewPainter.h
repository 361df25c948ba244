#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "filterdlg/preview/PreviewRenderer.h"
#include "toolkit/draw/ControlDraw.h"

namespace vx {

// "33%".
std::wstring FormatPercent(int percent);
// Where the box of DrawStatus lies.
Rect GetStatusRect(const CViewport& viewport);

// The parts of one paint of the preview.
class CPreviewPainter {
public:
    // A paint that must cover only `only` draws no tile outside it.
    CPreviewPainter(ControlDraw& dc, const CViewport& viewport, const CPreviewRenderer& renderer,
                    std::optional<Rect> only = std::nullopt)
        : m_dc(dc), m_viewport(viewport), m_renderer(renderer), m_only(only) {}

    // Draws the visible tiles of an image into a half and returns the rectangle that they cover. With
    // `takeResults`, a tile that has been filtered since it was last drawn gets a new bitmap.
    Rect DrawTiles(CImage& image, const Rect& half, bool takeResults);
    // A black line around the picture, as far as it lies in the half.
    void DrawPictureFrame(const Rect& picture, const Rect& half);
    void DrawDivider(Color background);
    // A translucent box near the bottom.
    void DrawStatus(std::wstring_view text);
    // `alpha` is that of their boxes, 0..255.
    void DrawSplitLabels(int alpha);

private:
    void DrawBadge(std::wstring_view text, const Rect& box, int alpha, FontStyle font);

    ControlDraw& m_dc;
    const CViewport& m_viewport;
    const CPreviewRenderer& m_renderer;
    std::optional<Rect> m_only;
};

}  // namespace vx

#pragma once

#include "filterdlg/preview/Zoom.h"
#include "platform/Geometry.h"

namespace vx {

// The values are those of the preference.
enum class SplitMode { None, TopAndBottom, SideBySide };

// Which part of the picture the preview shows, and where. A split view shows the same part twice: unfiltered
// in the first half, filtered in the second. Without a split both halves are the whole image area.
// Every change keeps the picture centred where it fits and against the half's edges where it does not.
class CViewport {
public:
    CViewport(Size picture, float zoomLimit);

    Size GetPictureSize() const { return m_picture; }
    void SetClientSize(Size size);
    SplitMode GetSplitMode() const { return m_split; }
    bool IsSplit() const { return m_split != SplitMode::None; }
    // What was in the middle of the half stays there.
    void SetSplitMode(SplitMode mode);

    // In client coordinates; empty, never inside out, in a view that is too small.
    Rect GetImageArea() const;
    Rect GetFirstHalfRect() const;
    Rect GetSecondHalfRect() const;

    float GetZoom() const { return m_zoom; }
    // The part of the picture at `fixed`, a client point in either half, stays there.
    void SetZoom(float zoom, Point fixed);
    // About the middle of the half.
    void SetZoom(float zoom);
    float GetBestFitZoom() const;

    // Of the picture's top-left corner from the half's.
    Point GetScrollOffset() const { return m_offset; }
    void SetScrollOffset(Point offset);
    // Brings a point of the picture as near to the middle of the half as it can come.
    void CenterOn(Point picturePoint);

    // From a client point in either half to the full-size picture; the result may lie outside it.
    Point ViewToImage(Point point) const;
    // Whether any of a rectangle shows, given in pixels of the picture reduced to `scale`.
    bool Shows(const Rect& rect, float scale) const;

private:
    Size m_picture;
    float m_zoomLimit;
    Size m_client;
    SplitMode m_split = SplitMode::None;
    float m_zoom;
    Point m_offset;
};

}  // namespace vx

/*
 * Paints the filtered picture and turns mouse, wheel, key and timer events into changes of one
 * viewport. A change of values, zoom, position or size asks the renderer for the tiles now
 * visible, but nothing is requested before SetImageReady. The renderer reports back through
 * OnProgress, which repaints either the whole view or only the status box. Each paint records what
 * it drew and which progress it showed, and the next report is judged against that record. While a
 * pan shows the unfiltered picture, no tiles are requested; EndPan catches up on them.
 */
#include "filterdlg/preview/ImageView.h"

#include <algorithm>

#include "filterdlg/preview/PreviewPainter.h"
#include "imaging/tiles/ImageDataProvider.h"
#include "model/Preferences.h"
#include "model/Texts.h"
#include "toolkit/core/GenericDialog.h"
#include "toolkit/core/Keyboard.h"
#include "toolkit/core/Mouse.h"
#include "toolkit/draw/Cursor.h"

namespace vx {
namespace {

constexpr int kPreferredHeight = 420;
constexpr int kProgressPerRedraw = 20;
// Applied once per wheel event with Alt held, whatever the size of the delta; only its sign
// counts.
constexpr float kWheelZoomFactor = 1.2F;

constexpr int kLabelFadeStart = 10;
constexpr int kLabelAlpha = 128;
constexpr int kLabelHoldMs = 1000;
constexpr int kLabelFadeStepMs = 20;

// A finished result and the same result shown while the next frame is filtered are the same bitmaps.
bool LooksAlike(const PreviewPicture& a, const PreviewPicture& b) {
    const auto bitmaps = [](PreviewContent content) {
        return content == PreviewContent::Previous ? PreviewContent::Finished : content;
    };
    return a.number == b.number && bitmaps(a.content) == bitmaps(b.content);
}

}  // namespace

// The order of the members matters: the viewport takes its zoom limit from the levels, and the
// renderer works on both. The renderer's second callback tells whether a control of the dialog
// holds the mouse, and answers no while there is no dialog.
CImageView::CImageView(CGenericControl* parent, CImageDataProvider& source, CImageFilter& filter)
    : CGenericButton(parent),
      m_source(source),
      m_levels(source),
      m_viewport(source.GetSize(), m_levels.GetZoomLimit()),
      m_renderer(
          m_levels, m_viewport, filter, [this](bool complete) { OnProgress(complete); },
          [this] { return GetDialog() && GetDialog()->GetCapturedControl(); }) {
    SetHeight(kPreferredHeight);
}

void CImageView::SetImageReady() {
    m_imageReady = true;
    m_renderer.RequestVisibleTiles();
    Invalidate(false);
}

void CImageView::SetParameters(const CValueDataList& values, PreviewMode mode) {
    // Taken before the mode and the values go in, to be compared with the renderer's state
    // afterwards. Levels are compared by address.
    const PreviewLevel* const levelBefore = &m_renderer.GetLevel();
    const bool hadFailed = m_renderer.HasFailed();
    m_renderer.SetMode(mode);
    const bool changed = m_renderer.SetValues(values);
    // Values that come too early still reach the renderer; only the request for tiles and the
    // repaint are left out.
    if (!m_imageReady) return;

    // Progress is measured from -1 again, so the box is first redrawn alone at 19 percent: 19 -
    // (-1) reaches kProgressPerRedraw.
    if (changed) m_lastProgress = -1;
    // As a rule the old result stays on the screen until the jobs report, which keeps a slider fluid.
    const bool looksDifferent = changed && (hadFailed || m_renderer.GetMatte() != MaskMatte::None);
    m_renderer.RequestVisibleTiles();
    if (looksDifferent || m_renderer.HasFailed() || &m_renderer.GetLevel() != levelBefore) Invalidate();
}

void CImageView::SetSplitMode(SplitMode mode) {
    m_viewport.SetSplitMode(mode);
    // The labels stand at full strength for kLabelHoldMs, then OnTimer fades them. Stop comes
    // first because a fade from an earlier switch may still be running.
    m_labelFade = m_viewport.IsSplit() ? kLabelFadeStart : 0;
    Stop();
    if (m_labelFade > 0) Start(kLabelHoldMs);
    RedrawAll();
}

void CImageView::SetZoom(float zoom, std::optional<Point> point) {
    if (point)
        m_viewport.SetZoom(zoom, *point);
    else
        m_viewport.SetZoom(zoom);
    RedrawAll();
}

void CImageView::ZoomIn(std::optional<Point> point) {
    SetZoom(GetZoomStepAbove(GetZoom()), point);
}

void CImageView::ZoomOut(std::optional<Point> point) {
    SetZoom(GetZoomStepBelow(GetZoom()), point);
}

void CImageView::SetScrollOffset(Point offset) {
    const Point before = m_viewport.GetScrollOffset();
    m_viewport.SetScrollOffset(offset);
    // Compares with the offset that the viewport reports afterwards, not with the one asked for,
    // so a drag that leaves the picture where it was costs no redraw.
    if (m_viewport.GetScrollOffset() != before) RedrawAll();
}

void CImageView::CenterOn(Point picturePoint) {
    m_viewport.CenterOn(picturePoint);
    RedrawAll();
}

// While the unfiltered picture is panned, nothing is filtered for the places that it passes.
void CImageView::RedrawAll() {
    m_renderer.Retry();
    if (m_imageReady && !ShowsUnfiltered()) m_renderer.RequestVisibleTiles();
    Invalidate();
    RedrawCompanions();
}

void CImageView::RedrawCompanions() {
    for (const TWeakRef<CGenericControl>& companion : m_companions)
        if (companion) companion->Invalidate();
}

void CImageView::SetRect(const Rect& rect) {
    // The new size must be in the viewport before tiles are requested, or the request would be for
    // the area of the old size.
    m_viewport.SetClientSize(rect.GetSize());
    if (m_imageReady && !ShowsUnfiltered()) m_renderer.RequestVisibleTiles();
    CGenericButton::SetRect(rect);
    RedrawCompanions();
}

bool CImageView::IsCommandEnabled(CommandId id) const {
    return GetDialog()->IsCommandEnabled(id);
}

bool CImageView::IsCommandChecked(CommandId id) const {
    return GetDialog()->IsCommandChecked(id);
}

std::optional<Color> CImageView::SampleColor(Point point) {
    return vx::SampleColor(m_renderer.GetLevel().before, m_viewport.ViewToImage(point));
}

// ---- Painting

void CImageView::OnPaint(ControlDraw& dc) {
    const CBufferScope buffer(dc);
    dc.FillRect(GetClientRect(), dc.GetPreviewBackgroundColor());
    dc.DrawBoxFrame(GetClientRect(), true, BoxRelief::Raised, GetBackgroundColor(dc));
    if (!m_imageReady || m_viewport.GetSecondHalfRect().IsEmpty()) return;

    // m_paintOnly is empty except during the paint that RedrawStatus forces.
    CPreviewPainter painter(dc, m_viewport, m_renderer, m_paintOnly);
    PaintSecondHalf(dc, painter);
    if (m_viewport.IsSplit()) {
        PaintFirstHalf(painter);
        painter.DrawDivider(dc.GetPreviewBackgroundColor());
    }
    PaintOverlays(painter);
}

void CImageView::PaintFirstHalf(CPreviewPainter& painter) {
    const Rect half = m_viewport.GetFirstHalfRect();
    painter.DrawPictureFrame(painter.DrawTiles(m_renderer.GetLevel().before, half, false), half);
}

void CImageView::PaintSecondHalf(ControlDraw& dc, CPreviewPainter& painter) {
    const Rect half = m_viewport.GetSecondHalfRect();
    const MaskMatte matte = m_renderer.GetMatte();
    const bool meltsIntoBackground =
        matte != MaskMatte::None && GetDialog()->GetPreferences().IsOn(pref::kMatchBackgroundToMask);
    if (meltsIntoBackground)
        dc.FillRect(half, matte == MaskMatte::White ? dc.GetFullWhiteColor() : dc.GetBlackColor());

    // RedrawStatus makes the same choice to foretell what a paint would show, so the two must stay
    // alike.
    const PreviewPicture shown = ShowsUnfiltered() ? PreviewPicture{} : m_renderer.GetContent();
    PreviewLevel& level = m_renderer.GetLevel();
    Rect picture;
    switch (shown.content) {
    case PreviewContent::Finished: picture = painter.DrawTiles(level.after, half, true); break;
    case PreviewContent::Previous: picture = painter.DrawTiles(level.after, half, false); break;
    case PreviewContent::Quick: picture = painter.DrawTiles(m_levels.GetQuickImage(), half, true); break;
    case PreviewContent::Unfiltered: picture = painter.DrawTiles(level.before, half, false); break;
    }
    if (!meltsIntoBackground) painter.DrawPictureFrame(picture, half);
    m_renderer.OnDrawn(shown);
}

// The box stays up to show "100%" once, if jobs are still under way when the visible tiles are done. Without
// visible tiles it has no number.
void CImageView::PaintOverlays(CPreviewPainter& painter) {
    const int progress = m_renderer.GetVisibleProgress();
    m_progressShown = !m_renderer.HasFailed() && m_renderer.IsBusy() && (m_progressShown || progress < 100);
    // Noted when painted, not when reported, so that OnProgress measures its steps from the number
    // that is on the screen.
    m_lastProgress = m_progressShown ? progress : -1;
    if (m_renderer.HasFailed())
        painter.DrawStatus(text::kPreviewFailed);
    else if (m_progressShown)
        painter.DrawStatus(progress >= 0 ? FormatPercent(progress) : L"");
    // Multiplied before the integer division to keep precision: a fade of 10 gives alpha 128, a
    // fade of 4 gives 51.
    if (m_labelFade > 0) painter.DrawSplitLabels(m_labelFade * kLabelAlpha / kLabelFadeStart);
}

// The whole view is repainted when the result can change the picture: at completion, at 100
// percent or on failure. In between only the box follows, in steps: after 35 was painted, the next
// redraw comes at 55.
void CImageView::OnProgress(bool complete) {
    const int progress = m_renderer.GetVisibleProgress();
    if (complete || progress == 100 || m_renderer.HasFailed())
        Invalidate();
    else if (progress - m_lastProgress >= kProgressPerRedraw)
        RedrawStatus();
}

// While the jobs run, only the box changes. Repainting the picture beneath it would cost as much as a frame's
// filtering at a small zoom. A picture that is not the one on the screen is drawn whole.
void CImageView::RedrawStatus() {
    const HWND window = GetWindow();
    if (!window || !IsDrawingEnabled()) return;
    const PreviewPicture shown = ShowsUnfiltered() ? PreviewPicture{} : m_renderer.GetContent();
    // An area that still waits for its paint would be swallowed by the forced paint below, which
    // covers the box only. The whole view is invalidated instead.
    if (GetUpdateRect(window, nullptr, FALSE) || !LooksAlike(shown, m_renderer.GetDrawn()))
        return Invalidate();
    const RECT box = ToRECT(GetStatusRect(m_viewport));
    m_paintOnly = GetStatusRect(m_viewport);
    InvalidateRect(window, &box, FALSE);
    // UpdateWindow paints before it returns, so m_paintOnly holds for just this paint. Left to the
    // message loop, the paint would come after the reset.
    UpdateWindow(window);
    m_paintOnly.reset();
}

// The labels fade in fewer steps where a paint has many full-size tiles to reduce.
void CImageView::OnTimer() {
    const bool fullSize = !m_renderer.PrefersReducedLevel();
    // Each true condition adds 1. Full-size tiles at zoom 20 give a step of 4 and the fades 10, 6,
    // 2, 0; a reduced level gives 10, 8, 6, 4, 2, 0.
    const int step = 2 + (fullSize && GetZoom() < 50) + (fullSize && GetZoom() < 25);
    m_labelFade = std::max(m_labelFade - step, 0);
    // Restarted on each tick, because the first interval was the long hold and the later ones are
    // the short fade steps.
    Stop();
    if (m_labelFade > 0) Start(kLabelFadeStepMs);
    Invalidate();
}

// ---- Input

void CImageView::OnLButtonDown(Point point) {
    if (IsCtrlDown()) {
        ZoomIn(point);
    } else if (IsAltDown()) {
        ZoomOut(point);
    } else {
        const bool inBeforeHalf = m_viewport.IsSplit() && m_viewport.GetFirstHalfRect().Touches(point);
        // The anchor keeps the picture under the mouse: a press at 300 with offset -100 gives 400,
        // and a move to 310 then sets the offset to -90. A press in the before half leaves the
        // filtered half as it is, so both halves can be compared while panning.
        m_pan = Pan{.anchor = point - m_viewport.GetScrollOffset(), .showsUnfiltered = !inBeforeHalf};
        Invalidate();
    }
    OnSetCursor(point);
}

void CImageView::OnMouseMove(Point point) {
    if (m_pan) SetScrollOffset(point - m_pan->anchor);
}

void CImageView::OnLButtonUp(Point point) {
    EndPan();
    OnSetCursor(point);
}

// A pan whose press ended unheard of ends at the next move over the view.
void CImageView::OnMouseHover(Point) {
    EndPan();
}

void CImageView::OnRButtonDown(Point point) {
    EndPan();
    CGenericButton::OnRButtonDown(point);
}

// Several events can end the same pan, and those after the first find nothing to do. The pan must
// be cleared before RedrawAll, which would otherwise still see the unfiltered picture and request
// no tiles.
void CImageView::EndPan() {
    if (!m_pan) return;
    m_pan.reset();
    RedrawAll();
}

void CImageView::OnMouseWheel(Point point, int delta) {
    if (delta == 0) return;
    if (IsAltDown())
        return SetZoom(delta > 0 ? GetZoom() * kWheelZoomFactor : GetZoom() / kWheelZoomFactor, point);

    Point offset = m_viewport.GetScrollOffset();
    int& axis = IsCtrlDown() ? offset.x : offset.y;
    // The step grows with the zoom, so a delta of 1 moves 10 pixels at 100 percent and 20 at 200,
    // which is the same stretch of the picture.
    axis = static_cast<int>(axis + GetZoom() * static_cast<float>(delta) / 10.0);
    SetScrollOffset(offset);
}

bool CImageView::OnKeyDown(int) {
    if (IsMouseOver()) OnSetCursor(ScreenToClient(GetCursorPosition()));
    return false;
}

bool CImageView::OnSetCursor(Point) {
    // A captured mouse outranks the keys. Ctrl is asked before Alt, as in OnLButtonDown, so that
    // with both held the cursor announces what a click does.
    SetMouseCursor(IsCaptured()   ? CursorId::Grab
                   : IsCtrlDown() ? CursorId::ZoomIn
                   : IsAltDown()  ? CursorId::ZoomOut
                                  : CursorId::Hand);
    return true;
}

}  // namespace vx

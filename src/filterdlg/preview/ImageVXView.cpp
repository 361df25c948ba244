/*
 * Adds colour picking to the image view. Hovering sends a trial mask to the listener, while
 * clicking and dragging write to the live values and report the change to the dialog. A snapshot
 * of the mask colour exists only during a pick drag, and its presence tells the other handlers
 * that one is under way. When no picking applies, most events go on to CImageView.
 */
#include "filterdlg/preview/ImageVXView.h"

#include "model/Preferences.h"
#include "toolkit/core/GenericDialog.h"
#include "toolkit/core/Keyboard.h"
#include "toolkit/draw/Cursor.h"

namespace vx {

CImageVXView::CImageVXView(CGenericControl* parent, CImageDataProvider& source, CImageFilter& filter,
                           CValueList& liveValues, CPickListener& listener)
    : CImageView(parent, source, filter), m_liveValues(liveValues), m_listener(listener) {}

// Holding the space bar suspends picking without leaving the mode, so the base class gets the
// mouse for as long as it is down.
bool CImageVXView::IsPicking() const {
    return m_pickMode != PickMode::None && !IsKeyDown(VK_SPACE);
}

// The caller chooses what the colour is added to: the live mask colour for a hover or click, the
// snapshot for a drag.
MaskColor CImageVXView::Pick(Color color, const MaskColor& target) const {
    const int defaultLatitude = GetDialog()->GetPreferences().GetValue(pref::kDefaultLatitude);
    return ApplyPickedColor(color, m_pickMode, target, m_liveValues, defaultLatitude);
}

void CImageVXView::ApplyMaskColor(const MaskColor& color) {
    SetMaskColor(m_liveValues, color);
    GetDialog()->OnValueChanged(Urgency::Now, Controls::Update);
}

void CImageVXView::OnMouseHover(Point point) {
    CImageView::OnMouseHover(point);
    if (!IsPicking()) return;
    const std::optional<Color> color = SampleColor(point);
    m_listener.ShowColorReadout(color);
    if (!color) return;
    CValueDataList values(m_liveValues);
    // The trial colour goes into this local list and not through ApplyMaskColor, so hovering
    // reports no change to the dialog.
    SetMaskColor(values, Pick(*color, GetMaskColor(m_liveValues)));
    m_listener.ShowPickPreview(values);
}

void CImageVXView::OnMouseLeave() {
    // The report gives the mask preview the live values back.
    if (m_pickMode != PickMode::None) GetDialog()->OnValueChanged(Urgency::Now, Controls::Update);
    m_listener.ShowColorReadout(std::nullopt);
}

void CImageVXView::OnLButtonDown(Point point) {
    m_pickSnapshot.reset();
    const std::optional<Color> color = IsPicking() ? SampleColor(point) : std::nullopt;
    if (!color) return CImageView::OnLButtonDown(point);
    // A click on a colour that is not skin is swallowed: it picks nothing, starts no drag and does
    // not reach the base class.
    if (!IsSkinColor(*color)) return;

    // Must come before the switch to Expand, because Pick reads m_pickMode. The click itself then
    // still picks, and only the drag that follows expands.
    const MaskColor picked = Pick(*color, GetMaskColor(m_liveValues));
    m_pickSnapshot = picked;
    if (m_pickMode == PickMode::Pick && GetDialog()->GetPreferences().IsOn(pref::kAutoSwitchToExpand)) {
        m_pickMode = PickMode::Expand;
        m_listener.OnSwitchedToExpand();
    }
    ApplyMaskColor(picked);
}

void CImageVXView::OnMouseMove(Point point) {
    if (m_pickSnapshot && IsPicking()) return DragTo(point);
    // Picking was suspended in mid-drag, for example with the space bar. The base class has not
    // seen the button go down, so it is told now and can start its own drag from this point.
    if (m_pickSnapshot) {
        m_pickSnapshot.reset();
        CImageView::OnLButtonDown(point);
    }
    CImageView::OnMouseMove(point);
}

// Each move starts again from the snapshot, so colours passed on the way do not add up: after
// dragging over A and then B, the mask has the snapshot and B, but not A.
void CImageVXView::DragTo(Point point) {
    const std::optional<Color> color = SampleColor(point);
    if (!color)
        m_listener.ShowColorReadout(std::nullopt);
    else if (IsSkinColor(*color))
        ApplyMaskColor(Pick(*color, *m_pickSnapshot));
}

void CImageVXView::OnLButtonUp(Point point) {
    m_pickSnapshot.reset();
    CImageView::OnLButtonUp(point);
}

void CImageVXView::OnRButtonDown(Point point) {
    // A right click lets go of the mouse, and after that the release of the left button is not reported.
    if (!IsKeyDown(VK_LBUTTON)) m_pickSnapshot.reset();
    // During a pick drag, a right click brings back the colour from the moment the button went
    // down. The snapshot stays, so it can still serve as the base of further moves.
    if (m_pickSnapshot)
        ApplyMaskColor(*m_pickSnapshot);
    else
        CImageView::OnRButtonDown(point);
}

bool CImageVXView::OnSetCursor(Point point) {
    if (!IsPicking()) return CImageView::OnSetCursor(point);
    SetMouseCursor(m_pickMode == PickMode::Pick ? CursorId::Sample : CursorId::SampleAlt);
    return true;
}

}  // namespace vx

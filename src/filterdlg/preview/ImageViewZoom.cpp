/*
 * Builds the zoom strip, whose controls keep no zoom of their own: they read it from the view and
 * write it back there. The slider and the drop-down are registered as companions, so a zoom
 * changed by one of them, by a button or by the wheel over the picture redraws both. The slider
 * works in units that ZoomToSliderValue and SliderValueToZoom convert, the drop-down in whole
 * percents.
 */
#include "filterdlg/preview/ImageViewZoom.h"

#include <algorithm>
#include <memory>

#include "filterdlg/preview/ImageView.h"
#include "filterdlg/preview/PreviewPainter.h"
#include "model/Texts.h"
#include "toolkit/controls/PushButton.h"
#include "toolkit/controls/SliderBar.h"
#include "toolkit/core/Keyboard.h"
#include "toolkit/params/FilterDropDown.h"

namespace vx {
namespace {

constexpr Size kStripSize{250, 21};
constexpr int kButtonWidth = 20;
constexpr int kComboWidth = 60;
constexpr int kComboGap = 10;
constexpr int kTrackInset = 10;
constexpr int kSliderUnitsPerNotch = 2;

// Values of the drop-down that are no zoom.
constexpr int kNoEntry = 0;
// Shares one number range with the percents in kZoomSteps, so neither 0 nor 1 may become a zoom
// step.
constexpr int kBestFitEntry = 1;

// The bar of the zoom slider, which has no position but the view's zoom.
class CZoomSliderBar : public CSliderBar {
public:
    CZoomSliderBar(CGenericControl& owner, CValueHolder& range, CImageView& view)
        : CSliderBar(owner, range), m_view(view) {}

    int GetValue() const override { return ZoomToSliderValue(m_view.GetZoom()); }
    void SetValue(int value) override {
        // Clamped here because the wheel handler adds its step without looking at the ends. An
        // unchanged zoom is dropped, which saves a redraw of the whole view.
        const float zoom = SliderValueToZoom(std::clamp(value, -kZoomSliderReach, kZoomSliderReach));
        if (zoom != m_view.GetZoom()) m_view.SetZoom(zoom);
    }

private:
    CImageView& m_view;
};

class CImageViewZoomSlider : public CGenericButton {
public:
    CImageViewZoomSlider(CGenericControl* parent, CImageView& view)
        : CGenericButton(parent), m_view(view), m_bar(*this, m_range, view) {
        // The holder only lends the bar its two ends; the position comes from
        // CZoomSliderBar::GetValue.
        m_range.SetOwnRange(-kZoomSliderReach, kZoomSliderReach);
    }

    void SetRect(const Rect& rect) override {
        // The bar is placed in the slider's own client coordinates: a slider 140 wide has its bar
        // from 10 to 130.
        m_bar.SetRect({kTrackInset, 0, rect.Width() - kTrackInset, rect.Height()});
        CGenericButton::SetRect(rect);
    }

    void OnPaint(ControlDraw& dc) override {
        const CBufferScope buffer(dc);
        dc.FillRect(GetClientRect(), GetBackgroundColor(dc));
        m_bar.OnPaint(dc);
    }

    void OnLButtonDown(Point point) override {
        // A press beside the bar starts no drag, so the moves that follow it are ignored.
        m_dragging = m_bar.HitTest(point);
        if (m_dragging) m_bar.OnLButtonDown(point);
    }
    void OnMouseMove(Point point) override {
        if (m_dragging) m_bar.OnMouseMove(point);
    }
    void OnLButtonUp(Point) override {
        m_dragging = false;
        m_bar.OnLButtonUp();
    }
    void OnLButtonDblClk(Point) override { m_bar.SetValue(0); }

    // A plain wheel event moves the slider by two units, whatever the size of the delta. With
    // Shift it goes to the view's next zoom step instead.
    void OnMouseWheel(Point, int delta) override {
        if (delta == 0) return;
        if (!IsShiftDown())
            m_bar.SetValue(m_bar.GetValue() + (delta > 0 ? kSliderUnitsPerNotch : -kSliderUnitsPerNotch));
        else if (delta > 0)
            m_view.ZoomIn();
        else
            m_view.ZoomOut();
    }

private:
    CImageView& m_view;
    CValueHolder m_range;
    CZoomSliderBar m_bar;
    bool m_dragging = false;
};

class CImageViewZoomDropDownBox : public CValueDropDownBox {
public:
    CImageViewZoomDropDownBox(CFilterDropDown& owner, CImageView& view)
        : CValueDropDownBox(owner, owner), m_view(view) {}

    // Steps are tried first, so a best fit that equals one is reported as that step. A zoom in
    // between, as the slider can leave it, yields kNoEntry, while GetCurrentText still shows it,
    // cut to whole percents: 66.7 reads as 66.
    int GetValue() const override {
        for (const int step : kZoomSteps)
            if (static_cast<float>(step) == m_view.GetZoom()) return step;
        return m_view.GetZoom() == m_view.GetBestFitZoom() ? kBestFitEntry : kNoEntry;
    }
    void SetValue(int value) override {
        m_view.SetZoom(value == kBestFitEntry ? m_view.GetBestFitZoom() : static_cast<float>(value));
    }
    std::wstring GetCurrentText() const override { return FormatPercent(static_cast<int>(m_view.GetZoom())); }

private:
    CImageView& m_view;
};

class CImageViewZoomCombo : public CFilterDropDown {
public:
    CImageViewZoomCombo(CGenericControl* parent, CImageView& view) : CFilterDropDown(parent, {}) {
        SetBox(std::make_unique<CImageViewZoomDropDownBox>(*this, view));
        SetLabelWidth(0);
        SetNotifying(false);
        AddItemWithValue(text::kZoomBestFitEntry, kBestFitEntry);
        for (const int step : kZoomSteps) AddItemWithValue(FormatPercent(step), step);
    }
};

}  // namespace

CImageViewZoom::CImageViewZoom(CGenericControl* parent, CImageView& view)
    : CGenericContainer(parent),
      m_slider(Add<CImageViewZoomSlider>(view)),
      m_zoomIn(Add<CPushButton>(text::kZoomInButton, [&view] { view.ZoomIn(); })),
      m_zoomOut(Add<CPushButton>(text::kZoomOutButton, [&view] { view.ZoomOut(); })),
      m_combo(Add<CImageViewZoomCombo>(view)) {
    SetPreferredSize(kStripSize.width, kStripSize.height);
    // The buttons show no zoom and need no redraw, so they are not companions.
    view.AddCompanion(m_slider);
    view.AddCompanion(m_combo);
}

void CImageViewZoom::SetRect(const Rect& rect) {
    CGenericContainer::SetRect(rect);
    const auto place = [&](CGenericControl& control, int left, int right) {
        control.SetRect({left, rect.top, right, rect.bottom});
    };
    // In a strip from 0 to 250, "-" takes 0 to 20, the slider 20 to 160, "+" 160 to 180 and the
    // drop-down 190 to 250. Extra width goes to the slider alone.
    const int sliderLeft = rect.left + kButtonWidth;
    const int sliderRight = rect.right - kComboWidth - kComboGap - kButtonWidth;
    place(m_zoomOut, rect.left, sliderLeft);
    place(m_slider, sliderLeft, sliderRight);
    place(m_zoomIn, sliderRight, sliderRight + kButtonWidth);
    place(m_combo, rect.right - kComboWidth, rect.right);
}

}  // namespace vx

#pragma once

#include "filterdlg/mask/GenericHSLColorBed.h"
#include "filterdlg/mask/SkinColorMarker.h"
#include "filterdlg/mask/SkinColorPick.h"
#include "model/ValueList.h"
#include "toolkit/draw/Cursor.h"
#include "toolkit/params/FilterSlider.h"

namespace vx {

// A colour field with a marker for the mask's colour: drag its body to change the colour, or an edge to
// change the latitude. It keeps no values of its own, and reports every change as an immediate one.
class CSkinColorPicker : public CFilterTrackBar, protected CGenericHSLColorBed {
public:
    void OnValueChanged() override;
    void UpdateValueControls() override;
    void OnPaint(ControlDraw& dc) override;
    void OnLButtonDown(Point point) override;
    void OnMouseMove(Point point) override;
    void OnLButtonUp(Point point) override;
    bool OnSetCursor(Point point) override;

protected:
    // `parameters` are the live ones, with the mask's hue, saturation, luminance and latitude. They and the
    // provider must outlive the control. `ownId` is the one that grows to the right.
    CSkinColorPicker(CGenericControl* parent, CValueList& parameters, FourCCId ownId,
                     CImageDataProvider& provider);

    Size GetBoxSize() const { return GetClientRect().GetSize(); }
    virtual SkinColorMarker GetMarker() const = 0;
    // The base sets the control's own value.
    virtual void MoveMarker(Point center);

    CValue& m_hue;
    CValue& m_saturation;
    CValue& m_luminance;
    CValue& m_latitude;

private:
    void Drag(Point point);
    void ShowAndReport(Point point);
    CursorId ChooseCursor(Point point) const;
    void DrawMarker(ControlDraw& dc, const Rect& field) const;
    MaskColor GetColor() const;

    MarkerGrip m_grip;  // of the last press
    MaskColor m_shownColor;
};

// 180 x 90, in the mask's hue: luminance grows to the right and saturation upwards.
class CSkinColorBox final : public CSkinColorPicker {
public:
    CSkinColorBox(CGenericControl* parent, CValueList& parameters, CImageDataProvider& provider);

private:
    SkinColorMarker GetMarker() const override;
    void MoveMarker(Point center) override;
    Hsl GetColorAt(Size field, Point point) const override;
};

// 180 x 20: every hue that the mask can have, at its saturation and luminance.
class CSkinColorHueBox final : public CSkinColorPicker {
public:
    CSkinColorHueBox(CGenericControl* parent, CValueList& parameters, CImageDataProvider& provider);

private:
    SkinColorMarker GetMarker() const override;
    Hsl GetColorAt(Size field, Point point) const override;
};

}  // namespace vx

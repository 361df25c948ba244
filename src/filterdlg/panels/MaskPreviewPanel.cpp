#include "filterdlg/panels/MaskPreviewPanel.h"

#include "app/Application.h"
#include "filterdlg/mask/ImageVXMaskPreview.h"
#include "filterdlg/mask/SkinColorPick.h"
#include "filterdlg/mask/SkinColorSampleBox.h"
#include "model/Texts.h"
#include "platform/Rounding.h"

namespace vx {
namespace {

constexpr int kReadoutLineHeight = 13;

std::wstring FormatNumber(int number) {
    const std::wstring digits = std::to_wstring(number);
    return std::wstring(3 - std::min<std::size_t>(digits.size(), 3), L' ') + digits;
}

// "123 (21.2º)"
std::wstring FormatHue(const ColorReading& reading) {
    const int tenths = RoundToInt(reading.hueDegrees * 10);
    return FormatNumber(reading.hue) + L" (" + std::to_wstring(tenths / 10) + L'.' +
           std::to_wstring(tenths % 10) + L"º)";
}

CFilterLabel& AddReadoutLabel(CFilterParamGroup& line, std::wstring_view caption, int width) {
    CFilterLabel& label = line.AddLabel(caption).SetSingleLine();
    label.SetPreferredSize(width, kReadoutLineHeight).SetFontStyle(FontStyle::Small);
    return label;
}

}  // namespace

CMaskPreviewPanel::CMaskPreviewPanel(CGenericControl* parent, CApplication& application)
    : CFilterParamGroup(parent, text::kMaskPreviewTitle),
      m_values(application.GetSession().GetValueList()),
      m_autoExpand(application.GetPreferences().IsOn(pref::kAutoExpandMaskPreview)) {
    SetCollapsible().SetLeadingSpace(2);
    GetCaptionStrip()
        .Add<CFilterCheckbox>(text::kAutoExpand, m_autoExpand)
        .SetPreferredSize(95, 20)
        .SetFontStyle(FontStyle::Small);
    m_thumbnail = &Add<CImageVXMaskPreview>(application.GetDataProvider(), application.GetImageFilter());

    CFilterParamGroup& readout = AddRow();
    readout.SetSpacing(8).SetMargin(2);
    // Until there is a colour to show.
    m_sample = &readout.Add<CSkinColorSampleBox>(application.GetDataProvider());
    m_sample->SetPreferredSize(40, 40);
    m_sample->Show(false);
    m_hsl = AddColumn(readout, {L"H:", L"S:", L"L:"}, 95);
    m_rgb = AddColumn(readout, {L"R:", L"G:", L"B:"}, 25);

    FollowPicking(false);
}

CMaskPreviewPanel::Column CMaskPreviewPanel::AddColumn(CFilterParamGroup& row,
                                                       const std::array<const wchar_t*, 3>& captions,
                                                       int width) {
    CFilterParamGroup& lines = row.AddGroup();
    lines.SetSpacing(0).SetMargin(0);
    Column column;
    for (std::size_t i = 0; i < column.size(); ++i) {
        CFilterParamGroup& line = lines.AddRow();
        line.SetMargin(0);
        AddReadoutLabel(line, captions[i], 14);
        column[i] = &AddReadoutLabel(line, {}, width);
    }
    return column;
}

void CMaskPreviewPanel::ShowMask(const CValueDataList& values) {
    m_thumbnail->SetParameters(values);
}

void CMaskPreviewPanel::ShowColorReadout(std::optional<Color> color) {
    std::array<std::wstring, 3> hsl;
    std::array<std::wstring, 3> rgb;
    std::optional<Hsl> sample;
    if (color) {
        rgb = {FormatNumber(RedOf(*color)), FormatNumber(GreenOf(*color)), FormatNumber(BlueOf(*color))};
        hsl[0] = text::kNotASkinColor;
        if (const ColorReading reading = ReadColor(*color, m_values); reading.isSkin) {
            hsl = {FormatHue(reading), FormatNumber(reading.saturation), FormatNumber(reading.luminance)};
            sample = Hsl{reading.hueByte << 8, reading.saturationByte << 8, reading.lightnessByte << 8};
        }
    }
    ShowTexts(m_hsl, hsl);
    ShowTexts(m_rgb, rgb);
    m_sample->SetColor(sample);
    if (color) m_sample->Show(true);
}

void CMaskPreviewPanel::ShowTexts(const Column& column, const std::array<std::wstring, 3>& texts) {
    for (std::size_t i = 0; i < column.size(); ++i)
        if (column[i]->GetCaption() != texts[i]) column[i]->SetCaption(texts[i]);
}

void CMaskPreviewPanel::FollowPicking(bool picking) {
    if (IsAutoExpanding()) SetExpanded(picking);
}

}  // namespace vx

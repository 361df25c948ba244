/*
 * Builds a collapsible group with a mask thumbnail and, below it, a row that holds a colour sample
 * and two columns of three numbers. The constructor measures the readout font first, so that each
 * label gets a fixed width that fits the widest text it may show. After that, data comes in by two
 * separate paths: ShowMask passes parameter values to the thumbnail, while ShowColorReadout turns
 * one colour into six texts and a sample. FollowPicking opens and closes the whole group, but only
 * while auto-expand is on.
 */
#include "filterdlg/panels/MaskPreviewPanel.h"

#include "app/Application.h"
#include "filterdlg/mask/ImageVXMaskPreview.h"
#include "filterdlg/mask/SkinColorPick.h"
#include "filterdlg/mask/SkinColorSampleBox.h"
#include "model/Texts.h"
#include "platform/Rounding.h"
#include "toolkit/draw/MeasuringDC.h"

namespace vx {
namespace {

constexpr int kReadoutLineHeight = 13;
constexpr FontStyle kReadoutFont = FontStyle::Small;
// Each is widened as far as the font needs for the widest text that it can show.
constexpr int kCaptionWidth = 10;
constexpr int kHueWidth = 85;
constexpr int kSaturationWidth = 50;
constexpr int kLightnessWidth = 50;
constexpr int kRgbWidth = 25;

// Pads with spaces on the left to three places, so 7 becomes two spaces and "7", while 255 stays
// as it is. The min keeps the unsigned subtraction from wrapping round for longer texts: 1000
// comes out whole and unpadded.
std::wstring FormatNumber(int number) {
    const std::wstring digits = std::to_wstring(number);
    return std::wstring(3 - std::min<std::size_t>(digits.size(), 3), L' ') + digits;
}

std::wstring JoinHue(std::wstring_view number, std::wstring_view degrees) {
    return std::wstring(number) + L" (" + std::wstring(degrees) + L"º)";
}

// "123 (21.2º)"
std::wstring FormatHue(const ColorReading& reading) {
    // Rounding to whole tenths before the split lets a carry reach the degrees: 21.96 gives 220
    // and so "22.0", not "21.10". The split with / and % relies on a hue that is not negative.
    const int tenths = RoundToInt(reading.hueDegrees * 10);
    return JoinHue(FormatNumber(reading.hue),
                   std::to_wstring(tenths / 10) + L'.' + std::to_wstring(tenths % 10));
}

// The room that the readout's texts take in its font, at the least the widths given.
class CReadoutWidths {
public:
    // Finds the widest digit by measuring all ten, since a font need not give them equal widths.
    // WidestNumber and WidestHue depend on this result, and among equally wide digits the first
    // one stays.
    CReadoutWidths() {
        const auto width = [&](wchar_t digit) { return Measure(std::wstring(1, digit)); };
        for (wchar_t digit = L'0'; digit <= L'9'; ++digit)
            if (width(digit) > width(m_widestDigit)) m_widestDigit = digit;
    }

    // The given width is the floor and each text can only raise it: with 25, texts of 18 and 22
    // leave 25, and one of 31 gives 31.
    int Fit(int width, std::initializer_list<std::wstring_view> texts) {
        for (const std::wstring_view text : texts) width = std::max(width, Measure(text));
        return width;
    }
    // Three places, each of the widest digit.
    std::wstring WidestNumber() const { return std::wstring(3, m_widestDigit); }
    // If 8 were the widest digit, this would be "888 (888.8º)". It goes through JoinHue like
    // FormatHue does, so a change to the punctuation is measured too.
    std::wstring WidestHue() const { return JoinHue(WidestNumber(), WidestNumber() + L'.' + m_widestDigit); }

private:
    int Measure(std::wstring_view text) { return m_dc.Get().MeasureStyledText(text, kReadoutFont).width; }

    CMeasuringDC m_dc;
    wchar_t m_widestDigit = L'0';
};

// Serves for captions and values alike, so both share the font that CReadoutWidths measures with.
// Another font here would make the fitted widths wrong.
CFilterLabel& AddReadoutLabel(CFilterParamGroup& line, std::wstring_view caption, int width) {
    CFilterLabel& label = line.AddLabel(caption).SetSingleLine();
    label.SetPreferredSize(width, kReadoutLineHeight).SetFontStyle(kReadoutFont);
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
    // Needed only while the labels are being built, so the measuring context goes away with the
    // constructor.
    CReadoutWidths widths;
    const int caption = widths.Fit(kCaptionWidth, {L"H:", L"S:", L"L:", L"R:", L"G:", L"B:"});
    const std::wstring number = widths.WidestNumber();
    // The first line of this column shows either a hue or the "not a skin colour" text, so its
    // width must fit both.
    m_hsl = AddColumn(readout, {L"H:", L"S:", L"L:"}, caption,
                      {widths.Fit(kHueWidth, {widths.WidestHue(), text::kNotASkinColor}),
                       widths.Fit(kSaturationWidth, {number}), widths.Fit(kLightnessWidth, {number})});
    const int rgb = widths.Fit(kRgbWidth, {number});
    m_rgb = AddColumn(readout, {L"R:", L"G:", L"B:"}, caption, {rgb, rgb, rgb});

    // With auto-expand on, the panel starts closed, as nobody is picking yet. Otherwise this call
    // changes nothing.
    FollowPicking(false);
}

// Returns only the three value labels, in the order of the captions. The caption labels never
// change, so no pointer to them is kept.
CMaskPreviewPanel::Column CMaskPreviewPanel::AddColumn(CFilterParamGroup& row,
                                                       const std::array<const wchar_t*, 3>& captions,
                                                       int captionWidth, const std::array<int, 3>& widths) {
    // Without its caption, so without padding, which the lines have no room for.
    CFilterParamGroup& lines = row.AddGroup().SetCaptionVisible(false);
    lines.SetSpacing(0).SetMargin(0);
    Column column;
    for (std::size_t i = 0; i < column.size(); ++i) {
        CFilterParamGroup& line = lines.AddRow();
        line.SetMargin(0);
        AddReadoutLabel(line, captions[i], captionWidth);
        column[i] = &AddReadoutLabel(line, {}, widths[i]);
    }
    return column;
}

void CMaskPreviewPanel::ShowMask(const CValueDataList& values) {
    m_thumbnail->SetParameters(values);
}

// There are three cases. No colour leaves all six texts empty and the sample unset. A colour that
// is not skin fills R, G and B, puts the message in the hue line and leaves S and L empty. A skin
// colour fills everything.
void CMaskPreviewPanel::ShowColorReadout(std::optional<Color> color) {
    std::array<std::wstring, 3> hsl;
    std::array<std::wstring, 3> rgb;
    std::optional<Hsl> sample;
    if (color) {
        rgb = {FormatNumber(RedOf(*color)), FormatNumber(GreenOf(*color)), FormatNumber(BlueOf(*color))};
        // Set ahead of the reading, and replaced as a whole if the colour turns out to be skin.
        hsl[0] = text::kNotASkinColor;
        if (const ColorReading reading = ReadColor(*color, m_values); reading.isSkin) {
            hsl = {FormatHue(reading), FormatNumber(reading.saturation), FormatNumber(reading.luminance)};
            // The shift brings each byte to the scale of the sample's components: 128 becomes
            // 32768.
            sample = Hsl{reading.hueByte << 8, reading.saturationByte << 8, reading.lightnessByte << 8};
        }
    }
    ShowTexts(m_hsl, hsl);
    ShowTexts(m_rgb, rgb);
    m_sample->SetColor(sample);
    // The sample appears with the first colour and is not hidden again afterwards. A later call
    // without a colour only unsets what it shows.
    if (color) m_sample->Show(true);
}

// Runs again for each readout while the mouse moves, so labels whose text is unchanged are left
// alone.
void CMaskPreviewPanel::ShowTexts(const Column& column, const std::array<std::wstring, 3>& texts) {
    for (std::size_t i = 0; i < column.size(); ++i)
        if (column[i]->GetCaption() != texts[i]) column[i]->SetCaption(texts[i]);
}

// With auto-expand off, the group keeps whatever state it is in.
void CMaskPreviewPanel::FollowPicking(bool picking) {
    if (IsAutoExpanding()) SetExpanded(picking);
}

}  // namespace vx

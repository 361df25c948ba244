/*
 * Checks the small preview that shows which parts of the picture the skin mask leaves out. The
 * picture is made up of a skin colour and a blue, and a recorder stands in for the image provider,
 * so the tests can read the size, place and pixels of what was drawn. A mask colour goes through
 * the same picking function as a user's pick before the preview receives the values.
 */
#include <gtest/gtest.h>

#include "filterdlg/mask/ImageVXMaskPreview.h"
#include "filterdlg/mask/SkinColorPick.h"
#include "filterdlg/mask/TileRecorder.h"
#include "imaging/skin/ImageVXFilter.h"
#include "support/TestForm.h"

namespace vx::test {
namespace {

using Pixel = std::array<int, 3>;
constexpr Pixel kSkin{205, 160, 135};
constexpr Pixel kBlue{40, 60, 200};

class MaskPreview : public testing::Test {
protected:
    MaskPreview() { DefineParameters(m_values); }

    // The picture is skin on the left and blue on the right.
    void Drive(Size size, const std::function<void(CWindowDriver&)>& script) {
        // A new recorder for each call, so a picture that is never drawn leaves an empty size and
        // not that of the picture before. It outlives the form and can be read after Drive.
        m_provider.emplace(
            Picture::Generate(size, [&](int x, int) { return x < size.width / 2 ? kSkin : kBlue; }));
        CImageVXFilter filter(m_values);
        CTestForm(m_preferences, [&](CFilterParamGroup& frame) {
            // Belongs to the form, which ends with this statement, so the pointer is for use
            // inside the script.
            m_preview = &frame.Add<CImageVXMaskPreview>(*m_provider, filter);
            m_preview->SetHorzAlign(Align::Center);
        }).Drive(script);
    }

    void ShowMaskFor(CWindowDriver& user, Color color) {
        user.OnWindowThread([&] {
            // A pick sets the latitude to 20. A colour that does not count as skin would leave the
            // empty mask colour passed here.
            SetMaskColor(m_values, ApplyPickedColor(color, PickMode::Pick, {}, m_values, 20));
            m_preview->SetParameters(CValueDataList(m_values));
        });
    }

    // Of the left and the right half.
    std::pair<bool, bool> AreWhite(CWindowDriver& user) const {
        // The smallest channel decides, so a pixel counts as white when all three are above 245.
        const auto isWhite = [&](int x) { return std::ranges::min(m_provider->drawn.At(x, 20)) > 245; };
        return user.OnWindowThread([&] { return std::pair(isWhite(40), isWhite(160)); });
    }

    CValueList m_values;
    CPreferences m_preferences = MakeFormPreferences();
    std::optional<CTileRecorder> m_provider;
    CImageVXMaskPreview* m_preview = nullptr;
};

// The 600 by 300 picture is shown at a third of its size, with skin up to x = 100. The live matte
// is black, yet the areas left out are white, and the margin above the picture follows once the
// preference is on.
TEST_F(MaskPreview, WhitensWhatIsNotSkinWhateverTheLiveMatte) {
    m_values.SetValue(param::kMaskMatte, MaskMatte::Black);
    m_preferences.SetValue(pref::kMatchBackgroundToMask, false);
    Drive({600, 300}, [&](CWindowDriver& user) {
        constexpr Point kMargin{110, 20};
        EXPECT_NE(user.GetPixel(m_preview->GetWindow(), kMargin), GrayColor(255));
        user.OnWindowThread([&] {
            EXPECT_EQ(m_provider->drawnAt, (Point{10, 60}));
            EXPECT_EQ(m_provider->drawn.size, (Size{200, 100}));
            EXPECT_EQ(m_provider->drawn.At(160, 20), kBlue);
            m_preferences.SetValue(pref::kMatchBackgroundToMask, true);
        });

        // This dark red passes as a skin tone, but is too far from both halves, so both turn
        // white.
        ShowMaskFor(user, RgbColor(60, 10, 30));
        EXPECT_EQ(AreWhite(user), std::pair(true, true));
        ShowMaskFor(user, RgbColor(kSkin[0], kSkin[1], kSkin[2]));
        EXPECT_EQ(AreWhite(user), std::pair(false, true));
        EXPECT_EQ(user.GetPixel(m_preview->GetWindow(), kMargin), GrayColor(255));
    });
}

// The reduction is by a whole number: 216 still fits, while 217 is halved to 108. The 3000 by 2
// picture is reduced so far that no row is left, and nothing is drawn.
TEST_F(MaskPreview, ShowsThePicturesThatHaveAPixelLeftAndSurvivesTheOthers) {
    const struct {
        Size picture;
        Size thumbnail;
    } cases[] = {{{1, 1}, {1, 1}}, {{216, 1}, {216, 1}}, {{2, 217}, {1, 108}}, {{3000, 2}, {}}};
    for (const auto& c : cases) {
        Drive(c.picture, [&](CWindowDriver& user) {
            ShowMaskFor(user, RgbColor(kSkin[0], kSkin[1], kSkin[2]));
            // An empty rectangle must be survived as well, whatever the picture.
            user.OnWindowThread([&] { m_preview->SetRect({}); });
        });
        EXPECT_EQ(m_provider->drawn.size, c.thumbnail);
    }
}

}  // namespace
}  // namespace vx::test

/*
 * Checks the box and the strip on which a mask colour is set by dragging a marker, first the
 * marker's geometry alone and then the controls in a form. The marker's body moves the colour and
 * its edges change the latitude. In the box, x stands for luminance and y for saturation; in the
 * strip, x stands for hue. Each drag starts from the same colour, and the coloured field is read
 * from a tile recorder afterwards.
 */
#include "filterdlg/mask/SkinColorPickers.h"

#include <gtest/gtest.h>

#include "filterdlg/mask/SkinColorPick.h"
#include "filterdlg/mask/TileRecorder.h"
#include "support/TestForm.h"

namespace vx::test {
namespace {

using Shape = SkinColorMarker::Shape;

TEST(SkinColorMarker, ReachesTheCornersAndIsClippedToTheField) {
    constexpr Size kBox{180, 90};
    // The values 0 to 100 span 174 pixels across and 84 down, with y running upwards. The square's
    // reach at full latitude is half that width, 87.
    EXPECT_EQ((Point{ValueToX(kBox, 0, 100), ValueToY(kBox, 0, 100)}), (Point{2, 86}));
    EXPECT_EQ((Point{ValueToX(kBox, 100, 100), ValueToY(kBox, 100, 100)}), (Point{176, 2}));
    EXPECT_EQ(LatitudeToReach(kBox, Shape::Square, 100), 87);
    EXPECT_EQ(LatitudeToReach(kBox, Shape::Band, 100), 34);
    // The left side is 100 - 87 = 13; the other three sides would leave the field and are cut off
    // at it.
    EXPECT_EQ((SkinColorMarker{Shape::Square, {100, 44}, 87}.GetFrame({1, 1, 179, 89})),
              (Rect{13, 1, 179, 89}));
    EXPECT_EQ((SkinColorMarker{Shape::Band, {20, 10}, 34}.GetFrame({1, 1, 179, 19})), (Rect{1, 2, 55, 18}));
}

// Each letter is the zone found at one offset from -6 to 6, with a dot for none. An edge at a
// distance of 4 answers from 3 to 5. In a corner the left and right edges win over the top and
// bottom ones, and at latitude 0 the left edge wins over the body and the right edge. A band has
// no top or bottom edge.
TEST(SkinColorMarker, EdgesAreThreePixelsThick) {
    const auto zones = [](const SkinColorMarker& marker, Point step) {
        std::string letters;
        for (int i = -6; i <= 6; ++i) {
            const auto grip = marker.GripAt(marker.center + Point{i * step.x, i * step.y});
            // The letters are in the order of the zone enumeration, so a change there has to be
            // made here too.
            letters += grip ? "oLRTB"[static_cast<int>(grip->zone)] : '.';
        }
        return letters;
    };
    EXPECT_EQ(zones({Shape::Square, {50, 40}, 4}, {1, 0}), ".LLLoooooRRR.");
    EXPECT_EQ(zones({Shape::Square, {50, 40}, 4}, {0, 1}), ".TTToooooBBB.");
    EXPECT_EQ(zones({Shape::Square, {50, 40}, 4}, {1, 1}), ".LLLoooooRRR.");
    EXPECT_EQ(zones({Shape::Square, {50, 40}, 0}, {1, 0}), ".....LLL.....");
    EXPECT_EQ(zones({Shape::Band, {50, 10}, 4}, {0, 1}), "ooooooooooooo");
}

class SkinColorPickers : public testing::Test {
protected:
    struct DragCase {
        const char* what;
        Point from;
        Point to;
        MaskColor expected;
    };

    // Each drag starts from this colour: the square is 17 pixels to each side of (89, 44), the band 6.
    static constexpr MaskColor kStart{.hue = 100, .saturation = 50, .luminance = 50, .latitude = 20};

    SkinColorPickers() { DefineParameters(m_values); }

    template <typename Picker>
    void ExpectDrags(std::initializer_list<DragCase> cases) {
        Picker* picker = nullptr;
        CTestForm form(m_preferences, [&](CFilterParamGroup& frame) {
            frame.AddBlank(100);
            picker = &frame.Add<Picker>(m_values, m_provider);
            picker->SetHorzAlign(Align::Center);
        });
        form.Drive([&](CWindowDriver& user) {
            for (const DragCase& c : cases) {
                // Resets colour and count before each drag, on the window thread because the
                // picker works with the same values.
                user.OnWindowThread([&] {
                    SetMaskColor(m_values, kStart);
                    form.reports = 0;
                });
                user.Drag(picker->GetWindow(), c.from, c.to);
                user.OnWindowThread([&] {
                    EXPECT_EQ(GetMaskColor(m_values), c.expected) << c.what;
                    // At least three reports show that the colour is passed on during the drag and
                    // not just at its end.
                    EXPECT_GE(form.reports, 3) << c.what;
                });
            }
        });
    }

    void ExpectFieldColor(Point at, std::array<int, 3> expected) const {
        // A difference of 1 is allowed for rounding.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(m_provider.drawn.At(at.x, at.y)[i], expected[i], 1) << at.x << ", " << at.y;
    }

    CValueList m_values;
    CPreferences m_preferences = MakeFormPreferences();
    CTileRecorder m_provider{Picture()};
};

// Pressed 6 pixels off the centre in both directions, the body keeps that distance: released at
// (130, 33), its centre is at (124, 27), which is 70 and 70. An edge pulled from 17 to 34 pixels
// off the centre doubles the latitude from 20 to 40, and movement along the edge is ignored.
// Pulled past the centre, it stops at 0.
TEST_F(SkinColorPickers, TheBoxSetsLuminanceSaturationAndLatitude) {
    ExpectDrags<CSkinColorBox>({
        {"the body, held off its centre", {95, 50}, {130, 33}, {100, 70, 70, 20}},
        {"a press outside takes the body along", {20, 80}, {37, 71}, {100, 20, 20, 20}},
        {"past the top right corner", {89, 44}, {220, -30}, {100, 100, 100, 20}},
        {"past the bottom left corner", {89, 44}, {-30, 120}, {100, 0, 0, 20}},
        {"the left edge", {72, 44}, {55, 60}, {100, 50, 50, 40}},
        {"the right edge", {106, 44}, {123, 44}, {100, 50, 50, 40}},
        {"the top edge", {89, 27}, {89, 10}, {100, 50, 50, 40}},
        {"the bottom edge, far out", {89, 61}, {89, 170}, {100, 50, 50, 100}},
        {"an edge past the centre", {72, 44}, {150, 44}, {100, 50, 50, 0}},
    });
    // The hue is 17 degrees. At the top the saturation is 15/16; half-way along, the lightness is 15/32.
    ASSERT_EQ(m_provider.drawn.size, (Size{178, 88}));
    ExpectFieldColor({0, 0}, {0, 0, 0});
    // The largest channel is 255 x 15/32 x (1 + 15/16) = 231.6 and the smallest 255 x 15/32 x (1 -
    // 15/16) = 7.5.
    ExpectFieldColor({89, 0}, {232, 70, 7});
    ExpectFieldColor({89, 44}, {176, 95, 63});
}

// Hue 100 lies in the middle at x = 89. Carrying the body 43 pixels to the right gives 150, and
// the vertical part of the drag has no effect. An edge moved from 6 to 13 pixels off the centre
// gives a latitude of 40.
TEST_F(SkinColorPickers, TheStripSetsHueAndLatitude) {
    ExpectDrags<CSkinColorHueBox>({
        {"the body", {91, 3}, {134, 60}, {150, 50, 50, 20}},
        {"a press outside, dragged past the end", {20, 10}, {-20, 10}, {0, 50, 50, 20}},
        {"the right edge", {95, 10}, {102, 10}, {100, 50, 50, 40}},
        {"the left edge past the centre", {83, 10}, {120, 10}, {100, 50, 50, 0}},
    });
    // From 335 to 59 degrees, with saturation and lightness of 7/16.
    ASSERT_EQ(m_provider.drawn.size, (Size{178, 18}));
    // The left end is on the magenta side of red, so blue exceeds green; the right end is almost
    // yellow, with green close to red.
    ExpectFieldColor({0, 9}, {161, 63, 104});
    ExpectFieldColor({177, 9}, {161, 158, 63});
}

}  // namespace
}  // namespace vx::test

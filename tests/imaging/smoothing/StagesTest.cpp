/*
 * Runs the stages of the smoothing pyramid one at a time on small, hand-filled levels. A rig
 * builds four levels of zeros, a test overwrites the planes that matter to it, calls one stage or
 * a short chain of them, and reads the planes that the stage wrote. Level 0 has the size of the
 * picture and each further level half the width and height of the one before.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "imaging/smoothing/Band.h"
#include "imaging/smoothing/SmoothingKernels.h"

namespace vx {
namespace {

// A pyramid of zeros without edges, with the same settings at every level and in every bin.
template <typename Sample = std::uint8_t>
class TRig {
public:
    // Settings must be filled in before the pyramid is arranged, and the pyramid arranged before
    // the band is made on it. Tests may still change the record afterwards: the stages take no
    // record as an argument, yet follow such changes. Without a layer the transparency plane is
    // empty.
    explicit TRig(Size size, bool layer = false)
        : color{TPlane<Sample>(size, 0), TPlane<Sample>(size, 0), TPlane<Sample>(size, 0)},
          transparency(layer ? size : Size(), 255),
          m_pyramid(size) {
        region = {.color = TColorPlanes<Sample>{color[0].View(), color[1].View(), color[2].View()},
                  .transparency = transparency.View(),
                  .coreRect = Rect::At({}, size),
                  .outputRect = Rect::At({}, size)};
        record.outputWeight.fill(kFullStrength);
        for (LevelSettings& settings : record.levels) {
            settings = {.lumaStrength = 64, .chromaStrength = 64, .levelClass = LevelClass::Voted};
            settings.lumaThreshold.fill(1024);
            settings.chromaThreshold.fill(1024);
        }
        m_pyramid.Arrange(region, record);
        m_band.emplace(m_pyramid, region, Rect{0, 0, size.width, std::min(size.height, CPyramid::kBandRows)});
        // Follows the coarser links from the full size until they end, so the index in m_levels is
        // the number of halvings.
        for (const SmoothingLevel* level = &m_band->Base(); level; level = level->coarser) {
            m_levels.push_back(level);
            for (const Channel channel : kChannels) {
                level->input[channel].Fill(0);
                level->result[channel].Fill(0);
                level->edges[channel].Fill(Edge::None);
            }
        }
    }

    const SmoothingLevel& operator[](int index) const { return *m_levels.at(index); }

    std::array<TPlane<Sample>, 3> color;
    TPlane<std::uint8_t> transparency;
    TileRegion region;
    LevelRecord record = {.depth = kDepth<Sample>, .levelCount = 4};

private:
    CPyramid m_pyramid;
    // Optional because it can only be made once the constructor has arranged the pyramid; declared
    // after the pyramid, it is also destroyed before it.
    std::optional<CBand> m_band;
    std::vector<const SmoothingLevel*> m_levels;
};

std::string Drawn(TPlaneView<Edge> edges, int y) {
    std::string row;
    // The letters follow the numeric order of Edge: none, strong, weak, then the strong and weak
    // candidates. A reordered enumeration needs a reordered string.
    for (const Edge edge : edges.Row(y)) row += ".SWsw"[static_cast<int>(edge)];
    return row;
}

TEST(ColorConversion, SpansItsRangesAndComesBack) {
    TRig rig({2, 1});
    rig.color[0].View().Fill(255);
    // Pixel 0 becomes white and pixel 1 stays pure red. White should have no chroma; the 3
    // expected below is what rounding leaves.
    rig.color[1].Row(0)[0] = rig.color[2].Row(0)[0] = 255;
    ConvertToYCbCr(rig.region, rig[0]);
    EXPECT_EQ(rig[0].input[kLuma].At(0, 0), 21906);
    EXPECT_EQ(rig[0].input[kChromaB].At(0, 0), 3);
    EXPECT_EQ(rig[0].input[kChromaR].At(1, 0), 11196);

    TRig<std::uint16_t> deep({1, 1});
    for (auto& plane : deep.color) plane.View().Fill(65535);
    ConvertToYCbCr(deep.region, deep[0]);
    EXPECT_EQ(deep[0].input[kLuma].At(0, 0), 43982);
    // WriteOutput reads the results, not the inputs, so the luma is put there by hand; the chroma
    // results are still zero, which means grey. One step of 65535 is lost on the way back.
    deep[0].result[kLuma].Fill(43982);
    WriteOutput(deep[0], deep.region);
    EXPECT_EQ(deep.color[1].Row(0)[0], 65534);
}

TEST(ColorConversion, TakesALumaOutOfRangeForTheNearestBin) {
    TRig rig({4, 1});
    // Only the outermost bins have weight, so a luma sorted into any other bin would leave the
    // black picture as it is.
    rig.record.outputWeight = {64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32};
    rig[0].result[kLuma].Fill(17180);  // 200 grey levels
    // The bin is chosen by the luma of the next coarser level, where one sample serves two pixels.
    // Pixel 0 falls into the first bin and gets half of 200, pixel 2 into the last and gets a
    // quarter.
    rig[1].result[kLuma].At(0, 0) = -5000;
    rig[1].result[kLuma].At(1, 0) = 40000;
    WriteOutput(rig[0], rig.region);
    EXPECT_EQ(rig.color[0].Row(0)[0], 100);
    EXPECT_EQ(rig.color[0].Row(0)[2], 50);
}

TEST(Reduce, AveragesByTransparencyAndRoundsUpFromThreeQuarters) {
    TRig rig({5, 1}, /*layer=*/true);
    std::ranges::copy(std::array{0, 1, 400, 800, 900}, rig[0].input[kLuma].Row(0).begin());
    std::ranges::copy(std::array{85, 255, 255, 0, 0}, rig.transparency.Row(0).begin());
    // A coarse sample covers the fine columns on either side of its own, weighted by transparency.
    // Sample 0 is (85 x 0 + 255 x 1) / 340 = 0.75 and goes up to 1; sample 1 is (255 x 1 + 255 x
    // 400 + 0 x 800) / 510 = 200.5 and goes down. Where all weights are zero the result is 0.
    ReduceToCoarser(rig[0], rig[1].Bounds());
    EXPECT_TRUE(
        std::ranges::equal(rig[1].input[kLuma].Row(0), std::array{1, 200, 0}));  // 0.75, 200.5, nothing
    // The coarse transparency is the lowest one covered, not the mean.
    EXPECT_TRUE(std::ranges::equal(rig[1].transparency.Row(0), std::array{85, 0, 0}));
}

TEST(Edges, AreFoundAtAStepAndGradedByItsHeight) {
    const struct {
        int height;  // of a threshold of 1024
        const char* candidates;
    } cases[] = {{768, "................"}, {769, ".....wwwwww....."}, {897, ".....ssssss....."}};
    // Level 2 is 16 x 16, with the step between columns 7 and 8. A candidate needs more than three
    // quarters of the threshold, 768, and a strong one more than seven eighths, 896; the marks
    // reach three columns to each side.
    for (const auto& c : cases) {
        TRig rig({64, 64});
        rig[2].input[kLuma].Crop({8, 0, 16, 16}).Fill(c.height);
        MarkEdgeCandidates(rig[2], kLuma);
        EXPECT_EQ(Drawn(rig[2].edges[kLuma], 8), c.candidates);
    }
}

TEST(Edges, NeedCompanyAndSomeSize) {
    TRig rig({60, 30});
    const TPlaneView<Edge> edges = rig[1].edges[kChromaB];
    edges.At(3, 7) = Edge::StrongCandidate;
    edges.Crop({9, 7, 11, 8}).Fill(Edge::WeakCandidate);
    edges.Crop({22, 0, 23, 15}).Fill(Edge::StrongCandidate);
    // Drops the lone strong candidate at column 3 and widens the others by a column on each side.
    // The patch grown from the weak pair is then still small enough for the next step to remove,
    // while the line over the full height stays.
    ConfirmEdges(rig[1], kChromaB);
    EXPECT_EQ(Drawn(edges, 7), "........WWW..........SSS......");
    RemoveSmallPatches(rig[1], kChromaB);
    EXPECT_EQ(Drawn(edges, 7), ".....................SSS......");
}

TEST(Directions, RunAlongStripesAndSmoothingKeepsThem) {
    for (int direction = 0; direction < kMainDirections; ++direction) {
        TRig rig({64, 64});
        const SmoothingLevel& level = rig[2];
        const Point along = kDirections[direction];
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                level.input[kLuma].At(x, y) = 9000 + 200 * (x * along.y - y * along.x);
        const int onStripe = level.input[kLuma].At(8, 8);
        level.input[kLuma].At(8, 8) += 33;
        // Smoothing works on the results, so they must be copied after the bump of 33 has been
        // added; a share of one eleventh leaves the 3 expected below.
        level.result[kLuma].CopyFrom(level.input[kLuma]);
        level.edges[kLuma].Fill(Edge::Strong);

        // The order matters: the map feeds the vote, and the vote gives the smoothing its
        // direction. Votes are stored from 1 up.
        BuildDirectionMap(level);
        VoteOnDirections(level, level.Bounds());
        SmoothLuma(level, SmoothingPass::AlongEdges, level.Bounds());
        EXPECT_EQ(level.directionVoted.At(8, 8), direction + 1);
        EXPECT_EQ(level.result[kLuma].At(8, 8), onStripe + 3) << "one of eleven equal samples";
    }
}

TEST(Merge, TradesDetailForTheCoarseResultAsStrengthAndEdgesSay) {
    const struct {
        int strength;
        Edge edge;
        int expected;
    } cases[] = {{128, Edge::None, 5100},
                 {0, Edge::None, 5900},
                 {64, Edge::None, 5500},
                 {128, Edge::Weak, 5450},
                 {128, Edge::Strong, 5712}};
    for (const auto& c : cases) {
        TRig rig({4, 4});
        rig.record.levels[1].lumaStrength = c.strength;
        rig[2].input[kLuma].Fill(5000);
        rig[2].result[kLuma].Fill(5100);
        rig[1].input[kLuma].Fill(5800);
        rig[1].edges[kLuma].Fill(c.edge);
        // The fine input lies 800 above the coarse one, and that detail is added to the coarse
        // result of 5100. Strength 0 keeps all of it, 64 keeps 400 and 128 none; at full strength
        // a weak edge still saves 350 and a strong one 612.
        UpsampleFromCoarser(rig[1], rig[1].Bounds());
        EXPECT_EQ(rig[1].result[kLuma].At(1, 1), c.expected) << c.strength;
    }
}

TEST(Sharpen, RaisesAPeakButNotNextToTransparency) {
    TRig rig({7, 3}, /*layer=*/true);
    rig.record.sharpen = 35;  // 64 in 4096 stay
    // Touches the peak at (5, 1) only by a corner, which is enough to keep it from being
    // sharpened; the peak at (1, 1) is too far away.
    rig.transparency.Row(0)[6] = 254;
    const TPlaneView<int> luma = rig[0].result[kLuma];
    luma.Fill(1000);
    luma.At(1, 1) = luma.At(5, 1) = 1017;
    TPlane<int> scratch({7, 3});
    Sharpen(rig[0], rig[0].Bounds(), scratch.View());
    EXPECT_EQ(luma.At(1, 1), 1017 + 12 * 63 / 2);  // 12 above the blur of 1005
    EXPECT_EQ(luma.At(5, 1), 1017);
}

}  // namespace
}  // namespace vx

/*
 * Solves once for the second derivative at each knot, then evaluates the curve piece by piece. The
 * constructor fixes the knots and curvatures, and At reads both without changing them.
 */
#include "imaging/skin/Spline.h"

#include <algorithm>
#include <cassert>

namespace vx {

// The curvatures solve a tridiagonal system: eliminate forwards, then substitute backwards.
CGenericSpline::CGenericSpline(std::vector<Knot> knots, double firstSlope, double lastSlope)
    : m_knots(std::move(knots)), m_curvature(m_knots.size()) {
    assert(m_knots.size() >= 2);
    const std::size_t last = m_knots.size() - 1;
    const auto width = [&](std::size_t i) { return m_knots[i + 1].x - m_knots[i].x; };
    const auto slope = [&](std::size_t i) { return (m_knots[i + 1].y - m_knots[i].y) / width(i); };

    // After the elimination, curvature[i] = rest[i] + coupling[i] x curvature[i + 1].
    std::vector<double> coupling(last), rest(last);
    // The slope condition at the first knot reads 2 x curvature[0] + curvature[1] = 6 / width x
    // (slope - firstSlope), here solved for curvature[0].
    coupling[0] = -0.5;
    rest[0] = 3 / width(0) * (slope(0) - firstSlope);
    for (std::size_t i = 1; i < last; ++i) {
        const double span = m_knots[i + 1].x - m_knots[i - 1].x;
        const double share = width(i - 1) / span;
        // With x strictly increasing, share lies between 0 and 1 and coupling between -0.5 and 0,
        // so the pivot stays above 1.5 and the divisions below hold.
        const double pivot = share * coupling[i - 1] + 2;
        coupling[i] = (share - 1) / pivot;
        rest[i] = (6 * (slope(i) - slope(i - 1)) / span - share * rest[i - 1]) / pivot;
    }

    const double end = 3 / width(last - 1) * (lastSlope - slope(last - 1));
    m_curvature[last] = (end - 0.5 * rest[last - 1]) / (0.5 * coupling[last - 1] + 1);
    for (std::size_t i = last; i-- > 0;) m_curvature[i] = coupling[i] * m_curvature[i + 1] + rest[i];
}

double CGenericSpline::At(double x) const {
    // Leaving out the two end knots makes an x beyond them extend the outermost piece. With knots
    // at 0, 10 and 20, x = 25 gives right = 2 and x = -5 gives right = 1.
    const auto after = std::ranges::upper_bound(m_knots.begin() + 1, m_knots.end() - 1, x, {}, &Knot::x);
    const std::size_t right = after - m_knots.begin();
    const std::size_t left = right - 1;

    const double width = m_knots[right].x - m_knots[left].x;
    const double a = (m_knots[right].x - x) / width;
    const double b = (x - m_knots[left].x) / width;
    // Both brackets are 0 at either knot, so the curve meets the knots exactly whatever the
    // curvatures are.
    const double bend = (a * a * a - a) * m_curvature[left] + (b * b * b - b) * m_curvature[right];
    return a * m_knots[left].y + b * m_knots[right].y + bend * (width * width) / 6;
}

}  // namespace vx

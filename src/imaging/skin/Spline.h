#pragma once

#include <vector>

namespace vx {

// The cubic spline through some knots that has given slopes at its two ends.
class CGenericSpline {
public:
    struct Knot {
        double x;
        double y;
    };

    // At least two knots, with x strictly increasing.
    explicit CGenericSpline(std::vector<Knot> knots, double firstSlope = 0, double lastSlope = 0);

    double At(double x) const;

private:
    std::vector<Knot> m_knots;
    std::vector<double> m_curvature;  // the second derivative at each knot
};

}  // namespace vx

// Curve flattening by uniform subdivision with a step count derived from the curve's bend.
#include "shell/render/outline_flattening.h"

#include <algorithm>
#include <cmath>

namespace {

double length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

// Chords over a parameter step h stray from a curve by at most |B''| h^2 / 8; this gives the
// number of equal steps that keeps that within the tolerance.
int stepsFor(double largestSecondDerivative, double tolerance) {
    const double steps = std::ceil(std::sqrt(largestSecondDerivative / (8.0 * tolerance)));
    return std::max(1, static_cast<int>(steps));
}

}  // namespace

void OutlineFlattener::moveTo(OutlinePoint p) {
    closeContour();
    current_ = p;
    contour_.push_back(p);
}

void OutlineFlattener::lineTo(OutlinePoint p) {
    add(p);
}

void OutlineFlattener::conicTo(OutlinePoint c, OutlinePoint p) {
    const OutlinePoint a = current_;
    // B'' = 2 (a - 2c + p), constant along the curve.
    const int steps = stepsFor(2.0 * length(a.x - 2 * c.x + p.x, a.y - 2 * c.y + p.y), tolerance_);
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double u = 1.0 - t;
        add({u * u * a.x + 2 * u * t * c.x + t * t * p.x,
             u * u * a.y + 2 * u * t * c.y + t * t * p.y});
    }
}

void OutlineFlattener::cubicTo(OutlinePoint c1, OutlinePoint c2, OutlinePoint p) {
    const OutlinePoint a = current_;
    // B'' = 6 ((1 - t)(a - 2 c1 + c2) + t (c1 - 2 c2 + p)), largest at one of the ends.
    const double bendStart = length(a.x - 2 * c1.x + c2.x, a.y - 2 * c1.y + c2.y);
    const double bendEnd = length(c1.x - 2 * c2.x + p.x, c1.y - 2 * c2.y + p.y);
    const int steps = stepsFor(6.0 * std::max(bendStart, bendEnd), tolerance_);
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double u = 1.0 - t;
        const double w0 = u * u * u;
        const double w1 = 3 * u * u * t;
        const double w2 = 3 * u * t * t;
        const double w3 = t * t * t;
        add({w0 * a.x + w1 * c1.x + w2 * c2.x + w3 * p.x,
             w0 * a.y + w1 * c1.y + w2 * c2.y + w3 * p.y});
    }
}

std::vector<Contour> OutlineFlattener::finish() {
    closeContour();
    return std::move(contours_);
}

void OutlineFlattener::add(OutlinePoint p) {
    current_ = p;
    if (contour_.empty() || contour_.back().x != p.x || contour_.back().y != p.y) {
        contour_.push_back(p);
    }
}

void OutlineFlattener::closeContour() {
    if (contour_.size() > 1 && contour_.back().x == contour_.front().x &&
        contour_.back().y == contour_.front().y) {
        contour_.pop_back();
    }
    if (contour_.size() >= 3) {
        contours_.push_back(std::move(contour_));
    }
    contour_.clear();
}

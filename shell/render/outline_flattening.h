// Turns glyph outline curves into closed polygons, finely enough to look smooth at any size used.
#pragma once

#include <vector>

// A point of an outline, in font units until scaled.
struct OutlinePoint {
    double x;
    double y;
};

// A closed polygon; the last point joins back to the first and is not repeated.
using Contour = std::vector<OutlinePoint>;

// Collects the contours of one glyph from move, line and curve steps.
class OutlineFlattener {
  public:
    // tolerance: the largest distance allowed between a curve and its polygon, in outline units.
    explicit OutlineFlattener(double tolerance) : tolerance_(tolerance) {}

    // Starts a new contour at p.
    void moveTo(OutlinePoint p);
    // A straight edge to p.
    void lineTo(OutlinePoint p);
    // A quadratic (TrueType) curve with control point c to p.
    void conicTo(OutlinePoint c, OutlinePoint p);
    // A cubic (PostScript/CFF) curve with control points c1, c2 to p.
    void cubicTo(OutlinePoint c1, OutlinePoint c2, OutlinePoint p);

    // The finished contours, each with at least three points; repeated points dropped.
    std::vector<Contour> finish();

  private:
    void add(OutlinePoint p);
    void closeContour();

    double tolerance_;
    OutlinePoint current_{0, 0};
    Contour contour_;
    std::vector<Contour> contours_;
};

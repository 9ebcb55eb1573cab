#pragma once

#include "Geometry.h"
#include "WorkField.h"

#include <optional>

// Metres of the work field to pixels of the plot square and back, y up:
//   px = left + r(Wp · (x − xMin) / (xMax − xMin)),  py = bottom − r(Hp · (y − yMin) / (yMax − yMin)),
// the differences formed in single precision, the scaling in double; r truncates toward zero or rounds
// half up, floor(v + 0.5), as each drawing fixes.
//
// One rule for a value without a pixel: a value that is not finite or lies beyond ±kPixelLimit after
// rounding (a zero-width field, a point far outside) has none, and every caller decides what to leave
// out. Every other pixel computation of the view rounds through Round as well.
class PlotMapping {
public:
    enum class Rounding { Truncate, HalfUp };
    static constexpr double kPixelLimit = 1 << 24;

    // An empty square on an empty field: not usable, nothing has a pixel.
    PlotMapping() = default;
    PlotMapping(const Rect& square, const WorkField& field);

    // Whether both field extents are finite and non-zero, so that every interior point has a pixel.
    bool IsUsable() const;
    // xMin ≤ x ≤ xMax and yMin ≤ y ≤ yMax, bounds included.
    bool InWorkField(float x, float y) const;

    std::optional<int> PixelX(float x, Rounding rounding) const;
    std::optional<int> PixelY(float y, Rounding rounding) const;
    std::optional<Point> PixelOf(float x, float y, Rounding rounding) const;
    // The pixel length of a distance along x, r(Wp · metres / (xMax − xMin)).
    std::optional<int> LengthX(double metres, Rounding rounding) const;

    // Pixels of the plot square to metres, in single precision without rounding; the product of the
    // field extent and the pixel offset is rounded to float before the division:
    //   x = xMin + float((xMax − xMin) · (px − left)) / Wp,  y = yMin + float((yMax − yMin) · (Hp − py)) /
    //   Hp.
    float MetresX(int px) const;
    float MetresY(int py) const;

    // Rounds a pixel value; nothing for a value that is not finite or beyond ±kPixelLimit.
    static std::optional<int> Round(double value, Rounding rounding);

    const Rect& Square() const { return m_square; }
    const WorkField& Field() const { return m_field; }

private:
    Rect m_square;
    WorkField m_field;
    float m_width = 0;  // m, xMax − xMin in single precision
    float m_height = 0; // m, yMax − yMin
};

#pragma once

#include <optional>

// A pixel position or offset on the view, in device pixels.
struct Pixel {
    int x = 0;
    int y = 0;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// The plot square on the view, in device pixels (right = left + width, bottom = top + height).
struct PlotSquare {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
};

// Metres of the work field to pixels of the plot square, y up:
//   px = left + r(Wp · (x − xMin) / (xMax − xMin)),  py = bottom − r(Hp · (y − yMin) / (yMax − yMin)),
// the differences formed in single precision, the scaling in double; r truncates toward zero or rounds
// half up, floor(v + 0.5), as each drawing fixes. A value that is not finite or lies beyond
// ±kPixelLimit (a zero-width field, a point far outside) has no pixel.
class PlotMapping {
public:
    enum class Rounding { Truncate, HalfUp };
    static constexpr double kPixelLimit = 1 << 24;

    PlotMapping(const PlotSquare& square, float xMin, float xMax, float yMin, float yMax);

    // Whether both field extents are finite and non-zero, so that every interior point has a pixel.
    bool IsUsable() const;

    std::optional<int> PixelX(float x, Rounding rounding) const;
    std::optional<int> PixelY(float y, Rounding rounding) const;
    std::optional<Pixel> PixelOf(float x, float y, Rounding rounding) const;

    // Rounds a pixel value; nothing for a value that is not finite or beyond ±kPixelLimit.
    static std::optional<int> Round(double value, Rounding rounding);

    const PlotSquare& Square() const { return m_square; }

private:
    PlotSquare m_square;
    float m_xMin;
    float m_yMin;
    float m_width;  // m, xMax − xMin in single precision
    float m_height; // m, yMax − yMin
};

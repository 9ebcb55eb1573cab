#include "PlotMapping.h"

#include <cmath>

PlotMapping::PlotMapping(const PlotSquare& square, float xMin, float xMax, float yMin, float yMax)
    : m_square(square), m_xMin(xMin), m_yMin(yMin), m_width(xMax - xMin), m_height(yMax - yMin) {}

bool PlotMapping::IsUsable() const {
    return std::isfinite(m_width) && std::isfinite(m_height) && m_width != 0 && m_height != 0 &&
           std::isfinite(m_xMin) && std::isfinite(m_yMin);
}

std::optional<int> PlotMapping::Round(double value, Rounding rounding) {
    const double rounded = rounding == Rounding::Truncate ? std::trunc(value) : std::floor(value + 0.5);
    if (!(std::fabs(rounded) <= kPixelLimit)) // also refuses NaN
        return std::nullopt;
    return int(rounded);
}

std::optional<int> PlotMapping::PixelX(float x, Rounding rounding) const {
    const float difference = x - m_xMin;
    const auto offset = Round(double(m_square.width) * difference / m_width, rounding);
    if (!offset)
        return std::nullopt;
    return m_square.left + *offset;
}

std::optional<int> PlotMapping::PixelY(float y, Rounding rounding) const {
    const float difference = y - m_yMin;
    const auto offset = Round(double(m_square.height) * difference / m_height, rounding);
    if (!offset)
        return std::nullopt;
    return m_square.Bottom() - *offset;
}

std::optional<Pixel> PlotMapping::PixelOf(float x, float y, Rounding rounding) const {
    const auto px = PixelX(x, rounding);
    const auto py = PixelY(y, rounding);
    if (!px || !py)
        return std::nullopt;
    return Pixel{*px, *py};
}

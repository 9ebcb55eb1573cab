/*
 * Converts metres of the work field to pixels of the plot square and back. The constructor fixes
 * the field's extents once; the pixel functions scale by them and leave it to Round to decide
 * whether a value has a pixel. The way back to metres makes no such test, so a caller checks
 * IsUsable first where it matters.
 */
#include "PlotMapping.h"

#include <cmath>

PlotMapping::PlotMapping(const Rect& square, const WorkField& field)
    : m_square(square), m_field(field), m_width(field.xMax - field.xMin), m_height(field.yMax - field.yMin) {}

bool PlotMapping::IsUsable() const {
    return std::isfinite(m_width) && std::isfinite(m_height) && m_width != 0 && m_height != 0;
}

bool PlotMapping::InWorkField(float x, float y) const {
    return m_field.xMin <= x && x <= m_field.xMax && m_field.yMin <= y && y <= m_field.yMax;
}

std::optional<int> PlotMapping::Round(double value, Rounding rounding) {
    const double rounded = rounding == Rounding::Truncate ? std::trunc(value) : std::floor(value + 0.5);
    // The limit has to be tested before the conversion below, since a double outside the range of
    // int has no defined conversion.
    if (!(std::fabs(rounded) <= kPixelLimit)) // also refuses NaN
        return std::nullopt;
    return int(rounded);
}

std::optional<int> PlotMapping::PixelX(float x, Rounding rounding) const {
    const float difference = x - m_field.xMin;
    const auto offset = Round(double(m_square.width()) * difference / m_width, rounding);
    if (!offset)
        return std::nullopt;
    return m_square.left + *offset;
}

std::optional<int> PlotMapping::PixelY(float y, Rounding rounding) const {
    const float difference = y - m_field.yMin;
    const auto offset = Round(double(m_square.height()) * difference / m_height, rounding);
    if (!offset)
        return std::nullopt;
    // The offset is rounded before the subtraction. Half up, 2.5 becomes 3 and gives bottom − 3;
    // rounding bottom − 2.5 itself would give bottom − 2.
    return m_square.bottom - *offset;
}

std::optional<Point> PlotMapping::PixelOf(float x, float y, Rounding rounding) const {
    const auto px = PixelX(x, rounding);
    const auto py = PixelY(y, rounding);
    if (!px || !py)
        return std::nullopt;
    return Point{*px, *py};
}

std::optional<int> PlotMapping::LengthX(double metres, Rounding rounding) const {
    return Round(metres * m_square.width() / m_width, rounding);
}

float PlotMapping::MetresX(int px) const {
    const float product = m_width * float(px - m_square.left);
    return float(double(product) / m_square.width() + m_field.xMin);
}

float PlotMapping::MetresY(int py) const {
    // py counts down from 0 at yMax to the square's height at yMin.
    const float product = m_height * float(m_square.height() - py);
    return float(double(product) / m_square.height() + m_field.yMin);
}

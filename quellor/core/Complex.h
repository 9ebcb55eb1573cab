/*
 * A small value type whose operators return new numbers and leave their operands unchanged;
 * multiplying by Polar(a) turns a number by the angle a and, up to rounding, keeps its modulus.
 */
#pragma once

#include <cmath>

// Double-precision complex number for field directions, the field-line function and arrow heads.
class Complex {
public:
    // Not explicit, so a plain double converts to a number with imaginary part 0.
    constexpr Complex(double re = 0.0, double im = 0.0) : m_re(re), m_im(im) {}

    // e^(j·angle)
    static Complex Polar(double angle) { return Complex(std::cos(angle), std::sin(angle)); }

    constexpr double Re() const { return m_re; }
    constexpr double Im() const { return m_im; }

    constexpr Complex operator+(const Complex& other) const {
        return Complex(m_re + other.m_re, m_im + other.m_im);
    }
    constexpr Complex operator*(double factor) const { return Complex(m_re * factor, m_im * factor); }
    constexpr Complex operator*(const Complex& other) const {
        // For example, (1 + 2j)·(3 + 4j) = (3 − 8) + (4 + 6)j = −5 + 10j.
        return Complex(m_re * other.m_re - m_im * other.m_im, m_re * other.m_im + m_im * other.m_re);
    }

    double Modulus() const { return std::sqrt(m_re * m_re + m_im * m_im); }
    // Argument in (−π, π].
    double Argument() const { return std::atan2(m_im, m_re); }

private:
    double m_re;
    double m_im;
};

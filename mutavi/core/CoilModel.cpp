/*
 * Computes the voltage induced in the movable coil by one of two models, chosen with m_exact.
 * ComputeU2 turns the distance and radii into k², k² into f, f into M and M into U2, and stores
 * each result. Coupling and ExactMutual read those stored values, so they are current only if
 * ComputeU2 ran after the last change of inputs.
 */
#include "CoilModel.h"

#include <algorithm>
#include <cmath>

// U1 is still 0 here, so the stored current starts at 0. Later changes of U1, R1, L1 or ω do not
// reach m_current1 by themselves.
CoilModel::CoilModel() {
    m_mu0 = 4 * m_piValue * 1e-7;
    m_current1 = CurrentOf(m_voltage1, m_resistance1, m_inductance1, m_omega);
}

double CoilModel::CurrentOf(double voltage1, double resistance1, double inductance1, double omega) {
    const double reactance = omega * inductance1;
    return voltage1 / std::sqrt(resistance1 * resistance1 + reactance * reactance);
}

std::optional<double> CoilModel::ReferenceFunction(double k2) {
    // The pieces do not join and are left as they are.
    switch (ReferencePiece(k2)) {
    case 0:
        return 0.9 * k2 * k2 - 2 * k2 * k2 * k2;
    case 1:
        return 0.1 * k2;
    case 2:
        return 0.3 * k2 - 0.04;
    case 3:
        return 0.5 * k2 - 0.1;
    case 4:
        return 1.1 * k2 - 0.44;
    case 5:
        return 3 * k2 - 2;
    default:
        return std::nullopt;
    }
}

int CoilModel::ReferencePiece(double k2) {
    // Six separate interval tests, each closed at its upper end.
    if (k2 >= 0 && k2 <= 0.1)
        return 0;
    const double upper[] = {0.2, 0.4, 0.6, 0.8, 1};
    // For k² = 0.5 the test holds at i = 2 (above 0.4, up to 0.6), which gives piece 3 and f = 0.5
    // · 0.5 − 0.1 = 0.15. NaN fails each comparison and ends at −1.
    for (int i = 0; i < 5; ++i)
        if (k2 > (i == 0 ? 0.1 : upper[i - 1]) && k2 <= upper[i])
            return i + 1;
    return -1;
}

double CoilModel::ExactFunction(double k2) {
    // Written as a negation so that NaN is turned away too; at k² = 1 the integral K is infinite.
    if (!(k2 > 0 && k2 < 1))
        return std::nan("");
    const double k = std::sqrt(k2);
    return (2 / k - k) * std::comp_ellint_1(k) - (2 / k) * std::comp_ellint_2(k);
}

double CoilModel::ComputeU2() {
    const double sum = m_radius1 + m_radius2;
    // With both radii 4 cm, X = 6 gives 64 / (36 + 64) = 0.64, while X = 0 gives exactly 1.
    m_k2 = 4 * m_radius1 * m_radius2 / (m_distance * m_distance + sum * sum);
    if (m_exact) {
        if (const double f = ExactFunction(m_k2); std::isfinite(f))
            m_f = f;
    } else if (const std::optional<double> f = ReferenceFunction(m_k2)) {
        m_f = *f;
    }
    const double radius = m_exact ? std::sqrt(m_radius1 * m_radius2) : m_radius1; // cm
    m_mutual = m_mu0 * m_turns1 * m_turns2 * radius * 0.01 * m_f;
    m_voltage2 = m_omega * m_mutual * Current1();
    return m_voltage2;
}

double CoilModel::ShortCoilInductance(double radius, double turns, double length, double depth) {
    constexpr double kCmPerInch = 2.54;
    // The formula is a length squared over a length, so converting cm to inches leaves a single
    // division by 2.54.
    const double microhenries =
        0.8 * (radius / kCmPerInch) * radius * turns * turns / (6 * radius + 9 * length + 10 * depth);
    return microhenries * 1e-6;
}

double CoilModel::Inductance1() const {
    if (!m_exact)
        return m_inductance1;
    return ShortCoilInductance(m_radius1, m_turns1, m_windingLength, std::min(m_windingDepth, m_radius1));
}

double CoilModel::Inductance2() const {
    if (!m_exact)
        return m_inductance1;
    return ShortCoilInductance(m_radius2, m_turns2, m_windingLength, std::min(m_windingDepth, m_radius2));
}

double CoilModel::Current1() const {
    return m_exact ? CurrentOf(m_voltage1, m_resistance1, Inductance1(), m_omega) : m_current1;
}

double CoilModel::Coupling() const {
    return m_mutual / std::sqrt(Inductance1() * Inductance2());
}

// Works whichever model is on, but needs m_k2 from ComputeU2. The result is NaN for equal coils at
// X = 0, where k² is 1.
double CoilModel::ExactMutual() const {
    // √(r1·r2) is r1 itself for coils of one radius.
    return m_mu0 * m_turns1 * m_turns2 * std::sqrt(m_radius1 * m_radius2) * 0.01 * ExactFunction(m_k2);
}

#include "CoilModel.h"

#include <cmath>

CoilModel::CoilModel() {
    m_mu0 = 4 * m_piValue * 1e-7;
    m_current1 = CurrentOf(m_voltage1, m_resistance1, m_inductance1, m_omega);
}

double CoilModel::CurrentOf(double voltage1, double resistance1, double inductance1, double omega) {
    const double reactance = omega * inductance1;
    return voltage1 / std::sqrt(resistance1 * resistance1 + reactance * reactance);
}

std::optional<double> CoilModel::ReferenceFunction(double k2) {
    // Six separate interval tests; the pieces do not join and are left as they are.
    std::optional<double> f;
    if (k2 >= 0 && k2 <= 0.1)
        f = 0.9 * k2 * k2 - 2 * k2 * k2 * k2;
    if (k2 > 0.1 && k2 <= 0.2)
        f = 0.1 * k2;
    if (k2 > 0.2 && k2 <= 0.4)
        f = 0.3 * k2 - 0.04;
    if (k2 > 0.4 && k2 <= 0.6)
        f = 0.5 * k2 - 0.1;
    if (k2 > 0.6 && k2 <= 0.8)
        f = 1.1 * k2 - 0.44;
    if (k2 > 0.8 && k2 <= 1)
        f = 3 * k2 - 2;
    return f;
}

double CoilModel::ExactFunction(double k2) {
    if (!(k2 > 0 && k2 < 1))
        return std::nan("");
    const double k = std::sqrt(k2);
    return (2 / k - k) * std::comp_ellint_1(k) - (2 / k) * std::comp_ellint_2(k);
}

double CoilModel::ComputeU2() {
    const double sum = m_radius1 + m_radius2;
    m_k2 = 4 * m_radius1 * m_radius2 / (m_distance * m_distance + sum * sum);
    if (const std::optional<double> f = ReferenceFunction(m_k2))
        m_f = *f;
    m_mutual = m_mu0 * m_turns1 * m_turns2 * m_radius1 * 0.01 * m_f;
    m_voltage2 = m_omega * m_mutual * m_current1;
    return m_voltage2;
}

double CoilModel::ExactMutual() const {
    return m_mu0 * m_turns1 * m_turns2 * m_radius1 * 0.01 * ExactFunction(m_k2);
}

// The exact model's self-inductances: Wheeler's short-coil formula against a numerical Neumann sum over
// the winding, and a coupling k = M / √(L1·L2) below one (so U2 below U1) at every setting of the
// parameter dialog and every coil position; the course's M above its L1 is named.
#include "BenchLayout.h"
#include "CoilModel.h"
#include "ParameterSettings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kMu0 = 4e-7 * M_PI; // H/m

// Maxwell's mutual inductance of two coaxial circular filaments of radii a, b at axial distance z (m).
double FilamentMutual(double a, double b, double z) {
    const double k2 = 4 * a * b / ((a + b) * (a + b) + z * z);
    const double k = std::sqrt(k2);
    return kMu0 * std::sqrt(a * b) * ((2 / k - k) * std::comp_ellint_1(k) - 2 / k * std::comp_ellint_2(k));
}

// L of a winding of mean radius a, length b, depth c (m) and N turns, its current spread evenly over the
// section: the section cut into n × n cells, each a filament of N/n² turns; a cell with itself is a
// ring of the cell's geometric mean distance g = 0.2235·(Δz + Δr) (Maxwell), μ0·r·(ln(8r/g) − 2).
double NeumannSum(double a, double b, double c, double turns, int n) {
    const double dz = b / n, dr = c / n, g = 0.2235 * (dz + dr);
    double sum = 0;
    for (int i = 0; i < n * n; ++i)
        for (int j = 0; j < n * n; ++j) {
            const double ri = a - c / 2 + dr * (i % n + 0.5), zi = dz * (i / n);
            const double rj = a - c / 2 + dr * (j % n + 0.5), zj = dz * (j / n);
            sum += i == j ? kMu0 * ri * (std::log(8 * ri / g) - 2) : FilamentMutual(ri, rj, zi - zj);
        }
    const double perCell = turns / (n * n);
    return perCell * perCell * sum;
}

TEST(Inductance, WheelerAgainstANeumannSumOverTheWinding) {
    struct Shape {
        double radius, length, depth, turns; // cm
    };
    // The default coils on the 20 cm scale; the largest radius on the 10 cm scale (a short, thin ring).
    const Shape shapes[] = {{4, 20.0 * 57 / 345, 20.0 * 53 / 345, 670},
                            {10, 10.0 * 57 / 345, 10.0 * 53 / 345, 1000}};
    for (const Shape& s : shapes) {
        const double wheeler = CoilModel::ShortCoilInductance(s.radius, s.turns, s.length, s.depth);
        const double neumann = NeumannSum(s.radius / 100, s.length / 100, s.depth / 100, s.turns, 24);
        EXPECT_NEAR(wheeler / neumann, 1, 0.02) << s.radius << " cm: " << wheeler << " against " << neumann;
    }
    // L grows with the square of the turns.
    EXPECT_DOUBLE_EQ(
        CoilModel::ShortCoilInductance(4, 1000, 3, 3) / CoilModel::ShortCoilInductance(4, 500, 3, 3), 4);
}

TEST(Inductance, CouplingBelowOneAtEverySettingAndPosition) {
    using Slider = ParameterSettings::Slider;
    double largest = 0;
    for (int length : {10, 20, 30})
        for (int radius = 2; radius <= 10; ++radius)
            for (int turns = 200; turns <= 1000; turns += 1)
                for (int omega : {314, 628}) {
                    CoilModel model;
                    model.m_exact = true;
                    BenchLayout layout;
                    ParameterSettings settings(model, layout.m_scaleLength);
                    settings.SetPosition(Slider::Voltage1, 200);
                    settings.SetPosition(Slider::Omega, omega);
                    settings.SetPosition(Slider::Radius, radius);
                    settings.SetPosition(Slider::Turns, turns);
                    settings.FollowTrackbars();
                    settings.SelectLength(length);
                    settings.ApplyTo(model, layout.m_scaleLength);
                    layout.Prepare(900, 700, model);
                    do {
                        model.m_distance = layout.Distance();
                        const double u2 = model.ComputeU2();
                        largest = std::max(largest, model.Coupling());
                        ASSERT_LT(model.Coupling(), 1)
                            << length << " cm, R " << radius << ", X " << model.m_distance;
                        ASSERT_LT(u2, model.m_voltage1) << length << " cm, R " << radius;
                    } while (turns % 100 == 0 && omega == 314 && layout.StepRight());
                }
    EXPECT_GT(largest, 0.5); // the coils in contact do couple strongly
}

TEST(Inductance, TheCurrentFollowsTheCoilsOwnInductance) {
    CoilModel model;
    model.m_exact = true;
    model.m_voltage1 = 200;
    model.m_omega = 628;
    model.m_radius1 = model.m_radius2 = 10;
    model.m_turns1 = model.m_turns2 = 1000;
    model.m_windingLength = 10.0 * 57 / 345;
    model.m_windingDepth = 10.0 * 53 / 345;
    // Wheeler by hand: a = 3.937 in, b = 0.6504 in, c = 0.6047 in: 0.8·15.500·10⁶ / (23.622 + 5.854 +
    // 6.047) µH = 0.34906 H; I1 = 200 / √(100² + (628·0.34906)²) A.
    EXPECT_NEAR(model.Inductance1(), 0.34906, 2e-5);
    EXPECT_NEAR(model.Current1(), 200 / std::hypot(100, 628 * 0.34906), 1e-4);
    // The course's model keeps its L1 = 0.1 H and its stored current.
    model.m_exact = false;
    model.m_current1 = 1.5;
    EXPECT_EQ(model.Inductance1(), 0.1);
    EXPECT_EQ(model.Current1(), 1.5);
}

TEST(Inductance, TheCoursesMutualAboveItsInductanceIsNamed) {
    // 10 cm, 1000 turns on the 10 cm scale at the start: the course's M = 0.1214 H > L1 = 0.1 H.
    CoilModel model;
    model.m_radius1 = model.m_radius2 = 10;
    model.m_turns1 = model.m_turns2 = 1000;
    model.m_distance = 10.0 * 74 / 345;
    model.ComputeU2();
    EXPECT_NEAR(model.m_mutual, 0.1214, 1e-4);
    EXPECT_TRUE(model.CouplingAboveOne());
    model.m_exact = true;
    model.ComputeU2();
    EXPECT_FALSE(model.CouplingAboveOne());
    // Just past the edge: the course's M at L1 itself.
    model.m_exact = false;
    model.m_inductance1 = model.m_mutual = 0.1;
    EXPECT_FALSE(model.CouplingAboveOne());
    model.m_mutual = 0.1000001;
    EXPECT_TRUE(model.CouplingAboveOne());
}

} // namespace

/*
 * Checks the coil model as one chain: distance and radii give k², k² gives f, f gives the mutual
 * inductance M, and M with ω and I1 gives U2. ComputeU2 runs the chain and leaves the stages in
 * public fields, so a test sets the inputs, calls it and only then reads them. The static
 * functions for the current, the course's f and the exact f are also checked on their own.
 */
#include "CoilModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Relative closeness: |a − b| ≤ tolerance · |b|.
::testing::AssertionResult Near(double actual, double expected, double tolerance) {
    // The margin scales with the expected value, so an expected 0 would demand exact equality. A
    // NaN on either side makes the comparison false and so counts as a failure.
    if (std::fabs(actual - expected) <= tolerance * std::fabs(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// The course's bench after the parameter dialog set U1 = 100 V: I1 = 0.954 A, ω = 314 rad/s.
CoilModel WorkedModel(double distance) {
    CoilModel model;
    model.m_omega = 314;
    model.m_current1 = 0.954;
    model.m_distance = distance;
    return model;
}

} // namespace

TEST(CoilModel, ConstructionValues) {
    const CoilModel model;
    EXPECT_EQ(model.m_resistance1, 100);
    EXPECT_EQ(model.m_inductance1, 0.1);
    EXPECT_EQ(model.m_voltage1, 0);
    EXPECT_EQ(model.m_current1, 0);
    EXPECT_EQ(model.m_omega, 314.1592);
    EXPECT_EQ(model.m_piValue, 3.141592);
    EXPECT_DOUBLE_EQ(model.m_mu0, 1.2566368e-6);
    EXPECT_EQ(model.m_turns1, 670);
    EXPECT_EQ(model.m_turns2, 670);
    EXPECT_EQ(model.m_radius1, 4);
    EXPECT_EQ(model.m_radius2, 4);
    EXPECT_EQ(model.m_f, 0);
    EXPECT_EQ(model.m_mutual, 0);
}

// I1 is 0 at construction, so U2 = ω · I1 · M is 0 although M is not. A zero voltage alone must
// not ask for other parameters.
TEST(CoilModel, DefaultsGiveNoVoltageAnywhere) {
    for (double x : {0.5, 4.29, 10.0, 20.52, 100.0}) {
        CoilModel model;
        model.m_distance = x;
        EXPECT_EQ(model.ComputeU2(), 0) << x;
        EXPECT_GT(model.m_mutual, 0) << x;
        EXPECT_FALSE(model.ShouldChangeParameters()) << x;
    }
}

TEST(CoilModel, WorkedPointsOfTheBench) {
    struct Case {
        double distance, k2, f, mutual, voltage2;
    };
    // X of the layout unrounded: 74 · 20 / 345 at the start and 174 · 20 / 345 after ten Right steps.
    const Case cases[] = {{74 * 20.0 / 345, 0.77667, 0.41434, 9.3492e-3, 2.80},
                          {174 * 20.0 / 345, 0.38613, 0.075839, 1.7113e-3, 0.51}};
    for (const Case& c : cases) {
        // The first case traced: k² = 1 / (1 + (4.29 / 8)²) = 0.77667, f = 0.41434, M = 1.2566e-6
        // · 670 · 670 · 0.04 · f = 9.349e-3, U2 = 314 · 0.954 · M = 2.80.
        CoilModel model = WorkedModel(c.distance);
        const double u2 = model.ComputeU2();
        EXPECT_TRUE(Near(model.m_k2, c.k2, 2e-5)) << c.distance;
        EXPECT_TRUE(Near(model.m_f, c.f, 2e-5)) << c.distance;
        EXPECT_TRUE(Near(model.m_mutual, c.mutual, 5e-5)) << c.distance;
        EXPECT_NEAR(u2, c.voltage2, 0.005) << c.distance;
        EXPECT_EQ(u2, model.m_voltage2);
    }
}

TEST(CoilModel, CurrentFromTheImpedance) {
    // U1 / √(R1² + (ω · L1)²) = 100 / √(100² + 31.4²) = 100 / 104.81 = 0.954.
    EXPECT_NEAR(CoilModel::CurrentOf(100, 100, 0.1, 314), 0.954, 5e-4);
    EXPECT_NEAR(CoilModel::CurrentOf(200, 100, 0.1, 628), 1.694, 5e-4);
    EXPECT_EQ(CoilModel::CurrentOf(0, 100, 0.1, 314.1592), 0);
}

TEST(CoilModel, ReferenceFunctionAtTheIntervalEdges) {
    struct Case {
        double k2, f;
    };
    // A joint belongs to the interval on its left, so this offset lands on the next piece. It is
    // far below the 1e-9 tolerance, which is itself far below the smallest jump, 0.003 at k² =
    // 0.1.
    const double above = 1e-12;
    const Case cases[] = {
        {0, 0},       {0.05, 0.9 * 0.0025 - 2 * 0.000125},
        {0.1, 0.007}, {0.1 + above, 0.01},
        {0.2, 0.02},  {0.2 + above, 0.02},
        {0.4, 0.08},  {0.4 + above, 0.1},
        {0.6, 0.2},   {0.6 + above, 0.22},
        {0.8, 0.44},  {0.8 + above, 0.4},
        {1, 1},
    };
    for (const Case& c : cases) {
        const std::optional<double> f = CoilModel::ReferenceFunction(c.k2);
        // ASSERT leaves the test here, since dereferencing an empty optional below would be
        // undefined.
        ASSERT_TRUE(f.has_value()) << c.k2;
        EXPECT_NEAR(*f, c.f, 1e-9) << c.k2;
    }
    for (double k2 : {-1e-9, 1 + 1e-9, std::nan("")})
        EXPECT_FALSE(CoilModel::ReferenceFunction(k2).has_value()) << k2;
}

TEST(CoilModel, StepsAreKeptUnsmoothed) {
    // Just below and above each joint: the jumps of the course's graphs.
    EXPECT_LT(*CoilModel::ReferenceFunction(0.1), *CoilModel::ReferenceFunction(0.1000001) - 0.0029);
    EXPECT_GT(*CoilModel::ReferenceFunction(0.8), *CoilModel::ReferenceFunction(0.8000001) + 0.039);
}

// ComputeU2 leaves m_f alone when ReferenceFunction gives no value, but still recomputes M with
// the new radius. The first call is needed to put a non-zero f there to be kept.
TEST(CoilModel, OutsideEveryIntervalTheFunctionKeepsItsValue) {
    CoilModel model = WorkedModel(4.29);
    model.ComputeU2();
    const double f = model.m_f;
    model.m_radius1 = -4; // k² < 0: no interval applies
    model.ComputeU2();
    EXPECT_LT(model.m_k2, 0);
    EXPECT_EQ(model.m_f, f);
    EXPECT_DOUBLE_EQ(model.m_mutual, model.m_mu0 * 670 * 670 * -4 * 0.01 * f);
}

TEST(CoilModel, EqualRadiiFollowTheSheetsFormula) {
    // k² = [1 + (X / 2R)²]⁻¹ for r1 = r2 = R.
    for (double x : {0.0, 1.0, 4.29, 12.5}) {
        CoilModel model = WorkedModel(x);
        model.ComputeU2();
        EXPECT_NEAR(model.m_k2, 1 / (1 + (x / 8) * (x / 8)), 1e-14) << x;
    }
}

// Unlike a negative k², k² = 0 lies inside the first interval, so f is computed as 0 here rather
// than kept.
TEST(CoilModel, ZeroRadiiAskForOtherParameters) {
    CoilModel model = WorkedModel(4.29);
    model.m_radius1 = 0;
    model.m_radius2 = 0;
    EXPECT_EQ(model.ComputeU2(), 0);
    EXPECT_EQ(model.m_k2, 0);
    EXPECT_EQ(model.m_f, 0);
    EXPECT_TRUE(model.ShouldChangeParameters());
}

TEST(CoilModel, BeforeAnyFunctionValueOutOfRangeAsksForOtherParameters) {
    CoilModel model = WorkedModel(0);
    model.m_radius1 = -4; // k² = −1
    model.ComputeU2();
    // No earlier call has set f, so it still has its construction value.
    EXPECT_EQ(model.m_f, 0);
    EXPECT_TRUE(model.ShouldChangeParameters());
}

TEST(CoilModel, MaxwellsExactFunction) {
    // k² → 0: f_exact ≈ (π/16)·k³; at k² = 0.5 the tabulated value 0.07618 (via K, E of m = 0.5).
    const double k2 = 0.5;
    const double k = std::sqrt(k2);
    const double expected = (2 / k - k) * 1.8540746773013719 - (2 / k) * 1.3506438810476755;
    EXPECT_TRUE(Near(CoilModel::ExactFunction(k2), expected, 1e-12));
    // Small k: f_exact ≈ (π/16)·k³·(1 + 3k²/4).
    const double small = 1e-3;
    // The next term of the series is of order k⁴ = 1e-6, within the tolerance, while dropping
    // 3k²/4 = 7.5e-4 would fail.
    EXPECT_TRUE(Near(CoilModel::ExactFunction(small),
                     3.141592653589793 / 16 * small * std::sqrt(small) * (1 + 0.75 * small), 1e-5));
    // Both ends are refused, though ReferenceFunction accepts them: 2 / k has no value at 0 and K
    // grows without bound at 1.
    for (double bad : {0.0, 1.0, -0.5, 2.0, std::nan("")})
        EXPECT_TRUE(std::isnan(CoilModel::ExactFunction(bad))) << bad;
}

TEST(CoilModel, CourseApproximationAgainstThePhysicsOnTheBench) {
    // Over the bench the course's f lies within −5 % and +40 % of Maxwell's, above it at both worked points.
    for (int shift = 0; shift <= 280; shift += 10) {
        CoilModel model = WorkedModel((74 + shift) * 20.0 / 345);
        model.ComputeU2();
        const double ratio = model.m_f / CoilModel::ExactFunction(model.m_k2);
        EXPECT_GT(ratio, 0.95) << shift;
        EXPECT_LT(ratio, 1.40) << shift;
        // Both inductances share every factor but f, so their quotient must equal that of the two
        // f values up to rounding.
        EXPECT_TRUE(Near(model.ExactMutual() / model.m_mutual, 1 / ratio, 1e-12));
        if (shift == 0 || shift == 100) {
            EXPECT_GT(ratio, 1.13) << shift;
        }
    }
}

// The field model of the default line and of a few others: coefficients, point evaluations, levels, grading.
#include "QuellorDoc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// OnNewDocument also leaves the coefficients and levels computed, so the tests read m_tau or
// m_potentialLevel without a Compute call. The document is returned by value, and a test may
// change its copy freely.
CQuellorDoc DefaultDoc() {
    CQuellorDoc doc;
    doc.OnNewDocument();
    return doc;
}

// The tolerance is a fraction of the expected value; fabs keeps the bound positive for negative
// expectations such as -2.5382e-8. An expected 0 would give a bound of 0, so results near zero are
// tested with absolute bounds instead.
void ExpectRelative(double actual, double expected, double tolerance, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << what;
}

TEST(QuellorModel, NewDocumentHoldsTheDefaultLine) {
    const CQuellorDoc doc = DefaultDoc();
    EXPECT_EQ(doc.m_markCount, 0);
    for (int grade : doc.m_answerOk)
        EXPECT_EQ(grade, 0);
    EXPECT_EQ(doc.m_gridDivisions, 10);
    EXPECT_EQ(doc.m_wire[0].x, 2.0f);
    EXPECT_EQ(doc.m_wire[2].y, 4000.0f);
    EXPECT_EQ(doc.m_wirePotential[1], -2500.0);
    EXPECT_EQ(doc.m_streamWeight[0], 250.0);
    // The float members need f literals: EXPECT_EQ against the double 0.02 would fail, because
    // 0.02f widened to double is a different number.
    EXPECT_EQ(doc.m_wireRadius, 0.02f);
    EXPECT_EQ(doc.m_pi, 3.1415927f);
    EXPECT_EQ(doc.m_xMax, 10.0f);
    EXPECT_EQ(doc.m_stepY, 1.0f);
    EXPECT_FALSE(doc.m_modified);
}

// The default line's results to five significant digits; the energy is ½ Σ tau·U.
TEST(QuellorModel, CoefficientsOfTheDefaultLine) {
    const CQuellorDoc d = DefaultDoc();
    // Coefficients and charges are indexed from 1, wires and potentials from 0: wire 1 is
    // m_wire[0] but m_tau[1]. With wires 1 and 2 at (2, 4) and (8, 4), d12 is 6 and D12, measured
    // to the other wire's mirror image at y = -4, is √(36 + 64) = 10. The loss power agrees with Σ
    // I·U: 2 · 2.8661e-3 · 2500 ≈ 14.33.
    const struct {
        const char* what;
        double actual;
        double expected;
    } cases[] = {
        {"d12", d.m_d12, 6},
        {"D12", d.m_D12, 10},
        {"alpha11", d.m_alpha[1][1], 1.0768e11},
        {"alpha22", d.m_alpha[2][2], 1.0768e11},
        {"alpha33", d.m_alpha[3][3], 2.3182e11},
        {"alpha12", d.m_alpha[1][2], 9.1803e9},
        {"alpha13", d.m_alpha[1][3], 7.1928e6},
        {"alpha23", d.m_alpha[2][3], 7.1991e6},
        {"betta11", d.m_betta[1][1], 9.3552e-12},
        {"betta12", d.m_betta[1][2], -7.9761e-13},
        {"betta33", d.m_betta[3][3], 4.3137e-12},
        {"tau1", d.m_tau[1], 2.5382e-8},
        {"tau2", d.m_tau[2], -2.5382e-8},
        {"C11", d.m_C[1][1], 8.5573e-12},
        {"C12", d.m_C[1][2], 7.9761e-13},
        {"G11", d.m_G[1][1], 9.6627e-7},
        {"G12", d.m_G[1][2], 9.0065e-8},
        {"I1", d.m_I[1], 2.8661e-3},
        {"I2", d.m_I[2], -2.8661e-3},
        {"energy", d.m_energy, 1.2691e-4 / 2},
        {"loss power", d.m_lossPower, 14.330},
    };
    // Half a unit in the fifth significant digit is at most 5e-5 of the value, so this tolerance
    // accepts what rounds to the figures in the table.
    for (const auto& c : cases)
        ExpectRelative(c.actual, c.expected, 5e-5, c.what);
    // The third charge is a small remainder: its potential is 0 and the opposite charges of wires
    // 1 and 2 act on it almost equally (alpha13 ≈ alpha23). It is therefore given an absolute
    // bound.
    EXPECT_NEAR(d.m_tau[3], 6.9e-16, 0.1e-16);
    // The given point (5, 5) lies midway between wires of opposite charge, whose contributions
    // cancel; the distant third wire keeps this from being an exact 0.
    EXPECT_LT(std::fabs(d.m_pointPotential), 1e-7);
    EXPECT_EQ(d.m_alpha[0][0], 0.0);
    EXPECT_EQ(d.m_betta[0][2], 0.0);
}

TEST(QuellorModel, MatricesAreSymmetricAndBettaInvertsAlpha) {
    const CQuellorDoc d = DefaultDoc();
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            // Symmetry is required bit for bit, without a tolerance.
            EXPECT_EQ(d.m_alpha[i][j], d.m_alpha[j][i]);
            EXPECT_EQ(d.m_betta[i][j], d.m_betta[j][i]);
            EXPECT_EQ(d.m_C[i][j], d.m_C[j][i]);
            // Row i of alpha times column j of betta must give the identity. Elements near 1e11
            // meet elements near 1e-11, so the products are of order 1 and an absolute bound suits
            // them.
            double product = 0;
            for (int k = 1; k <= 3; ++k)
                product += d.m_alpha[i][k] * d.m_betta[k][j];
            EXPECT_NEAR(product, i == j ? 1.0 : 0.0, 1e-9);
        }
}

TEST(QuellorModel, PotentialsScaleAndSwap) {
    CQuellorDoc base = DefaultDoc();
    CQuellorDoc doubled = base;
    for (double& u : doubled.m_wirePotential)
        u *= 2;
    // Changing a potential does not update the results by itself. Charges and currents are linear
    // in the potentials, while energy and loss multiply them by the potentials once more and so
    // grow fourfold. Alpha depends on geometry alone and must stay identical.
    doubled.ComputeCoefficients();
    ExpectRelative(doubled.m_tau[1], 2 * base.m_tau[1], 1e-12, "tau doubles");
    ExpectRelative(doubled.m_I[2], 2 * base.m_I[2], 1e-12, "I doubles");
    ExpectRelative(doubled.m_energy, 4 * base.m_energy, 1e-12, "energy ×4");
    ExpectRelative(doubled.m_lossPower, 4 * base.m_lossPower, 1e-12, "loss ×4");
    EXPECT_EQ(doubled.m_alpha[1][2], base.m_alpha[1][2]);

    CQuellorDoc swapped = base;
    // Wires 1 and 2 have the same height and radius, so the swap nearly mirrors the line. Wire 3
    // is not equally far from both, hence 1e-6 here against 1e-12 above.
    std::swap(swapped.m_wirePotential[0], swapped.m_wirePotential[1]);
    swapped.ComputeCoefficients();
    ExpectRelative(swapped.m_tau[1], base.m_tau[2], 1e-6, "tau swaps");
    ExpectRelative(swapped.m_energy, base.m_energy, 1e-6, "energy stays");
    ExpectRelative(swapped.m_lossPower, base.m_lossPower, 1e-6, "loss stays");
}

TEST(QuellorModel, PointEvaluations) {
    const CQuellorDoc d = DefaultDoc();
    // One metre above wire 1, the wire and its image give 456.2 · ln(9/1), and wire 2 with its
    // image takes off 456.2 · ln(10.82/6.08), leaving about 739.7 V.
    EXPECT_NEAR(d.PotentialAt(2, 5), 739.7, 0.1);
    EXPECT_NEAR(d.PotentialAt(2, 4.02), 2500.4, 0.1);
    EXPECT_LT(std::fabs(d.PotentialAt(5, 5)), 1e-7);
    // On the ground a wire and its image are equally distant, so the logarithm of their ratio is
    // exactly 0, even below wire 3.
    for (double x : {-3.0, 0.0, 2.0, 5.5, 8000.0})
        EXPECT_EQ(d.PotentialAt(x, 0), 0.0) << x;

    const double tau = d.m_tau[1];
    // The Y component is positive downwards, as in window coordinates: above a positive charge it
    // is -456.2. In the last row the image is 9 m away, which gives 456.2 / 9 ≈ 50.7.
    const struct {
        double x, y, xq, yq, tau, fieldX, fieldY;
    } fields[] = {
        {2, 5, 2, 4, tau, 0, -456.2},
        {3, 4, 2, 4, tau, 456.2, 0},
        {2, 5, 2, -4, -tau, 0, 50.68},
    };
    for (const auto& f : fields) {
        EXPECT_NEAR(d.ChargeFieldX(f.x, f.y, f.xq, f.yq, f.tau), f.fieldX, 0.05);
        EXPECT_NEAR(d.ChargeFieldY(f.x, f.y, f.xq, f.yq, f.tau), f.fieldY, 0.05);
    }
}

// On a wire's axis the potential is that of its surface; the field of a charge at itself is zero.
TEST(QuellorModel, EvaluationOnAWireIsFinite) {
    const CQuellorDoc d = DefaultDoc();
    const double onAxis = d.PotentialAt(2, 4);
    EXPECT_TRUE(std::isfinite(onAxis));
    // Over one radius to the right, the other charges change the potential by about 0.97 V, so the
    // bound cannot be much tighter than 1 V.
    EXPECT_NEAR(onAxis, d.PotentialAt(2.02, 4), 1.0);
    EXPECT_TRUE(std::isfinite(d.PotentialAt(2, -4)));
    EXPECT_EQ(d.ChargeFieldX(2, 4, 2, 4, d.m_tau[1]), 0.0);
    EXPECT_EQ(d.ChargeFieldY(2, 4, 2, 4, d.m_tau[1]), 0.0);
    EXPECT_TRUE(std::isfinite(d.StreamFunctionAt(2, 4)));
}

TEST(QuellorModel, PotentialLevelsOfTheDefaultLine) {
    CQuellorDoc d = DefaultDoc();
    EXPECT_NEAR(d.m_potentialMax, 1154.5, 0.05);
    EXPECT_NEAR(d.m_potentialMin, -1154.5, 0.05);
    // Both extremes are levels, so the step is 2309 / 7 ≈ 329.86.
    const double expected[8] = {-1154.5, -824.65, -494.79, -164.93, 164.93, 494.79, 824.65, 1154.5};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(d.m_potentialLevel[i], expected[i], 0.05) << i;
    EXPECT_EQ(d.m_potentialLevel[0], d.m_potentialMin);

    // A second run must start its search afresh and give the same levels.
    float before[8];
    std::copy(std::begin(d.m_potentialLevel), std::end(d.m_potentialLevel), before);
    d.ComputePotentialLevels();
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(d.m_potentialLevel)));

    d.m_wirePotential[0] = 100;
    d.m_wirePotential[1] = -100;
    // The levels are found from the charges, so the coefficients come first. Potentials 25 times
    // smaller must shrink the extremes too; a search that kept the old ones would still report
    // 1154.5.
    d.ComputeCoefficients();
    d.ComputePotentialLevels();
    EXPECT_NEAR(d.m_potentialMax, 1154.5 / 25, 0.01);
    EXPECT_NEAR(d.m_potentialMin, -1154.5 / 25, 0.01);
}

TEST(QuellorModel, ExtremesStayAtTheirStartOutsideTheRange) {
    CQuellorDoc d = DefaultDoc();
    // The minimum is searched downwards from 1e6. With every wire at 1e9 V no sample falls below
    // that, and the start value remains.
    d.m_wirePotential[0] = d.m_wirePotential[1] = d.m_wirePotential[2] = 1e9;
    d.ComputeCoefficients();
    d.ComputePotentialLevels();
    EXPECT_GT(d.m_potentialMax, 1e6f);
    EXPECT_EQ(d.m_potentialMin, 1e6f);
}

TEST(QuellorModel, StreamLevelsAreEightEqualStepsFromTheMinimum) {
    const CQuellorDoc d = DefaultDoc();
    // Here the range is divided by 8, not 7 as for the potentials, so the last level stays one
    // step below the maximum.
    const double step = (double(d.m_streamMax) - d.m_streamMin) / 8;
    EXPECT_GT(step, 0);
    EXPECT_EQ(d.m_streamLevel[0], d.m_streamMin);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(d.m_streamLevel[i], d.m_streamMin + i * step, 1e-3);
    EXPECT_NEAR(d.m_streamLevel[7], d.m_streamMax - step, 1e-3);

    CQuellorDoc withoutThird = d;
    withoutThird.m_streamWeight[2] = 0;
    EXPECT_EQ(withoutThird.StreamFunctionAt(3.3, 7.1), d.StreamFunctionAt(3.3, 7.1));
}

TEST(QuellorModel, GradingOfEnteredPotentials) {
    const struct {
        float max, min, level0, level4;
        int extremesOk, line1Ok, line5Ok;
    } cases[] = {
        {1100, -1100, -1154.5f, 164.93f, 1, 1, 1}, // close answers
        {600, -1100, -1154.5f, 164.93f, 0, 1, 1},  // maximum 48 % off
        {1100, -1100, -1154.5f, 0, 1, 1, 1},       // 0 for 164.93: within 10 % of a 2200 V range
        {800, -800, -1154.5f, 0, 1, 1, 0},         // 0 for 164.93 with a 1600 V range: refused
        {0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // m_answerOk[0] grades the extremes and m_answerOk[i + 1] grades level[i]. An extreme 31 %
        // off (800 for 1154.5) still passes, one 48 % off does not. A level's error is compared
        // with the entered range: 164.93 is 7.5 % of 2200 but 10.3 % of 1600.
        CQuellorDoc d = DefaultDoc();
        EnteredPotentials entered;
        entered.max = c.max;
        entered.min = c.min;
        entered.level[0] = c.level0;
        entered.level[4] = c.level4;
        d.ApplyEnteredPotentials(entered);
        EXPECT_EQ(d.m_answerOk[0], c.extremesOk) << c.max << " " << c.min;
        EXPECT_EQ(d.m_answerOk[1], c.line1Ok) << c.level0;
        EXPECT_EQ(d.m_answerOk[5], c.line5Ok) << c.level4 << " range " << c.max - c.min;
        EXPECT_TRUE(d.m_modified);
    }
}

// Extremes of exactly 0 V (a line without charge) cannot be graded by their relative error: the error is
// measured against the computed range, and with a zero range only an exact entry is accepted.
TEST(QuellorModel, GradingWithComputedExtremesOfZero) {
    for (const auto& [enteredMax, accepted] : {std::pair{0.0f, 1}, {5.0f, 0}}) {
        CQuellorDoc d = DefaultDoc();
        LineParameters line = d.GetLineParameters();
        line.wirePotential[0] = line.wirePotential[1] = line.wirePotential[2] = 0;
        // ApplyLineParameters recomputes the charges and extremes itself. The assertions that
        // follow make sure the case really has the zero range it is meant to grade.
        d.ApplyLineParameters(line);
        ASSERT_EQ(d.m_potentialMax, 0.0f);
        ASSERT_EQ(d.m_potentialMin, 0.0f);
        EnteredPotentials entered;
        entered.max = enteredMax;
        d.ApplyEnteredPotentials(entered);
        EXPECT_EQ(d.m_answerOk[0], accepted) << enteredMax;
    }
}

} // namespace

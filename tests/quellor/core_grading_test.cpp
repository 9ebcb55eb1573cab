// The course's grading rule at and just past each of its edges, and the field-line levels of two lines,
// against values computed apart from the program (by hand in single precision, and by the course's
// formulas in a separate script).
#include "GradingRule.h"
#include "QuellorDoc.h"

#include <gtest/gtest.h>

namespace {

struct ExtremeCase {
    float entered, computed, other;
    bool accepted;
};

// |entered − computed| / |computed| against 0.4 (strictly); a computed 0 V against the computed range.
const ExtremeCase kExtremeCases[] = {
    {600.0625f, 1000, -1000, true}, // 0.3999375
    {600, 1000, -1000, false},      // exactly 0.4
    {1399.9375f, 1000, -1000, true}, {1400, 1000, -1000, false},
    {319.9375f, 0, -800, true},                       // 0.399921875 of the 800 V range
    {320, 0, -800, false},           {0, 0, 0, true}, // no range: only the exact entry
    {1e-30f, 0, 0, false},
};

TEST(GradingRuleTest, ExtremesWithinFortyPercent) {
    for (const ExtremeCase& c : kExtremeCases) {
        const bool accepted = GradingRule::ExtremeError(c.entered, c.computed, c.other) < 0.4;
        EXPECT_EQ(accepted, c.accepted) << c.entered << " for " << c.computed;
        // Both extremes must pass: the case as the maximum with an exact minimum, and as the minimum.
        EXPECT_EQ(GradingRule::ExtremesAccepted(c.entered, c.other, c.computed, c.other), c.accepted)
            << c.entered << " as the maximum";
        EXPECT_EQ(GradingRule::ExtremesAccepted(c.other, c.entered, c.other, c.computed), c.accepted)
            << c.entered << " as the minimum";
    }
}

struct LineCase {
    float computed, entered, enteredMax, enteredMin;
    bool accepted;
};

// e / |entered + 0.0001| < 0.3, or e / |(max − min) + 0.0001| < 0.1.
const LineCase kLineCases[] = {
    {130, 100, 150, 50, true},           // 0.2999997 of the entry (and of the 100 V range)
    {130.0078125f, 100, 150, 50, false}, // 0.3000778
    {70, 100, 150, 50, true},            // below the entry as above it
    {69.9921875f, 100, 150, 50, false},
    {164.93f, 0, 825, -825, true},        // an entry of 0: only the range test, 0.0999576
    {164.93f, 0, 824.5f, -824.5f, false}, // 0.1000182
};

TEST(GradingRuleTest, LinesWithinThirtyPercentOfThemselvesOrTenOfTheRange) {
    for (const LineCase& c : kLineCases)
        EXPECT_EQ(GradingRule::LineError(c.computed, c.entered, c.enteredMax, c.enteredMin).Accepted(),
                  c.accepted)
            << c.entered << " for " << c.computed << " in " << c.enteredMin << ".." << c.enteredMax;
}

TEST(GradingRuleTest, TheStudyGradesByTheRule) {
    CQuellorDoc doc;
    doc.OnNewDocument();
    doc.ComputePotentialLevels();
    // Line 2 entered 31 % off its own value (rejected), line 3 29 % off (accepted).
    for (int i = 0; i < 8; ++i)
        doc.m_enteredLevel[i] = doc.m_potentialLevel[i];
    doc.m_enteredMax = doc.m_potentialMax;
    doc.m_enteredMin = doc.m_potentialMax; // no range of its own: the range test cannot help
    doc.m_enteredLevel[1] = doc.m_potentialLevel[1] / 0.69f;
    doc.m_enteredLevel[2] = doc.m_potentialLevel[2] / 0.71f;
    doc.CheckEnteredPotentials();
    EXPECT_EQ(doc.m_answerOk[0], 0); // the minimum entered as the maximum
    EXPECT_EQ(doc.m_answerOk[1], 1);
    EXPECT_EQ(doc.m_answerOk[2], 0);
    EXPECT_EQ(doc.m_answerOk[3], 1);
}

// ψ = Σ −|w_k| (π − arg z_k) / 2π with w_k = U_k / 10, its extremes over 100 points on circles of
// 5 wire radii, and eight levels from the minimum in steps of (max − min) / 8, in single precision.
struct StreamCase {
    LineParameters line;
    float max, min;
    float levels[8];
};

TEST(FieldLineLevelsTest, OfTwoLines) {
    const StreamCase cases[] = {
        {{{2, 8, 8000}, {4, 4, 4000}, {2500, -2500, 0}, 0.02f, 5, 5},
         -125.0f,
         -372.54107666015625f,
         {-372.54107666015625f, -341.59844970703125f, -310.65582275390625f, -279.7131652832031f,
          -248.77053833007812f, -217.82791137695312f, -186.88526916503906f, -155.942626953125f}},
        {{{3, 7, 5}, {5, 3, 8}, {3000, -2000, 1000}, 0.03f, 5, 5},
         -164.3104705810547f,
         -467.63482666015625f,
         {-467.63482666015625f, -429.71929931640625f, -391.8037414550781f, -353.88818359375f, -315.97265625f,
          -278.05712890625f, -240.14157104492188f, -202.2260284423828f}},
    };
    for (const StreamCase& c : cases) {
        CQuellorDoc d;
        d.OnNewDocument();
        d.ApplyLineParameters(c.line);
        EXPECT_FLOAT_EQ(d.m_streamMax, c.max);
        EXPECT_FLOAT_EQ(d.m_streamMin, c.min);
        for (int i = 0; i < 8; ++i)
            EXPECT_FLOAT_EQ(d.m_streamLevel[i], c.levels[i]) << "level " << i + 1;
    }
}

} // namespace

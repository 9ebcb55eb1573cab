// The document commands: what each takes, refuses, clears and recomputes.
#include "QuellorDoc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds the study that several tests start from: the new document's default line, two marks and
// entered potentials. The entries of ±1100 V are close enough to the computed extremes for
// m_answerOk[0] to become 1, so a later loss of that grade is visible. The modified flag is
// cleared last because the test needs an untouched study, whatever the commands above did to it.
CQuellorDoc StudyWithWork() {
    CQuellorDoc doc;
    doc.OnNewDocument();
    doc.AddMark(3, 3);
    doc.AddMark(4, 6);
    EnteredPotentials entered;
    entered.max = 1100;
    entered.min = -1100;
    entered.level[0] = -1150;
    doc.ApplyEnteredPotentials(entered);
    doc.m_modified = false;
    return doc;
}

// The line as it is changes nothing: marks, entries and grades stay, the study stays unmodified.
TEST(QuellorCommands, AcceptingTheLineUnchangedKeepsTheStudy) {
    CQuellorDoc doc = StudyWithWork();
    ASSERT_EQ(doc.m_answerOk[0], 1);
    doc.m_modified = false;
    // A whole copy is compared through operator==, so a change in any field that operator covers
    // fails the test, not only in marks or grades.
    const CQuellorDoc before = doc;
    EXPECT_EQ(doc.ApplyLineParameters(doc.GetLineParameters()), 0);
    EXPECT_TRUE(doc == before);
    doc.ApplyWorkField(doc.GetWorkField());
    EXPECT_TRUE(doc == before);
}

// Moving the given point alone is enough to drop the marks, the entries and all the grades. The
// energy must come out exactly equal, because the given point takes no part in it.
TEST(QuellorCommands, AcceptingAChangedLineRestartsTheStudy) {
    CQuellorDoc doc = StudyWithWork();
    ASSERT_EQ(doc.m_answerOk[0], 1);
    const double energy = doc.m_energy;
    LineParameters line = doc.GetLineParameters();
    line.pointX += 1; // the given point alone: the coefficients stay
    EXPECT_EQ(doc.ApplyLineParameters(line), 0);
    EXPECT_EQ(doc.m_markCount, 0);
    EXPECT_EQ(doc.m_enteredMax, 0.0f);
    EXPECT_EQ(doc.m_enteredLevel[0], 0.0f);
    for (int grade : doc.m_answerOk)
        EXPECT_EQ(grade, 0);
    EXPECT_EQ(doc.m_energy, energy);
    EXPECT_NEAR(doc.m_potentialMax, 1154.5, 0.05); // levels recomputed after the restart
    EXPECT_TRUE(doc.m_modified);
}

// LineParameters holds potentials as float, the document as double. 0.1f widened to double is
// 0.100000001490116…, not 0.1, so the expected value is spelled out in full; 2500 is exact in both
// types.
TEST(QuellorCommands, WirePotentialsPassThroughSinglePrecision) {
    CQuellorDoc doc;
    doc.OnNewDocument();
    LineParameters line = doc.GetLineParameters();
    line.wirePotential[2] = 0.1f;
    doc.ApplyLineParameters(line);
    EXPECT_EQ(doc.m_wirePotential[0], 2500.0);
    EXPECT_EQ(doc.m_wirePotential[2], 0.100000001490116119384765625);
    // The weight is a tenth of the widened potential, so the expectation divides the stored double
    // rather than comparing with 0.01.
    EXPECT_EQ(doc.m_streamWeight[2], doc.m_wirePotential[2] / 10);
}

// A wire y below the work field's bottom is reported and not taken; y equal to it is taken.
TEST(QuellorCommands, WireBelowTheWorkFieldKeepsItsHeight) {
    CQuellorDoc doc;
    doc.OnNewDocument();
    // The bottom is raised to 1 m so that a wire at 0.5 m is still above the ground and only the
    // work field can refuse it.
    doc.ApplyWorkField({0, 10, 1, 10});
    const struct {
        float y;
        // A bit mask of the wires whose height was not taken: bit k stands for m_wire[k], so 0b10
        // is the second wire, which stays at its default 4 m.
        int kept;
        float stored;
        bool refused;
    } cases[] = {{0.5f, 0b10, 4, true}, {1, 0, 1, false}, {6, 0, 6, false}};
    for (const auto& c : cases) {
        // Each case works on its own copy, so a height accepted in one case does not become the
        // starting height of the next.
        CQuellorDoc trial = doc;
        LineParameters line = trial.GetLineParameters();
        line.wireY[1] = c.y;
        EXPECT_EQ(!trial.LineParametersProblem(line).Empty(), c.refused) << c.y;
        EXPECT_EQ(trial.ApplyLineParameters(line), c.kept) << c.y;
        EXPECT_EQ(trial.m_wire[1].y, c.stored) << c.y;
    }
}

// Each case spoils one thing in a good line, and the message must name the wire or quantity at
// fault. Only a fragment is searched for, so the rest of the wording may change.
TEST(QuellorCommands, ImpossibleLinesAreNamed) {
    CQuellorDoc doc;
    doc.OnNewDocument();
    const LineParameters good = doc.GetLineParameters();
    EXPECT_EQ(doc.LineParametersProblem(good).Text(), "");
    const struct {
        void (*change)(LineParameters&);
        const char* word;
    } cases[] = {
        {[](LineParameters& l) { l.radius = 0; }, "Радиус"},
        {[](LineParameters& l) { l.radius = -1; }, "Радиус"},
        {[](LineParameters& l) { l.wireY[0] = 0; }, "Провод 1"},
        {[](LineParameters& l) { l.wireY[2] = -3; }, "Провод 3"},
        {[](LineParameters& l) {
             // The second wire is put exactly on the first, at (2, 4).
             l.wireX[1] = 2;
             l.wireY[1] = 4;
         },
         "Провода 1 и 2"},
        {[](LineParameters& l) {
             // The point is 1 cm above the second wire's axis at (8, 4), not on it: the wire's
             // whole cross-section is forbidden.
             l.pointX = 8;
             l.pointY = 4.01f;
         },
         "проводе 2"},
        {[](LineParameters& l) {
             // The mirror image of the first wire in the ground: (2, 4) becomes (2, −4).
             l.pointX = 2;
             l.pointY = -4;
         },
         "изображении провода 1"},
        {[](LineParameters& l) { l.wirePotential[0] = INFINITY; }, "провода 1"},
    };
    for (const auto& c : cases) {
        LineParameters line = good;
        c.change(line);
        // This check is static and sees no document, so unlike LineParametersProblem it cannot
        // depend on the work field.
        const std::string problem = CQuellorDoc::LineGeometryProblem(line).Text();
        EXPECT_NE(problem.find(c.word), std::string::npos) << problem;
    }
}

TEST(QuellorCommands, WorkFieldTakesTheFourBoundsOnly) {
    CQuellorDoc doc = StudyWithWork();
    const double energy = doc.m_energy;
    // The steps are a tenth of each extent: 20 m gives 2 and 5 m gives 0.5. Marks, grades and
    // energy survive, unlike after a changed line.
    doc.ApplyWorkField({-5, 15, 0, 5});
    EXPECT_EQ(doc.m_xMin, -5.0f);
    EXPECT_EQ(doc.m_stepX, 2.0f);
    EXPECT_EQ(doc.m_stepY, 0.5f);
    EXPECT_EQ(doc.m_markCount, 2);
    EXPECT_EQ(doc.m_answerOk[0], 1);
    EXPECT_EQ(doc.m_energy, energy);

    // Reversed bounds pass, since only the size of the extent matters; a zero extent or NaN does
    // not. 0x1.fffffep113 is FLT_MAX / 2^14 itself and is allowed, while the next float, 0x1p114,
    // is refused. One bad axis is enough to refuse the field.
    const struct {
        WorkField field;
        bool refused;
    } checks[] = {{{0, 10, 0, 10}, false},
                  {{10, 0, 0, 10}, false},
                  {{3, 3, 0, 10}, true},
                  {{0, 10, 7, 7}, true},
                  {{0, NAN, 0, 10}, true},
                  // Metres of a pixel: |extent| × 16384 pixels stays a finite float up to FLT_MAX / 2^14.
                  {{0, 0x1.fffffep113f, -0x1.fffffep112f, 0x1.fffffep112f}, false},
                  {{0, 1e38f, 0, 10}, true},
                  {{0, 0x1p114f, 0, 10}, true},
                  {{-3e38f, 3e38f, 0, 10}, true},
                  {{0, 10, -1e38f, 1000}, true}};
    for (const auto& c : checks)
        EXPECT_EQ(!CQuellorDoc::WorkFieldProblem(c.field).Empty(), c.refused)
            << c.field.xMin << ".." << c.field.xMax << ", " << c.field.yMin << ".." << c.field.yMax;
    EXPECT_EQ(CQuellorDoc::WorkFieldProblem({0, 1e38f, 0, 10}).Text(),
              "Ширина рабочего поля |Xmax − Xmin| не может превышать 2.07692e+34 м: иначе координаты точек "
              "поля не представимы числами одинарной точности.");
}

// Marks are numbered from 1. AddMark returns the new mark's number, or 0 when the list is full,
// and then leaves the count alone. The delete commands return whether there was anything to
// delete.
TEST(QuellorCommands, MarksKeepTheirOwnPotentialAndStopAt399) {
    CQuellorDoc doc;
    doc.OnNewDocument();
    EXPECT_EQ(doc.AddMark(2, 5), 1);
    EXPECT_FLOAT_EQ(doc.m_markPotential[1], float(doc.PotentialAt(2, 5)));
    for (int i = 2; i <= CQuellorDoc::kMaxMarks; ++i)
        ASSERT_EQ(doc.AddMark(1, 1), i);
    EXPECT_EQ(doc.AddMark(1, 1), 0);
    EXPECT_EQ(doc.m_markCount, 399);
    EXPECT_TRUE(doc.DeleteLastMark());
    EXPECT_EQ(doc.m_markCount, 398);
    EXPECT_TRUE(doc.DeleteAllMarks());
    EXPECT_FALSE(doc.DeleteAllMarks());
    EXPECT_FALSE(doc.DeleteLastMark());
    EXPECT_EQ(doc.m_markCount, 0);
}

TEST(QuellorCommands, NewDocumentForgetsTheStudyButKeepsTheHooks) {
    CQuellorDoc doc = StudyWithWork();
    int repaints = 0;
    // The hook is set before OnNewDocument to show that it survives. The final count of exactly 1
    // also shows that OnNewDocument does not call it itself.
    doc.m_updateAllViews = [&repaints] { ++repaints; };
    doc.OnNewDocument();
    EXPECT_EQ(doc.m_markCount, 0);
    EXPECT_EQ(doc.m_answerOk[0], 0);
    doc.UpdateAllViews();
    EXPECT_EQ(repaints, 1);
}

} // namespace

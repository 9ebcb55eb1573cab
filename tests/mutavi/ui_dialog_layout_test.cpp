// Every dialog as the student sees it: opened after its data exchange, with the longest values the
// parameter dialog can show and every question and verdict of the quiz, in Russian and in English, on
// the test's screen (the default one, a 1024 × 768 one and one at two device pixels per pixel, see
// tests/CMakeLists.txt): the template's arrangement kept, every text and value whole, on its screen.
#include "AboutDlg.h"
#include "MutaviView.h"
#include "Params.h"
#include "Start.h"

#include <DialogChecks.h>
#include <DialogRelations.h>
#include <Language.h>

#include <gtest/gtest.h>

namespace {

class DialogLayoutTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { Language::Install(GetParam(), "mutavi"); }
    void TearDown() override { Language::Install("C", "mutavi"); }
};

TEST_P(DialogLayoutTest, AboutBox) {
    CAboutDlg about(nullptr);
    about.Open();
    ExpectDialogAsShown(about);
    ExpectSoundDialog(about);
}

// The longest texts of "%.6g" (sign, six digits, the longest exponent of a float) in every value edit.
TEST_P(DialogLayoutTest, ParameterDialogWithLongValues) {
    CMutaviView view;
    CoilModel& model = view.model();
    for (double* value : {&model.m_voltage1, &model.m_current1, &model.m_resistance1, &model.m_inductance1,
                          &model.m_omega, &model.m_radius1})
        *value = -1.23457e-38;
    model.m_turns1 = -2147483648.0; // "%d" of the least int
    CParamsDlg params(nullptr, &view);
    params.Open();
    EXPECT_EQ(params.GetDlgItemText(CParamsDlg::kEditU1), "-1.23457e-38");
    EXPECT_EQ(params.GetDlgItemText(CParamsDlg::kEditTurns), "-2147483648");
    ExpectDialogAsShown(params);
    ExpectSoundDialog(params);
}

// Each question and the verdict, one after the other: all shown whole in a dialog of one size.
TEST_P(DialogLayoutTest, QuizThroughEveryQuestion) {
    CStartDlg quiz;
    quiz.Open();
    const QSize opened = quiz.size();
    for (int question = 1; question <= 5; ++question) {
        SCOPED_TRACE("question " + std::to_string(question));
        ExpectDialogAsShown(quiz);
        ExpectSoundDialog(quiz);
        EXPECT_EQ(quiz.size(), opened);
        quiz.ClickButton(CStartDlg::kNext); // the fifth time: the verdict
    }
    ExpectDialogAsShown(quiz);
    EXPECT_EQ(quiz.size(), opened);
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogLayoutTest, testing::Values("ru", "en"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace

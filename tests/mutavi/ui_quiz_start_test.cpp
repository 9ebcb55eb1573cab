// The Start command: the quiz's verdict reaches the view on OK only.
#include "MutaviView.h"
#include "Start.h"

#include <MessageBox.h>

#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

using enum CStartDlg::Control;

// Fixture that runs the view's Start command with a scripted student. The callback answers the
// quiz and closes it, and the tests then read m_activated, the flag that decides whether the bench
// is unlocked. The view starts locked, and only OK changes the flag: to 1 after a passed verdict,
// to 0 otherwise.
class QuizStartTest : public ::testing::Test {
protected:
    void SetUp() override { m_view.setClientSize(900, 600); }

    // Runs the command; `drive` works the open quiz and presses OK or Cancel.
    void Start(const std::function<void(CStartDlg&)>& drive) {
        // Nothing is pressed after `drive` returns, so each callback must end the quiz itself with
        // OK or Cancel. The downcast holds because OnStart opens a CStartDlg.
        const ScopedModalRunner runner([&](Dialog& dialog) { drive(static_cast<CStartDlg&>(dialog)); });
        m_view.OnStart();
    }

    static void AnswerByKey(CStartDlg& quiz) {
        // The right options of questions 1 to 4, counted from 1. An answer counts only once Next
        // is pressed, and the fourth Next brings up the verdict.
        for (int option : {3, 1, 2, 3}) {
            quiz.Item<QRadioButton>(kRadio1 + option - 1)->click();
            quiz.ClickButton(kNext);
        }
    }

    MessageBoxLog m_messages;
    CMutaviView m_view;
};

TEST_F(QuizStartTest, PassedQuizAndOkUnlockTheBench) {
    Start([](CStartDlg& quiz) {
        AnswerByKey(quiz);
        quiz.ClickButton(IDOK);
    });
    EXPECT_EQ(m_view.m_activated, 1);
}

// OK hands over the quiz's current verdict, which is still "not passed" on any question before the
// end, even if the answers so far are right.
TEST_F(QuizStartTest, OkBeforeAVerdictOrAfterAFailedOneLocksTheBench) {
    struct Case {
        const char* name;
        std::function<void(CStartDlg&)> answer;
    };
    const Case cases[] = {
        {"on question 1", [](CStartDlg&) {}},
        {"on question 3 after two right answers",
         [](CStartDlg& quiz) {
             quiz.Item<QRadioButton>(kRadio3)->click();
             quiz.ClickButton(kNext);
             quiz.Item<QRadioButton>(kRadio1)->click();
             quiz.ClickButton(kNext);
         }},
        {"after a failed verdict",
         [](CStartDlg& quiz) {
             // Four presses without a choice reach the verdict with every question unanswered,
             // which counts as failed.
             for (int i = 0; i < 4; ++i)
                 quiz.ClickButton(kNext);
         }},
    };
    for (const Case& c : cases) {
        // Unlocked again before each case, so the 0 found afterwards comes from this OK and not
        // from the case before.
        m_view.SetActivated(1);
        Start([&](CStartDlg& quiz) {
            c.answer(quiz);
            quiz.ClickButton(IDOK);
        });
        EXPECT_EQ(m_view.m_activated, 0) << c.name;
    }
}

// Checked in both directions: a passed quiz that is cancelled does not unlock the bench, and
// cancelling an untouched quiz does not lock one that was open.
TEST_F(QuizStartTest, CancelHandsNothingOver) {
    Start([](CStartDlg& quiz) {
        AnswerByKey(quiz);
        quiz.ClickButton(IDCANCEL);
    });
    EXPECT_EQ(m_view.m_activated, 0);
    m_view.SetActivated(1);
    Start([](CStartDlg& quiz) { quiz.ClickButton(IDCANCEL); });
    EXPECT_EQ(m_view.m_activated, 1);
}

TEST_F(QuizStartTest, EveryRunStartsAfresh) {
    Start([](CStartDlg& quiz) {
        AnswerByKey(quiz);
        quiz.ClickButton(IDOK);
    });
    // The first run ended passed and on the verdict screen; neither its answers nor its result may
    // show in this new dialog. Cancel then keeps the unlocked state the first run gave.
    Start([](CStartDlg& quiz) {
        EXPECT_EQ(quiz.m_current, 1);
        EXPECT_EQ(quiz.m_passed, 0);
        EXPECT_EQ(quiz.Item<QLineEdit>(kEditQuestion)->text(),
                  "1. Укажите вопрос, на который можно дать отрицательный ответ (нет) ");
        for (int id = kRadio1; id <= kRadio3; ++id)
            EXPECT_FALSE(quiz.IsDlgButtonChecked(id));
        quiz.ClickButton(IDCANCEL);
    });
    EXPECT_EQ(m_view.m_activated, 1);
}

} // namespace

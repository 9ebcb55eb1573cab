// The admission quiz driven on the offscreen platform: answers, verdicts, lamps, the teacher's button.
#include "MutaviBitmaps.h"
#include "Start.h"
#include <DialogChecks.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace {

using enum CStartDlg::Control;

// The correct option of questions 1 to 4.
constexpr std::array<int, 4> kKey = {3, 1, 2, 3};

// These lines appear on the fifth screen, the verdict, in the edits that otherwise hold the
// question and its options. QString reads such literals as UTF-8, so this file must stay in that
// encoding.
const char* const kVerdictHeading = "Вы ответили на все вопросы";
const char* const kPassedLine = "Тестирование пройдено успешно";
const char* const kFailedLine = "Ни чего-то Вы не знаете,";

// Names the same settings store the dialog reads; with other names the switch would have no
// effect. QSettings cannot be copied, and returning it by value works because the object is built
// directly in the caller.
QSettings ProgramSettings() {
    return QSettings(QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Mutavi"));
}

// Converted to the same pixel format as the painted layer, so that comparing the two images
// compares colours and not storage formats.
QImage Lamp(int id) {
    return MutaviBitmaps::Load(id).convertToFormat(QImage::Format_ARGB32);
}

// Fixture for driving the quiz dialog directly, without a view. OpenQuiz gives a shown dialog,
// Choose and Answer press its buttons, and Text, CheckedOption and ShowsLamps read back the
// screen, while some tests also look at m_current, m_passed and m_given. Questions and options
// count from 1, and screen 5 is the verdict. The teacher's setting lives outside the process, so
// it is put into a known state before each test and removed after it.
class QuizTest : public ::testing::Test {
protected:
    // Written explicitly as off, so a value left on this machine cannot influence the tests.
    void SetUp() override { UseTeacherShortcut(false); }
    void TearDown() override {
        ProgramSettings().remove(QString::fromLatin1(CStartDlg::kTeacherShortcutKey));
    }

    static void UseTeacherShortcut(bool on) {
        ProgramSettings().setValue(QString::fromLatin1(CStartDlg::kTeacherShortcutKey), on);
    }

    // A dialog shown (and so painted once) as the modal run would show it.
    std::unique_ptr<CStartDlg> OpenQuiz() {
        auto quiz = std::make_unique<CStartDlg>();
        quiz->Open();
        return quiz;
    }

    static QString Text(const CStartDlg& quiz, int id) { return quiz.Item<QLineEdit>(id)->text(); }
    // Takes options 1 to 3 and relies on the three radio ids being consecutive. The choice is only
    // on screen until Next records it.
    static void Choose(CStartDlg& quiz, int option) {
        quiz.Item<QRadioButton>(kRadio1 + option - 1)->click();
    }
    // Returns 0 when no option is selected, the same value Answer uses for an unanswered question.
    static int CheckedOption(const CStartDlg& quiz) {
        for (int option = 1; option <= 3; ++option)
            if (quiz.IsDlgButtonChecked(kRadio1 + option - 1))
                return option;
        return 0;
    }

    // Answers questions 1 to 4 with the options given (0 leaves a question unanswered), pressing Next
    // after each.
    static void Answer(CStartDlg& quiz, const std::array<int, 4>& options) {
        for (int option : options) {
            if (option)
                Choose(quiz, option);
            quiz.ClickButton(kNext);
        }
    }

    // True when the 50 × 50 lamps at a third of the client width show these bitmaps.
    static bool ShowsLamps(const CStartDlg& quiz, std::array<int, 3> lamps) {
        const QImage layer = quiz.ClientLayer().convertToFormat(QImage::Format_ARGB32);
        // Whole-number division: a width of 500 puts the first lamp at x = 166 and the others at
        // 216 and 266, all 10 pixels from the top.
        const int a = quiz.rect().width() / 3;
        for (int i = 0; i < 3; ++i) {
            const QImage expected = Lamp(lamps[i]);
            // A bitmap that is missing or has another size counts as a mismatch, since the 50 by
            // 50 cut below could not be compared with it.
            if (expected.size() != QSize(50, 50))
                return false;
            if (layer.copy(a + 50 * i, 10, 50, 50) != expected)
                return false;
        }
        return true;
    }
};

TEST_F(QuizTest, TemplateAsTheProgramHasIt) {
    const DialogTemplate& resource = CStartDlg::Resource();
    EXPECT_EQ(resource.id, 138);
    EXPECT_STREQ(resource.caption, "Questions");
    EXPECT_EQ(resource.width, 379);
    EXPECT_EQ(resource.height, 178);
    CStartDlg quiz;
    EXPECT_EQ(quiz.windowTitle(), "Questions");
    struct Expected {
        int id;
        const char* text;
    };
    // The fill-in button carries a single blank as its text, so it cannot be recognised by its
    // label.
    for (const Expected& e : {Expected{1, "OK"}, Expected{2, "Cancel"}, Expected{kNext, "Next >>"},
                              Expected{kPrevious, "<< Previous"}, Expected{kFillKey, " "},
                              Expected{kRadio1, "1"}, Expected{kRadio2, "2"}, Expected{kRadio3, "3"}})
        EXPECT_EQ(quiz.GetDlgItemText(e.id), QString::fromUtf8(e.text)) << e.id;
    std::vector<QString> statics;
    for (const auto& control : quiz.Controls())
        if (control.item->id == IDC_STATIC)
            statics.push_back(QString::fromUtf8(control.item->text));
    EXPECT_EQ(statics, (std::vector<QString>{"Question:", "Variants of  answer:"}));
}

TEST_F(QuizTest, EveryControlInPlaceApartWithItsTextWholeInTabOrder) {
    for (bool teacherShortcut : {false, true}) {
        // Set before the dialog is opened, so the layout is checked both with the fill-in button
        // hidden and with it visible.
        UseTeacherShortcut(teacherShortcut);
        const std::unique_ptr<CStartDlg> quiz = OpenQuiz();
        ExpectSoundDialog(*quiz);
    }
}

TEST_F(QuizTest, OpensOnQuestionOneWithNothingSelected) {
    auto quiz = OpenQuiz();
    EXPECT_EQ(quiz->m_current, 1);
    EXPECT_EQ(quiz->m_passed, 0);
    EXPECT_EQ(Text(*quiz, kEditQuestion),
              "1. Укажите вопрос, на который можно дать отрицательный ответ (нет) ");
    EXPECT_EQ(Text(*quiz, kEditVariant1),
              "1.1. Зависит ли взаимная индуктивность от расстояния между катушками?");
    EXPECT_EQ(Text(*quiz, kEditVariant3),
              "1.3. Зависит ли взаимная индуктивность двух катушек, расположенных в воздухе, "
              "от величины протекающих в них токов?");
    EXPECT_EQ(CheckedOption(*quiz), 0);
    // This trio is the undecided set, shown until a verdict is drawn.
    EXPECT_TRUE(ShowsLamps(*quiz, {140, 141, 139}));
}

// By keys alone, the options are one Tab stop, as radio buttons are on the desktop: Tab into them lands
// on the student's own answer where the question has one (a screen reader then says "checked"), and on
// the first option where it has none, whichever option was chosen on the question before.
TEST_F(QuizTest, TabIntoTheOptionsLandsOnTheAnswerOrElseTheFirst) {
    auto quiz = OpenQuiz();
    quiz->activateWindow();
    // Without an active window QApplication::focusWidget() returns null, and the key presses below
    // would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(quiz.get()));
    const auto focused = [] { return QApplication::focusWidget(); };
    const auto option = [&quiz](int n) { return quiz->GetDlgItem(kRadio1 + n - 1); };
    // Presses Tab until the focus satisfies `wanted`, and not at all if it already does. It gives
    // up after 40 presses and returns whatever has the focus then, so a stop that cannot be
    // reached fails the caller's comparison instead of looping forever.
    const auto tabTo = [&](const std::function<bool(QWidget*)>& wanted) {
        for (int presses = 0; presses < 40 && !wanted(focused()); ++presses)
            QTest::keyClick(focused(), Qt::Key_Tab);
        return focused();
    };
    const auto isOption = [](QWidget* w) { return qobject_cast<QRadioButton*>(w) != nullptr; };
    // Leaves the focus on the button, so the next tabTo has to come round to the options from
    // outside the group.
    const auto press = [&](int id) {
        tabTo([&](QWidget* w) { return w == quiz->GetDlgItem(id); });
        QTest::keyClick(focused(), Qt::Key_Space);
    };
    // The third option of question 1, by the arrows and Space.
    ASSERT_EQ(focused(), option(1));
    // Two steps down from the first option reach the third, and Space then selects it.
    QTest::keyClick(focused(), Qt::Key_Down);
    QTest::keyClick(focused(), Qt::Key_Down);
    QTest::keyClick(focused(), Qt::Key_Space);
    ASSERT_EQ(CheckedOption(*quiz), 3);
    press(kNext);
    ASSERT_EQ(quiz->m_current, 2);
    EXPECT_EQ(tabTo(isOption), option(1)) << "question 2, unanswered";
    QTest::keyClick(focused(), Qt::Key_Down);
    QTest::keyClick(focused(), Qt::Key_Space);
    ASSERT_EQ(CheckedOption(*quiz), 2);
    press(kNext);
    ASSERT_EQ(quiz->m_current, 3);
    EXPECT_EQ(tabTo(isOption), option(1)) << "question 3, unanswered";
    press(kPrevious);
    // Question 3 was left without an answer, so landing on option 2 here must come from the
    // recorded answer of question 2.
    EXPECT_EQ(tabTo(isOption), option(2)) << "question 2, answered 2";
    press(kPrevious);
    ASSERT_EQ(quiz->m_current, 1);
    EXPECT_EQ(tabTo(isOption), option(3)) << "question 1, answered 3";
}

// The texts are read, never typed over: a stray Space or Delete in the question or an option leaves it
// whole, and the answer is chosen with the buttons only.
TEST_F(QuizTest, QuestionAndOptionsRefuseTypedKeys) {
    auto quiz = OpenQuiz();
    for (const int id : {kEditQuestion, kEditVariant1, kEditVariant2, kEditVariant3}) {
        QLineEdit* edit = quiz->Item<QLineEdit>(id);
        const QString before = edit->text();
        edit->setFocus();
        // With everything selected, a single accepted key would replace or erase the whole text,
        // so even one leak shows.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Space);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, "x");
        EXPECT_EQ(edit->text(), before) << id;
        EXPECT_TRUE(edit->isReadOnly()) << id;
    }
    // The Space sent to the edits must not have selected an option either.
    EXPECT_EQ(CheckedOption(*quiz), 0);
    Choose(*quiz, 3);
    quiz->OnNext(); // the next question's texts still arrive through the exchange
    EXPECT_EQ(Text(*quiz, kEditQuestion),
              "2. Укажите вопрос, на который можно дать утвердительный ответ (да)");
}

// The table is indexed from 1 in both directions. It has a fifth row for the verdict screen with
// option 3 marked, although that screen asks nothing.
TEST_F(QuizTest, KeyHasOneCorrectOptionPerQuestion) {
    CStartDlg quiz;
    for (int question = 1; question <= 5; ++question) {
        const int expected = question <= 4 ? kKey[question - 1] : 3;
        for (int option = 1; option <= 3; ++option)
            EXPECT_EQ(quiz.m_key[question][option], option == expected ? 1 : 0) << question << "." << option;
    }
}

// Next moves on even when nothing is selected; a missing answer is not refused but counts against
// the student in the verdict.
TEST_F(QuizTest, NextWalksThroughTheHeadings) {
    auto quiz = OpenQuiz();
    const char* const headings[] = {
        "2. Укажите вопрос, на который можно дать утвердительный ответ (да)",
        "3. Укажите вопрос, на который можно дать отрицательный ответ (нет) ",
        "4. Укажите вопрос, на который можно дать утвердительный ответ (да)",
    };
    // The first press leads to question 2, hence step + 2 for the number expected.
    for (int step = 0; step < 3; ++step) {
        quiz->ClickButton(kNext);
        EXPECT_EQ(quiz->m_current, step + 2);
        EXPECT_EQ(Text(*quiz, kEditQuestion), QString::fromUtf8(headings[step]));
    }
    EXPECT_EQ(Text(*quiz, kEditVariant2),
              "4.2. Может ли коэффициент связи между катушками быть больше единицы?");
}

TEST_F(QuizTest, KeyAnswersPass) {
    auto quiz = OpenQuiz();
    Answer(*quiz, kKey);
    EXPECT_EQ(quiz->m_current, 5);
    EXPECT_EQ(quiz->m_passed, 1);
    // Judging again by hand must give the same result, so Judge can be called more than once.
    EXPECT_EQ(quiz->Judge(), 1);
    EXPECT_EQ(Text(*quiz, kEditQuestion), kVerdictHeading);
    EXPECT_EQ(Text(*quiz, kEditVariant1), "Диагноз:");
    EXPECT_EQ(Text(*quiz, kEditVariant2), kPassedLine);
    EXPECT_EQ(Text(*quiz, kEditVariant3), "нажмите на ОК");
    // Question 4 was answered with option 3, so the selection must be cleared for the verdict
    // screen.
    EXPECT_EQ(CheckedOption(*quiz), 0);
    EXPECT_TRUE(ShowsLamps(*quiz, {140, 142, 144}));
}

TEST_F(QuizTest, AnyOtherAnswerOrAMissingOneFails) {
    // One question answered otherwise than the key, or left unanswered (0), the others by the key.
    for (int question = 0; question < 4; ++question) {
        for (int option = 0; option <= 3; ++option) {
            // Skips the right option, which leaves two wrong ones and the missing answer for each
            // question: 4 · 3 = 12 failing runs.
            if (option == kKey[question])
                continue;
            std::array<int, 4> answers = kKey;
            answers[question] = option;
            auto quiz = OpenQuiz();
            Answer(*quiz, answers);
            EXPECT_EQ(quiz->m_passed, 0) << question + 1 << "." << option;
            EXPECT_EQ(Text(*quiz, kEditQuestion), kVerdictHeading);
            EXPECT_EQ(Text(*quiz, kEditVariant2), kFailedLine);
            EXPECT_EQ(Text(*quiz, kEditVariant3), "давите на ОК, пробуйте еще раз");
            EXPECT_TRUE(ShowsLamps(*quiz, {143, 142, 139}));
        }
    }
    auto unanswered = OpenQuiz();
    Answer(*unanswered, {0, 0, 0, 0});
    EXPECT_EQ(unanswered->m_passed, 0);
}

// Passing lamps are drawn by the Next press and not by the normal paint, so a repaint loses them
// while m_passed stays 1. Pressing Next on screen 5 stays there, judges again and draws them once
// more.
TEST_F(QuizTest, NextOnTheVerdictRecomputesItAndDrawsItsLamps) {
    auto quiz = OpenQuiz();
    Answer(*quiz, kKey);
    quiz->Invalidate(); // a repaint brings the undecided set back
    EXPECT_TRUE(ShowsLamps(*quiz, {140, 141, 139}));
    quiz->ClickButton(kNext);
    EXPECT_EQ(quiz->m_current, 5);
    EXPECT_EQ(quiz->m_passed, 1);
    EXPECT_EQ(Text(*quiz, kEditVariant2), kPassedLine);
    EXPECT_TRUE(ShowsLamps(*quiz, {140, 142, 144}));
}

TEST_F(QuizTest, PreviousAndAChangedAnswerRecomputeTheVerdict) {
    auto quiz = OpenQuiz();
    // Three right answers and one wrong one, so correcting question 4 alone must be enough to turn
    // the verdict.
    Answer(*quiz, {3, 1, 2, 1}); // question 4 wrong
    ASSERT_EQ(quiz->m_passed, 0);
    quiz->ClickButton(kPrevious);
    EXPECT_EQ(quiz->m_current, 4);
    EXPECT_EQ(Text(*quiz, kEditQuestion),
              "4. Укажите вопрос, на который можно дать утвердительный ответ (да)");
    // Going back restores the recorded answer, not an empty selection.
    EXPECT_EQ(CheckedOption(*quiz), 1);
    EXPECT_EQ(quiz->m_passed, 0); // kept while going back
    Choose(*quiz, 3);
    quiz->ClickButton(kNext);
    EXPECT_EQ(quiz->m_passed, 1);
    EXPECT_EQ(Text(*quiz, kEditVariant2), kPassedLine);
}

// Only Next stores the selection in m_given. Previous leaves question 2 without storing option 2,
// so coming back finds nothing selected and m_given[2][2] still 0.
TEST_F(QuizTest, PreviousLosesAnUnrecordedChange) {
    auto quiz = OpenQuiz();
    Choose(*quiz, 3);
    quiz->ClickButton(kNext);
    Choose(*quiz, 2); // question 2, not recorded
    quiz->ClickButton(kPrevious);
    EXPECT_EQ(quiz->m_current, 1);
    EXPECT_EQ(CheckedOption(*quiz), 3);
    quiz->ClickButton(kNext);
    EXPECT_EQ(quiz->m_current, 2);
    EXPECT_EQ(CheckedOption(*quiz), 0);
    EXPECT_EQ(quiz->m_given[2][2], 0);
}

TEST_F(QuizTest, PreviousOnQuestionOneDoesNothing) {
    auto quiz = OpenQuiz();
    Choose(*quiz, 2);
    // There is no question 0 to go to, so the number, the texts and even the unrecorded selection
    // must stay as they are.
    quiz->ClickButton(kPrevious);
    EXPECT_EQ(quiz->m_current, 1);
    EXPECT_EQ(CheckedOption(*quiz), 2);
    EXPECT_EQ(Text(*quiz, kEditVariant1),
              "1.1. Зависит ли взаимная индуктивность от расстояния между катушками?");
}

TEST_F(QuizTest, FillInButtonIsHiddenAndInertByDefault) {
    auto quiz = OpenQuiz();
    EXPECT_FALSE(quiz->GetDlgItem(kFillKey)->isVisible());
    // Tried both through the button and by calling the handler directly, so hiding the button is
    // not the only thing that keeps it from working.
    quiz->ClickButton(kFillKey);
    quiz->OnFillKey();
    EXPECT_EQ(quiz->m_current, 1);
    EXPECT_EQ(quiz->m_passed, 0);
    EXPECT_EQ(quiz->m_given[1][3], 0);
    EXPECT_EQ(Text(*quiz, kEditQuestion),
              "1. Укажите вопрос, на который можно дать отрицательный ответ (нет) ");
}

TEST_F(QuizTest, FillInButtonWithTheTeacherSettingPassesFromAnyQuestion) {
    UseTeacherShortcut(true);
    // Question 5 means pressing it on a verdict that has already failed, which must turn into a
    // pass.
    for (int question = 1; question <= 5; ++question) {
        auto quiz = OpenQuiz();
        EXPECT_TRUE(quiz->GetDlgItem(kFillKey)->isVisible());
        // Wrong answers up to the question where the button is pressed.
        while (quiz->m_current < question) {
            // Picks an option that is surely wrong: key 3 gives 1 + 0 = 1, key 1 gives 2 and key 2
            // gives 3.
            Choose(*quiz, 1 + kKey[quiz->m_current - 1] % 3);
            quiz->ClickButton(kNext);
        }
        quiz->ClickButton(kFillKey);
        EXPECT_EQ(quiz->m_current, 5) << question;
        EXPECT_EQ(quiz->m_passed, 1) << question;
        EXPECT_EQ(Text(*quiz, kEditVariant2), kPassedLine);
        EXPECT_TRUE(ShowsLamps(*quiz, {140, 142, 144}));
        // The answers must equal the key in all five rows, so the wrong ones given on the way are
        // cleared and not just added to.
        for (int q = 1; q <= 5; ++q)
            for (int option = 1; option <= 3; ++option)
                EXPECT_EQ(quiz->m_given[q][option], quiz->m_key[q][option]);
    }
}

} // namespace

/*
 * Steps a quiz through states 1 to 5, where 1 to 4 are judged questions and 5 is the verdict. The
 * shown strings live in members that UpdateData(false) copies into the edits, while the radio
 * buttons are set and read directly. Next stores the buttons in m_given under the current question
 * before it advances; on reaching state 5 the stored flags are compared with m_key, and the
 * verdict's words and lamps replace the question. The lamps are drawn straight onto the client
 * area, outside the text exchange.
 */
#include "Start.h"

#include "MutaviBitmaps.h"

#include <Canvas.h>
#include <DataExchange.h>

#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>

using enum ControlKind;

namespace {

constexpr int kJudged = 4; // questions 1..4 are judged; 5 is the verdict state
constexpr int kVerdict = 5;

// Lamp bitmaps, 50 × 50 pixels.
constexpr int kGreenOff = 139;
constexpr int kRedOff = 140;
constexpr int kYellowUndecided = 141;
constexpr int kYellowOff = 142;
constexpr int kRedFailed = 143;
constexpr int kGreenPassed = 144;
constexpr int kLampSize = 50;
constexpr int kLampTop = 10;

// Heading and the three options of questions 1 to 5.
constexpr const char* kQuestions[5][4] = {
    {
        QT_TRANSLATE_NOOP("CStartDlg", "1. Укажите вопрос, на который можно дать отрицательный ответ (нет) "),
        QT_TRANSLATE_NOOP("CStartDlg",
                          "1.1. Зависит ли взаимная индуктивность от расстояния между катушками?"),
        QT_TRANSLATE_NOOP(
            "CStartDlg",
            "1.2. Зависит ли взаимная индуктивность от магнитной проницаемости окружающей среды?"),
        QT_TRANSLATE_NOOP(
            "CStartDlg",
            "1.3. Зависит ли взаимная индуктивность двух катушек, расположенных в воздухе, от величины "
            "протекающих в них токов?"),
    },
    {
        QT_TRANSLATE_NOOP("CStartDlg", "2. Укажите вопрос, на который можно дать утвердительный ответ (да)"),
        QT_TRANSLATE_NOOP("CStartDlg",
                          "2.1. Зависит ли взаимная индуктивность двух катушек от угла между их осями?"),
        QT_TRANSLATE_NOOP(
            "CStartDlg",
            "2.2. Увеличивается ли взаимная индуктивность при увеличении расстояния между ними?"),
        QT_TRANSLATE_NOOP("CStartDlg", "2.3. Увеличивается ли взаимная индуктивность двух катушек с "
                                       "увеличением величин токов, протекающих "
                                       "в них?"),
    },
    {
        QT_TRANSLATE_NOOP("CStartDlg", "3. Укажите вопрос, на который можно дать отрицательный ответ (нет) "),
        QT_TRANSLATE_NOOP("CStartDlg",
                          "3.1. Зависит ли взаимное потокосцепление двух катушек от создающего их тока ?"),
        QT_TRANSLATE_NOOP("CStartDlg", "3.2. Может ли быть взаимная индуктивность двух одинаковых катушек "
                                       "быть больше индуктивностей этих "
                                       "катушек?"),
        QT_TRANSLATE_NOOP(
            "CStartDlg",
            "3.3. Является ли коэффициент пропорциональности между взаимным потокосцеплением и током, его "
            "создающим, взаимной индуктивностью?"),
    },
    {
        QT_TRANSLATE_NOOP("CStartDlg", "4. Укажите вопрос, на который можно дать утвердительный ответ (да)"),
        QT_TRANSLATE_NOOP("CStartDlg",
                          "4.1. Является ли коэффициент связи между катушками их взаимной индуктивностью?"),
        QT_TRANSLATE_NOOP("CStartDlg",
                          "4.2. Может ли коэффициент связи между катушками быть больше единицы?"),
        QT_TRANSLATE_NOOP("CStartDlg", "4.3. Зависит ли взаимная индуктивность от числа витков катушек?"),
    },
    {
        QT_TRANSLATE_NOOP("CStartDlg", "5. Укажите вопрос, на который можно дать отрицательный ответ (нет) "),
        QT_TRANSLATE_NOOP("CStartDlg", "5.1. Ответ"),
        QT_TRANSLATE_NOOP("CStartDlg", "5.2. Ответ"),
        QT_TRANSLATE_NOOP("CStartDlg", "5.3. Правильный ответ"),
    },
};

// The correct option of each question, by the physics the heading asks about: in air M does not
// depend on the currents (1.3, "no"); it depends on the angle between the axes (2.1, "yes"); for two
// equal coils M ≤ √(L1·L2) = L (3.2, "no"); M grows with W1·W2 (4.3, "yes"); question 5 is a placeholder.
constexpr int kCorrectOption[kVerdict + 1] = {0, 3, 1, 2, 3, 3};

// The verdict: the question line, then options 1 to 3, passed or failed.
constexpr const char* kVerdictQuestion = QT_TRANSLATE_NOOP("CStartDlg", "Вы ответили на все вопросы");
constexpr const char* kDiagnosis = QT_TRANSLATE_NOOP("CStartDlg", "Диагноз:");
// Element 0 goes into the second option's edit and element 1 into the third; the first one holds
// the diagnosis line. Both arrays need the same shape, because ShowVerdict and ReserveAllTexts
// pick either through one pointer.
constexpr const char* kPassed[2] = {QT_TRANSLATE_NOOP("CStartDlg", "Тестирование пройдено успешно"),
                                    QT_TRANSLATE_NOOP("CStartDlg", "нажмите на ОК")};
constexpr const char* kFailed[2] = {QT_TRANSLATE_NOOP("CStartDlg", "Ни чего-то Вы не знаете,"),
                                    QT_TRANSLATE_NOOP("CStartDlg", "давите на ОК, пробуйте еще раз")};

} // namespace

// The template is built once, on the first call, and shared by all later dialogs. Its strings are
// only marked for translation here. The three option edits and the three radio buttons have
// consecutive ids, which the loops below rely on when they add an option index to kEditVariant1 or
// kRadio1.
const DialogTemplate& CStartDlg::Resource() {
    static const DialogTemplate resource{
        IDD,
        QT_TR_NOOP("Questions"),
        379,
        178,
        {
            {Static, IDC_STATIC, QT_TR_NOOP("Question:"), 8, 19, 34, 8},
            {Edit, kEditQuestion, "", 7, 31, 365, 12, StyleReadOnly},
            {GroupBox, IDC_STATIC, QT_TR_NOOP("Variants of  answer:"), 7, 61, 365, 76},
            {Edit, kEditVariant1, "", 10, 73, 339, 12, StyleReadOnly, QT_TR_NOOP("Variant 1")},
            {RadioButton, kRadio1, "1", 352, 74, 16, 10},
            {Edit, kEditVariant2, "", 10, 95, 339, 12, StyleReadOnly, QT_TR_NOOP("Variant 2")},
            {RadioButton, kRadio2, "2", 352, 96, 16, 10},
            {Edit, kEditVariant3, "", 10, 120, 339, 12, StyleReadOnly, QT_TR_NOOP("Variant 3")},
            {RadioButton, kRadio3, "3", 352, 121, 16, 10},
            {DefaultPushButton, IDOK, QT_TR_NOOP("OK"), 7, 157, 50, 14},
            {PushButton, IDCANCEL, QT_TR_NOOP("Cancel"), 77, 157, 50, 14},
            {PushButton, kNext, QT_TR_NOOP("Next >>"), 147, 157, 50, 14},
            {PushButton, kPrevious, QT_TR_NOOP("<< Previous"), 217, 157, 50, 14},
            {PushButton, kFillKey, " ", 355, 157, 17, 14, StyleFlat},
        },
        staticMetaObject.className(),
    };
    return resource;
}

// The constructor stores the result, so a changed setting takes effect with the next dialog that
// is constructed, not in one already open.
bool CStartDlg::TeacherShortcutEnabled() {
    const QSettings settings(QStringLiteral("Local AppWizard-Generated Applications"),
                             QStringLiteral("Mutavi"));
    return settings.value(QString::fromLatin1(kTeacherShortcutKey), false).toBool();
}

CStartDlg::CStartDlg(QWidget* pParent)
    : Dialog(Resource(), pParent), m_teacherShortcut(TeacherShortcutEnabled()) {
    // Each row of the key gets a single 1 at the correct option and stays 0 elsewhere. For
    // question 1 the correct option is 3, so m_key[1][1..3] becomes 0, 0, 1. Index 0 of rows and
    // columns is unused, so that questions and options count from 1.
    for (int question = 1; question <= kVerdict; ++question)
        m_key[question][kCorrectOption[question]] = 1;
    // Each answer button is described by the option's text beside it, as shown; the verdict's lines in
    // those edits are no options, so the buttons then stay options without a text.
    for (int option = 0; option < 3; ++option) {
        QWidget* radio = GetDlgItem(kRadio1 + option);
        connect(Item<QLineEdit>(kEditVariant1 + option), &QLineEdit::textChanged, radio,
                [this, radio](const QString& text) {
                    // The state is read when the text changes, so m_current must already hold the
                    // new question when UpdateData(false) rewrites the edits. OnNext and
                    // OnPrevious therefore change it first.
                    radio->setAccessibleDescription(m_current <= kJudged ? text : QString());
                });
    }
    BindCommand(kNext, [this] { OnNext(); });
    BindCommand(kPrevious, [this] { OnPrevious(); });
    // Without the teacher's setting the fill-in button is neither shown nor bound.
    if (m_teacherShortcut)
        BindCommand(kFillKey, [this] { OnFillKey(); });
    else
        GetDlgItem(kFillKey)->hide();
}

// Only the four texts are exchanged. The radio buttons are left out: OnNext reads them with
// IsDlgButtonChecked, and SetRadioButtons and ShowVerdict write them with CheckDlgButton.
void CStartDlg::DoDataExchange(DataExchange* pDX) {
    Dialog::DoDataExchange(pDX);
    DDX_Text(pDX, kEditQuestion, m_question);
    DDX_Text(pDX, kEditVariant1, m_variant1);
    DDX_Text(pDX, kEditVariant2, m_variant2);
    DDX_Text(pDX, kEditVariant3, m_variant3);
}

// Translates the table into the members once, so a question shown later needs only a copy.
// Questions count from 1 but the table's rows from 0, hence question - 1; column 0 is the heading
// and columns 1 to 3 are the options. ReserveAllTexts reads these members and must come after the
// loop.
bool CStartDlg::OnInitDialog() {
    for (int question = 1; question <= kVerdict; ++question) {
        m_questionText[question] = tr(kQuestions[question - 1][0]);
        for (int option = 1; option <= 3; ++option)
            m_variantText[question][option] = tr(kQuestions[question - 1][option]);
    }
    ReserveAllTexts();
    ShowQuestion(1);
    m_radio1 = Item<QRadioButton>(kRadio1);
    m_radio2 = Item<QRadioButton>(kRadio2);
    m_radio3 = Item<QRadioButton>(kRadio3);
    return Dialog::OnInitDialog();
}

// Every question and verdict has room from the start: the quiz keeps its size from question to question.
void CStartDlg::ReserveAllTexts() {
    for (int question = 1; question <= kVerdict; ++question) {
        ReserveText(kEditQuestion, m_questionText[question]);
        for (int option = 1; option <= 3; ++option)
            ReserveText(kEditVariant1 + option - 1, m_variantText[question][option]);
    }
    // The verdict reuses the edits of the questions, so its lines count towards the same room.
    // Both outcomes are reserved, since the result is not known yet.
    ReserveText(kEditQuestion, tr(kVerdictQuestion));
    ReserveText(kEditVariant1, tr(kDiagnosis));
    for (const auto* verdict : {kPassed, kFailed}) {
        ReserveText(kEditVariant2, tr(verdict[0]));
        ReserveText(kEditVariant3, tr(verdict[1]));
    }
}

QRect CStartDlg::PictureArea(QSize clientSize) const {
    return LampsArea(clientSize.width());
}

// PictureArea and DrawLamps both take the rectangle from here, which keeps the reserved space and
// the drawn lamps in step. The division drops the remainder: a client width of 640 puts the left
// edge at 213 and the lamps over x = 213 to 363.
QRect CStartDlg::LampsArea(int clientWidth) {
    return QRect(clientWidth / 3, kLampTop, 3 * kLampSize, kLampSize);
}

// Changes the members only; the caller has to follow with UpdateData(false) to make the text
// visible. The question must be in 1..5, the rows that OnInitDialog fills.
void CStartDlg::ShowQuestion(int question) {
    m_question = m_questionText[question];
    m_variant1 = m_variantText[question][1];
    m_variant2 = m_variantText[question][2];
    m_variant3 = m_variantText[question][3];
}

// Restores the answer recorded for this question. One that has not been answered has three zeros,
// so each button is set to off instead of keeping the choice made for the question shown before.
void CStartDlg::SetRadioButtons(int question) {
    for (int option = 1; option <= 3; ++option)
        CheckDlgButton(kRadio1 + option - 1, m_given[question][option] == 1);
}

// Compares all twelve flags of questions 1 to 4 and stops at the first difference. A question left
// without a choice fails, because its key row contains a 1 and its recorded row does not. Question
// 5 has a key entry too but is not compared.
int CStartDlg::Judge() const {
    for (int question = 1; question <= kJudged; ++question)
        for (int option = 1; option <= 3; ++option)
            if (m_given[question][option] != m_key[question][option])
                return 0;
    return 1;
}

void CStartDlg::OnNext() {
    if (m_current <= kJudged) {
        // The buttons still belong to the question being left, so they are stored before m_current
        // advances and SetRadioButtons overwrites them. With option 1 chosen in question 2,
        // m_given[2][1..3] becomes 1, 0, 0.
        for (int option = 1; option <= 3; ++option)
            m_given[m_current][option] = IsDlgButtonChecked(kRadio1 + option - 1) ? 1 : 0;
        ++m_current;
        ShowQuestion(m_current);
        SetRadioButtons(m_current);
        UpdateData(false);
    }
    // Tests the advanced value, so the press that leaves question 4 also shows the verdict, over
    // the texts of question 5 just written. Pressing Next again in state 5 skips the recording
    // above and only judges and shows the verdict anew.
    if (m_current == kVerdict)
        ShowVerdict();
}

void CStartDlg::ShowVerdict() {
    // Judging uses the recorded flags, not the buttons, so the buttons can be cleared afterwards
    // without affecting the result.
    m_passed = Judge();
    for (int option = 1; option <= 3; ++option)
        CheckDlgButton(kRadio1 + option - 1, false);
    m_question = tr(kVerdictQuestion);
    m_variant1 = tr(kDiagnosis);
    const auto* verdict = m_passed ? kPassed : kFailed;
    m_variant2 = tr(verdict[0]);
    m_variant3 = tr(verdict[1]);
    if (m_passed) {
        // DrawLamps takes the lamps left to right as red, yellow, green. The yellow one is off in
        // either verdict, and just one of the outer two is lit.
        PaintClient([this](Canvas& canvas) { DrawLamps(canvas, kRedOff, kYellowOff, kGreenPassed); });
    } else {
        PaintClient([this](Canvas& canvas) { DrawLamps(canvas, kRedFailed, kYellowOff, kGreenOff); });
    }
    UpdateData(false);
}

// Going back records nothing: the buttons show what OnNext last stored for the earlier question.
// At question 1 the call has no effect, which keeps the index from reaching the unused row 0. From
// the verdict it returns to question 4.
void CStartDlg::OnPrevious() {
    if (m_current < 2)
        return;
    --m_current;
    ShowQuestion(m_current);
    SetRadioButtons(m_current);
    UpdateData(false);
}

// Replaces all recorded answers with the key and goes straight to the verdict. The old flags are
// cleared first, since a leftover 1 beside the correct one would make Judge return 0.
void CStartDlg::OnFillKey() {
    if (!m_teacherShortcut)
        return;
    for (auto& row : m_given)
        for (int& state : row)
            state = 0;
    for (int question = 1; question <= kVerdict; ++question)
        for (int option = 1; option <= 3; ++option)
            if (m_key[question][option] == 1)
                m_given[question][option] = 1;
    // Entering OnNext in the verdict state skips its recording step, which would otherwise
    // overwrite a filled row with the current button states.
    m_current = kVerdict;
    OnNext();
}

void CStartDlg::OnPaint(Canvas& canvas) {
    // DrawLamps takes its width from m_dialogRect, which is set only here, so the size is
    // refreshed before the lamps are drawn.
    m_dialogRect = QRect(QPoint(0, 0), ClientSize());
    DrawLamps(canvas, kRedOff, kYellowUndecided, kGreenOff);
}

void CStartDlg::DrawLamps(Canvas& canvas, int left, int middle, int right) {
    const QRect area = LampsArea(m_dialogRect.width());
    const int lamps[3] = {left, middle, right};
    for (int i = 0; i < 3; ++i) {
        // The lamps adjoin without a gap. For a client width of 900 they start at x = 300, 350 and
        // 400, and each target rectangle is given by its left, top, right and bottom edges.
        const int x = area.left() + i * kLampSize;
        canvas.BitBlt({x, kLampTop, x + kLampSize, kLampTop + kLampSize}, MutaviBitmaps::Load(lamps[i]),
                      {0, 0});
    }
}

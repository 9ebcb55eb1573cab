#include "Start.h"

#include "DialogTextFit.h"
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
        "1. Укажите вопрос, на который можно дать отрицательный ответ (нет) ",
        "1.1. Зависит ли взаимная индуктивность от расстояния между катушками?",
        "1.2. Зависит ли взаимная индуктивность от магнитной проницаемости окружающей среды?",
        "1.3. Зависит ли взаимная индуктивность двух катушек, расположенных в воздухе, от величины "
        "протекающих в них токов?",
    },
    {
        "2. Укажите вопрос, на который можно дать утвердительный ответ (да)",
        "2.1. Зависит ли взаимная индуктивность двух катушек от угла между их осями?",
        "2.2. Увеличивается ли взаимная индуктивность при увеличении расстояния между ними?",
        "2.3. Увеличивается ли взаимная индуктивность двух катушек с увеличением величин токов, протекающих "
        "в них?",
    },
    {
        "3. Укажите вопрос, на который можно дать отрицательный ответ (нет) ",
        "3.1. Зависит ли взаимное потокосцепление двух катушек от создающего их тока ?",
        "3.2. Может ли быть взаимная индуктивность двух одинаковых катушек быть больше индуктивностей этих "
        "катушек?",
        "3.3. Является ли коэффициент пропорциональности между взаимным потокосцеплением и током, его "
        "создающим, взаимной индуктивностью?",
    },
    {
        "4. Укажите вопрос, на который можно дать утвердительный ответ (да)",
        "4.1. Является ли коэффициент связи между катушками их взаимной индуктивностью?",
        "4.2. Может ли коэффициент связи между катушками быть больше единицы?",
        "4.3. Зависит ли взаимная индуктивность от числа витков катушек?",
    },
    {
        "5. Укажите вопрос, на который можно дать отрицательный ответ (нет) ",
        "5.1. Ответ",
        "5.2. Ответ",
        "5.3. Правильный ответ",
    },
};

// The correct option of each question, by the physics the heading asks about: in air M does not
// depend on the currents (1.3, "no"); it depends on the angle between the axes (2.1, "yes"); for two
// equal coils M ≤ √(L1·L2) = L (3.2, "no"); M grows with W1·W2 (4.3, "yes"); question 5 is a placeholder.
constexpr int kCorrectOption[kVerdict + 1] = {0, 3, 1, 2, 3, 3};

} // namespace

const DialogTemplate& CStartDlg::Resource() {
    static const DialogTemplate resource{
        IDD,
        "Questions",
        379,
        178,
        {
            {Static, IDC_STATIC, "Question:", 8, 19, 34, 8},
            {Edit, kEditQuestion, "", 7, 31, 365, 12},
            {GroupBox, IDC_STATIC, "Variants of  answer:", 7, 61, 365, 76},
            {Edit, kEditVariant1, "", 10, 73, 339, 12, StyleNone, "Variant 1"},
            {RadioButton, kRadio1, "1", 352, 74, 16, 10},
            {Edit, kEditVariant2, "", 10, 95, 339, 12, StyleNone, "Variant 2"},
            {RadioButton, kRadio2, "2", 352, 96, 16, 10},
            {Edit, kEditVariant3, "", 10, 120, 339, 12, StyleNone, "Variant 3"},
            {RadioButton, kRadio3, "3", 352, 121, 16, 10},
            {DefaultPushButton, IDOK, "OK", 7, 157, 50, 14},
            {PushButton, IDCANCEL, "Cancel", 77, 157, 50, 14},
            {PushButton, kNext, "Next >>", 147, 157, 50, 14},
            {PushButton, kPrevious, "<< Previous", 217, 157, 50, 14},
            {PushButton, kFillKey, " ", 355, 157, 17, 14, StyleFlat},
        },
    };
    return resource;
}

bool CStartDlg::TeacherShortcutEnabled() {
    const QSettings settings(QStringLiteral("Local AppWizard-Generated Applications"),
                             QStringLiteral("Mutavi"));
    return settings.value(QString::fromLatin1(kTeacherShortcutKey), false).toBool();
}

CStartDlg::CStartDlg(QWidget* pParent)
    : Dialog(Resource(), pParent), m_teacherShortcut(TeacherShortcutEnabled()) {
    DialogTextFit::Apply(*this);
    for (int question = 1; question <= kVerdict; ++question)
        m_key[question][kCorrectOption[question]] = 1;
    // Each answer button is described by the option's text beside it, as shown.
    for (int option = 0; option < 3; ++option)
        connect(Item<QLineEdit>(kEditVariant1 + option), &QLineEdit::textChanged,
                GetDlgItem(kRadio1 + option), &QWidget::setAccessibleDescription);
    BindCommand(kNext, [this] { OnNext(); });
    BindCommand(kPrevious, [this] { OnPrevious(); });
    // Without the teacher's setting the fill-in button is neither shown nor bound.
    if (m_teacherShortcut)
        BindCommand(kFillKey, [this] { OnFillKey(); });
    else
        GetDlgItem(kFillKey)->hide();
}

void CStartDlg::DoDataExchange(DataExchange* pDX) {
    Dialog::DoDataExchange(pDX);
    DDX_Text(pDX, kEditQuestion, m_question);
    DDX_Text(pDX, kEditVariant1, m_variant1);
    DDX_Text(pDX, kEditVariant2, m_variant2);
    DDX_Text(pDX, kEditVariant3, m_variant3);
}

bool CStartDlg::OnInitDialog() {
    for (int question = 1; question <= kVerdict; ++question) {
        m_questionText[question] = QString::fromUtf8(kQuestions[question - 1][0]);
        for (int option = 1; option <= 3; ++option)
            m_variantText[question][option] = QString::fromUtf8(kQuestions[question - 1][option]);
    }
    ShowQuestion(1);
    m_radio1 = Item<QRadioButton>(kRadio1);
    m_radio2 = Item<QRadioButton>(kRadio2);
    m_radio3 = Item<QRadioButton>(kRadio3);
    return Dialog::OnInitDialog();
}

void CStartDlg::ShowQuestion(int question) {
    m_question = m_questionText[question];
    m_variant1 = m_variantText[question][1];
    m_variant2 = m_variantText[question][2];
    m_variant3 = m_variantText[question][3];
}

void CStartDlg::SetRadioButtons(int question) {
    for (int option = 1; option <= 3; ++option)
        CheckDlgButton(kRadio1 + option - 1, m_given[question][option] == 1);
}

int CStartDlg::Judge() const {
    for (int question = 1; question <= kJudged; ++question)
        for (int option = 1; option <= 3; ++option)
            if (m_given[question][option] != m_key[question][option])
                return 0;
    return 1;
}

void CStartDlg::OnNext() {
    if (m_current <= kJudged) {
        for (int option = 1; option <= 3; ++option)
            m_given[m_current][option] = IsDlgButtonChecked(kRadio1 + option - 1) ? 1 : 0;
        ++m_current;
        ShowQuestion(m_current);
        SetRadioButtons(m_current);
        UpdateData(false);
    }
    if (m_current == kVerdict)
        ShowVerdict();
}

void CStartDlg::ShowVerdict() {
    m_passed = Judge();
    for (int option = 1; option <= 3; ++option)
        CheckDlgButton(kRadio1 + option - 1, false);
    m_question = QStringLiteral("Вы ответили на все вопросы");
    m_variant1 = QStringLiteral("Диагноз:");
    if (m_passed) {
        m_variant2 = QStringLiteral("Тестирование пройдено успешно");
        m_variant3 = QStringLiteral("нажмите на ОК");
        PaintClient([this](Canvas& canvas) { DrawLamps(canvas, kRedOff, kYellowOff, kGreenPassed); });
    } else {
        m_variant2 = QStringLiteral("Ни чего-то Вы не знаете,");
        m_variant3 = QStringLiteral("давите на ОК, пробуйте еще раз");
        PaintClient([this](Canvas& canvas) { DrawLamps(canvas, kRedFailed, kYellowOff, kGreenOff); });
    }
    UpdateData(false);
}

void CStartDlg::OnPrevious() {
    if (m_current < 2)
        return;
    --m_current;
    ShowQuestion(m_current);
    SetRadioButtons(m_current);
    UpdateData(false);
}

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
    m_current = kVerdict;
    OnNext();
}

void CStartDlg::OnPaint(Canvas& canvas) {
    m_dialogRect = rect();
    DrawLamps(canvas, kRedOff, kYellowUndecided, kGreenOff);
}

void CStartDlg::DrawLamps(Canvas& canvas, int left, int middle, int right) {
    const int a = m_dialogRect.width() / 3;
    const int lamps[3] = {left, middle, right};
    for (int i = 0; i < 3; ++i) {
        const int x = a + i * kLampSize;
        canvas.BitBlt({x, kLampTop, x + kLampSize, kLampTop + kLampSize}, MutaviBitmaps::Load(lamps[i]),
                      {0, 0});
    }
}

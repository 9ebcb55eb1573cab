#pragma once

#include <Dialog.h>

#include <QRect>
#include <QString>

class QRadioButton;

// Dialog 138 "Questions": the admission quiz. Four judged questions of three options each are shown one
// at a time; after the fourth the verdict is shown in words and with three lamps, and OK hands it to
// the view (1 unlocks the experiment).
class CStartDlg : public Dialog {
    Q_OBJECT
public:
    enum { IDD = 138 };
    enum Control {
        kNext = 1000,
        kPrevious = 1001,
        kFillKey = 1002, // the teacher's fill-in button
        kEditQuestion = 1003,
        kEditVariant1 = 1004,
        kEditVariant2 = 1005,
        kEditVariant3 = 1006,
        kRadio1 = 1007, // options 1..3 are the radio buttons kRadio1..kRadio3
        kRadio2 = 1008,
        kRadio3 = 1009,
    };
    // Settings key (organisation "Local AppWizard-Generated Applications", application "Mutavi") that
    // turns on the teacher's fill-in button 1002; off when absent.
    static constexpr const char* kTeacherShortcutKey = "Quiz/TeacherShortcut";

    explicit CStartDlg(QWidget* pParent = nullptr);

    static const DialogTemplate& Resource();
    static bool TeacherShortcutEnabled();

    // 1 if the recorded answers of questions 1 to 4 equal the key, else 0.
    int Judge() const;

    // Button handlers: 1000, 1001 and 1002.
    void OnNext();
    void OnPrevious();
    void OnFillKey();

    QString m_question;
    QString m_variant1;
    QString m_variant2;
    QString m_variant3;
    QString m_variantText[10][5];
    QString m_questionText[10];
    int m_given[10][5] = {};
    int m_key[10][5] = {};
    int m_current = 1;
    int m_passed = 0;
    QRadioButton* m_radio1 = nullptr;
    QRadioButton* m_radio2 = nullptr;
    QRadioButton* m_radio3 = nullptr;
    QRect m_dialogRect;

protected:
    void DoDataExchange(DataExchange* pDX) override;
    bool OnInitDialog() override;
    // The undecided set of lamps on every repaint.
    void OnPaint(Canvas& canvas) override;
    // The three lamps: the controls below them begin under them.
    QRect PictureArea(QSize clientSize) const override;

private:
    // The lamps of a client area that wide: 150 × 50 px at (a, 10), a = client width / 3.
    static QRect LampsArea(int clientWidth);
    void ReserveAllTexts();
    void ShowQuestion(int question);
    void SetRadioButtons(int question);
    void ShowVerdict();
    // Lamps left, middle and right at (a, 10), (a + 50, 10), (a + 100, 10) with a = client width / 3.
    void DrawLamps(Canvas& canvas, int left, int middle, int right);

    bool m_teacherShortcut = false;
};

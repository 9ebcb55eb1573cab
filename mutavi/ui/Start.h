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
    void OnPaint(QPainter& painter) override;

private:
    void ShowQuestion(int question);
    void SetRadioButtons(int question);
    void ShowVerdict();
    // Lamps left, middle and right at (a, 10), (a + 50, 10), (a + 100, 10) with a = client width / 3.
    void DrawLamps(QPainter& painter, int left, int middle, int right);

    bool m_teacherShortcut = false;
};

/*
 * Collects the student's own figures for the two extreme potentials and the equipotential lines.
 * The template shows the instructions and eight numbered edits, and DoDataExchange moves all the
 * values in one pass. Grading is not done here; the members only carry the entries to the caller.
 */
#include "PotentialDialog.h"

#include <DataExchange.h>

using enum ControlKind;

const DialogTemplate& CPotentialDialog::Resource() {
    static const DialogTemplate resource{
        IDD,
        QT_TR_NOOP("Задание Потенциалов Линий"),
        413,
        122,
        {
            {Edit, kEditMinPotential, "", 114, 48, 28, 12},
            {Edit, kEditMaxPotential, "", 279, 48, 28, 12},
            {Edit, kEditLinePotential1, "", 11, 89, 28, 12},
            {Edit, kEditLinePotential1 + 1, "", 49, 89, 28, 12},
            {Edit, kEditLinePotential1 + 2, "", 87, 89, 28, 12},
            {Edit, kEditLinePotential1 + 3, "", 125, 89, 28, 12},
            {Edit, kEditLinePotential1 + 4, "", 163, 89, 28, 12},
            {Edit, kEditLinePotential1 + 5, "", 201, 89, 28, 12},
            {Edit, kEditLinePotential1 + 6, "", 239, 89, 28, 12},
            {Edit, kEditLinePotential1 + 7, "", 277, 89, 28, 12},
            {DefaultPushButton, IDOK, QT_TR_NOOP("OK"), 368, 82, 38, 11},
            {PushButton, IDCANCEL, QT_TR_NOOP("Отмена"), 368, 97, 38, 11},
            {Static, IDC_STATIC,
             QT_TR_NOOP(
                 "Используя данный диалог Вы должны задать максимальный и минимальный потенциалы поля "),
             10, 3, 396, 8},
            {Static, IDC_STATIC, QT_TR_NOOP("Максимальный потенциал"), 174, 49, 96, 8},
            {Static, IDC_STATIC, QT_TR_NOOP("Минимальный потенциал"), 14, 49, 100, 8},
            {GroupBox, IDC_STATIC, QT_TR_NOOP("Потенциалы Линий"), 7, 65, 303, 44},
            {Edit, kEditLinePotential9, "", 315, 89, 28, 12, StyleHidden},
            {Static, IDC_STATIC, QT_TR_NOOP("1 (Min)"), 11, 76, 27, 8},
            {Static, IDC_STATIC, "2", 49, 76, 8, 8},
            {Static, IDC_STATIC, "3", 87, 76, 8, 8},
            {Static, IDC_STATIC, "4", 125, 76, 8, 8},
            {Static, IDC_STATIC, "5", 163, 76, 8, 8},
            {Static, IDC_STATIC, "6", 201, 76, 8, 8},
            {Static, IDC_STATIC, "7", 239, 76, 8, 8},
            {Static, IDC_STATIC, QT_TR_NOOP("8 (Max)"), 277, 76, 26, 8},
            {Static, IDC_STATIC, "9", 315, 76, 8, 8, StyleHidden},
            {Edit, kEditUnused, "", 394, 23, 12, 12, StyleHidden},
            {Static, IDC_STATIC,
             QT_TR_NOOP(
                 "Для вычисления DELTA разделите разность между максимальным и минимальным потенциалом на 7"),
             10, 31, 396, 8},
            {Static, IDC_STATIC, QT_TR_NOOP("и потенциалы каждой из линий."), 10, 17, 396, 8},
        },
        staticMetaObject.className(),
    };
    return resource;
}

CPotentialDialog::CPotentialDialog(QWidget* pParent) : Dialog(Resource(), pParent) {}

void CPotentialDialog::DoDataExchange(DataExchange* pDX) {
    Dialog::DoDataExchange(pDX);
    DDX_Text(pDX, kEditMaxPotential, m_maxPotential);
    DDX_Text(pDX, kEditMinPotential, m_minPotential);
    // Relies on consecutive identifiers: index 8 gives 1002 + 8 = 1010, the hidden ninth edit. The
    // bound equals the size of m_linePotential; one more pass would leave the array and reach
    // kEditUnused.
    for (int line = 0; line < 9; ++line)
        DDX_Text(pDX, kEditLinePotential1 + line, m_linePotential[line]);
}

// The base call has to stay, as it does the general set-up; its result is ignored and true is
// returned in any case.
bool CPotentialDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    return true;
}

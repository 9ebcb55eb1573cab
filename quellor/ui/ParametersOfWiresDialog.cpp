/*
 * Lets the user enter the geometry and potentials of three wires, their radius and one given
 * point. Resource() arranges the edits in one column per wire, and DoDataExchange ties each edit
 * to its float member. Nothing is computed here: the caller sets the members before the dialog and
 * reads them after it.
 */
#include "ParametersOfWiresDialog.h"

#include <DataExchange.h>

using enum ControlKind;

const DialogTemplate& CParametersOfWiresDialog::Resource() {
    // Each wire's rows stand at y 30, 56 and 82, 26 units apart, inside a group box that ends at
    // 13 + 88 = 101. A fourth row would fall at 108, outside the box and across the radius edit at
    // 107, so adding one means moving everything below.
    static const DialogTemplate resource{
        IDD,
        QT_TR_NOOP("Параметры Линии"),
        239,
        163,
        {
            {DefaultPushButton, IDOK, QT_TR_NOOP("OK"), 196, 146, 36, 10},
            {PushButton, IDCANCEL, QT_TR_NOOP("Отмена"), 196, 132, 36, 10},
            {Edit, kEditX1, "", 55, 30, 30, 14},
            {Edit, kEditX2, "", 126, 30, 30, 14},
            {Edit, kEditX3, "", 198, 30, 30, 14},
            {Edit, kEditY1, "", 55, 56, 30, 14},
            {Edit, kEditY2, "", 126, 56, 30, 14},
            {Edit, kEditY3, "", 198, 56, 30, 14},
            {GroupBox, IDC_STATIC, QT_TR_NOOP("Первый Провод"), 15, 13, 73, 88},
            {GroupBox, IDC_STATIC, QT_TR_NOOP("Второй Провод"), 88, 13, 73, 88},
            {GroupBox, IDC_STATIC, QT_TR_NOOP("Третий Провод"), 159, 13, 73, 88},
            {Static, IDC_STATIC, QT_TR_NOOP("X (м) = "), 22, 31, 27, 14},
            {Static, IDC_STATIC, QT_TR_NOOP("Y (м) = "), 22, 59, 27, 14},
            {Static, IDC_STATIC, QT_TR_NOOP("X (м) = "), 94, 31, 27, 14},
            {Static, IDC_STATIC, QT_TR_NOOP("Y (м) ="), 94, 59, 27, 14},
            {Static, IDC_STATIC, QT_TR_NOOP("X (м) ="), 164, 31, 23, 14},
            {Static, IDC_STATIC, QT_TR_NOOP("Y (м) ="), 164, 59, 23, 14},
            {Edit, kEditPotential1, "", 55, 82, 30, 14},
            {Edit, kEditPotential2, "", 126, 82, 30, 14},
            {Edit, kEditPotential3, "", 198, 82, 30, 14},
            {Static, IDC_STATIC, QT_TR_NOOP("Pt (В) = "), 22, 84, 27, 14},
            {Static, IDC_STATIC, QT_TR_NOOP("Pt (В) ="), 94, 84, 27, 14},
            {Static, IDC_STATIC, QT_TR_NOOP("Pt (В) ="), 164, 84, 27, 14},
            {Edit, kEditRadius, "", 107, 107, 30, 12},
            {Static, IDC_STATIC, QT_TR_NOOP("Радиус Проводов (м) = "), 15, 109, 82, 8},
            {Edit, kEditPointX, "", 47, 136, 30, 14},
            {Static, IDC_STATIC, QT_TR_NOOP("X (м) = "), 16, 138, 28, 8},
            {Static, IDC_STATIC, QT_TR_NOOP("Y (м) = "), 96, 138, 28, 8},
            {Edit, kEditPointY, "", 132, 136, 30, 14},
            {GroupBox, IDC_STATIC, QT_TR_NOOP("Координаты Заданной Точки"), 7, 125, 166, 31},
        },
        staticMetaObject.className(),
    };
    return resource;
}

CParametersOfWiresDialog::CParametersOfWiresDialog(QWidget* pParent) : Dialog(Resource(), pParent) {}

// pDX decides the direction, so one list of calls both fills the edits and reads them back.
void CParametersOfWiresDialog::DoDataExchange(DataExchange* pDX) {
    Dialog::DoDataExchange(pDX);
    // All twelve members are float and the identifiers are plain integers, so a mismatched pair
    // would still compile and quietly give one wire's value to another. Keep each identifier
    // beside the member with the same number.
    DDX_Text(pDX, kEditX1, m_x1);
    DDX_Text(pDX, kEditX2, m_x2);
    DDX_Text(pDX, kEditX3, m_x3);
    DDX_Text(pDX, kEditY1, m_y1);
    DDX_Text(pDX, kEditY2, m_y2);
    DDX_Text(pDX, kEditY3, m_y3);
    DDX_Text(pDX, kEditPotential1, m_pt1);
    DDX_Text(pDX, kEditPotential2, m_pt2);
    DDX_Text(pDX, kEditPotential3, m_pt3);
    // No range check follows this or the other transfers; the caller receives the numbers as they
    // were entered.
    DDX_Text(pDX, kEditRadius, m_radius);
    DDX_Text(pDX, kEditPointX, m_pointX);
    DDX_Text(pDX, kEditPointY, m_pointY);
}

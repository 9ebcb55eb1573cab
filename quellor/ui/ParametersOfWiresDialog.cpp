#include "ParametersOfWiresDialog.h"

#include <DataExchange.h>

using enum ControlKind;

const DialogTemplate& CParametersOfWiresDialog::Resource() {
    static const DialogTemplate resource{
        IDD,
        "Параметры Линии",
        239,
        163,
        {
            {DefaultPushButton, IDOK, "OK", 196, 146, 36, 10},
            {PushButton, IDCANCEL, "Отмена", 196, 132, 36, 10},
            {Edit, 1000, "", 55, 30, 30, 14},
            {Edit, 1001, "", 126, 30, 30, 14},
            {Edit, 1002, "", 198, 30, 30, 14},
            {Edit, 1003, "", 55, 56, 30, 14},
            {Edit, 1004, "", 126, 56, 30, 14},
            {Edit, 1005, "", 198, 56, 30, 14},
            {GroupBox, IDC_STATIC, "Первый Провод", 15, 13, 73, 88},
            {GroupBox, IDC_STATIC, "Второй Провод", 88, 13, 73, 88},
            {GroupBox, IDC_STATIC, "Третий Провод", 159, 13, 73, 88},
            {Static, IDC_STATIC, "X (м) = ", 22, 31, 27, 14},
            {Static, IDC_STATIC, "Y (м) = ", 22, 59, 27, 14},
            {Static, IDC_STATIC, "X (м) = ", 94, 31, 27, 14},
            {Static, IDC_STATIC, "Y (м) =", 94, 59, 27, 14},
            {Static, IDC_STATIC, "X (м) =", 164, 31, 23, 14},
            {Static, IDC_STATIC, "Y (м) =", 164, 59, 23, 14},
            {Edit, 1006, "", 55, 82, 30, 14},
            {Edit, 1007, "", 126, 82, 30, 14},
            {Edit, 1008, "", 198, 82, 30, 14},
            {Static, IDC_STATIC, "Pt (В) = ", 22, 84, 27, 14},
            {Static, IDC_STATIC, "Pt (В) =", 94, 84, 27, 14},
            {Static, IDC_STATIC, "Pt (В) =", 164, 84, 27, 14},
            {Edit, 1009, "", 107, 107, 30, 12},
            {Static, IDC_STATIC, "Радиус Проводов (м) = ", 15, 109, 82, 8},
            {Edit, 1010, "", 47, 136, 30, 14},
            {Static, IDC_STATIC, "X (м) = ", 16, 138, 28, 8},
            {Static, IDC_STATIC, "Y (м) = ", 96, 138, 28, 8},
            {Edit, 1011, "", 132, 136, 30, 14},
            {GroupBox, IDC_STATIC, "Координаты Заданной Точки", 7, 125, 166, 31},
        },
    };
    return resource;
}

CParametersOfWiresDialog::CParametersOfWiresDialog(QWidget* pParent) : Dialog(Resource(), pParent) {}

void CParametersOfWiresDialog::DoDataExchange(DataExchange* pDX) {
    Dialog::DoDataExchange(pDX);
    DDX_Text(pDX, 1000, m_x1);
    DDX_Text(pDX, 1001, m_x2);
    DDX_Text(pDX, 1002, m_x3);
    DDX_Text(pDX, 1003, m_y1);
    DDX_Text(pDX, 1004, m_y2);
    DDX_Text(pDX, 1005, m_y3);
    DDX_Text(pDX, 1006, m_pt1);
    DDX_Text(pDX, 1007, m_pt2);
    DDX_Text(pDX, 1008, m_pt3);
    DDX_Text(pDX, 1009, m_radius);
    DDX_Text(pDX, 1010, m_pointX);
    DDX_Text(pDX, 1011, m_pointY);
}

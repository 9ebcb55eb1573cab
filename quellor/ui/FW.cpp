/*
 * Asks for the four edges of the work field and carries them between the edits and the float
 * members, with range checks on two of them.
 */
#include "FW.h"

#include <DataExchange.h>

using enum ControlKind;

const DialogTemplate& CFW::Resource() {
    // QT_TR_NOOP only marks the texts for translation; the class name that ends the template is
    // the context they are catalogued under.
    static const DialogTemplate resource{
        IDD,
        QT_TR_NOOP("Размер Рабочего Поля"),
        275,
        66,
        {
            {DefaultPushButton, IDOK, QT_TR_NOOP("OK"), 217, 23, 50, 14},
            {PushButton, IDCANCEL, QT_TR_NOOP("Отмена"), 217, 38, 50, 14},
            {Edit, kEditXMin, "", 70, 10, 40, 14},
            {Static, IDC_STATIC, QT_TR_NOOP("Xmin (м) ="), 14, 14, 39, 8},
            {Static, IDC_STATIC, QT_TR_NOOP("Xmax (м) ="), 14, 41, 39, 8},
            {Edit, kEditXMax, "", 68, 38, 40, 14},
            {Static, IDC_STATIC, QT_TR_NOOP("Ymin (м) ="), 118, 14, 39, 8},
            {Static, IDC_STATIC, QT_TR_NOOP("Ymax (м) ="), 118, 41, 39, 8},
            {Edit, kEditYMin, "", 167, 10, 40, 14},
            {Edit, kEditYMax, "", 167, 38, 40, 14},
        },
        staticMetaObject.className(),
    };
    return resource;
}

CFW::CFW(QWidget* pParent) : Dialog(Resource(), pParent) {}

void CFW::DoDataExchange(DataExchange* pDX) {
    Dialog::DoDataExchange(pDX);
    DDX_Text(pDX, kEditXMin, m_xMin);
    // Has to follow the transfer of m_xMin, because it checks the member's value; placed earlier,
    // it would judge the previous number.
    DDV_MinMaxFloat(pDX, m_xMin, 0, 1000);
    DDX_Text(pDX, kEditXMax, m_xMax);
    DDX_Text(pDX, kEditYMin, m_yMin);
    DDX_Text(pDX, kEditYMax, m_yMax);
    DDV_MinMaxFloat(pDX, m_yMax, 0, 1000);
}

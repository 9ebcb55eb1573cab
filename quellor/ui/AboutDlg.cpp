/*
 * Lays out the About box as a table of controls and passes it to the Dialog constructor; the class
 * adds no behaviour of its own.
 */
#include "AboutDlg.h"

using enum ControlKind;

const DialogTemplate& CAboutDlg::Resource() {
    // Built on the first call and shared afterwards, so the returned reference stays valid until
    // the program ends.
    static const DialogTemplate resource{
        IDD,
        QT_TR_NOOP("О Программе..."),
        267,
        55,
        {
            {Icon, IDC_STATIC, ":/quellor/res/icon128.png", 11, 14, 20, 20, StyleNone,
             QT_TR_NOOP("Значок Quellor")},
            {Static, IDC_STATIC, QT_TR_NOOP("Quellor. Версия 2.0"), 40, 12, 155, 8},
            {Static, IDC_STATIC, QT_TR_NOOP("Лабораторная работа по ТОЭ"), 40, 25, 119, 8},
            {DefaultPushButton, IDOK, QT_TR_NOOP("OK"), 210, 7, 50, 14, StyleGroup},
        },
        staticMetaObject.className(),
    };
    return resource;
}

CAboutDlg::CAboutDlg(QWidget* pParent) : Dialog(Resource(), pParent) {}

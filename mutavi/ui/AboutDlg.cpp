/*
 * Builds the About box from a fixed template made on the first call of Resource() and shared by
 * later dialogs.
 */
#include "AboutDlg.h"

#include "MutaviBitmaps.h"

#include <QByteArray>

const DialogTemplate& CAboutDlg::Resource() {
    // Static because constData() points into this array: a local one would leave the static
    // template's icon entry with a dangling pointer after the first call.
    static const QByteArray iconPath = MutaviBitmaps::IconPath(128).toUtf8();
    static const DialogTemplate dialog{
        IDD,
        QT_TR_NOOP("About Mutavi"),
        235,
        55,
        {
            {ControlKind::Icon, IDC_STATIC, iconPath.constData(), 11, 17, 20, 20, StyleNone,
             QT_TR_NOOP("Mutavi icon")},
            {ControlKind::Static, IDC_STATIC, QT_TR_NOOP("Mutavi Version 1.0"), 40, 10, 119, 8},
            {ControlKind::Static, IDC_STATIC, QT_TR_NOOP("Laboratory work: mutual inductance of two coils"),
             40, 25, 180, 8},
            {ControlKind::DefaultPushButton, IDOK, QT_TR_NOOP("OK"), 178, 7, 50, 14, StyleGroup},
        },
        staticMetaObject.className(),
    };
    return dialog;
}

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(Resource(), parent) {}

/*
 * Displays the potentials of the eight lines and the two extremes in read-only edits and lets the
 * user copy them as a table. DoDataExchange puts the members into the edits; the copy shortcut
 * then has CopyText read the edits back as tab-separated rows for the clipboard. The members must
 * therefore be set before the dialog opens.
 */
#include "Pt_TestDialog.h"

#include <ClipboardTable.h>
#include <DataExchange.h>

#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QStringList>

using enum ControlKind;

const DialogTemplate& CPt_TestDialog::Resource() {
    static const DialogTemplate resource{
        IDD,
        QT_TR_NOOP("Потенциалы Линий (В)"),
        120,
        306,
        {
            {DefaultPushButton, IDOK, QT_TR_NOOP("OK"), 98, 292, 19, 11},
            {PushButton, IDCANCEL, QT_TR_NOOP("Cancel"), 105, 206, 12, 14, StyleHidden},
            {Edit, kEditMaxPotential, "", 20, 252, 66, 12, StyleReadOnly},
            {Edit, kEditMinPotential, "", 20, 277, 66, 12, StyleReadOnly},
            {Edit, kEditLinePotential1, "", 20, 17, 66, 12, StyleReadOnly},
            {Edit, kEditLinePotential1 + 1, "", 20, 43, 66, 12, StyleReadOnly},
            {Edit, kEditLinePotential1 + 2, "", 20, 69, 66, 12, StyleReadOnly},
            {Edit, kEditLinePotential1 + 3, "", 20, 95, 66, 12, StyleReadOnly},
            {Edit, kEditLinePotential1 + 4, "", 20, 122, 66, 12, StyleReadOnly},
            {Edit, kEditLinePotential1 + 5, "", 20, 149, 66, 12, StyleReadOnly},
            {Edit, kEditLinePotential1 + 6, "", 20, 176, 66, 12, StyleReadOnly},
            {Edit, kEditLinePotential8, "", 20, 204, 66, 12, StyleReadOnly},
            {Static, IDC_STATIC, QT_TR_NOOP("Максимальный Потенциал"), 10, 239, 98, 9},
            {Static, IDC_STATIC, QT_TR_NOOP("Минимальный Потенциал"), 10, 266, 98, 9},
            {Static, IDC_STATIC, QT_TR_NOOP("Потенциал Линии 8"), 20, 191, 73, 9},
            {Static, IDC_STATIC, QT_TR_NOOP("Потенциал Линии 7"), 20, 164, 73, 9},
            {Static, IDC_STATIC, QT_TR_NOOP("Потенциал Линии 6"), 20, 137, 73, 9},
            {Static, IDC_STATIC, QT_TR_NOOP("Потенциал Линии 5"), 20, 110, 73, 9},
            {Static, IDC_STATIC, QT_TR_NOOP("Потенциал Линии 4"), 20, 84, 73, 9},
            {Static, IDC_STATIC, QT_TR_NOOP("Потенциал Линии 3"), 20, 58, 73, 9},
            {Static, IDC_STATIC, QT_TR_NOOP("Потенциал Линии 2"), 20, 32, 73, 9},
            {Static, IDC_STATIC, QT_TR_NOOP("Потенциал Линии 1"), 20, 5, 73, 9},
        },
        staticMetaObject.className(),
    };
    return resource;
}

CPt_TestDialog::CPt_TestDialog(QWidget* pParent) : Dialog(Resource(), pParent) {
    // The dialog is the shortcut's parent and deletes it, so the captured this cannot outlive the
    // dialog.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    // Limits the shortcut to the dialog and its child widgets, leaving the copy key in other
    // windows alone.
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this,
            [this] { ClipboardTable::Put(ClipboardTable::FromTabSeparated(CopyText())); });
}

// Takes the text shown in the edits, not the float members, so the copy has the same digits as the
// screen.
QString CPt_TestDialog::CopyText() const {
    QStringList lines;
    auto add = [&](const QString& label, int edit) {
        const QLineEdit* line = Item<QLineEdit>(edit);
        // If the edit is not found, the row keeps its label with an empty value, so the table
        // still has ten rows of two columns.
        lines.append(label + '\t' + (line ? line->text() : QString()));
    };
    for (int i = 0; i < 8; ++i)
        add(tr("Потенциал Линии %1").arg(i + 1), kEditLinePotential1 + i);
    add(tr("Максимальный Потенциал"), kEditMaxPotential);
    add(tr("Минимальный Потенциал"), kEditMinPotential);
    // join puts breaks only between rows; the extra one ends the last row too.
    return lines.join('\n') + '\n';
}

void CPt_TestDialog::DoDataExchange(DataExchange* pDX) {
    Dialog::DoDataExchange(pDX);
    DDX_Text(pDX, kEditMaxPotential, m_maxPotential);
    DDX_Text(pDX, kEditMinPotential, m_minPotential);
    for (int line = 0; line < 8; ++line)
        DDX_Text(pDX, kEditLinePotential1 + line, m_linePotential[line]);
}

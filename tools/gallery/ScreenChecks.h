#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What a student would stumble on in a shown window, found from its widgets as laid out: a control
// outside the window, two controls over each other (a group box may hold others), a text cut in its
// label, button or edit, and text of the other language (ForeignWords, the rule the tests hold the
// views to).
class ScreenChecks {
public:
    static QStringList Check(const QWidget& window, const QString& language);

private:
    static void CheckPlacement(const QWidget& window, QStringList& problems);
    static void CheckTexts(const QWidget& window, const QString& language, QStringList& problems);
};

/*
 * Moves the name and group to and from the settings; a key never stored loads as an empty string,
 * which Printed turns into the rule.
 */
#include "StudentIdentity.h"

#include <QSettings>

StudentIdentity StudentIdentity::Load() {
    const QSettings settings;
    StudentIdentity student;
    student.name = settings.value(QString::fromLatin1(kNameKey)).toString();
    student.group = settings.value(QString::fromLatin1(kGroupKey)).toString();
    return student;
}

void StudentIdentity::Save() const {
    QSettings settings;
    settings.setValue(QString::fromLatin1(kNameKey), name);
    settings.setValue(QString::fromLatin1(kGroupKey), group);
}

QString StudentIdentity::Printed(const QString& value) {
    // Inner runs of blanks shrink too: "  Ann   Lee " prints as "Ann Lee".
    const QString text = value.simplified();
    return text.isEmpty() ? QStringLiteral("____________________") : text;
}

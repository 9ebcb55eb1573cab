#pragma once

#include <QDate>
#include <QString>

// Who hands a paper in: the student's name and group, entered once in a print preview and kept in the
// program's settings (Student/Name, Student/Group), and the day the paper is made. A report or a
// journal prints them on its first page.
struct StudentIdentity {
    static constexpr const char* kNameKey = "Student/Name";
    static constexpr const char* kGroupKey = "Student/Group";

    QString name;
    QString group;
    QDate date = QDate::currentDate();

    // The values kept in the settings of the running program, dated today.
    static StudentIdentity Load();
    void Save() const;

    // A field as printed: the entry without surrounding blanks, or a rule to fill in by hand.
    static QString Printed(const QString& value);
    QString PrintedName() const { return Printed(name); }
    QString PrintedGroup() const { return Printed(group); }
    // The date as ISO 8601 (2026-12-21), the same in every language.
    QString PrintedDate() const { return date.toString(Qt::ISODate); }
};

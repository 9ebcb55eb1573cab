#pragma once

#include "StudentIdentity.h"

#include <QWidget>

class QLineEdit;

// The student's name and group above a print preview: filled from the settings, kept there as they are
// typed, and announced so that the preview draws its first page anew. The labels are the program's,
// in its own language.
class StudentFields : public QWidget {
    Q_OBJECT
public:
    StudentFields(const QString& nameLabel, const QString& groupLabel, QWidget* parent = nullptr);

    StudentIdentity identity() const;
    QLineEdit* nameEdit() const { return m_name; }
    QLineEdit* groupEdit() const { return m_group; }

signals:
    void changed();

private:
    void Keep();

    QLineEdit* m_name;
    QLineEdit* m_group;
};

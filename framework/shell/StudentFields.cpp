/*
 * Shows two captioned edits in a row, filled from the stored identity. Typing in either one saves
 * both fields first and announces the change after, so a listener that loads the identity again
 * finds the new text.
 */
#include "StudentFields.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <tuple>

namespace {
constexpr int kMaxLength = 120; // characters of a name or a group: one line of the page
} // namespace

StudentFields::StudentFields(const QString& nameLabel, const QString& groupLabel, QWidget* parent)
    : QWidget(parent), m_name(new QLineEdit(this)), m_group(new QLineEdit(this)) {
    const StudentIdentity kept = StudentIdentity::Load();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (auto [edit, label, text] :
         {std::tuple{m_name, nameLabel, kept.name}, std::tuple{m_group, groupLabel, kept.group}}) {
        auto* caption = new QLabel(label, this);
        caption->setBuddy(edit);
        edit->setMaxLength(kMaxLength);
        edit->setText(text);
        // A screen reader gets the label without its mnemonic and colon: "&Name:" is read as
        // "Name".
        edit->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed());
        layout->addWidget(caption);
        layout->addWidget(edit, edit == m_name ? 3 : 1);
        // textEdited reports typing but not setText, so filling the edits from code saves nothing.
        connect(edit, &QLineEdit::textEdited, this, &StudentFields::Keep);
    }
}

StudentIdentity StudentFields::identity() const {
    StudentIdentity student;
    student.name = m_name->text();
    student.group = m_group->text();
    return student;
}

void StudentFields::Keep() {
    identity().Save();
    emit changed();
}

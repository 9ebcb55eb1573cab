/*
 * Stands between a journal that changes elsewhere and a view that must be told of each change. The
 * journal changes first, then the matching method here is called; m_rows still holds the old
 * count, and comparing the two shows whether one row really came or went. Cell texts are built on
 * request from the journal, while the column names are translated once, in the constructor.
 */
#include "JournalTableModel.h"

#include "Journal.h"
#include "JournalTable.h"

#include <QCoreApplication>

JournalTableModel::JournalTableModel(QObject* parent) : QAbstractTableModel(parent) {
    for (const std::string& name : JournalTable::ShownHeader())
        m_header << QCoreApplication::translate("JournalTable", name.c_str());
}

void JournalTableModel::Reset(const Journal* journal) {
    beginResetModel();
    m_journal = journal;
    m_rows = journal ? int(journal->size()) : 0;
    endResetModel();
}

// With 5 rows shown and 6 in the journal, an index from 0 to 5 is one insertion. With 7 in the
// journal the view would miss a row, so all is reset.
void JournalTableModel::RowInserted(int index) {
    if (!m_journal || index < 0 || index > m_rows || m_rows + 1 != int(m_journal->size()))
        return Reset(m_journal); // not a single insertion of what is shown: show it afresh
    // The count changes between the begin and end calls, as Qt requires: views may ask for
    // rowCount in either.
    beginInsertRows({}, index, index);
    ++m_rows;
    endInsertRows();
}

void JournalTableModel::RowRemoved(int index) {
    if (!m_journal || index < 0 || index >= m_rows || m_rows - 1 != int(m_journal->size()))
        return Reset(m_journal);
    beginRemoveRows({}, index, index);
    --m_rows;
    endRemoveRows();
}

// A table has no rows below a cell, so a valid parent gets 0.
int JournalTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int JournalTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_header.size());
}

QVariant JournalTableModel::data(const QModelIndex& index, int role) const {
    // Both counts are checked, as the journal may already be shorter than m_rows before RowRemoved
    // is called.
    if (!m_journal || !index.isValid() || index.row() >= m_rows ||
        std::size_t(index.row()) >= m_journal->size())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const std::size_t row = std::size_t(index.row());
    // As the bench shows them (JournalTable::ShownFields), the model's name translated.
    const std::vector<std::string> fields = JournalTable::ShownFields(m_journal->rows()[row], row + 1);
    if (std::size_t(index.column()) >= fields.size())
        return {};
    const QString field =
        QCoreApplication::translate("JournalTable", fields[std::size_t(index.column())].c_str());
    if (role == Qt::DisplayRole)
        return field;
    // A screen reader says the cell's column and row with its value: "M (H), row 3: 1.20e-05".
    return QCoreApplication::translate("JournalWindow", "%1, row %2: %3")
        .arg(m_header[index.column()])
        .arg(row + 1)
        .arg(field.trimmed().isEmpty() ? QCoreApplication::translate("JournalWindow", "empty")
                                       : field.trimmed());
}

QVariant JournalTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_header.size())
        return m_header[section];
    // Row headings and other roles get Qt's defaults.
    return QAbstractTableModel::headerData(section, orientation, role);
}

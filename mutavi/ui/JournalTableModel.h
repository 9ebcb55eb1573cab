#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class Journal;

// The journal's rows as a table for the view: each cell's text from JournalTable::Fields, formatted
// when it is shown, so that a recording costs one row however long the journal is. The model follows a
// journal it does not own: RowInserted and RowRemoved after a row's change, Reset after any other.
class JournalTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit JournalTableModel(QObject* parent = nullptr);

    // The journal shown from now on (it must outlive the model, or be replaced before it goes).
    void Reset(const Journal* journal);
    // The journal gained the row at index, or lost it; the other rows are as they were.
    void RowInserted(int index);
    void RowRemoved(int index);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const Journal* m_journal = nullptr;
    int m_rows = 0; // the rows the view knows of: the journal's, between changes
    QStringList m_header;
};

#include "JournalWindow.h"

#include "JournalPlotView.h"
#include "JournalTable.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

JournalWindow::JournalWindow(QWidget* parent)
    : QWidget(parent), m_status(new QLabel(this)), m_table(new QTableWidget(this)),
      m_plotView(new JournalPlotView(this)) {
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->setMinimumSize(120, 80);
    m_plotView->setMinimumSize(160, 120);
    setAccessibleName(tr("Journal"));
    m_table->setAccessibleName(tr("Journal table"));
    // Side by side: the pane under the bench is wider than it is high.
    auto* body = new QHBoxLayout;
    body->addWidget(m_table, 1);
    body->addWidget(m_plotView, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addWidget(m_status);
    layout->addLayout(body, 1);
}

void JournalWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        emit dismissed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void JournalWindow::Announce(const QString& text) {
    m_status->setText(text); // QLabel tells the accessibility layer of its changed name
}

void JournalWindow::Show(const Journal& journal, const JournalPlot& plot) {
    const int selected = SelectedRow();
    QStringList header;
    for (const std::string& name : JournalTable::Header())
        header << QCoreApplication::translate("JournalTable", name.c_str());
    m_table->clear();
    m_table->setColumnCount(int(header.size()));
    m_table->setHorizontalHeaderLabels(header);
    m_table->setRowCount(int(journal.size()));
    for (std::size_t r = 0; r < journal.size(); ++r) {
        const std::vector<std::string> fields = JournalTable::Fields(journal.rows()[r], r + 1);
        for (std::size_t c = 0; c < fields.size(); ++c) {
            const QString field = QString::fromStdString(fields[c]);
            auto* item = new QTableWidgetItem(field);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A screen reader says the cell's column and row with its value: "M (H), row 3: 1.20e-05".
            item->setData(Qt::AccessibleTextRole,
                          tr("%1, row %2: %3")
                              .arg(header[int(c)])
                              .arg(r + 1)
                              .arg(field.trimmed().isEmpty() ? tr("empty") : field.trimmed()));
            m_table->setItem(int(r), int(c), item);
        }
    }
    m_table->resizeColumnsToContents();
    if (m_table->rowCount() > 0)
        m_table->scrollToBottom(); // the newest reading in sight
    SelectRow(std::min(selected, m_table->rowCount() - 1));
    m_plotView->SetPlot(plot);
}

int JournalWindow::SelectedRow() const {
    const QList<QTableWidgetSelectionRange> ranges = m_table->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void JournalWindow::SelectRow(int row) {
    m_table->clearSelection();
    if (row >= 0 && row < m_table->rowCount())
        m_table->selectRow(row);
}

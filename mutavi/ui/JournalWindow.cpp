#include "JournalWindow.h"

#include "JournalPlotView.h"
#include "JournalTableModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace {

// The widest texts of the columns' formats: the row number of a full journal, and a number as
// JournalTable::Number writes a reading (seventeen significant digits at most, a sign and a point).
const QString kWidestNumber = QStringLiteral("10000");
const QString kWidestReading = QStringLiteral("-0.88888888888888888");

} // namespace

JournalWindow::JournalWindow(QWidget* parent)
    : QWidget(parent), m_status(new QLabel(this)), m_model(new JournalTableModel(this)),
      m_table(new QTableView(this)), m_plotView(new JournalPlotView(this)) {
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    // Every row one line high: the view places rows without measuring them.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setMinimumSize(120, 80);
    m_plotView->setMinimumSize(160, 120);
    setAccessibleName(tr("Journal"));
    m_table->setAccessibleName(tr("Journal table"));
    SizeColumns();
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

void JournalWindow::SizeColumns() {
    const QFontMetrics cells = m_table->fontMetrics();
    const QFontMetrics header = m_table->horizontalHeader()->fontMetrics();
    constexpr int kPadding = 12; // px: the cell's margins and the header's sort mark room
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const int field = cells.horizontalAdvance(c == 0 ? kWidestNumber : kWidestReading);
        const int title = header.horizontalAdvance(m_model->headerData(c, Qt::Horizontal).toString());
        m_table->setColumnWidth(c, std::max(field, title) + kPadding);
    }
}

void JournalWindow::Show(const Journal& journal, const JournalPlot& plot) {
    const int selected = SelectedRow();
    m_model->Reset(&journal);
    if (m_model->rowCount() > 0)
        m_table->scrollToBottom(); // the newest reading in sight
    SelectRow(std::min(selected, m_model->rowCount() - 1));
    ShowPlot(plot);
}

void JournalWindow::ShowRowInserted(int index) {
    m_model->RowInserted(index);
    if (index == m_model->rowCount() - 1)
        m_table->scrollToBottom();
}

bool JournalWindow::AddReadingToPlot(const JournalRow& row) {
    return m_plotView->AddReading(row);
}

void JournalWindow::ShowRowRemoved(int index) {
    m_model->RowRemoved(index);
}

void JournalWindow::ShowPlot(JournalPlot plot) {
    m_plotView->SetPlot(std::move(plot));
}

int JournalWindow::SelectedRow() const {
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void JournalWindow::SelectRow(int row) {
    m_table->clearSelection();
    if (row >= 0 && row < m_model->rowCount())
        m_table->selectRow(row);
}

#include "JournalWindow.h"

#include "JournalPlotView.h"
#include "JournalTable.h"
#include "MutaviCommands.h"

#include "StandardCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

JournalWindow::JournalWindow(QWidget* parent, Execute execute)
    : QWidget(parent, Qt::Window), m_table(new QTableWidget(this)), m_plotView(new JournalPlotView(this)),
      m_execute(std::move(execute)) {
    setWindowTitle(tr("Journal - Mutavi"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 2);
    layout->addWidget(m_plotView, 3);
    resize(900, 720);
    AddShortcut(QKeySequence(Qt::Key_Delete), MutaviCommands::DeleteRow);
    AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), StandardCommand::EditUndo);
    AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), StandardCommand::EditRedo);
    AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), StandardCommand::EditCopy);
}

// Escape closes the window, as it closes a dialog; the table passes it on.
void JournalWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void JournalWindow::AddShortcut(const QKeySequence& keys, int id) {
    auto* action = new QAction(this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, id] { m_execute(id); });
    addAction(action);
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
            auto* item = new QTableWidgetItem(QString::fromStdString(fields[c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(int(r), int(c), item);
        }
    }
    m_table->resizeColumnsToContents();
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

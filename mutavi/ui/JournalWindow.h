#pragma once

#include <QWidget>

#include <functional>

class Journal;
class JournalPlot;
class JournalPlotView;
class QKeyEvent;
class QTableWidget;

// The journal's own window: the table of readings and, below it, the plot of M against X. Del, Ctrl+Z
// and Ctrl+C here run the frame's commands of the same keys; Escape closes it.
class JournalWindow : public QWidget {
    Q_OBJECT
public:
    using Execute = std::function<void(int id)>;

    JournalWindow(QWidget* parent, Execute execute);

    void Show(const Journal& journal, const JournalPlot& plot);
    // The row selected in the table (from 0), or −1.
    int SelectedRow() const;
    void SelectRow(int row);

    QTableWidget* table() const { return m_table; }
    JournalPlotView* plotView() const { return m_plotView; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddShortcut(const QKeySequence& keys, int id);

    QTableWidget* m_table;
    JournalPlotView* m_plotView;
    Execute m_execute;
};

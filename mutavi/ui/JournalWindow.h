#pragma once

#include <QWidget>

class Journal;
class JournalPlot;
class JournalPlotView;
class QKeyEvent;
class QLabel;
class QTableWidget;

// The journal's pane beside the bench: a line saying what was last recorded, the table of readings
// and, right of it, the plot of M against X. The frame's accelerators (Del, Ctrl+Z, Ctrl+Y, Ctrl+C) work
// here too; Escape asks for the pane to be put away (dismissed), the keyboard going back to the bench.
class JournalWindow : public QWidget {
    Q_OBJECT
public:
    explicit JournalWindow(QWidget* parent = nullptr);

    void Show(const Journal& journal, const JournalPlot& plot);
    // The row selected in the table (from 0), or −1.
    int SelectedRow() const;
    void SelectRow(int row);
    // Writes the line over the table; a screen reader hears it as the line's new name.
    void Announce(const QString& text);

    QTableWidget* table() const { return m_table; }
    JournalPlotView* plotView() const { return m_plotView; }
    QLabel* statusLine() const { return m_status; }

signals:
    void dismissed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_status;
    QTableWidget* m_table;
    JournalPlotView* m_plotView;
};

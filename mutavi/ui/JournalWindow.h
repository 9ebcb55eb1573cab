#pragma once

#include <QWidget>

class Journal;
struct JournalRow;
class JournalPlot;
class JournalPlotView;
class QKeyEvent;
class QLabel;
class JournalTableModel;
class QTableView;

// The journal's pane beside the bench: a line saying what was last recorded, the table of readings
// and, right of it, the plot of M against X. The frame's accelerators (Del, Ctrl+Z, Ctrl+Y, Ctrl+C) work
// here too; Escape asks for the pane to be put away (dismissed), the keyboard going back to the bench.
class JournalWindow : public QWidget {
    Q_OBJECT
public:
    explicit JournalWindow(QWidget* parent = nullptr);

    // The whole journal afresh (a new, opened or cleared journal; a standalone window).
    void Show(const Journal& journal, const JournalPlot& plot);
    // One row of the shown journal came or went: the table inserts or removes that row alone, the newest
    // reading kept in sight.
    void ShowRowInserted(int index);
    // The journal's new last row added to the plot shown, not built again.
    // False when the plot must be built afresh (JournalPlot::AddReading).
    bool AddReadingToPlot(const JournalRow& row);
    void ShowRowRemoved(int index);
    // The plot from now on; drawn at most once a frame however often it changes.
    void ShowPlot(JournalPlot plot);
    // The row selected in the table (from 0), or −1.
    int SelectedRow() const;
    void SelectRow(int row);
    // Writes the line over the table; a screen reader hears it as the line's new name.
    void Announce(const QString& text);

    QTableView* table() const { return m_table; }
    JournalPlotView* plotView() const { return m_plotView; }
    QLabel* statusLine() const { return m_status; }

signals:
    void dismissed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Columns as wide as their header or their widest field's format, whichever is wider: set once, not
    // measured over every cell.
    void SizeColumns();

    QLabel* m_status;
    JournalTableModel* m_model;
    QTableView* m_table;
    JournalPlotView* m_plotView;
};

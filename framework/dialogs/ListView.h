#pragma once

#include "ClipboardTable.h"

#include <QString>
#include <QTreeWidget>

// A report-style list: a header row of column headings over rows of text cells. Rows and columns are
// numbered from 0; the first column is the row's label column. A heading wider than its column is
// cut at its end with an ellipsis, as the old header control showed it. Ctrl+C copies cells to the
// clipboard as text (CopyText) and as an HTML table of the same cells (ClipboardTable).
class ListView : public QTreeWidget {
    Q_OBJECT
public:
    enum class Align { Left, Center, Right };

    explicit ListView(QWidget* parent = nullptr);

    // Width inside the frame, in pixels (what the old list's client rectangle gave).
    int ClientWidth() const;

    // Appends a column with its heading, alignment and width in pixels; returns its index. The first
    // column's heading names the list for a screen reader unless a name was given.
    int InsertColumn(const QString& heading, Align align, int width);
    int ColumnCount() const { return columnCount(); }
    QString ColumnHeading(int column) const;
    // The heading as the header shows it: whole, or cut with an ellipsis when its column is too narrow.
    QString ShownHeading(int column) const;
    // Pixels a column needs to show the text whole in the header.
    int HeadingWidth(const QString& heading) const;
    Align ColumnAlign(int column) const;
    int ColumnWidth(int column) const { return columnWidth(column); }

    // Appends a row whose first cell holds the text; returns its index.
    int InsertItem(const QString& text = QString());
    int ItemCount() const { return topLevelItemCount(); }
    // Cell (row, column); out-of-range cells are ignored on writing and empty on reading.
    void SetItemText(int row, int column, const QString& text);
    QString ItemText(int row, int column) const;
    // The full value of a number that the cell shows rounded; the clipboard's HTML carries it.
    void SetItemValue(int row, int column, double value);
    // What a screen reader says for a cell (its accessible text): "α(1,2): 1.234e-01".
    void SetItemName(int row, int column, const QString& name);

    // The selected cells as tab-separated text, a line per row; with none selected, every cell under
    // a line of the full headings. Cells as they show, without their padding blanks.
    QString CopyText() const;
    // The same cells, each number with its value (SetItemValue, else what its text reads as).
    ClipboardTable::Rows CopyCells() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Qt::Alignment QtAlign(int column) const;
    int HeadingMargin() const;
    // Shows the column's full heading, or as much as fits followed by an ellipsis.
    void FitHeading(int column);
};

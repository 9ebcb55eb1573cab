/*
 * Turns a matrix or a vector into rows of text and puts them into a ListView, using indices 1 to 3
 * and leaving index 0 unread. MatrixCells and VectorCells make the text alone; FillMatrix and
 * FillVector pass it to Fill together with a function that gives the unrounded numbers. AddColumns
 * has to run before them, because Fill builds the cell names from the column headings.
 */
#include "ResultTable.h"

#include <ListView.h>

#include <QString>

#include <algorithm>
#include <utility>

namespace {

QString Number(int n) {
    return QString::asprintf("%2i ", n);
}

// Four significant digits: 0.0123456 becomes "1.235e-02 ".
QString Value(double value) {
    return QString::asprintf("%.3e ", value);
}

ResultTable::Cells EmptyRows(int count, bool columnNumbers) {
    // Cells start out empty, and Fill passes over those that stay so. Without column numbers, row
    // 0 is therefore a blank row.
    ResultTable::Cells cells(count, QStringList(4));
    if (columnNumbers)
        for (int j = 1; j <= 3; ++j)
            cells[0][j] = Number(j);
    return cells;
}

// A value cell's name as a person says it: the column's heading "alpha(i,j)" with its symbol in Greek
// and the cell's row and column for i and j, "α(1,2)"; a vector's "tau(i)" takes the column, "τ(2)".
QString CellName(const QString& heading, int row, int column) {
    static const std::pair<const char*, const char*> kSymbols[] = {
        {"alpha", "α"}, {"betta", "β"}, {"tau", "τ"}};
    QString name = heading;
    for (const auto& [latin, greek] : kSymbols)
        if (name.startsWith(QLatin1String(latin)))
            name.replace(0, int(qstrlen(latin)), QString::fromUtf8(greek));
    // The ending is cut off by its length, 5 characters here and 3 below. "betta(i,j)" in row 2,
    // column 3 has become "β(i,j)" by now and gives "β(2,3)". A heading with neither ending is
    // returned without indices.
    if (name.endsWith(QStringLiteral("(i,j)")))
        return name.chopped(5) + QStringLiteral("(%1,%2)").arg(row).arg(column);
    if (name.endsWith(QStringLiteral("(i)")))
        return name.chopped(3) + QStringLiteral("(%1)").arg(column);
    return name;
}

// The cells as the dialog shows them, each value cell named for a screen reader; a value keeps its full
// precision for the clipboard.
void Fill(ListView* list, const ResultTable::Cells& cells, const auto& valueAt) {
    for (std::size_t row = 0; row < cells.size(); ++row) {
        list->InsertItem();
        // The label " 2 " gives 2. An empty label does not parse and gives 0, which keeps the
        // heading row from being named.
        const int label = cells[row][0].trimmed().toInt(); // the row's number, 0 on the heading row
        for (int column = 0; column < cells[row].size(); ++column) {
            if (cells[row][column].isEmpty())
                continue;
            list->SetItemText(int(row), column, cells[row][column]);
            if (label > 0 && column > 0)
                list->SetItemName(int(row), column,
                                  CellName(list->ColumnHeading(column), label, column) +
                                      QStringLiteral(": ") + cells[row][column].trimmed());
        }
        // Row 0 holds no numbers, so valueAt is asked only for rows and columns from 1 up.
        for (int column = 1; row > 0 && column <= 3; ++column)
            list->SetItemValue(int(row), column, valueAt(int(row), column));
    }
}

} // namespace

void ResultTable::AddColumns(ListView* list, const QString& text, const char* valueHeading, int width) {
    const int headingWidth = std::max(width, list->HeadingWidth(text));
    // With width 80 and a heading of 140, each value column gets (320 - 140) / 3 = 60 and the
    // total stays 320. A heading wider than all four widths leaves the value columns 0, never a
    // negative width.
    const int valueWidth = headingWidth == width ? width : std::max(0, 4 * width - headingWidth) / 3;
    list->InsertColumn(text, ListView::Align::Center, headingWidth);
    for (int column = 1; column <= 3; ++column)
        list->InsertColumn(QString::fromUtf8(valueHeading), ListView::Align::Center, valueWidth);
}

ResultTable::Cells ResultTable::MatrixCells(const double (&matrix)[4][4], bool columnNumbers) {
    Cells cells = EmptyRows(4, columnNumbers);
    for (int i = 1; i <= 3; ++i) {
        cells[i][0] = Number(i);
        // The indices are swapped: row 1, column 2 shows matrix[2][1].
        for (int j = 1; j <= 3; ++j)
            cells[i][j] = Value(matrix[j][i]);
    }
    return cells;
}

ResultTable::Cells ResultTable::VectorCells(const double (&vector)[4], bool columnNumbers) {
    Cells cells = EmptyRows(2, columnNumbers);
    // The label also matters to Fill, which names value cells only in rows whose label is above 0.
    cells[1][0] = Number(1);
    for (int j = 1; j <= 3; ++j)
        cells[1][j] = Value(vector[j]);
    return cells;
}

void ResultTable::FillMatrix(ListView* list, const double (&matrix)[4][4], bool columnNumbers) {
    // The same swap as in MatrixCells; if the two differed, the stored value would not belong to
    // the text shown.
    Fill(list, MatrixCells(matrix, columnNumbers), [&](int i, int j) { return matrix[j][i]; });
}

void ResultTable::FillVector(ListView* list, const double (&vector)[4], bool columnNumbers) {
    // The row is ignored, since the vector fills row 1 only.
    Fill(list, VectorCells(vector, columnNumbers), [&](int, int j) { return vector[j]; });
}

#pragma once

#include <QStringList>

#include <vector>

class ListView;

// The report lists of the result dialogs: row and column numbers "%2i ", values "%.3e ". The cells are
// made here once, for the dialogs' lists and for the lab report.
class ResultTable {
public:
    using Cells = std::vector<QStringList>; // rows of four cells: the row label, then columns 1..3

    // A heading column, then three columns with the same heading, all centred and of one width; a
    // heading too long for that width widens its column to show it whole, and the three value columns
    // share what is left of the four widths.
    static void AddColumns(ListView* list, const char* heading, const char* valueHeading, int width);
    // Rows 0..3: row numbers in column 0, column numbers in row 0 when asked for, and in row i,
    // column j element (j, i) of the matrix.
    static Cells MatrixCells(const double (&matrix)[4][4], bool columnNumbers);
    // Rows 0 and 1: the row number 1, column numbers in row 0 when asked for, and the vector in row 1.
    static Cells VectorCells(const double (&vector)[4], bool columnNumbers);
    static void FillMatrix(ListView* list, const double (&matrix)[4][4], bool columnNumbers);
    static void FillVector(ListView* list, const double (&vector)[4], bool columnNumbers);
};

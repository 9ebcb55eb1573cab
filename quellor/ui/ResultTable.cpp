#include "ResultTable.h"

#include <ListView.h>

#include <QString>

#include <algorithm>

namespace {

QString Number(int n) {
    return QString::asprintf("%2i ", n);
}

QString Value(double value) {
    return QString::asprintf("%.3e ", value);
}

void AddRows(ListView* list, int count, bool columnNumbers) {
    for (int row = 0; row < count; ++row)
        list->InsertItem();
    if (columnNumbers)
        for (int j = 1; j <= 3; ++j)
            list->SetItemText(0, j, Number(j));
}

} // namespace

void ResultTable::AddColumns(ListView* list, const char* heading, const char* valueHeading, int width) {
    const QString text = QString::fromUtf8(heading);
    const int headingWidth = std::max(width, list->HeadingWidth(text));
    const int valueWidth = headingWidth == width ? width : (4 * width - headingWidth) / 3;
    list->InsertColumn(text, ListView::Align::Center, headingWidth);
    for (int column = 1; column <= 3; ++column)
        list->InsertColumn(QString::fromUtf8(valueHeading), ListView::Align::Center, valueWidth);
}

void ResultTable::FillMatrix(ListView* list, const double (&matrix)[4][4], bool columnNumbers) {
    AddRows(list, 4, columnNumbers);
    for (int i = 1; i <= 3; ++i) {
        list->SetItemText(i, 0, Number(i));
        for (int j = 1; j <= 3; ++j)
            list->SetItemText(i, j, Value(matrix[j][i]));
    }
}

void ResultTable::FillVector(ListView* list, const double (&vector)[4], bool columnNumbers) {
    AddRows(list, 2, columnNumbers);
    list->SetItemText(1, 0, Number(1));
    for (int j = 1; j <= 3; ++j)
        list->SetItemText(1, j, Value(vector[j]));
}

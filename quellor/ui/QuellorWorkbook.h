#pragma once

#include "FieldModel.h"

#include <SpreadsheetBook.h>

#include <QString>

class CQuellorDoc;

// A study's tables as a workbook for a spreadsheet (XlsxFile): every value a number at full precision,
// shown with the digits the program shows it with, the units in the headings, the texts in the chosen
// language. Tables: the line, the work field, the six coefficient tables of the result dialogs (α, β,
// τ, C, G, I, laid out as the dialogs lay them: column i holds element (i, j) of row j), the field and
// line quantities, the graded potentials with the student's entries, and the marked points.
class QuellorWorkbook {
public:
    // The marked points alone ("Файл → Экспорт точек…"): the potentials of the given model.
    static SpreadsheetBook Marks(const CQuellorDoc& doc, FieldModel model = FieldModel::Course);
    // Every table of the lab report, one sheet each, in the course's model.
    static SpreadsheetBook Tables(const CQuellorDoc& doc);
    // Writes the book whole or not at all: an empty text, or the reason in one line.
    static QString Save(const SpreadsheetBook& book, const QString& path);
};

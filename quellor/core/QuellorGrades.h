#pragma once

#include "SpreadsheetBook.h"

#include <string>

class CQuellorDoc;

// A class's grades, one row per study: the file's name, the entered maximum and minimum, the eight
// entered line potentials, the nine grades (the extremes, then lines 1 to 8; 1 accepted, 0 not), the
// number of accepted lines and of marked points. A study that could not be read gets its row with the
// reason. As tab-separated text, as CSV, or as the sheet "grades" of a workbook with the same headings;
// the entries to full precision (CsvText::Number), so that a teacher sees what was entered.
class QuellorGrades {
public:
    enum class Format { Text, Csv };

    static std::string Header(Format format);
    static std::string Row(Format format, const std::string& name, const CQuellorDoc& doc);
    static std::string FailedRow(Format format, const std::string& name, const std::string& reason);

    static SpreadsheetBook::Sheet& AddSheet(SpreadsheetBook& book);
    static void AddRow(SpreadsheetBook::Sheet& sheet, const std::string& name, const CQuellorDoc& doc);
    static void AddFailedRow(SpreadsheetBook::Sheet& sheet, const std::string& name,
                             const std::string& reason);
};

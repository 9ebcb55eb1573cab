/*
 * Turns a graded study into one row of a grade table, either as a line of text or as a row of a
 * spreadsheet sheet. Both outputs draw on the same headings and cells, so their columns agree. A
 * study that could not be processed gets a row of equal width holding just its name and the
 * reason. Nothing is graded here: the stored grades are read as they stand, so grading has to come
 * first.
 */
#include "QuellorGrades.h"

#include "CsvText.h"
#include "QuellorDoc.h"

#include <vector>

namespace {

using Cell = SpreadsheetBook::Cell;

// The sum is 23 and must equal the number of fields in both Headings and Cells; FailedCells relies
// on it to put the reason under "error".
constexpr int kColumns = 1 + 2 + 8 + 9 + 2 + 1; // name, entries, grades, counts, error

std::vector<std::string> Headings() {
    std::vector<std::string> fields = {"file", "entered_max_V", "entered_min_V"};
    for (int i = 1; i <= 8; ++i)
        fields.push_back("line" + std::to_string(i) + "_V");
    fields.push_back("ok_extremes");
    for (int i = 1; i <= 8; ++i)
        fields.push_back("ok_line" + std::to_string(i));
    for (const char* name : {"accepted_lines", "marks", "error"})
        fields.push_back(name);
    return fields;
}

std::vector<Cell> Cells(const std::string& name, const CQuellorDoc& doc) {
    std::vector<Cell> cells = {name, SpreadsheetBook::FloatValue(doc.m_enteredMax),
                               SpreadsheetBook::FloatValue(doc.m_enteredMin)};
    for (float level : doc.m_enteredLevel)
        cells.push_back(SpreadsheetBook::FloatValue(level));
    // Index 0 is the grade of the extremes and 1..8 those of the lines, the order of ok_extremes,
    // ok_line1..ok_line8.
    for (int i = 0; i < 9; ++i)
        cells.push_back(double(doc.m_answerOk[i]));
    cells.push_back(double(doc.AcceptedLines()));
    cells.push_back(double(doc.m_markCount));
    // The empty error text keeps the row at full width.
    cells.push_back(std::string());
    return cells;
}

std::vector<Cell> FailedCells(const std::string& name, const std::string& reason) {
    // Cells between the name and the reason stay default-constructed, so no grade is reported as
    // 0.
    std::vector<Cell> cells(kColumns);
    cells.front() = name;
    cells.back() = reason;
    return cells;
}

std::string Join(QuellorGrades::Format format, const std::vector<std::string>& fields) {
    if (format == QuellorGrades::Format::Csv)
        return CsvText::Record(fields);
    std::string line;
    // The tab precedes each field but the first, so a line has no trailing tab; fields go in
    // unquoted.
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i > 0 ? "\t" : "") + fields[i];
    return line + "\n";
}

std::string Join(QuellorGrades::Format format, const std::vector<Cell>& cells) {
    std::vector<std::string> fields;
    for (const Cell& cell : cells)
        fields.push_back(SpreadsheetBook::Text(cell));
    return Join(format, fields);
}

} // namespace

std::string QuellorGrades::Header(Format format) {
    return Join(format, Headings());
}

std::string QuellorGrades::Row(Format format, const std::string& name, const CQuellorDoc& doc) {
    return Join(format, Cells(name, doc));
}

std::string QuellorGrades::FailedRow(Format format, const std::string& name, const std::string& reason) {
    return Join(format, FailedCells(name, reason));
}

SpreadsheetBook::Sheet& QuellorGrades::AddSheet(SpreadsheetBook& book) {
    std::vector<SpreadsheetBook::Column> columns;
    // The heading's ending picks the number format: "line3_V" gets "General", "ok_line3" gets "0".
    // Renaming a potential's heading can therefore change how its values are displayed.
    for (const std::string& heading : Headings())
        columns.push_back({heading, heading.ends_with("_V") ? "General" : "0"});
    return book.AddSheet("grades", columns);
}

void QuellorGrades::AddRow(SpreadsheetBook::Sheet& sheet, const std::string& name, const CQuellorDoc& doc) {
    sheet.rows.push_back(Cells(name, doc));
}

void QuellorGrades::AddFailedRow(SpreadsheetBook::Sheet& sheet, const std::string& name,
                                 const std::string& reason) {
    sheet.rows.push_back(FailedCells(name, reason));
}

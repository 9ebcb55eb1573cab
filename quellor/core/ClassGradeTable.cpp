/*
 * Gathers one row of cells per study and renders the rows as text, as CSV or as a workbook sheet,
 * with a summary row computed on demand. Headings, AddStudy and AddUnreadable must agree on the
 * number and order of the columns, 43 in all, because cells carry no column name. The counters
 * behind the summary are updated as the rows are added, so both outputs draw on the same state.
 */
#include "ClassGradeTable.h"

#include "CsvText.h"
#include "GradingRule.h"
#include "QuellorDoc.h"

namespace {

using Cell = SpreadsheetBook::Cell;

// One graded quantity's entered and computed potential (V) and its deviation in whole per cent.
void AddGraded(std::vector<Cell>& cells, float entered, float computed) {
    // The order of the three cells must match the suffixes in AddGradedHeadings. An entered 12 V
    // against a computed 10 V gives the cells 12, 10 and 20.
    cells.push_back(SpreadsheetBook::FloatValue(entered));
    cells.push_back(SpreadsheetBook::FloatValue(computed));
    cells.push_back(GradingRule::DeviationPercent(entered, computed)); // infinite: an empty cell
}

// For "max" this yields max_entered_V, max_computed_V and max_deviation_pct. AddSheet recognises
// the potentials by the ending "_V", so renaming a suffix also changes number formats.
void AddGradedHeadings(std::vector<std::string>& headings, const std::string& name) {
    for (const char* part : {"_entered_V", "_computed_V", "_deviation_pct"})
        headings.push_back(name + part);
}

std::string Join(ClassGradeTable::Format format, const std::vector<Cell>& cells) {
    std::vector<std::string> fields;
    for (const Cell& cell : cells)
        fields.push_back(SpreadsheetBook::Text(cell));
    if (format == ClassGradeTable::Format::Csv)
        return CsvText::Record(fields);
    std::string line;
    // The tab goes before every field but the first, so an empty cell still holds its place: a,
    // empty, b becomes "a\t\tb".
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i > 0 ? "\t" : "") + fields[i];
    return line + "\n";
}

} // namespace

std::vector<std::string> ClassGradeTable::Headings() {
    std::vector<std::string> headings = {"file"};
    AddGradedHeadings(headings, "max");
    AddGradedHeadings(headings, "min");
    headings.push_back("ok_extremes");
    for (int i = 1; i <= 8; ++i) {
        const std::string line = "line" + std::to_string(i);
        AddGradedHeadings(headings, line);
        headings.push_back("ok_" + line);
    }
    for (const char* name : {"accepted_lines", "marks", "error"})
        headings.push_back(name);
    return headings;
}

void ClassGradeTable::AddStudy(const std::string& name, const CQuellorDoc& doc) {
    // The reference points into m_rows and stays valid only while no further row is added, so the
    // row is completed before anything else can append.
    std::vector<Cell>& cells = m_rows.emplace_back();
    cells.push_back(name);
    AddGraded(cells, doc.m_enteredMax, doc.m_potentialMax);
    AddGraded(cells, doc.m_enteredMin, doc.m_potentialMin);
    cells.push_back(double(doc.m_answerOk[0]));
    for (int i = 0; i < 8; ++i) {
        AddGraded(cells, doc.m_enteredLevel[i], doc.m_potentialLevel[i]);
        cells.push_back(double(doc.m_answerOk[i + 1]));
    }
    cells.push_back(double(doc.AcceptedLines()));
    cells.push_back(double(doc.m_markCount));
    // An empty error cell keeps the row as wide as the headings.
    cells.push_back(std::string());
    ++m_read;
    for (int i = 0; i < 9; ++i)
        m_accepted[i] += doc.m_answerOk[i] == 1;
}

void ClassGradeTable::AddUnreadable(const std::string& name, const std::string& reason) {
    // The row is created at full width, so the reason lands in the last column, "error". m_read is
    // left alone, which keeps this study out of the summary's denominator.
    std::vector<Cell>& cells = m_rows.emplace_back(Headings().size());
    cells.front() = name;
    cells.back() = reason;
    ++m_unreadable;
}

// The label names the denominator; each grade column holds its count, every other column is empty.
std::vector<Cell> ClassGradeTable::SummaryCells() const {
    const std::vector<std::string> headings = Headings();
    std::vector<Cell> cells(headings.size());
    std::string label = "summary: accepted of " + std::to_string(m_read) + " studies read";
    if (m_unreadable > 0)
        label += " (" + std::to_string(m_unreadable) + " not read)";
    cells.front() = label;
    // Columns are found by heading, so they may move without a change here, provided the ok_line
    // headings stay in ascending order: line starts at 1 and advances with each match. With five
    // studies read and one unreadable, the label ends in "5 studies read (1 not read)".
    for (std::size_t c = 0, line = 1; c < headings.size(); ++c) {
        if (headings[c] == "ok_extremes")
            cells[c] = double(m_accepted[0]);
        else if (headings[c].starts_with("ok_line"))
            cells[c] = double(m_accepted[line++]);
    }
    return cells;
}

std::string ClassGradeTable::Table(Format format) const {
    std::vector<Cell> headings;
    for (const std::string& heading : Headings())
        headings.push_back(heading);
    std::string table = Join(format, headings);
    for (const std::vector<Cell>& row : m_rows)
        table += Join(format, row);
    // The summary is appended to the output and not to m_rows, so studies can still be added and
    // the table produced again. Without studies the result is the headings and a summary of zeros.
    return table + Join(format, SummaryCells());
}

void ClassGradeTable::AddSheet(SpreadsheetBook& book) const {
    std::vector<SpreadsheetBook::Column> columns;
    for (const std::string& heading : Headings())
        columns.push_back({heading, heading.ends_with("_V") ? "General" : "0"});
    SpreadsheetBook::Sheet& sheet = book.AddSheet("grades", columns);
    // The rows are copied, so the summary row added next belongs to the sheet alone.
    sheet.rows = m_rows;
    sheet.rows.push_back(SummaryCells());
}

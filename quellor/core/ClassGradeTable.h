#pragma once

#include "SpreadsheetBook.h"

#include <string>
#include <vector>

class CQuellorDoc;

// A class's grades, one row per study, then a summary row. A study's row: the file's name; for the
// maximum, the minimum and lines 1 to 8 the entered and the computed potential (V, to full precision,
// CsvText::Number) and the deviation |entered − computed| / |computed| in whole per cent as the window
// shows it (GradingRule::DeviationPercent; empty against a computed 0 V), with the grade after each
// line's three and after the extremes' six (1 accepted, 0 not); the number of accepted lines and of
// marked points. A study that could not be read gets its row with the reason only. The summary row
// counts, for the extremes and for each line, the studies that accepted it, of the studies read (those
// that could not be read are in no count). As tab-separated text, as CSV, or as the sheet "grades" of a
// workbook, with the same headings and cells.
class ClassGradeTable {
public:
    enum class Format { Text, Csv };

    void AddStudy(const std::string& name, const CQuellorDoc& doc);
    void AddUnreadable(const std::string& name, const std::string& reason);

    // The headings, the studies' rows and the summary row.
    std::string Table(Format format) const;
    void AddSheet(SpreadsheetBook& book) const;

    static std::vector<std::string> Headings();

private:
    std::vector<SpreadsheetBook::Cell> SummaryCells() const;

    std::vector<std::vector<SpreadsheetBook::Cell>> m_rows;
    int m_read = 0;         // studies read
    int m_accepted[9] = {}; // of them, how many accepted the extremes ([0]) and lines 1..8
    int m_unreadable = 0;
};

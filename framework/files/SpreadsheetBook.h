#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

// A workbook as the programs export it, before any file format: named sheets, each a header row of
// column headings (with their units) over rows of cells. A number cell keeps its full value and shows
// it in its column's display format, an Excel format code such as "0.00" or "0.000E+00" (the digits
// the program shows); an empty cell is a missing value. Standard C++ only, so that the cores build
// their tables; XlsxFile (framework/sheets) writes it.
class SpreadsheetBook {
public:
    struct Cell {
        enum class Kind { Empty, Number, Text };
        Kind kind = Kind::Empty;
        double number = 0;
        std::string text;

        Cell() = default;
        Cell(double value) : kind(Kind::Number), number(value) {}
        Cell(std::string value) : kind(Kind::Text), text(std::move(value)) {}
        Cell(const char* value) : Cell(std::string(value)) {}
        // A number that is finite; NaN and infinities are written as empty cells.
        bool IsNumber() const;
    };

    struct Column {
        std::string heading;
        std::string format = "General"; // the display format of the column's numbers
    };

    struct Sheet {
        std::string name; // at most 31 characters, none of []:*?/\ (Excel's rule for sheet names)
        std::vector<Column> columns;
        std::vector<std::vector<Cell>> rows;

        std::vector<Cell>& AddRow() { return rows.emplace_back(); }
    };

    // The new sheet, last; it stays where it is when more are added.
    Sheet& AddSheet(const std::string& name, std::vector<Column> columns);
    const std::deque<Sheet>& sheets() const { return m_sheets; }

    // A single-precision value as a number cell: the double nearest the float's shortest decimal text
    // (CsvText::Number), so that the cell holds 352.30032 and not 352.300323486328125.
    static double FloatValue(float value);
    // A cell's text for CSV and tab-separated text: a number with a point and as few digits as read
    // back to the same double, an empty text for a missing or non-finite value.
    static std::string Text(const Cell& cell);
    // Characters that the cell needs in its column's format (for widths that fit).
    static std::size_t ShownWidth(const Cell& cell, const std::string& format);
    // Characters of a UTF-8 text.
    static std::size_t Characters(const std::string& text);

private:
    std::deque<Sheet> m_sheets;
};

#pragma once

#include "CoreMessage.h"

#include <string>

class SpreadsheetBook;

// A SpreadsheetBook as an Excel workbook (.xlsx, Office Open XML) written by libxlsxwriter: one
// worksheet per sheet, the header row in bold and frozen, numbers as numeric cells at full precision
// (the library keeps 16 significant digits) in their columns' display formats, each column as wide as
// its widest text. The library writes the temporary file of AtomicFile, so the workbook is written
// whole or not at all. Numbers are written with a point whatever the locale. Standard C++ and C.
class XlsxFile {
public:
    static constexpr double kMaxWidth = 60; // characters; a longer text overflows its cell

    // An empty message, or the reason of the failure in one line.
    static CoreMessage Write(const SpreadsheetBook& book, const std::string& path);
};

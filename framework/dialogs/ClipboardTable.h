#pragma once

#include <QList>
#include <QString>

#include <optional>

class QMimeData;

// A table put on the clipboard in two forms: tab-separated text (text/plain), and an HTML table
// (text/html) that spreadsheets paste as cells. A number's cell shows the program's text and carries
// its value with a point as the decimal mark whatever the spreadsheet's locale: LibreOffice reads it
// from the cell's sdval, Excel from x:num.
class ClipboardTable {
public:
    struct Cell {
        QString text;
        std::optional<double> value; // a number's value at full precision; none for a text
    };
    using Rows = QList<QList<Cell>>;

    // A cell whose text reads as a number with a point ("2.5", "3.520e+02 ", " 1 ") holds that number.
    static Cell FromText(const QString& text);
    // The rows of tab-separated text, a line per row (a last line break ends the last row).
    static Rows FromTabSeparated(const QString& text);
    static QString TabSeparated(const Rows& rows);
    static QString Html(const Rows& rows);
    // Both forms; the caller owns the data until it gives it to a clipboard.
    static QMimeData* MimeData(const Rows& rows);
    // Both forms on the system clipboard.
    static void Put(const Rows& rows);
};

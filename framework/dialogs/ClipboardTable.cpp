/*
 * Turns tab-separated text into rows of cells, and rows into the text and HTML forms offered
 * together on the clipboard. FromText decides once whether a cell is a number; Html relies on that
 * value being present and does not parse the text again.
 */
#include "ClipboardTable.h"

#include <SpreadsheetBook.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>

#include <cmath>

ClipboardTable::Cell ClipboardTable::FromText(const QString& text) {
    bool number = false;
    const double value = text.trimmed().toDouble(&number); // the C locale's point, whatever the locale
    if (number && std::isfinite(value))
        return {text, value};
    return {text, std::nullopt};
}

ClipboardTable::Rows ClipboardTable::FromTabSeparated(const QString& text) {
    Rows rows;
    QStringList lines = text.split('\n');
    // "a\tb\n" splits into "a\tb" and an empty piece, which is no row. Just one such piece is
    // dropped, so a blank line before it stays a row, and an empty text gives no rows.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString& line : lines) {
        QList<Cell>& row = rows.emplace_back();
        for (const QString& field : line.split('\t'))
            row.append(FromText(field));
    }
    return rows;
}

QString ClipboardTable::TabSeparated(const Rows& rows) {
    QStringList lines;
    for (const QList<Cell>& row : rows) {
        QStringList fields;
        for (const Cell& cell : row)
            fields.append(cell.text);
        lines.append(fields.join('\t'));
    }
    return lines.join('\n') + '\n';
}

QString ClipboardTable::Html(const Rows& rows) {
    QString html = QStringLiteral("<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head>"
                                  "<meta charset=\"utf-8\"></head><body><table>");
    for (const QList<Cell>& row : rows) {
        html += QStringLiteral("<tr>");
        for (const Cell& cell : row) {
            const QString text = cell.text.trimmed().toHtmlEscaped();
            // The test is for a value being present, so a zero still counts as a number.
            if (cell.value) {
                const QString value = QString::fromStdString(SpreadsheetBook::Text(*cell.value));
                // Both arguments go in with one call, so a "%1" within the cell's own text is not
                // replaced in turn.
                html += QStringLiteral("<td sdval=\"%1\" sdnum=\"1033;0;General\" x:num=\"%1\">%2</td>")
                            .arg(value, text);
            } else {
                html += QStringLiteral("<td>%1</td>").arg(text);
            }
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table></body></html>");
}

QMimeData* ClipboardTable::MimeData(const Rows& rows) {
    auto* data = new QMimeData;
    data->setText(TabSeparated(rows));
    data->setHtml(Html(rows));
    return data;
}

void ClipboardTable::Put(const Rows& rows) {
    // The clipboard takes ownership of the data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(MimeData(rows));
}

#pragma once

// What the programs write, read back by Python's own readers rather than by the code that wrote it:
// a workbook by openpyxl, the clipboard's HTML table by html.parser. Debian's /usr/bin/python3 with
// python3-openpyxl.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <vector>

namespace IndependentReader {

using Rows = std::vector<std::vector<QVariant>>; // a number as a double, a text as a QString, null empty

struct Workbook {
    QStringList sheets;
    std::map<QString, Rows> cells;
    std::map<QString, QString> frozen;               // the first cell below the frozen panes
    std::map<QString, std::vector<QString>> formats; // each sheet's second row
    bool ok = false;
};

// One cell of an HTML table: its text and the number that sdval and x:num give (empty texts if none).
struct HtmlCell {
    QString text;
    QString sdval;
    QString xnum;
};

inline QJsonDocument RunPython(const char* script, const QStringList& arguments,
                               const QByteArray& input = {}) {
    QProcess python;
    python.start("/usr/bin/python3", QStringList{"-c", script} + arguments);
    python.write(input);
    python.closeWriteChannel();
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput());
}

inline Rows ToRows(const QJsonArray& rows) {
    Rows result;
    for (const QJsonValue& row : rows) {
        std::vector<QVariant>& cells = result.emplace_back();
        for (const QJsonValue& cell : row.toArray())
            cells.push_back(cell.isDouble()   ? QVariant(cell.toDouble())
                            : cell.isString() ? QVariant(cell.toString())
                                              : QVariant());
    }
    return result;
}

inline Workbook ReadWorkbook(const QString& path) {
    static const char* script = R"(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
out = {"sheets": wb.sheetnames, "cells": {}, "frozen": {}, "formats": {}}
for ws in wb.worksheets:
    out["cells"][ws.title] = [[c.value if isinstance(c.value, (int, float, str)) else None for c in row]
                              for row in ws.iter_rows()]
    out["frozen"][ws.title] = ws.freeze_panes or ""
    out["formats"][ws.title] = [c.number_format for c in ws[2]] if ws.max_row >= 2 else []
print(json.dumps(out))
)";
    const QJsonObject json = RunPython(script, {path}).object();
    Workbook book;
    if (json.isEmpty())
        return book;
    for (const QJsonValue& name : json["sheets"].toArray())
        book.sheets.append(name.toString());
    for (const QString& name : book.sheets) {
        book.cells[name] = ToRows(json["cells"][name].toArray());
        book.frozen[name] = json["frozen"][name].toString();
        for (const QJsonValue& format : json["formats"][name].toArray())
            book.formats[name].push_back(format.toString());
    }
    book.ok = true;
    return book;
}

inline std::vector<std::vector<HtmlCell>> ReadHtmlTable(const QString& html) {
    static const char* script = R"(
import json, sys
from html.parser import HTMLParser
class Table(HTMLParser):
    def __init__(self):
        super().__init__(); self.rows = []; self.cell = None
    def handle_starttag(self, tag, attrs):
        if tag == "tr": self.rows.append([])
        if tag == "td": a = dict(attrs); self.cell = [a.get("sdval", ""), a.get("x:num", ""), ""]
    def handle_endtag(self, tag):
        if tag == "td": self.rows[-1].append({"sdval": self.cell[0], "xnum": self.cell[1], "text": self.cell[2]}); self.cell = None
    def handle_data(self, data):
        if self.cell is not None: self.cell[2] += data
t = Table(); t.feed(sys.stdin.read()); print(json.dumps(t.rows))
)";
    std::vector<std::vector<HtmlCell>> rows;
    for (const QJsonValue& row : RunPython(script, {}, html.toUtf8()).array()) {
        std::vector<HtmlCell>& cells = rows.emplace_back();
        for (const QJsonValue& cell : row.toArray())
            cells.push_back({cell["text"].toString(), cell["sdval"].toString(), cell["xnum"].toString()});
    }
    return rows;
}

} // namespace IndependentReader

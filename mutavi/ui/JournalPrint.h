#pragma once

#include <QString>

class Journal;
class JournalPlot;
class QPagedPaintDevice;

// The journal on paper or in a PDF: the table of readings, page after page as it needs, then the plot
// of M against X, all as vectors drawn through a canvas.
class JournalPrint {
public:
    static void Draw(QPagedPaintDevice& device, const Journal& journal, const JournalPlot& plot);
    // An A4 PDF written whole or not at all; empty on success, else the reason.
    static QString WritePdf(const QString& path, const Journal& journal, const JournalPlot& plot);
};

#pragma once

#include <QString>

class Journal;
class JournalPlot;
class QPagedPaintDevice;
struct StudentIdentity;

// The journal on paper or in a PDF: its title, the student, the group and the date, the table of
// readings as the window shows them (JournalTable::ShownFields) in a 9-point font over the page's
// width, continued on further pages under its repeated head, then the plot of M against X below it
// as large as the rest of the page allows (on a page of its own when less than half a page is left),
// all as vectors drawn through a canvas.
class JournalPrint {
public:
    static void Draw(QPagedPaintDevice& device, const Journal& journal, const JournalPlot& plot,
                     const StudentIdentity& student);
    // An A4 PDF written whole or not at all; empty on success, else the reason.
    static QString WritePdf(const QString& path, const Journal& journal, const JournalPlot& plot,
                            const StudentIdentity& student);
    // A4 portrait with margins of 15 mm.
    static void SetUpPages(QPagedPaintDevice& device);
};

/*
 * Lays the journal out from the top down on a paged device. Draw keeps one running y in the
 * device's pixels, and each part moves it on by the height it took. The column edges are measured
 * once and shared by the head and the rows of every page. WritePdf runs the same Draw on a PDF
 * held in memory, then writes the bytes to the file. The page layout and the resolution must be
 * set before Draw, which reads the page's size once.
 */
#include "JournalPrint.h"

#include "JournalPlotDrawing.h"
#include "JournalTable.h"
#include "PainterCanvas.h"

#include "ByteFileWriter.h"
#include "CoreMessageText.h"
#include "LocalFileName.h"
#include "StudentIdentity.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr qreal kTablePoints = 9;  // the table's and the plot's text, pt
constexpr qreal kTitlePoints = 13; // the title, pt

// The journal's column names as shown, in the program's language.
std::vector<std::string> Header() {
    std::vector<std::string> header;
    for (const std::string& name : JournalTable::ShownHeader())
        header.push_back(QCoreApplication::translate("JournalTable", name.c_str()).toStdString());
    return header;
}

// Row r counts from 0 but is numbered from 1 on paper. Only the last field goes through the
// translator.
std::vector<std::string> Fields(const Journal& journal, std::size_t r) {
    std::vector<std::string> fields = JournalTable::ShownFields(journal.rows()[r], r + 1);
    fields.back() = QCoreApplication::translate("JournalTable", fields.back().c_str()).toStdString();
    return fields;
}

// The columns' right edges over the page's width, in proportion to their widest texts as drawn.
std::vector<int> ColumnEdges(Canvas& dc, const Journal& journal, int width, int gap) {
    // Measured in the font now selected in dc, so the table's font must be selected before the
    // call. A row may not have more fields than the header has names: widest is indexed by field.
    std::vector<int> widest;
    for (const std::string& name : Header())
        widest.push_back(dc.GetTextExtent(QString::fromStdString(name)).width + 2 * gap);
    for (std::size_t r = 0; r < journal.size(); ++r) {
        const std::vector<std::string> fields = Fields(journal, r);
        for (std::size_t c = 0; c < fields.size(); ++c)
            widest[c] =
                std::max(widest[c], dc.GetTextExtent(QString::fromStdString(fields[c])).width + 2 * gap);
    }
    double total = 0;
    for (const int w : widest)
        total += w;
    std::vector<int> edges;
    double sum = 0;
    // Each edge comes from the running sum, so rounding does not pile up and the last edge is the
    // full width: widths of 100, 300 and 600 over 2000 pixels give 200, 800 and 2000.
    for (const int w : widest) {
        sum += w;
        edges.push_back(int(width * sum / total));
    }
    return edges;
}

void DrawLine(Canvas& dc, const std::vector<std::string>& fields, const std::vector<int>& edges, int y,
              int gap) {
    for (std::size_t c = 0; c < fields.size(); ++c) {
        const QString text = QString::fromStdString(fields[c]);
        dc.TextOut(edges[c] - gap - dc.GetTextExtent(text).width, y, text);
    }
}

int Pixels(const QPagedPaintDevice& device, qreal points) {
    // A point is 1/72 inch: 9 pt at 300 dpi is 37.5 pixels, rounded to 38. At least 1, so that a
    // coarse device still gets a text height.
    return std::max(1, int(std::lround(points * device.logicalDpiY() / 72.0)));
}

} // namespace

void JournalPrint::SetUpPages(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

void JournalPrint::Draw(QPagedPaintDevice& device, const Journal& journal, const JournalPlot& plot,
                        const StudentIdentity& student) {
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    PainterCanvas dc(painter);
    const int width = device.width(), height = device.height();
    const int title = Pixels(device, kTitlePoints);
    const int unit = Pixels(device, kTablePoints); // a text line of the table and the plot
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor({0, 0, 0});
    dc.SelectFont({"Liberation Sans", title, 700, false, false});
    dc.TextOut(0, 0, QCoreApplication::translate("JournalPrint", "Mutavi: journal of measurements"));
    dc.SelectFont({"Liberation Sans", unit, 400, false, false});
    int y = title * 3 / 2;
    for (const QString& line :
         {QCoreApplication::translate("JournalPrint", "Student: %1").arg(student.PrintedName()),
          QCoreApplication::translate("JournalPrint", "Group: %1").arg(student.PrintedGroup()),
          QCoreApplication::translate("JournalPrint", "Date: %1").arg(student.PrintedDate())}) {
        dc.TextOut(0, y, line);
        y += unit * 3 / 2;
    }
    y += unit;
    const int gap = unit / 2;
    const std::vector<int> edges = ColumnEdges(dc, journal, width, gap);
    const int line = unit * 3 / 2;
    // Leaves y at the first row below the head, and the regular font selected again, since the
    // rows are drawn without selecting one.
    const auto head = [&] {
        dc.SelectFont({"Liberation Sans", unit, 700, false, false});
        DrawLine(dc, Header(), edges, y, gap);
        dc.SelectFont({"Liberation Sans", unit, 400, false, false});
        y += line;
        dc.SelectPen({PenStyle::Solid, std::max(1, unit / 12), {0, 0, 0}});
        dc.MoveTo(0, y - unit / 4);
        dc.LineTo(width, y - unit / 4);
    };
    head();
    for (std::size_t r = 0; r < journal.size(); ++r) {
        // The whole line must fit, so no row is cut by the page's end. An empty journal skips the
        // loop and prints the head alone.
        if (y + line > height) {
            device.newPage();
            y = 0;
            head();
        }
        DrawLine(dc, Fields(journal, r), edges, y, gap);
        y += line;
    }
    y += unit;
    // Also true when y has already passed the page's end. With a height of 3000, y at 1600 leaves
    // 1400 and the plot takes a new page; at 1500 it stays.
    if (height - y < height / 2) {
        device.newPage();
        y = 0;
    }
    JournalPlotDrawing::Draw(dc, plot, {0, y, width, height}, unit);
}

QString JournalPrint::WritePdf(const QString& path, const Journal& journal, const JournalPlot& plot,
                               const StudentIdentity& student) {
    QByteArray bytes;
    {
        // The block ends the writer and then its buffer before bytes is read below.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        SetUpPages(pdf);
        pdf.setResolution(300);
        pdf.setTitle(QCoreApplication::translate("JournalPrint", "Mutavi journal"));
        pdf.setCreator(QStringLiteral("Mutavi"));
        Draw(pdf, journal, plot, student);
    }
    return CoreMessageText(
        ByteFileWriter::Write(LocalFileName::Bytes(path).toStdString(),
                              std::string_view(bytes.constData(), std::size_t(bytes.size()))));
}

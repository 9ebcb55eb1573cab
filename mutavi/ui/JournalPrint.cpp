#include "JournalPrint.h"

#include "JournalPlotDrawing.h"
#include "JournalTable.h"
#include "PainterCanvas.h"

#include "PictureFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <vector>

namespace {

// The journal's column names in the program's language.
std::vector<std::string> Header() {
    std::vector<std::string> header;
    for (const std::string& name : JournalTable::Header())
        header.push_back(QCoreApplication::translate("JournalTable", name.c_str()).toStdString());
    return header;
}

// The columns' right edges over the page's width, in proportion to their widest texts.
std::vector<int> ColumnEdges(const Journal& journal, int width) {
    std::vector<std::size_t> widest;
    for (const std::string& name : Header())
        widest.push_back(QString::fromStdString(name).size() + 2);
    for (std::size_t r = 0; r < journal.size(); ++r) {
        const std::vector<std::string> fields = JournalTable::Fields(journal.rows()[r], r + 1);
        for (std::size_t c = 0; c < fields.size(); ++c)
            widest[c] = std::max(widest[c], fields[c].size() + 2);
    }
    std::size_t total = 0;
    for (const std::size_t w : widest)
        total += w;
    std::vector<int> edges;
    std::size_t sum = 0;
    for (const std::size_t w : widest) {
        sum += w;
        edges.push_back(int(width * double(sum) / double(total)));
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

} // namespace

void JournalPrint::Draw(QPagedPaintDevice& device, const Journal& journal, const JournalPlot& plot) {
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    PainterCanvas dc(painter);
    const int width = device.width(), height = device.height();
    const int unit = std::max(8, height / 90); // a text line
    const int small = std::max(6, width / 110);
    dc.SetBkMode(BkMode::Transparent);
    dc.SelectFont({"Liberation Sans", unit, 700, false, false});
    dc.TextOut(0, 0, QCoreApplication::translate("JournalPrint", "Mutavi: journal of measurements"));
    dc.SelectFont({"Liberation Sans", small, 400, false, false});
    const std::vector<int> edges = ColumnEdges(journal, width);
    const int line = small * 3 / 2;
    int y = unit * 2;
    DrawLine(dc, Header(), edges, y, small / 2);
    y += line;
    for (std::size_t r = 0; r < journal.size(); ++r) {
        if (y + line > height) {
            device.newPage();
            y = 0;
        }
        DrawLine(dc, JournalTable::Fields(journal.rows()[r], r + 1), edges, y, small / 2);
        y += line;
    }
    const int plotHeight = std::min(height, width * 3 / 4);
    if (height - y - unit < plotHeight) {
        device.newPage();
        y = 0;
    } else {
        y += unit;
    }
    JournalPlotDrawing::Draw(dc, plot, {0, y, width, y + plotHeight}, small);
}

QString JournalPrint::WritePdf(const QString& path, const Journal& journal, const JournalPlot& plot) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setResolution(300);
        pdf.setTitle(QCoreApplication::translate("JournalPrint", "Mutavi journal"));
        pdf.setCreator(QStringLiteral("Mutavi"));
        Draw(pdf, journal, plot);
    }
    return PictureFile::SaveBytes(bytes, path);
}

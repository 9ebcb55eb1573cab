#include "QuellorLabReport.h"

#include "ByteFileWriter.h"
#include "CoreMessageText.h"
#include "FontResolver.h"
#include "GradingRule.h"
#include "LocalFileName.h"
#include "PainterCanvas.h"
#include "PaperPalette.h"
#include "QuellorDoc.h"
#include "QuellorPictures.h"
#include "QuellorView.h"
#include "ResultTable.h"

#include <DataExchange.h>
#include <StudentIdentity.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>
#include <new>

namespace {

// The translation context of the report's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(QuellorLabReport)
};

// The pictures are drawn on a view of this client size, then scaled onto the page: 1024 pixels over
// the 180 mm of the page's width make the view's 16-pixel texts 8 pt.
constexpr int kPictureWidth = 1024;
constexpr int kPictureHeight = 640;
// Units of the picture pages: pixels of 1/96 inch, as on a screen.
constexpr qreal kUnitsPerInch = 96;
constexpr qreal kMarginMm = 15;
// A picture's title: 16-pixel Liberation Serif (a 17-pixel cell), in a row of 28 units above it.
const Font kTitleFont{"Liberation Serif", 17, 400};
constexpr int kTitleHeight = 28;

// Runs of spaces kept, as the dialogs show them ("Энергия Поля  (Дж/м)").
QString Cell(const QString& text, const char* tag = "td") {
    return QString("<%1>%2</%1>").arg(tag, text.toHtmlEscaped().replace("  ", "&nbsp; "));
}

QString Row(const QStringList& cells, const char* tag = "td") {
    QString row = "<tr>";
    for (const QString& cell : cells)
        row += Cell(cell, tag);
    return row + "</tr>";
}

// The heading row is the table's head, which the page layout repeats on every page the table continues
// on.
QString Table(const QStringList& headings, const std::vector<QStringList>& rows) {
    QString table = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><thead>" + Row(headings, "th") +
                    "</thead><tbody>";
    for (const QStringList& row : rows)
        table += Row(row);
    return table + "</tbody></table>";
}

// Room between two tables of one section.
const char* const kGap = "<p></p>";

QString Heading(const QString& text, int level = 2) {
    return QString("<h%1>%2</h%1>").arg(level).arg(text.toHtmlEscaped());
}

QString Paragraph(const QString& text) {
    return "<p>" + text.toHtmlEscaped() + "</p>";
}

// A result list of dialog 134 or 136: its heading column and three value columns, the cells as the
// dialog shows them.
QString ResultList(const QString& heading, const char* valueHeading, const ResultTable::Cells& cells) {
    const QString value = QString::fromUtf8(valueHeading);
    return Table({heading, value, value, value}, cells);
}

QString LineSection(const CQuellorDoc& doc) {
    const LineParameters line = doc.GetLineParameters();
    std::vector<QStringList> wires;
    for (int k = 0; k < 3; ++k)
        wires.push_back({QString::number(k + 1), NumberText::Format(line.wireX[k]),
                         NumberText::Format(line.wireY[k]), NumberText::Format(line.wirePotential[k])});
    return Heading(Text::tr("Трехпроводная линия")) +
           Table({Text::tr("Провод"), Text::tr("X, м"), Text::tr("Y, м"), Text::tr("Потенциал, В")}, wires) +
           Paragraph(Text::tr("Радиус проводов, м: %1").arg(NumberText::Format(line.radius))) +
           Paragraph(Text::tr("Заданная точка: X = %1 м, Y = %2 м")
                         .arg(NumberText::Format(line.pointX), NumberText::Format(line.pointY)));
}

QString WorkFieldSection(const CQuellorDoc& doc) {
    const WorkField field = doc.GetWorkField();
    return Heading(Text::tr("Рабочее поле")) +
           Table({"", Text::tr("Минимум, м"), Text::tr("Максимум, м")},
                 {{"X", NumberText::Format(field.xMin), NumberText::Format(field.xMax)},
                  {"Y", NumberText::Format(field.yMin), NumberText::Format(field.yMax)}});
}

QString CoefficientSection(const CQuellorDoc& doc) {
    return Heading(Text::tr("Потенциальные Коэффициенты и Другие Параметры Линии")) +
           ResultList(Text::tr("Потенциальные Коэффициенты"), "alpha(i,j)",
                      ResultTable::MatrixCells(doc.m_alpha, true)) +
           kGap +
           ResultList(Text::tr("Емкостные Коэффициенты"), "betta(i,j)",
                      ResultTable::MatrixCells(doc.m_betta, true)) +
           kGap +
           ResultList(Text::tr("Линейные Плотности Зарядов"), "tau(i)",
                      ResultTable::VectorCells(doc.m_tau, true)) +
           kGap +
           ResultList(Text::tr("Собственные и Взаимные Емкости Проводов"), "C(i,j)",
                      ResultTable::MatrixCells(doc.m_C, true));
}

QString FieldSection(const CQuellorDoc& doc) {
    return Heading(Text::tr("Параметры Поля и Линии")) +
           ResultList(Text::tr("Проводимости"), "G(i,j)", ResultTable::MatrixCells(doc.m_G, false)) + kGap +
           ResultList(Text::tr("Токи Утечки"), "I(i)", ResultTable::VectorCells(doc.m_I, false)) + kGap +
           Table({Text::tr("Величина"), Text::tr("Значение")},
                 {{Text::tr("Энергия Поля  (Дж/м)"), NumberText::Format(doc.m_energy)},
                  {Text::tr("Мощность Потерь (Вт/м)"), NumberText::Format(doc.m_lossPower)},
                  {Text::tr("Потенциал Заданной Точки (В)"), NumberText::Format(doc.m_pointPotential)}});
}

// A computed potential beside the student's entry: how far off the entry is, in volts with the two
// decimals the legend shows an entry with and relative to the computed value (GradingRule::Deviation),
// and its grade.
QStringList GradedRow(const QString& label, float computed, float entered, int ok) {
    const double off = std::round((double(entered) - double(computed)) * 100) / 100;
    const double percent = GradingRule::DeviationPercent(entered, computed);
    return {label,
            NumberText::Format(computed),
            NumberText::Format(entered),
            QString::asprintf("%.2f", off == 0 ? 0.0 : off),
            std::isfinite(percent) ? QString::asprintf("%.0f", percent) : QStringLiteral("—"),
            ok == 1 ? Text::tr("принято") : Text::tr("не принято")};
}

QString PotentialSection(const CQuellorDoc& doc) {
    std::vector<QStringList> rows;
    for (int i = 0; i < 8; ++i)
        rows.push_back(GradedRow(Text::tr("Потенциал Линии %1").arg(i + 1), doc.m_potentialLevel[i],
                                 doc.m_enteredLevel[i], doc.m_answerOk[i + 1]));
    rows.push_back(GradedRow(Text::tr("Максимальный Потенциал"), doc.m_potentialMax, doc.m_enteredMax,
                             doc.m_answerOk[0]));
    rows.push_back(GradedRow(Text::tr("Минимальный Потенциал"), doc.m_potentialMin, doc.m_enteredMin,
                             doc.m_answerOk[0]));
    const int accepted = doc.AcceptedLines();
    return Heading(Text::tr("Потенциалы Линий (В)")) +
           Table({"", Text::tr("Вычислено, В"), Text::tr("Введено, В"), Text::tr("Отклонение, В"),
                  Text::tr("Отклонение, %"), Text::tr("Оценка")},
                 rows) +
           Paragraph(Text::tr("Принято линий: %1 из 8; максимум и минимум: %2.")
                         .arg(accepted)
                         .arg(doc.m_answerOk[0] == 1 ? Text::tr("приняты") : Text::tr("не приняты")));
}

// The marked points in the formats the parameter panel shows them.
QString MarkSection(const CQuellorDoc& doc) {
    QString section = Heading(Text::tr("Отмеченные точки"));
    if (doc.m_markCount == 0)
        return section + Paragraph(Text::tr("Точки не отмечены."));
    std::vector<QStringList> rows;
    for (int i = 1; i <= doc.m_markCount; ++i)
        rows.push_back({QString::number(i), QString::asprintf("%3.2f", double(doc.m_markX[i])),
                        QString::asprintf("%3.2f", double(doc.m_markY[i])),
                        QString::asprintf("%4.1f", double(doc.m_markPotential[i]))});
    return section +
           Table({Text::tr("№"), Text::tr("X, м"), Text::tr("Y, м"), Text::tr("Потенциал, В")}, rows);
}

// The first page's line: the model the report follows, and where the exact model's pages are.
QString ModelSection(FieldModel model) {
    return Paragraph(model == FieldModel::Exact
                         ? Text::tr("Модель поля: модель курса, затем точная модель (её потенциалы и картины "
                                    "— на страницах «Точная модель» после картин модели курса). Оценка — по "
                                    "модели курса.")
                         : Text::tr("Модель поля: модель курса."));
}

// Draws one picture of the study in a model into the slot of a page, scaled to fit, under its title
// (the exact model's titles say so), in a black frame. The slot is in units of 1/96 inch, `unit` painter
// units each, from the painter's origin.
void PaintPicture(QPainter& painter, const CQuellorDoc& doc, const QuellorPictures::Picture& picture,
                  const QRectF& slot, qreal unit, FieldModel model, QuellorLabReport::Look look) {
    const bool paper = look == QuellorLabReport::Look::Paper;
    CQuellorDoc copy = doc;
    CQuellorView view(copy);
    view.setDevicePixelRatio(1);
    view.SetPaper(paper);
    view.setClientSize(kPictureWidth, kPictureHeight);
    view.SetFieldModel(model);
    picture.draw(view);
    QString title = QCoreApplication::translate("QuellorPictures", picture.title);
    if (model == FieldModel::Exact)
        title = Text::tr("Точная модель: %1").arg(title);

    // The slot's own canvas, one pixel a unit: the title centred in its row, then the frame.
    PainterCanvas dc(painter, slot.topLeft() * unit, unit,
                     {int(std::ceil(slot.width())) + 1, int(std::ceil(slot.height())) + 1});
    dc.SelectFont(kTitleFont);
    dc.SetTextColor({0, 0, 0});
    dc.SetBkMode(BkMode::Transparent);
    dc.TextOut(0, (kTitleHeight - FontResolver::CellHeight(kTitleFont)) / 2, title);
    // Units per picture pixel.
    const qreal scale =
        std::min(slot.width() / kPictureWidth, (slot.height() - kTitleHeight) / kPictureHeight);
    {
        // Placed in the slot's units, within the slot's canvas.
        PainterCanvas shown(painter, QPointF(0, kTitleHeight), scale, {kPictureWidth, kPictureHeight});
        shown.FillRect({0, 0, kPictureWidth, kPictureHeight}, Stock::WhiteBrush());
        view.drawing().Replay(shown, paper ? Recolour(&PaperPalette::Colour) : Recolour());
    }
    // The frame: the columns and rows of one unit nearest the picture's edges (a rectangle's outline
    // lies inside it, on its left and top edges and left of and above its right and bottom ones).
    dc.SelectPen(Stock::BlackPen());
    dc.SelectBrush(Stock::NullBrush());
    dc.Rectangle(0, kTitleHeight, int(std::lround(kPictureWidth * scale + 0.5)),
                 kTitleHeight + int(std::lround(kPictureHeight * scale + 0.5)));
}

// A table that would run over a page's end but fits on one page starts on the next page, with the
// heading just before it, and a heading stays on its table's page; a longer table continues with its
// head row repeated (the table's head).
void KeepTablesWhole(QTextDocument& text, qreal pageHeight) {
    for (bool moved = true; moved;) {
        moved = false;
        QAbstractTextDocumentLayout* layout = text.documentLayout();
        for (QTextFrame* frame : text.rootFrame()->childFrames()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            if (table == nullptr || table->format().pageBreakPolicy() != QTextFormat::PageBreak_Auto)
                continue;
            const QRectF box = layout->frameBoundingRect(table);
            const QTextBlock before = text.findBlock(table->firstPosition() - 1);
            const bool heading = before.isValid() && before.blockFormat().headingLevel() > 0 &&
                                 before.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_Auto;
            const auto page = [pageHeight](qreal y) { return int(y / pageHeight); };
            const bool split = box.height() <= pageHeight && page(box.top()) != page(box.bottom());
            const bool parted = heading && page(layout->blockBoundingRect(before).top()) != page(box.top());
            if (!split && !parted)
                continue;
            if (heading) {
                QTextBlockFormat format = before.blockFormat();
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                QTextCursor(before).setBlockFormat(format);
            } else {
                QTextTableFormat format = table->format();
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                table->setFormat(format);
            }
            moved = true;
            break; // the pages after it moved: look again from the start
        }
    }
}

// Rich text on as many pages as it needs, from a new page unless it is the first thing painted.
void PaintText(QPainter& painter, QPagedPaintDevice& device, const QString& html, bool newPage) {
    // The text laid out for the device itself, so that its fonts have their sizes in points there.
    const QRect paintRect = device.pageLayout().paintRectPixels(device.logicalDpiX());
    QTextDocument text;
    text.documentLayout()->setPaintDevice(&device);
    QFont font("Liberation Serif");
    font.setPointSizeF(10);
    text.setDefaultFont(font);
    text.setDocumentMargin(0);
    text.setPageSize(paintRect.size());
    text.setHtml(html);
    KeepTablesWhole(text, paintRect.height());
    // The device's pixels from the page's corner, the document's pages one below the other.
    PainterCanvas dc(painter);
    for (int p = 0; p < text.pageCount(); ++p) {
        if (p > 0 || newPage)
            device.newPage();
        dc.DocumentOut({0, 0, paintRect.width(), paintRect.height()}, text, {0, p * paintRect.height()});
    }
}

// The pictures of the report in a model, two to a page, from a new page.
void PaintPictures(QPainter& painter, QPagedPaintDevice& device, const CQuellorDoc& doc, FieldModel model,
                   QuellorLabReport::Look look) {
    const QRect paintRect = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // The pictures in units of 1/96 inch.
    const qreal unit = device.logicalDpiX() / kUnitsPerInch;
    const QSizeF page(paintRect.width() / unit, paintRect.height() / unit);
    int slot = 0;
    const qreal gap = 24;
    const qreal slotHeight = (page.height() - gap) / 2;
    for (const QuellorPictures::Picture& picture : QuellorPictures::All()) {
        if (!picture.inReport)
            continue;
        if (slot % 2 == 0)
            device.newPage();
        const qreal top = slot % 2 == 0 ? 0 : slotHeight + gap;
        PaintPicture(painter, doc, picture, QRectF(0, top, page.width(), slotHeight), unit, model, look);
        ++slot;
    }
}

// Who hands the report in, and when.
QString StudentSection(const StudentIdentity& student) {
    return Paragraph(Text::tr("Студент: %1").arg(student.PrintedName())) +
           Paragraph(Text::tr("Группа: %1").arg(student.PrintedGroup())) +
           Paragraph(Text::tr("Дата: %1").arg(student.PrintedDate()));
}

} // namespace

QString QuellorLabReport::Html(const CQuellorDoc& doc, const QString& name, const StudentIdentity& student,
                               FieldModel model) {
    return "<html><body>" + Heading(Text::tr("Электростатическое поле трехпроводной линии"), 1) +
           Paragraph(Text::tr("Отчёт о лабораторной работе: %1").arg(name)) + StudentSection(student) +
           ModelSection(model) + LineSection(doc) + WorkFieldSection(doc) + CoefficientSection(doc) +
           FieldSection(doc) + PotentialSection(doc) + MarkSection(doc) + "</body></html>";
}

QString QuellorLabReport::ExactHtml(const CQuellorDoc& doc) {
    QString html = "<html><body>" + Heading(Text::tr("Точная модель"), 1) +
                   Paragraph(Text::tr("Внутри провода — его собственный потенциал, в земле (Y < 0) — 0 В; "
                                      "силовые линии проведены вдоль E от провода к проводу, к земле или к "
                                      "краю рабочего поля. Оценка — по модели курса.")) +
                   Paragraph(Text::tr("Потенциал заданной точки в точной модели, В: %1")
                                 .arg(NumberText::Format(doc.PointPotential(FieldModel::Exact))));
    html += Heading(Text::tr("Отмеченные точки в точной модели"));
    if (doc.m_markCount == 0)
        return html + Paragraph(Text::tr("Точки не отмечены.")) + "</body></html>";
    std::vector<QStringList> rows;
    for (int i = 1; i <= doc.m_markCount; ++i)
        rows.push_back({QString::number(i), QString::asprintf("%3.2f", double(doc.m_markX[i])),
                        QString::asprintf("%3.2f", double(doc.m_markY[i])),
                        QString::asprintf("%4.1f", double(doc.m_markPotential[i])),
                        QString::asprintf("%4.1f", double(doc.MarkPotential(i, FieldModel::Exact)))});
    return html +
           Table({Text::tr("№"), Text::tr("X, м"), Text::tr("Y, м"), Text::tr("Модель курса, В"),
                  Text::tr("Точная модель, В")},
                 rows) +
           "</body></html>";
}

void QuellorLabReport::SetUpPages(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
}

bool QuellorLabReport::Paint(const CQuellorDoc& doc, const QString& name, const StudentIdentity& student,
                             QPagedPaintDevice& device, FieldModel model, Look look) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PaintText(painter, device, Html(doc, name, student, model), false);
    PaintPictures(painter, device, doc, FieldModel::Course, look);
    if (model == FieldModel::Exact) {
        PaintText(painter, device, ExactHtml(doc), true);
        PaintPictures(painter, device, doc, FieldModel::Exact, look);
    }
    painter.end();
    return true;
}

QString QuellorLabReport::SavePdf(const CQuellorDoc& doc, const QString& name, const StudentIdentity& student,
                                  const QString& path, FieldModel model, Look look) {
    QByteArray bytes;
    try {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle("Quellor: " + name);
        pdf.setCreator("Quellor");
        pdf.setResolution(600);
        SetUpPages(pdf);
        if (!Paint(doc, name, student, pdf, model, look))
            return Text::tr("отчёт не удалось нарисовать в PDF");
    } catch (const std::bad_alloc&) {
        return Text::tr("не хватило памяти, чтобы нарисовать отчёт");
    }
    return CoreMessageText(
        ByteFileWriter::Write(LocalFileName::Bytes(path).toStdString(),
                              std::string_view(bytes.constData(), std::size_t(bytes.size()))));
}

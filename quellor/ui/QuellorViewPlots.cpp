// The field plots of the view: equipotential and field lines, field-strength vectors at the given point.
// The scans and the vector geometry are computed by the core (DotScan, VectorPlot); this file draws
// them through the window's device context in the order of the old program.
#include "QuellorView.h"

#include "BusyCursor.h"
#include "CanvasStateGuard.h"
#include "DotScan.h"
#include "ExactFieldLines.h"
#include "QuellorDoc.h"
#include "VectorPlot.h"

#include <QCoreApplication>

#include <memory>
#include <optional>
#include <vector>

namespace {

// Each dot an ellipse from (px − 1, py − 1) to (px + 1, py + 1), in scan order.
void DrawDots(Canvas& dc, const std::vector<Point>& dots) {
    std::vector<Rect> rects;
    rects.reserve(dots.size());
    for (const Point& dot : dots)
        rects.push_back({dot.x - 1, dot.y - 1, dot.x + 1, dot.y + 1});
    dc.Ellipses(rects);
}

// The labels of panel boxes 4 to 8 per command; box 8 of the resultant command has none.
const char* const kResultantLabels[VectorPlot::kBoxCount] = {
    QT_TRANSLATE_NOOP("CQuellorView", "Масштаб векторов E,  (В/м) / м"),
    QT_TRANSLATE_NOOP("CQuellorView", "Модуль cуммарного вектора E "),
    QT_TRANSLATE_NOOP("CQuellorView", "Модуль E от зарядов"),
    QT_TRANSLATE_NOOP("CQuellorView", "Модуль E от изображений"), ""};
const char* const kChargeLabels[VectorPlot::kBoxCount] = {
    QT_TRANSLATE_NOOP("CQuellorView", "Масштаб векторов E,  (В/м) / м"),
    QT_TRANSLATE_NOOP("CQuellorView", "Модуль суммы E (В/м)"),
    QT_TRANSLATE_NOOP("CQuellorView", "Модуль E1 (первый заряд) (В/м)"),
    QT_TRANSLATE_NOOP("CQuellorView", "Модуль E2 (второй заряд) (В/м)"),
    QT_TRANSLATE_NOOP("CQuellorView", "Модуль E3 (третий заряд) (В/м)")};
const char* const kImageLabels[VectorPlot::kBoxCount] = {
    QT_TRANSLATE_NOOP("CQuellorView", "Масштаб векторов E,  (В/м) / м"),
    QT_TRANSLATE_NOOP("CQuellorView", "Модуль суммы (все изображения)"),
    QT_TRANSLATE_NOOP("CQuellorView", "Модуль E1 (изображение 1го заряда)"),
    QT_TRANSLATE_NOOP("CQuellorView", "Модуль E2 (изображение 2го заряда)"),
    QT_TRANSLATE_NOOP("CQuellorView", "Модуль E3 (изображение 3го заряда)")};

QString BoxLabel(VectorPlot::Command command, int i) {
    switch (command) {
    case VectorPlot::Command::Resultant:
        return QCoreApplication::translate("CQuellorView", kResultantLabels[i]);
    case VectorPlot::Command::Charges:
        return QCoreApplication::translate("CQuellorView", kChargeLabels[i]);
    case VectorPlot::Command::Images:
        return QCoreApplication::translate("CQuellorView", kImageLabels[i]);
    }
    return {};
}

// "%3.1f", or "—" for a missing value.
QString BoxValue(const std::optional<double>& value) {
    return value ? QString::asprintf("%3.1f", *value) : QStringLiteral("—");
}

} // namespace

// Command 32775: grid, white wires and marked points over the current picture, then the eight
// equipotential lines in blue and the eight field lines in red. Nothing is cleared first.
void CQuellorView::OnDrawEquipotentials() {
    m_pictureKind = QStringLiteral("equipotentials");
    const BusyCursor busy;
    auto dc = PlotDC();
    dc->SelectBrush(m_brushBlue);
    dc->SelectPen(m_penBlueThick);
    DrawGridLines();
    DrawWiresOverPlot();
    DrawMarkedPoints();
    DrawDots(*dc, DotScan::Fast(m_document, DotScan::For(DotScan::Scan::Equipotentials, m_document, m_mapping,
                                                         m_fieldModel)));
    DrawFieldLines();
    DrawGroundLine();
}

void CQuellorView::DrawFieldLines() {
    {
        auto dc = PlotDC();
        dc->SelectBrush(m_brushRed);
        dc->SelectPen(m_penRed);
        // The course's lines are levels of its field-line function; the exact model's are traced along E.
        if (m_fieldModel == FieldModel::Exact)
            DrawDots(*dc, ExactFieldLines::Dots(ExactFieldLines::Trace(m_document, m_mapping), m_mapping));
        else
            DrawDots(*dc, DotScan::Fast(m_document, DotScan::FieldLines(m_document, m_mapping)));
    }
    DrawMarkedPoints(); // the marked points stay on top
}

void CQuellorView::DrawPointEquipotential() {
    m_pictureKind = QStringLiteral("point-equipotential");
    auto dc = PlotDC();
    dc->SelectBrush(m_brushBlue);
    dc->SelectPen(m_penBlueThick);
    DrawDots(*dc, DotScan::Fast(m_document, DotScan::For(DotScan::Scan::PointEquipotential, m_document,
                                                         m_mapping, m_fieldModel)));
}

std::unique_ptr<Canvas> CQuellorView::PlotDC() {
    auto dc = windowDC();
    dc->SetClipRect(m_plotRect);
    return dc;
}

void CQuellorView::DrawArrow(int x, int y, int dx, int dy, Canvas& dc) {
    const int tipX = x + dx;
    const int tipY = y + dy;
    dc.MoveTo(x, y);
    dc.LineTo(tipX, tipY);
    const VectorPlot::Barbs barbs = VectorPlot::BarbEnds(x, y, dx, dy);
    for (const Point& end : {barbs.first, barbs.second}) {
        dc.MoveTo(tipX, tipY);
        dc.LineTo(end.x, end.y);
    }
}

// Commands 32781, 32782 and 32783: one procedure; the VectorPlot says what each one draws. Before the
// work picture has ever been painted there are no panel boxes to write into: the command is ignored.
void CQuellorView::OnResultantVectors() {
    if (!m_panelLaidOut)
        return;
    m_pictureKind = QStringLiteral("resultant-vectors");
    const BusyCursor busy;
    DrawVectorPlot(VectorPlot(m_document, m_mapping, VectorPlot::Command::Resultant, m_fieldModel));
}

void CQuellorView::OnChargeVectors() {
    if (!m_panelLaidOut)
        return;
    m_pictureKind = QStringLiteral("charge-vectors");
    const BusyCursor busy;
    DrawVectorPlot(VectorPlot(m_document, m_mapping, VectorPlot::Command::Charges, m_fieldModel));
}

void CQuellorView::OnImageVectors() {
    if (!m_panelLaidOut)
        return;
    m_pictureKind = QStringLiteral("image-vectors");
    const BusyCursor busy;
    DrawVectorPlot(VectorPlot(m_document, m_mapping, VectorPlot::Command::Images, m_fieldModel));
}

void CQuellorView::DrawVectorPlot(const VectorPlot& plot) {
    DrawAxes();
    {
        auto dc = windowDC();
        if (plot.point) {
            // The lines stop at the edge of the plot square.
            const CanvasStateGuard keep(*dc);
            dc->SetClipRect(m_plotRect);
            const Pen defaultPen = dc->pen();
            const Point p = *plot.point;
            dc->SelectPen(m_penGreyDash);
            for (const Point& target : plot.dashedTargets) {
                dc->MoveTo(p.x, p.y);
                dc->LineTo(target.x, target.y);
            }
            for (const VectorPlot::Arrow& arrow : plot.arrows) {
                const Pen* pen = &defaultPen;
                switch (arrow.pen) {
                case VectorPlot::ArrowPen::Default:
                    break;
                case VectorPlot::ArrowPen::Green:
                    pen = &m_penGreenThick;
                    break;
                case VectorPlot::ArrowPen::Blue:
                    pen = &m_penBlueThick;
                    break;
                case VectorPlot::ArrowPen::Red:
                    pen = &m_penRedThick;
                    break;
                }
                dc->SelectPen(*pen);
                DrawArrow(p.x, p.y, arrow.offset.x, arrow.offset.y, *dc);
            }
        }

        {
            const CanvasStateGuard keep(*dc);
            dc->SelectPen(m_penNull);
            dc->SelectBrush(m_brushGreen);
            ForgetReadings(kPanelReading + VectorPlot::kFirstBox,
                           kPanelReading + VectorPlot::kFirstBox + VectorPlot::kBoxCount - 1);
            for (int n = VectorPlot::kFirstBox; n < VectorPlot::kFirstBox + VectorPlot::kBoxCount; ++n)
                dc->Rectangle(m_panelValueBox[n]);
            dc->SelectBrush(m_brushGrey);
            for (int n = VectorPlot::kFirstBox; n < VectorPlot::kFirstBox + VectorPlot::kBoxCount; ++n)
                dc->Rectangle(m_panelLabelBox[n]);
        }

        dc->SetBkColor(kGrey);
        for (int i = 0; i < VectorPlot::kBoxCount; ++i) {
            if (plot.box[i].used)
                WritePanelLabel(*dc, VectorPlot::kFirstBox + i, BoxLabel(plot.command, i));
        }
        dc->SetBkColor(kGreen);
        for (int i = 0; i < VectorPlot::kBoxCount; ++i) {
            if (plot.box[i].used)
                WritePanelValue(*dc, VectorPlot::kFirstBox + i, BoxValue(plot.box[i].value));
        }
    }
    DrawWireRings();
    DrawGivenPoint();
    if (plot.command == VectorPlot::Command::Resultant) {
        DrawPointEquipotential();
        DrawGivenPoint();
    }
}

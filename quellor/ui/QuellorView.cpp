#include "QuellorView.h"

#include "CanvasStateGuard.h"
#include "FittedText.h"
#include "GradingFeedback.h"
#include "HighResolutionBitmaps.h"
#include "MessageBox.h"
#include "QuellorDoc.h"
#include "StudyHistory.h"

#include <QKeyEvent>

#include <algorithm>
#include <optional>

namespace {

using Rounding = PlotMapping::Rounding;

std::optional<int> Truncated(double value) {
    return PlotMapping::Round(value, Rounding::Truncate);
}

std::optional<int> HalfUp(double value) {
    return PlotMapping::Round(value, Rounding::HalfUp);
}

QString Format(const char* format, double value) {
    return QString::asprintf(format, value);
}

constexpr int kPanelRows[9] = {2, 4, 6, 8, 11, 13, 15, 17, 19};
const char* const kPanelLabels[4] = {QT_TRANSLATE_NOOP("CQuellorView", "Координата курсора X, м "),
                                     QT_TRANSLATE_NOOP("CQuellorView", "Координата курсора Y, м "),
                                     QT_TRANSLATE_NOOP("CQuellorView", "Потенциал курсора, В "),
                                     QT_TRANSLATE_NOOP("CQuellorView", "Число отмеченных точек ")};
constexpr int kCrossArm = 8; // px from the probed pixel to each end of the keyboard's cross
constexpr int kTitleWidth = 865;
constexpr int kTitleHeight = 524;
// The caption's box on bitmap 135, which the picture leaves black for it (tools/QuellorResources.cpp),
// and its font on the bitmap's pixels: blue bold serif, a 37 px cell (32 px letters).
constexpr Rect kTitleCaptionBox{500, 60, 845, 464};
constexpr int kTitleCaptionCell = 37;

} // namespace

CQuellorView::CQuellorView(CQuellorDoc& document, QWidget* parent)
    : CanvasView(parent), m_document(document),
      m_titleBitmap(HighResolutionBitmaps::Load(QStringLiteral(":/quellor/res/bitmap135.png"))) {
    m_showMessage = [this](const QString& text) {
        MessageBox::Show(this, text, MessageBox::Icon::Information);
    };
    // A loaded study is shown in the work picture.
    m_document.m_onLoaded = [this] {
        m_workMode = 1;
        DescribeShownPicture();
    };
    m_document.m_updateAllViews = [this] { invalidate(); };
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Картина поля"));
    DescribeShownPicture();
}

// The title picture's text alternative while it is shown; the work picture is read by its readings.
void CQuellorView::DescribeShownPicture() {
    setAccessibleDescription(
        m_workMode == 0
            ? tr("Заставка: поле двух разноимённо заряженных проводов, эквипотенциали синими окружностями, "
                 "силовые линии красными дугами; надпись «%1»")
                  .arg(tr("Исследование электростатического поля многопроводной линии"))
            : QString());
}

// ---- layout ----

void CQuellorView::ComputeLayout() {
    m_clientRect = clientRect();
    const int w = m_clientRect.width();
    const int h = m_clientRect.height();
    if (w >= h) {
        m_plotRect = {w / 2 - h / 2, 0, w / 2 + h / 2, m_clientRect.bottom};
    } else {
        // A client narrower than tall: the plot square takes the middle half of the width at the top,
        // the legend and the panel a quarter each over the whole height.
        const int side = w / 2;
        m_plotRect = {w / 4, 0, w / 4 + side, side};
    }
    m_panelRect = {m_plotRect.right, m_clientRect.top, m_clientRect.right, m_clientRect.bottom};
    m_legendRect = {m_clientRect.left, m_clientRect.top, m_plotRect.left, m_clientRect.bottom};
    m_mapping = PlotMapping(m_plotRect, m_document.GetWorkField());
}

// ---- paint ----

void CQuellorView::OnDraw(Canvas& dc) {
    ComputeLayout();
    m_pictureKind = m_workMode == 0 ? QStringLiteral("title") : QStringLiteral("work");
    if (m_workMode == 0) {
        DrawTitlePicture(dc);
        return;
    }
    if (m_plotRect.bottom < m_clientRect.bottom) // a narrow client: the middle column under the square
        windowDC()->FillRect({m_plotRect.left, m_plotRect.bottom, m_plotRect.right, m_clientRect.bottom},
                             Stock::SolidBrush({0, 0, 0}));
    DrawAxes();
    DrawWires();
    DrawMarkedPoints();
    DrawParameterPanel();
    DrawPotentialLegend();
    const int n = m_document.m_markCount;
    if (!m_paper) // the probe readout means nothing on paper
        ShowProbeValues(m_document.m_markX[n], m_document.m_markY[n], n, MarkPotential(n));
    DrawGivenPoint();
}

void CQuellorView::DrawTitlePicture(Canvas& dc) {
    if (m_titleBitmap.isNull())
        dc.FillRect(m_clientRect, Stock::SolidBrush({0, 0, 0}));
    else
        dc.StretchBlt(m_clientRect, m_titleBitmap, {0, 0, kTitleWidth, kTitleHeight});
    // The caption's box and font stretched as the picture is.
    const double sx = double(m_clientRect.width()) / kTitleWidth;
    const double sy = double(m_clientRect.height()) / kTitleHeight;
    const Rect box{m_clientRect.left + int(kTitleCaptionBox.left * sx),
                   m_clientRect.top + int(kTitleCaptionBox.top * sy),
                   m_clientRect.left + int(kTitleCaptionBox.right * sx),
                   m_clientRect.top + int(kTitleCaptionBox.bottom * sy)};
    const CanvasStateGuard keep(dc);
    dc.SelectFont(
        {QStringLiteral("Liberation Serif"), std::max(1, int(kTitleCaptionCell * std::min(sx, sy))), 700});
    dc.SetTextColor({0, 0, 255});
    dc.SetBkMode(BkMode::Transparent);
    FittedText::Centred(dc, tr("Исследование электростатического поля многопроводной линии"), box);
}

void CQuellorView::SetFieldModel(FieldModel model) {
    if (model == m_fieldModel)
        return;
    m_fieldModel = model;
    invalidate();
}

float CQuellorView::MarkPotential(int i) const {
    return m_document.MarkPotential(i, m_fieldModel);
}

// The ground, y = 0, across the plot square when it lies in the work field.
void CQuellorView::DrawGroundLine() {
    const CQuellorDoc& d = m_document;
    if (m_fieldModel != FieldModel::Exact || !m_mapping.IsUsable() || !(std::min(d.m_yMin, d.m_yMax) <= 0) ||
        !(std::max(d.m_yMin, d.m_yMax) >= 0))
        return;
    const std::optional<int> y = m_mapping.PixelY(0, Rounding::Truncate);
    if (!y)
        return;
    auto dc = windowDC();
    dc->SetClipRect(m_plotRect);
    dc->SelectPen(m_penGround);
    dc->MoveTo(m_plotRect.left, *y);
    dc->LineTo(m_plotRect.right, *y);
}

void CQuellorView::DrawGrid(Canvas& dc, bool withLabels) {
    const CQuellorDoc& d = m_document;
    const int n = d.m_gridDivisions;
    if (n <= 0)
        return;
    const Rect& plot = m_plotRect;
    const float sx = float(plot.width()) / float(n);
    const float sy = float(plot.height()) / float(n);
    // A line or label without a pixel is left out.
    for (int i = 0; i < n; i += 2) {
        if (const auto offset = Truncated(float(i) * sx)) {
            dc.MoveTo(plot.left + *offset, plot.top);
            dc.LineTo(plot.left + *offset, plot.bottom);
        }
        const auto labelOffset = Truncated(float(i) * sx + 2.0);
        if (withLabels && i > 0 && labelOffset)
            dc.TextOut(plot.left + *labelOffset, plot.bottom - 22,
                       Format("%2.1f", float(i) * d.m_stepX + d.m_xMin));
    }
    for (int i = 0; i < n; i += 2) {
        const auto offset = HalfUp(float(i) * sy);
        if (!offset)
            continue;
        dc.MoveTo(plot.left, plot.top + *offset);
        dc.LineTo(plot.right, plot.top + *offset);
        if (withLabels && i > 0)
            dc.TextOut(plot.left + 3, plot.bottom - 20 - *offset,
                       Format("%2.1f", float(i) * d.m_stepY + d.m_yMin));
    }
}

void CQuellorView::DrawAxes() {
    auto dc = windowDC();
    dc->Rectangle(m_plotRect);
    if (!m_mapping.IsUsable())
        return;
    DrawGrid(*dc, true);
    dc->TextOut(m_plotRect.left + 3, m_plotRect.top + 3, tr("Y, m"));
    dc->TextOut(m_plotRect.right - 40, m_plotRect.bottom - 22, tr("X, m"));
    if (m_fieldModel == FieldModel::Exact) {
        const QString note = tr("точная модель");
        dc->TextOut(m_plotRect.right - 3 - dc->GetTextExtent(note).width, m_plotRect.top + 3, note);
    }
    dc.reset();
    DrawGroundLine();
}

void CQuellorView::DrawGridLines() {
    if (!m_mapping.IsUsable())
        return;
    auto dc = windowDC();
    DrawGrid(*dc, false);
}

// ---- wires ----

void CQuellorView::DrawWires() {
    DrawWireSymbols(WireVariant::Scene);
}
void CQuellorView::DrawWiresOverPlot() {
    DrawWireSymbols(WireVariant::OverPlot);
}
void CQuellorView::DrawWireRings() {
    DrawWireSymbols(WireVariant::RingsOnly);
}

void CQuellorView::DrawWireSymbols(WireVariant variant) {
    if (!m_mapping.IsUsable())
        return;
    const CQuellorDoc& d = m_document;
    auto dc = windowDC();
    dc->SelectFont(m_font);
    if (variant == WireVariant::Scene)
        dc->SelectBrush(m_brushBlack);
    // The pixel length of 0.4 m along x. A radius without a pixel (a field narrower than 0.4 m · Wp / 2²⁴)
    // belongs to a disc larger than any window around a centre inside the plot: it covers the whole
    // client area with the brush, its outline lies outside.
    const std::optional<int> radius = m_mapping.LengthX(0.4, Rounding::Truncate);
    for (int k = 0; k < 3; ++k) {
        const CQuellorDoc::Wire& wire = d.m_wire[k];
        const Rounding rounding = k == 0 ? Rounding::Truncate : Rounding::HalfUp;
        const std::optional<Point> centre = m_mapping.PixelOf(wire.x, wire.y, rounding);
        if (!m_mapping.InWorkField(wire.x, wire.y) || !centre)
            continue;
        const int px = centre->x;
        const int py = centre->y;
        const bool positive = d.m_wirePotential[k] >= 0;
        if (variant != WireVariant::RingsOnly) {
            if (variant == WireVariant::Scene && k == 0 && positive)
                dc->SelectBrush(Stock::NullBrush());
            if (radius)
                dc->Ellipse(px - *radius, py - *radius, px + *radius, py + *radius);
            else if (dc->brush().style != BrushStyle::Null)
                dc->FillRect(m_clientRect, dc->brush());
        }
        {
            const CanvasStateGuard keep(*dc);
            dc->SelectPen(positive ? m_penRedThick : m_penBlueThick);
            dc->Ellipse(px - 6, py - 6, px + 6, py + 6);
            if (positive) {
                dc->MoveTo(px, py - 6);
                dc->LineTo(px, py + 6);
            }
            dc->MoveTo(px - 6, py);
            dc->LineTo(px + 6, py);
        }
        dc->TextOut(px + 6, py - 9, QString::number(k + 1));
    }
}

// ---- points ----

void CQuellorView::DrawMarkedPoints() {
    if (!m_mapping.IsUsable())
        return;
    const CQuellorDoc& d = m_document;
    auto dc = windowDC();
    dc->SelectBrush(m_brushRed);
    dc->SelectPen(m_penRed);
    for (int i = 1; i <= d.m_markCount && i < CQuellorDoc::kMarkSlots; ++i) {
        const std::optional<Point> p = m_mapping.PixelOf(d.m_markX[i], d.m_markY[i], Rounding::HalfUp);
        if (m_mapping.InWorkField(d.m_markX[i], d.m_markY[i]) && p)
            dc->Ellipse(p->x - 2, p->y - 2, p->x + 2, p->y + 2);
    }
}

void CQuellorView::DrawGivenPoint() {
    const CQuellorDoc& d = m_document;
    const std::optional<Point> p = m_mapping.PixelOf(d.m_pointX, d.m_pointY, Rounding::HalfUp);
    if (!m_mapping.IsUsable() || !m_mapping.InWorkField(d.m_pointX, d.m_pointY) || !p)
        return;
    auto dc = windowDC();
    dc->SelectBrush(m_brushRed);
    dc->SelectPen(m_penRed);
    dc->Ellipse(p->x - 4, p->y - 4, p->x + 4, p->y + 4);
}

// ---- panel and legend ----

// Rows of 1/21 of the panel's height, insets of 1/14 of its width.
bool CQuellorView::LayOutPanelBoxes() {
    const float rowH = float(m_panelRect.height()) / 21.0f;
    const float colW = float(m_panelRect.width()) / 14.0f;
    const auto r1 = HalfUp(rowH);
    const auto inset = Truncated(colW);
    if (!r1 || !inset)
        return false;
    const int left = m_panelRect.left + *inset;
    const int right = m_panelRect.right - *inset;
    for (int b = 0; b < 9; ++b) {
        const auto row = HalfUp(float(kPanelRows[b]) * rowH);
        if (!row)
            return false;
        const int top = m_panelRect.top + *row;
        const int bottom = top + *r1;
        m_panelValueBox[b] = {left, top + 3, right, bottom + 3};
        m_panelLabelBox[b] = {left, top - *r1 + 3, right, bottom - *r1 + 3};
    }
    return true;
}

// Without boxes (a row without a pixel) the panel stays a black rectangle and nothing is written into it.
void CQuellorView::DrawParameterPanel() {
    auto dc = windowDC();
    {
        const CanvasStateGuard keep(*dc);
        dc->SelectBrush(m_brushBlack);
        dc->Rectangle(m_panelRect);
        m_panelLaidOut = LayOutPanelBoxes();
        if (!m_panelLaidOut)
            return;
        dc->SelectPen(m_penNull);
        dc->SelectBrush(m_brushGreen);
        for (int b = 0; b < 4; ++b)
            dc->Rectangle(m_panelValueBox[b]);
        dc->SelectBrush(m_brushGrey);
        for (int b = 0; b < 4; ++b)
            dc->Rectangle(m_panelLabelBox[b]);
    }
    // The title's box is the boxes' column above the first label's text.
    const Rect& first = m_panelValueBox[0];
    const Rect titleBox{first.left, m_panelRect.top, first.right, first.top - 22};
    dc->SetBkColor(kRed);
    FittedText::TextOut(*dc, {first.left, first.top - 54}, tr("  ПАРАМЕТРЫ  "), titleBox);
    dc->SetBkColor(kGrey);
    for (int b = 0; b < 4; ++b)
        WritePanelLabel(*dc, b, tr(kPanelLabels[b]));
}

// Each value box is cleared before its text is written, so no tail of a longer old text stays.
void CQuellorView::WriteProbeValue(Canvas& dc, int box, const QString& text) {
    {
        const CanvasStateGuard keep(dc);
        dc.SelectPen(m_penNull);
        dc.SelectBrush(m_brushGreen);
        dc.Rectangle(m_panelValueBox[box]);
    }
    WritePanelValue(dc, box, text);
}

void CQuellorView::WritePanelLabel(Canvas& dc, int box, const QString& text) {
    const Rect& value = m_panelValueBox[box];
    FittedText::TextOut(dc, {value.left + 2, value.top - 22}, text, m_panelLabelBox[box]);
    ShowReadingName(kPanelReading + box, text);
}

void CQuellorView::WritePanelValue(Canvas& dc, int box, const QString& text) {
    const Rect& value = m_panelValueBox[box];
    FittedText::TextOut(dc, {value.left + 15, value.top + 4}, text, value);
    ShowReadingValue(kPanelReading + box, text, value);
}

// Before a work-mode paint has laid the panel out there is no panel to write into: nothing is shown.
void CQuellorView::ShowProbeValues(float x, float y, int count, float potential) {
    if (!m_panelLaidOut)
        return;
    auto dc = windowDC();
    dc->SetBkColor(kGreen);
    WriteProbeValue(*dc, 0, Format("%3.2f", x));
    WriteProbeValue(*dc, 1, Format("%3.2f", y));
    WriteProbeValue(*dc, 2, Format("%4.1f", potential));
    WriteProbeValue(*dc, 3, QString::asprintf("%3i", count));
}

// Rows of 1/25 of the legend's height, insets of 1/12 of its width; lines 1 to 8 in pairs of rows from
// the second row, the extremes two rows further down.
bool CQuellorView::LayOutLegendBoxes() {
    const float rowH = float(m_legendRect.height()) / 25.0f;
    const float colW = float(m_legendRect.width()) / 12.0f;
    const auto r1 = HalfUp(rowH);
    const auto inset = Truncated(colW);
    if (!r1 || !inset)
        return false;
    const int top0 = m_legendRect.top + *r1;
    const int bottom0 = top0 + *r1;
    const int left = m_legendRect.left + *inset;
    const int right = m_legendRect.right - *inset;
    constexpr int kLabelRows[10] = {0, 2, 4, 6, 8, 10, 12, 14, 18, 20}; // the value one row below
    for (int b = 0; b < 10; ++b) {
        const auto labelShift = HalfUp(float(kLabelRows[b]) * rowH);
        const auto valueShift = HalfUp(float(kLabelRows[b] + 1) * rowH);
        if (!labelShift || !valueShift)
            return false;
        m_legendLabelBox[b] = {left, top0 + *labelShift, right, bottom0 + *labelShift};
        m_legendValueBox[b] = {left, top0 + *valueShift, right, bottom0 + *valueShift};
    }
    return true;
}

void CQuellorView::DrawPotentialLegend() {
    const CQuellorDoc& d = m_document;
    auto dc = windowDC();
    dc->SelectBrush(m_brushBlack);
    dc->Rectangle(m_legendRect);
    if (!LayOutLegendBoxes()) // a row without a pixel: the legend stays a black rectangle
        return;

    dc->SelectPen(m_penNull);
    // A box filled with its brush and its text written on the box colour.
    auto writeBox = [&](const Rect& box, const Brush& brush, Rgb colour, const QString& text) {
        dc->SelectBrush(brush);
        dc->Rectangle(box);
        dc->SetBkColor(colour);
        FittedText::TextOut(*dc, {box.left + 1, box.top + 1}, text, box);
    };
    auto writeLabel = [&](int b, const QString& text) {
        writeBox(m_legendLabelBox[b], m_brushGrey, kGrey, text);
        ShowReadingName(kLegendReading + b, text);
    };
    auto writeValue = [&](int b, float value) {
        const QString text = Format("%3.2f", value);
        writeBox(m_legendValueBox[b], m_brushGreen, kGreen, text);
        ShowReadingValue(kLegendReading + b, text, m_legendValueBox[b]);
    };
    // A refused entry, once the student has entered any: no boxes, its name and deviation in red on the
    // strip's black in the rows of its boxes.
    const bool graded = d.HasEntries();
    auto writeRefused = [&](int b, const QString& name, float entered, float computed) {
        dc->SetTextColor(kRed);
        dc->SetBkColor({0, 0, 0});
        const QString deviation = tr("отклонение %1").arg(GradingFeedback::Percent(entered, computed));
        FittedText::TextOut(*dc, {m_legendLabelBox[b].left + 1, m_legendLabelBox[b].top + 1}, name,
                            m_legendLabelBox[b]);
        FittedText::TextOut(*dc, {m_legendValueBox[b].left + 1, m_legendValueBox[b].top + 1}, deviation,
                            m_legendValueBox[b]);
        ShowReadingName(kLegendReading + b, name);
        ShowReadingValue(kLegendReading + b, deviation, m_legendValueBox[b]);
    };
    // Each line's colours given back after its boxes or its refusal.
    for (int b = 0; b < 8; ++b) {
        const CanvasStateGuard keep(*dc);
        if (d.m_answerOk[b + 1]) {
            writeLabel(b, tr("Потенциал линии %1").arg(b + 1));
            writeValue(b, d.m_enteredLevel[b]);
        } else if (graded) {
            writeRefused(b, tr("Линия %1 не принята").arg(b + 1), d.m_enteredLevel[b], d.m_potentialLevel[b]);
        }
    }
    // The extremes: both labels, then both values.
    if (d.m_answerOk[0]) {
        writeLabel(8, tr("Максимальный потенциал"));
        writeLabel(9, tr("Минимальный потенциал"));
        writeValue(8, d.m_enteredMax);
        writeValue(9, d.m_enteredMin);
    } else if (graded) {
        writeRefused(8, tr("Максимум не принят"), d.m_enteredMax, d.m_potentialMax);
        writeRefused(9, tr("Минимум не принят"), d.m_enteredMin, d.m_potentialMin);
    }
}

// ---- mouse and commands ----

void CQuellorView::OnMouseMove(Point point) {
    if (!m_plotRect.contains(point))
        return;
    HideCross();
    m_probe = point;
    CQuellorDoc& d = m_document;
    d.m_cursorPixelX = float(point.x - m_plotRect.left);
    d.m_cursorPixelY = float(m_plotRect.height() - point.y);
    d.m_cursorX = m_mapping.MetresX(point.x);
    d.m_cursorY = m_mapping.MetresY(point.y);
    const float potential = float(d.PotentialAt(d.m_cursorX, d.m_cursorY, m_fieldModel));
    ShowProbeValues(d.m_cursorX, d.m_cursorY, d.m_markCount, potential);
}

// Before the work picture has been shown a click marks nothing.
void CQuellorView::OnLButtonDown(Point point) {
    if (m_workMode == 0 || !m_plotRect.contains(point))
        return;
    CQuellorDoc& d = m_document;
    int n = 0;
    // The mark's potential is the document's, computed at the marked point itself.
    StudyHistory::Record(
        m_history, tr("отметка точки"),
        [&] { return (n = d.AddMark(m_mapping.MetresX(point.x), m_mapping.MetresY(point.y))) != 0; },
        [this, point] { DrawNewMark(point); }, [this] { invalidate(); });
    if (n == 0) { // a full table; a point without a finite position is not marked either
        if (d.m_markCount >= CQuellorDoc::kMaxMarks)
            m_showMessage(tr("Можно отметить не более %1 точек.").arg(CQuellorDoc::kMaxMarks));
        return;
    }
    DrawNewMark(point);
}

// The dot of the latest mark at the clicked pixel, its values in the panel and, for every fifth mark,
// its potential beside it.
void CQuellorView::DrawNewMark(Point point) {
    const CQuellorDoc& d = m_document;
    const int n = d.m_markCount;
    {
        auto dc = windowDC();
        dc->SelectBrush(m_brushRed);
        dc->SelectPen(m_penRed);
        dc->Ellipse(point.x - 2, point.y - 2, point.x + 2, point.y + 2);
    }
    ShowProbeValues(d.m_markX[n], d.m_markY[n], n, MarkPotential(n));
    if (n % 5 == 0) {
        auto dc = windowDC();
        dc->SelectFont(m_font);
        dc->TextOut(point.x, point.y, Format("%3.0f", MarkPotential(n)));
    }
}

void CQuellorView::OnStartWork() {
    m_workMode = 1;
    DescribeShownPicture();
    invalidate();
}

void CQuellorView::OnDeletePoint() {
    if (StudyHistory::Record(
            m_history, tr("удаление точки"), [this] { return m_document.DeleteLastMark(); },
            [this] { invalidate(); }, [this] { invalidate(); }))
        invalidate();
}

void CQuellorView::OnDeleteAllPoints() {
    if (StudyHistory::Record(
            m_history, tr("удаление всех точек"), [this] { return m_document.DeleteAllMarks(); },
            [this] { invalidate(); }, [this] { invalidate(); }))
        invalidate();
}

void CQuellorView::OnRestorePicture() {
    invalidate();
}

// ---- keyboard ----

Point CQuellorView::KeyboardProbe() const {
    if (m_plotRect.contains(m_probe))
        return m_probe;
    return {(m_plotRect.left + m_plotRect.right) / 2, (m_plotRect.top + m_plotRect.bottom) / 2};
}

void CQuellorView::keyPressEvent(QKeyEvent* event) {
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    Point delta{0, 0};
    switch (event->key()) {
    case Qt::Key_Left:
        delta.x = -step;
        break;
    case Qt::Key_Right:
        delta.x = step;
        break;
    case Qt::Key_Up:
        delta.y = -step;
        break;
    case Qt::Key_Down:
        delta.y = step;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        break;
    default:
        CanvasView::keyPressEvent(event);
        return;
    }
    if (m_workMode == 0 || m_plotRect.width() <= 0 || m_plotRect.height() <= 0) {
        CanvasView::keyPressEvent(event);
        return;
    }
    event->accept();
    const bool marks = delta.x == 0 && delta.y == 0;
    if (marks && event->isAutoRepeat())
        return; // a held key marks once, as a held button clicks once
    Point point = KeyboardProbe();
    point.x = std::clamp(point.x + delta.x, m_plotRect.left, m_plotRect.right - 1);
    point.y = std::clamp(point.y + delta.y, m_plotRect.top, m_plotRect.bottom - 1);
    if (marks)
        OnLButtonDown(point);
    else
        OnMouseMove(point);
    ShowCross(point);
    emit inputHandled();
}

Rect CQuellorView::CrossRect() const {
    return {m_probe.x - kCrossArm, m_probe.y - kCrossArm, m_probe.x + kCrossArm + 1,
            m_probe.y + kCrossArm + 1};
}

void CQuellorView::ShowCross(Point point) {
    HideCross();
    m_probe = point;
    m_crossShown = true;
    const Rect r = CrossRect();
    update(r.left, r.top, r.width(), r.height());
}

void CQuellorView::HideCross() {
    if (!m_crossShown)
        return;
    m_crossShown = false;
    const Rect r = CrossRect();
    update(r.left, r.top, r.width(), r.height());
}

// A black cross over the probed pixel, inside the plot square only.
void CQuellorView::OnDrawOverlay(Canvas& dc) {
    if (!m_crossShown || m_workMode == 0 || !m_plotRect.contains(m_probe))
        return;
    const CanvasStateGuard keep(dc);
    dc.SetClipRect(m_plotRect);
    dc.SelectPen(Stock::BlackPen());
    dc.MoveTo(m_probe.x - kCrossArm, m_probe.y);
    dc.LineTo(m_probe.x + kCrossArm + 1, m_probe.y);
    dc.MoveTo(m_probe.x, m_probe.y - kCrossArm);
    dc.LineTo(m_probe.x, m_probe.y + kCrossArm + 1);
}

/*
 * Keeps a picture in a backing QImage, draws into it through short-lived canvases and copies it to
 * the window in the paint event. CanvasOnImage stacks each canvas: the test recorder outermost
 * when one is set, then the tee into m_drawing, then the WindowCanvas that writes the pixels and
 * may schedule a repaint when destroyed. Both invalidate overloads clear m_drawing and run OnDraw
 * between BeginRepaint and EndRepaint, so image, recording and readings are renewed together.
 * Changes of size or ratio go through setClientSize, which ends in a full invalidate.
 */
#include "CanvasView.h"

#include "CanvasViewAccessible.h"
#include "ImageCanvas.h"
#include "PainterCanvas.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>

#include <optional>
#include <utility>

namespace {

// A device context that shows its drawing when it is released: the widget repaints the bounding
// rectangle of what was drawn (logical pixels, with the pen's reach), not the whole window. Given areas,
// it draws only within them, whatever clip the drawing code sets: each primitive once in each area its
// bounds meet, and not at all outside them.
class WindowCanvas : public ImageCanvas {
public:
    WindowCanvas(QImage& image, QWidget* widget, std::vector<Rect> areas = {})
        : ImageCanvas(image), m_widget(widget), m_areas(std::move(areas)) {}
    ~WindowCanvas() override {
        // With areas given, m_touched stays empty and the caller schedules the repaint. Otherwise
        // the widget must still exist here, so a canvas has to be released before its view goes.
        if (!m_touched.isEmpty())
            m_widget->update(m_touched.adjusted(-1, -1, 1, 1));
    }

protected:
    void DrawRectangle(const Rect& r) override {
        Limited(Touch(r, 0), [&] { ImageCanvas::DrawRectangle(r); });
    }
    void DrawEllipse(const Rect& r) override {
        Limited(Touch(r, pen().width), [&] { ImageCanvas::DrawEllipse(r); });
    }
    void DrawEllipses(const std::vector<Rect>& rects) override {
        // front() below needs at least one element.
        if (rects.empty())
            return;
        Rect all = rects.front();
        for (const Rect& r : rects)
            all = {std::min(all.left, r.left), std::min(all.top, r.top), std::max(all.right, r.right),
                   std::max(all.bottom, r.bottom)};
        Limited(Touch(all, pen().width), [&] { ImageCanvas::DrawEllipses(rects); });
    }
    void DrawFill(const Rect& r, const Brush& brush) override {
        Limited(Touch(r, 0), [&] { ImageCanvas::DrawFill(r, brush); });
    }
    void DrawLine(Point from, Point to) override {
        // Right and bottom are exclusive, hence the + 1: a line from (2, 5) to (8, 5) gives 2..9
        // by 5..6, not a rectangle without height. With a pen of width 1 the touched pixels are
        // then 1..9 by 4..6.
        const QRect bounds = Touch({std::min(from.x, to.x), std::min(from.y, to.y),
                                    std::max(from.x, to.x) + 1, std::max(from.y, to.y) + 1},
                                   pen().width);
        Limited(bounds, [&] { ImageCanvas::DrawLine(from, to); });
    }
    void DrawText(Point topLeft, const QString& text) override {
        // The text cell, and half a cell either side for overhanging (italic) glyphs.
        const Size extent = GetTextExtent(text);
        const QRect bounds =
            Touch({topLeft.x, topLeft.y, topLeft.x + extent.width, topLeft.y + extent.height}, 0,
                  extent.height / 2);
        Limited(bounds, [&] { ImageCanvas::DrawText(topLeft, text); });
    }
    void DrawBitmap(const Rect& destination, const QImage& bitmap, const Rect& source) override {
        Limited(Touch(destination, 0), [&] { ImageCanvas::DrawBitmap(destination, bitmap, source); });
    }
    void DrawDocument(const Rect& destination, QTextDocument& document, Point source) override {
        Limited(Touch(destination, 0), [&] { ImageCanvas::DrawDocument(destination, document, source); });
    }

private:
    // Runs the drawing as it is without areas, else with the clip narrowed to each area the bounds meet.
    template <typename Draw> void Limited(const QRect& bounds, Draw draw) {
        if (m_areas.empty())
            return draw();
        // Read before the loop, which overwrites the clip. Each pass intersects this original with
        // one area, so a clip of 40..80 and an area of 0..50 leave 40..50.
        const std::optional<Rect> clip = clipRect();
        for (const Rect& area : m_areas) {
            Rect limit = area;
            if (clip)
                limit = {std::max(limit.left, clip->left), std::max(limit.top, clip->top),
                         std::min(limit.right, clip->right), std::min(limit.bottom, clip->bottom)};
            if (limit.width() <= 0 || limit.height() <= 0 ||
                !bounds.intersects(QRect(limit.left, limit.top, limit.width(), limit.height())))
                continue;
            SetClipRect(limit);
            draw();
        }
        // Puts back the drawing code's own clip, or none, so that the narrowing never shows to it.
        SetClipRect(clip);
    }

    // The pixels a primitive may write, counted for the window's repaint when there are no areas (the
    // areas are repainted whole).
    QRect Touch(const Rect& r, int reach, int sideReach = 0) {
        // The two-point QRect includes its last pixel, hence the - 1: a rectangle 10..20 without
        // reach touches pixels 10..19.
        const QRect touched(QPoint(r.left - reach - sideReach, r.top - reach),
                            QPoint(r.right + reach + sideReach - 1, r.bottom + reach - 1));
        // A rectangle without width or height and without reach comes out invalid and adds nothing
        // to the repaint.
        if (touched.isValid() && m_areas.empty())
            m_touched |= touched;
        return touched;
    }

    QWidget* m_widget;
    std::vector<Rect> m_areas;
    QRect m_touched;
};

} // namespace

// The 1 by 1 image matches the initial m_clientSize, so there is something to paint before the
// first resize. It is filled directly because OnDraw is pure virtual and cannot be run from this
// constructor.
CanvasView::CanvasView(QWidget* parent) : QWidget(parent), m_image(1, 1, QImage::Format_RGB32) {
    m_image.fill(QColor(kBackground.r, kBackground.g, kBackground.b));
    setMouseTracking(true);
    // The paint event covers its whole region from the image, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    CanvasViewAccessible::Install();
}

std::unique_ptr<Canvas> CanvasView::CanvasOnImage(std::vector<Rect> areas) {
    std::unique_ptr<Canvas> canvas =
        m_drawing.Tee(std::make_unique<WindowCanvas>(m_image, this, std::move(areas)));
    if (m_recording)
        canvas = std::make_unique<RecordingCanvas>(*m_recording, std::move(canvas));
    return canvas;
}

std::unique_ptr<Canvas> CanvasView::windowDC() {
    return CanvasOnImage();
}

void CanvasView::invalidate() {
    m_drawing.Clear();
    m_image.fill(QColor(kBackground.r, kBackground.g, kBackground.b));
    m_readings.BeginRepaint();
    {
        // The scope releases the canvas, and with it any painting on the image, before the
        // readings are closed and the full repaint is requested.
        std::unique_ptr<Canvas> canvas = CanvasOnImage();
        OnDraw(*canvas);
    }
    m_readings.EndRepaint();
    update();
}

void CanvasView::invalidate(const std::vector<Rect>& areas) {
    const Rect client = clientRect();
    std::vector<Rect> shown;
    for (const Rect& a : areas) {
        const Rect r{std::max(a.left, client.left), std::max(a.top, client.top),
                     std::min(a.right, client.right), std::min(a.bottom, client.bottom)};
        if (r.width() > 0 && r.height() > 0)
            shown.push_back(r);
    }
    // Needed before CanvasOnImage: an empty list there means no limit, and OnDraw would paint over
    // the whole unerased picture. Returning here also leaves the recording and the readings as
    // they were.
    if (shown.empty())
        return;
    // The recording is of the whole picture; the image is drawn again in the areas only.
    m_drawing.Clear();
    const QColor background(kBackground.r, kBackground.g, kBackground.b);
    m_readings.BeginRepaint();
    {
        // The scope ends this painter before a canvas opens on the same image, since a paint
        // device takes one active QPainter at a time.
        QPainter erase(&m_image); // logical pixels: the painter scales them to the image's ratio
        for (const Rect& r : shown)
            erase.fillRect(QRect(r.left, r.top, r.width(), r.height()), background);
    }
    {
        std::unique_ptr<Canvas> canvas = CanvasOnImage(shown);
        OnDraw(*canvas);
    }
    m_readings.EndRepaint();
    // A WindowCanvas with areas schedules nothing itself, so the window is told here.
    for (const Rect& r : shown)
        update(r.left, r.top, r.width(), r.height());
}

void CanvasView::ShowReadingName(int key, const QString& name) {
    // Asked before SetName, after which a new key could no longer be told from an old one.
    // Renaming a known reading sends no event.
    const bool known = m_readings.Contains(key);
    m_readings.SetName(key, name);
    if (CanvasViewAccessible* accessible = known ? nullptr : CanvasViewAccessible::Of(this))
        accessible->ReadingShown(key);
}

void CanvasView::ShowReadingValue(int key, const QString& value, const Rect& box) {
    const bool known = m_readings.Contains(key);
    const bool changed = m_readings.SetValue(key, value, box);
    CanvasViewAccessible* accessible = CanvasViewAccessible::Of(this);
    if (!accessible)
        return;
    // A new reading is announced as created only, even though its value was set in the same call.
    if (!known)
        accessible->ReadingShown(key);
    else if (changed)
        accessible->ValueChanged(key);
}

qreal CanvasView::RatioInUse() const {
    return m_fixedRatio > 0 ? m_fixedRatio : devicePixelRatioF();
}

bool CanvasView::setClientSize(int width, int height) {
    const Size logical{std::max(1, width), std::max(1, height)};
    const qreal ratio = RatioInUse();
    // Rounded to whole device pixels: a width of 101 at ratio 1.25 is 126.25 and becomes 126.
    const QSize device(std::max(1, qRound(logical.width * ratio)),
                       std::max(1, qRound(logical.height * ratio)));
    // The ratio is compared too, because 200 logical pixels at ratio 1 and 100 at ratio 2 need the
    // same device size.
    if (device != m_image.size() || ratio != m_image.devicePixelRatio()) {
        QImage image(device, QImage::Format_RGB32);
        // Nothing has been assigned yet, so image, size and picture all stay as they were.
        if (image.isNull()) // the memory for it was not there
            return false;
        image.setDevicePixelRatio(ratio);
        m_image = std::move(image);
    }
    m_clientSize = logical;
    // Runs even when the image was kept, so a call with the same size still redraws everything.
    invalidate();
    return true;
}

void CanvasView::setDevicePixelRatio(qreal ratio) {
    // Set first, because setClientSize reads it through RatioInUse.
    m_fixedRatio = ratio;
    setClientSize(m_clientSize.width, m_clientSize.height);
}

void CanvasView::FollowScreen() {
    if (RatioInUse() != m_image.devicePixelRatio())
        setClientSize(m_clientSize.width, m_clientSize.height);
}

bool CanvasView::event(QEvent* event) {
    // A move to a screen of another scale, or a change of the screen's own scale.
    if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
    )
        FollowScreen();
    return QWidget::event(event);
}

void CanvasView::paintEvent(QPaintEvent* event) {
    // Comes before the painter and the ratio below, as it may replace m_image and redraw it.
    FollowScreen();
    QPainter painter(this);
    const qreal ratio = m_image.devicePixelRatio();
    for (const QRect& r : event->region()) {
        // The source is in the image's device pixels, the target in logical ones: x 10 and width
        // 20 at ratio 1.5 read from 15 over 30.
        const QRectF source(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio);
        painter.drawImage(QRectF(r), m_image, source);
    }
    // Shares the window's painter, so the marks never reach m_image.
    PainterCanvas overlay(painter);
    OnDrawOverlay(overlay);
}

QImage CanvasView::shownImage() {
    // A copy of its own, so the overlay marks stay out of the backing image. The scope below
    // finishes the overlay canvas before the copy is returned.
    QImage shown = m_image.copy();
    {
        ImageCanvas overlay(shown);
        OnDrawOverlay(overlay);
    }
    return shown;
}

void CanvasView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setClientSize(event->size().width(), event->size().height());
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    OnMouseMove({p.x(), p.y()});
    emit inputHandled();
    QWidget::mouseMoveEvent(event);
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
    // Other buttons reach neither the handler nor inputHandled, only the base class.
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        OnLButtonDown({p.x(), p.y()});
        emit inputHandled();
    }
    QWidget::mousePressEvent(event);
}

void CanvasView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void CanvasView::focusInEvent(QFocusEvent* event) {
    event->accept();
}

void CanvasView::focusOutEvent(QFocusEvent* event) {
    event->accept();
}

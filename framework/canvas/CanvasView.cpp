#include "CanvasView.h"

#include "ImageCanvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace {

// A device context that shows its drawing when it is released.
class WindowCanvas : public ImageCanvas {
public:
    WindowCanvas(QImage& image, QWidget* widget) : ImageCanvas(image), m_widget(widget) {}
    ~WindowCanvas() override { m_widget->update(); }

private:
    QWidget* m_widget;
};

} // namespace

CanvasView::CanvasView(QWidget* parent) : QWidget(parent), m_image(1, 1, QImage::Format_RGB32) {
    m_image.fill(QColor(kBackground.r, kBackground.g, kBackground.b));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

std::unique_ptr<Canvas> CanvasView::CanvasOnImage() {
    std::unique_ptr<Canvas> canvas = std::make_unique<WindowCanvas>(m_image, this);
    if (m_recording)
        canvas = std::make_unique<RecordingCanvas>(*m_recording, std::move(canvas));
    return canvas;
}

std::unique_ptr<Canvas> CanvasView::windowDC() {
    return CanvasOnImage();
}

void CanvasView::invalidate() {
    m_image.fill(QColor(kBackground.r, kBackground.g, kBackground.b));
    std::unique_ptr<Canvas> canvas = CanvasOnImage();
    OnDraw(*canvas);
}

bool CanvasView::setClientSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width != m_image.width() || height != m_image.height()) {
        QImage image(width, height, QImage::Format_RGB32);
        if (image.isNull()) // the memory for it was not there
            return false;
        m_image = std::move(image);
    }
    invalidate();
    return true;
}

void CanvasView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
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

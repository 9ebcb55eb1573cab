#pragma once

#include "Canvas.h"
#include "CanvasRecording.h"
#include "RecordingCanvas.h"
#include "ViewReadings.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

// A view over a backing image: what the window shows is the image, and everything is drawn into it.
// windowDC() gives a fresh device context on that image for immediate drawing (the widget is
// scheduled to show the rectangle it drew on); invalidate() erases the image to the background and
// runs OnDraw at once. What is drawn is also recorded until the next erasing. The paint event only copies the
// image, so what commands draw stays until the next invalidation.
//
// The image has the device pixel ratio of the screen the window is on (or the one set for rendering):
// the views draw in logical pixels and the window shows them at the screen's own resolution.
class CanvasView : public QWidget {
    Q_OBJECT
public:
    explicit CanvasView(QWidget* parent = nullptr);

    // A fresh device context on what the window shows.
    std::unique_ptr<Canvas> windowDC();
    // Erase to the background and repaint through OnDraw.
    void invalidate();
    // Erase those rectangles (logical pixels) and repaint them alone: OnDraw runs once, its drawing
    // clipped to them, and the window shows only them. What moved in a step is repainted at the cost of its
    // own pixels.
    void invalidate(const std::vector<Rect>& areas);
    // The client area, (0, 0) at its top-left corner.
    Rect clientRect() const { return {0, 0, m_clientSize.width, m_clientSize.height}; }
    // Resize the client area (also without a window on screen) and repaint. False, with the old size
    // kept, when the image of that size could not be allocated.
    bool setClientSize(int width, int height);
    // Device pixels per logical pixel of the image from now on (rendering at a scale, tests); 0 follows
    // the screen the window is on.
    void setDevicePixelRatio(qreal ratio);
    // The backing image: clientRect() times the device pixel ratio in pixels.
    const QImage& image() const { return m_image; }
    // Everything drawn on the image since its last erasing, in order: what the window shows, to be
    // drawn again as vectors (saving the picture as SVG or PDF).
    const CanvasRecording& drawing() const { return m_drawing; }
    // What the window shows: the image with the overlay drawn over it.
    QImage shownImage();

    // Tests: record every primitive drawn from now on (still drawing it), or stop with nullptr.
    void setRecording(Recording* recording) { m_recording = recording; }
    // Tests and scripts: the mouse handlers as the window's events would call them.
    void simulateMouseMove(Point point) {
        OnMouseMove(point);
        emit inputHandled();
    }
    void simulateLButtonDown(Point point) {
        OnLButtonDown(point);
        emit inputHandled();
    }

    // The named texts the view shows, as a screen reader reads them (CanvasViewAccessible). The
    // drawing code reports each text it writes; a changed value is announced to the screen reader.
    const ViewReadings& readings() const { return m_readings; }
    void ShowReadingName(int key, const QString& name);
    void ShowReadingValue(int key, const QString& value, const Rect& box = {});
    // Readings whose boxes were painted over, keys first..last.
    void ForgetReadings(int first, int last) { m_readings.Forget(first, last); }

    static constexpr Rgb kBackground{255, 255, 255};

signals:
    // After the mouse handlers have run (the frame refreshes its caption).
    void inputHandled();

protected:
    virtual void OnDraw(Canvas& canvas) = 0;
    virtual void OnMouseMove(Point) {}
    virtual void OnLButtonDown(Point) {}
    // Marks drawn over the picture on every paint without becoming part of it (the image, the recording
    // and the saved pictures stay as they are); update() the area a mark leaves or enters.
    virtual void OnDrawOverlay(Canvas&) {}

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The second press of a double click is a double-click message, which the views do not handle: it
    // is not a button press (Qt's default would run the press handler once more).
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The picture does not show the focus: gaining or losing it (a menu or a dialog closing or opening
    // over the view) repaints nothing, where QWidget would repaint the whole view.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A device context on the image, recorded into drawing(), drawing only within the areas if any.
    std::unique_ptr<Canvas> CanvasOnImage(std::vector<Rect> areas = {});
    qreal RatioInUse() const;
    // A new image when the screen's device pixel ratio is no longer the image's.
    void FollowScreen();

    QImage m_image;
    Size m_clientSize{1, 1};
    qreal m_fixedRatio = 0;
    Recording* m_recording = nullptr;
    CanvasRecording m_drawing;
    ViewReadings m_readings;
};

#pragma once

#include "Canvas.h"

#include <memory>
#include <optional>
#include <vector>

// One drawing call with the state it was drawn in.
struct DrawCall {
    enum class Kind { Rectangle, Ellipse, Fill, Line, Text, Bitmap, Document };
    Kind kind = Kind::Rectangle;
    Rect rect;       // shape, fill or destination rectangle; for a line (from.x, from.y, to.x, to.y)
    Rect source;     // bitmap or document source rectangle
    QString text;    // text of TextOut, or a document's plain text
    Size bitmapSize; // size of the bitmap drawn
    Pen pen;
    Brush brush; // current brush, or the brush of FillRect
    Font font;
    Rgb textColor;
    Rgb bkColor;
    BkMode bkMode = BkMode::Opaque;
    std::optional<Rect> clip; // the clip rectangle it was drawn in

    Point from() const { return {rect.left, rect.top}; }
    Point to() const { return {rect.right, rect.bottom}; }
};

using Recording = std::vector<DrawCall>;

// A canvas for tests: appends every primitive to a recording (Ellipses as single ellipses, repeats
// skipped) and, when given one, passes it on to another canvas so the picture is drawn as well.
class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(Recording& recording, std::unique_ptr<Canvas> forward = nullptr);

protected:
    void DrawRectangle(const Rect& r) override;
    void DrawEllipse(const Rect& r) override;
    void DrawEllipses(const std::vector<Rect>& rects) override;
    void DrawFill(const Rect& r, const Brush& brush) override;
    void DrawLine(Point from, Point to) override;
    void DrawText(Point topLeft, const QString& text) override;
    void DrawBitmap(const Rect& destination, const QImage& bitmap, const Rect& source) override;
    void DrawDocument(const Rect& destination, QTextDocument& document, Point source) override;

private:
    DrawCall& Record(DrawCall::Kind kind, const Rect& r);
    Canvas* Forward();

    Recording& m_recording;
    std::unique_ptr<Canvas> m_forward;
};

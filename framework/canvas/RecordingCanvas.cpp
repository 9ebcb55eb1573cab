/*
 * Adds a DrawCall to the caller's recording for the primitives drawn, together with the drawing
 * state in force, and repeats them on a second canvas when there is one. The Draw methods record
 * first, then ask Forward for the other canvas, which has been given the current state by then,
 * and call its public drawing method. The recording is held by reference and must outlive this
 * canvas.
 */
#include "RecordingCanvas.h"

#include <QTextDocument>

RecordingCanvas::RecordingCanvas(Recording& recording, std::unique_ptr<Canvas> forward)
    : m_recording(recording), m_forward(std::move(forward)) {}

// The reference points into the vector and holds only until the next call is recorded, so callers
// fill in their extra fields at once.
DrawCall& RecordingCanvas::Record(DrawCall::Kind kind, const Rect& r) {
    DrawCall call;
    call.kind = kind;
    call.rect = r;
    call.pen = pen();
    call.brush = brush();
    call.font = font();
    call.textColor = textColor();
    call.bkColor = bkColor();
    call.bkMode = bkMode();
    call.clip = clipRect();
    m_recording.push_back(std::move(call));
    return m_recording.back();
}

// The forward canvas gets this canvas's state before each primitive.
Canvas* RecordingCanvas::Forward() {
    if (!m_forward)
        return nullptr;
    m_forward->SetState(state());
    return m_forward.get();
}

void RecordingCanvas::DrawRectangle(const Rect& r) {
    Record(DrawCall::Kind::Rectangle, r);
    if (Canvas* canvas = Forward())
        canvas->Rectangle(r);
}

void RecordingCanvas::DrawEllipse(const Rect& r) {
    Record(DrawCall::Kind::Ellipse, r);
    if (Canvas* canvas = Forward())
        canvas->Ellipse(r);
}

void RecordingCanvas::DrawEllipses(const std::vector<Rect>& rects) {
    const Rect* previous = nullptr;
    for (const Rect& r : rects) {
        // Only neighbours are compared: A, A, B, A is recorded as A, B, A. The other canvas still
        // gets the full list.
        if (!previous || !(r == *previous))
            Record(DrawCall::Kind::Ellipse, r);
        previous = &r;
    }
    if (Canvas* canvas = Forward())
        canvas->Ellipses(rects);
}

void RecordingCanvas::DrawFill(const Rect& r, const Brush& brush) {
    // The brush given for the fill takes the place of the current one in the record.
    Record(DrawCall::Kind::Fill, r).brush = brush;
    if (Canvas* canvas = Forward())
        canvas->FillRect(r, brush);
}

void RecordingCanvas::DrawLine(Point from, Point to) {
    // The ends are kept in drawing order, so right may be less than left; DrawCall's from and to
    // read them back.
    Record(DrawCall::Kind::Line, {from.x, from.y, to.x, to.y});
    if (Canvas* canvas = Forward()) {
        canvas->MoveTo(from.x, from.y);
        canvas->LineTo(to.x, to.y);
    }
}

void RecordingCanvas::DrawText(Point topLeft, const QString& text) {
    // The text is not measured: the rectangle is empty and marks just the top left corner.
    DrawCall& call = Record(DrawCall::Kind::Text, {topLeft.x, topLeft.y, topLeft.x, topLeft.y});
    call.text = text;
    if (Canvas* canvas = Forward())
        canvas->TextOut(topLeft.x, topLeft.y, text);
}

void RecordingCanvas::DrawBitmap(const Rect& destination, const QImage& bitmap, const Rect& source) {
    DrawCall& call = Record(DrawCall::Kind::Bitmap, destination);
    call.source = source;
    call.bitmapSize = {bitmap.width(), bitmap.height()};
    if (Canvas* canvas = Forward())
        canvas->StretchBlt(destination, bitmap, source);
}

void RecordingCanvas::DrawDocument(const Rect& destination, QTextDocument& document, Point source) {
    DrawCall& call = Record(DrawCall::Kind::Document, destination);
    // A document is not scaled, so the source has the destination's size: 100 by 50 from (0, 20)
    // gives (0, 20, 100, 70).
    call.source = {source.x, source.y, source.x + destination.width(), source.y + destination.height()};
    call.text = document.toPlainText();
    if (Canvas* canvas = Forward())
        canvas->DocumentOut(destination, document, source);
}

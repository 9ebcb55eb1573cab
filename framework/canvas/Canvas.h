#pragma once

#include "Geometry.h"

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

class QTextDocument;

// The device-context stand-in through which the views draw. Integer device pixels throughout: x to the
// right, y downward, (0, 0) the top-left pixel.
//
// A fresh canvas is a fresh device context: black 1 px solid pen, white solid brush, the default font
// (bold sans serif, 16-pixel cell), black text on a white opaque background, current position (0, 0).
// Select* and Set* return the previous object or value so that a drawing step can select it back.
//
// Shapes run from corner to corner with the right and bottom edges excluded:
//  - Rectangle(r): the pen's outline lies inside (left, top, right − 1, bottom − 1) and the brush fills
//    the inside of the outline; with the null pen the brush alone fills (left, top, right − 2, bottom − 2),
//    one pixel less in width and height, as the old platform drew it.
//  - Ellipse(r): the ellipse inscribed in (left, top, right − 1, bottom − 1), outlined with the pen and
//    filled with the brush. Ellipses(rects) draws many with one pen and brush, fast, skipping a rectangle
//    equal to the one before it.
//  - FillRect(r, brush): the brush over (left, top, right − 1, bottom − 1), no outline, current brush kept.
//  - MoveTo/LineTo: a line from the current position up to, but not including, the end point, which then
//    becomes the current position.
//  - TextOut(x, y, text): the text's top-left corner at (x, y), in the current font and text colour; in
//    opaque mode the text cell is first filled with the background colour.
//  - BitBlt/StretchBlt: a plain copy of a bitmap (or a part of it) onto a destination rectangle,
//    stretched without smoothing.
//  - DocumentOut(destination, document, source): the part of a laid-out rich text (a report's tables)
//    from `source` in the document's own pixels, the destination's size, onto the destination, as
//    BitBlt copies a part of a bitmap; the document's own fonts and colours, nothing outside the part.
//
// A clip rectangle, when set, limits every primitive to its pixels (right and bottom edges outside);
// what lies inside is drawn exactly as without it.

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

enum class PenStyle { Solid, Dash, Null };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1; // px
    Rgb color;
    bool operator==(const Pen&) const = default;
};

enum class BrushStyle { Solid, Null };

struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Rgb color{255, 255, 255};
    bool operator==(const Brush&) const = default;
};

struct Font {
    QString face = "Liberation Sans";
    int height = 16;  // px, the character cell (ascent + descent)
    int weight = 700; // 100 thin .. 300 light .. 400 normal .. 700 bold .. 900 black
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class BkMode { Opaque, Transparent };

// Ready-made objects.
namespace Stock {
inline Pen BlackPen() {
    return {};
}
inline Pen NullPen() {
    return {PenStyle::Null, 1, {}};
}
inline Brush WhiteBrush() {
    return {};
}
inline Brush NullBrush() {
    return {BrushStyle::Null, {}};
}
inline Brush SolidBrush(Rgb color) {
    return {BrushStyle::Solid, color};
}
inline Font SystemFont() {
    return {};
}
} // namespace Stock

class Canvas {
public:
    virtual ~Canvas() = default;

    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    Font SelectFont(const Font& font);
    Rgb SetTextColor(Rgb color);
    Rgb SetBkColor(Rgb color);
    BkMode SetBkMode(BkMode mode);
    // The clip rectangle, or none for the whole surface; returns the previous one.
    std::optional<Rect> SetClipRect(std::optional<Rect> clip);

    const Pen& pen() const { return m_pen; }
    const Brush& brush() const { return m_brush; }
    const Font& font() const { return m_font; }
    Rgb textColor() const { return m_textColor; }
    Rgb bkColor() const { return m_bkColor; }
    BkMode bkMode() const { return m_bkMode; }
    Point position() const { return m_position; }
    const std::optional<Rect>& clipRect() const { return m_clip; }

    // Everything the primitives are drawn with (the current position aside), to pass from one canvas
    // to another.
    struct State {
        Pen pen;
        Brush brush;
        Font font;
        Rgb textColor;
        Rgb bkColor;
        BkMode bkMode = BkMode::Opaque;
        std::optional<Rect> clip;
        bool operator==(const State&) const = default;
    };
    State state() const { return {m_pen, m_brush, m_font, m_textColor, m_bkColor, m_bkMode, m_clip}; }
    void SetState(const State& state);

    void Rectangle(const Rect& r) { DrawRectangle(r); }
    void Rectangle(int left, int top, int right, int bottom) { DrawRectangle({left, top, right, bottom}); }
    void Ellipse(const Rect& r) { DrawEllipse(r); }
    void Ellipse(int left, int top, int right, int bottom) { DrawEllipse({left, top, right, bottom}); }
    void Ellipses(const std::vector<Rect>& rects) { DrawEllipses(rects); }
    void FillRect(const Rect& r, const Brush& brush) { DrawFill(r, brush); }
    Point MoveTo(int x, int y);
    void LineTo(int x, int y);
    void TextOut(int x, int y, const QString& text) { DrawText({x, y}, text); }
    void BitBlt(const Rect& destination, const QImage& bitmap, Point source);
    void StretchBlt(const Rect& destination, const QImage& bitmap, const Rect& source) {
        DrawBitmap(destination, bitmap, source);
    }
    void DocumentOut(const Rect& destination, QTextDocument& document, Point source) {
        DrawDocument(destination, document, source);
    }
    // Width and height in pixels of a text in the current font.
    virtual Size GetTextExtent(const QString& text) const;

protected:
    virtual void DrawRectangle(const Rect& r) = 0;
    virtual void DrawEllipse(const Rect& r) = 0;
    virtual void DrawEllipses(const std::vector<Rect>& rects);
    virtual void DrawFill(const Rect& r, const Brush& brush) = 0;
    virtual void DrawLine(Point from, Point to) = 0;
    virtual void DrawText(Point topLeft, const QString& text) = 0;
    virtual void DrawBitmap(const Rect& destination, const QImage& bitmap, const Rect& source) = 0;
    virtual void DrawDocument(const Rect& destination, QTextDocument& document, Point source) = 0;

private:
    Pen m_pen;
    Brush m_brush;
    Font m_font;
    Rgb m_textColor{0, 0, 0};
    Rgb m_bkColor{255, 255, 255};
    BkMode m_bkMode = BkMode::Opaque;
    Point m_position;
    std::optional<Rect> m_clip;
};

// Draws the bitmaps and icons of the mutual-inductance lab into a folder (normally mutavi/res):
// the bench pieces 131 to 134, the scheme 137, the lamps 139 to 144, the Earth 146, the formula
// sheet 149, the bench picture 152 and the icons 128 and 129 (32 × 32 and 16 × 16, 16 colours).
// The bitmaps also at twice the pixels (bitmapNNN@2x.png) for high-resolution screens. They hold no words,
// only symbols, letters of quantities and numbers: the view writes the words of the scheme and the formula
// sheet over them in the program's language, where these pictures leave room (CMutaviView::DrawPictureTexts).
// icons/ holds the two icons as a hicolor theme tree: SIZExSIZE/apps/mutavi.png and
// SIZExSIZE/mimetypes/application-x-mutavi-journal.png at every size menus ask for, and scalable/…/*.svg.
// bitmap-words.txt lists the texts each bitmap holds (a line each: the name, then its texts, tab-separated).
// Usage: mutavi_resources OUTDIR
#include "CoilModel.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

namespace {

// Heights on the 900 × 310 design canvas: the rod's axis, the two leads of each circuit.
constexpr int kAxis = 155;
constexpr int kTopWire = 45;
constexpr int kBottomWire = 265;
const QColor kWire(40, 40, 40);
const QColor kFlange(150, 150, 150);
const QColor kWinding(184, 115, 51);

// An image of WIDTH × HEIGHT logical pixels at SCALE device pixels each; a painter on it draws in
// logical pixels.
QImage ScaledImage(int width, int height, int scale) {
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    return image;
}

QImage WhiteImage(int width, int height, int scale) {
    QImage image = ScaledImage(width, height, scale);
    image.fill(Qt::white);
    return image;
}

QFont SansFont(int pixelSize, bool bold = true) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont SerifFont(int pixelSize, bool italic = false) {
    QFont font("Liberation Serif");
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    return font;
}

// The texts drawn into the bitmap being made (its symbols, letters and numbers; no words), written
// beside the bitmaps as bitmap-words.txt for the test that a picture holds nothing of one language.
std::set<QString>& DrawnTexts() {
    static std::set<QString> texts;
    return texts;
}

// Every text of the bitmaps goes through these two.
void Write(QPainter& p, const QRect& box, int flags, const QString& text) {
    DrawnTexts().insert(text);
    p.drawText(box, flags, text);
}

void Write(QPainter& p, int x, int y, const QString& text) {
    DrawnTexts().insert(text);
    p.drawText(x, y, text);
}

void Line(QPainter& p, int x1, int y1, int x2, int y2) {
    p.drawLine(x1, y1, x2, y2);
}

// A meter seen from the front: a white dial with its letter under the reading's place.
void Meter(QPainter& p, QPoint center, int radius, const QString& letter) {
    p.setPen(QPen(kWire, 3));
    p.setBrush(Qt::white);
    p.drawEllipse(center, radius, radius);
    p.setFont(SansFont(radius / 2 + 4));
    Write(p, QRect(center.x() - radius, center.y() + 6, 2 * radius, radius / 2 + 8), Qt::AlignCenter, letter);
}

void Terminal(QPainter& p, QPoint center) {
    p.setPen(QPen(kWire, 2));
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(center, 6, 6);
}

// The rod along the axis between x1 and x2.
void Rod(QPainter& p, int x1, int x2) {
    QLinearGradient shade(0, kAxis - 7, 0, kAxis + 7);
    shade.setColorAt(0, QColor(210, 210, 210));
    shade.setColorAt(0.5, QColor(160, 160, 160));
    shade.setColorAt(1, QColor(110, 110, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRect(x1, kAxis - 7, x2 - x1, 14);
}

// A coil seen from the side, 74 pixels wide from x: two grey flanges and the winding between.
void Coil(QPainter& p, int x) {
    p.setPen(QPen(kWire, 1));
    p.setBrush(kWinding);
    p.drawRect(x + 8, kAxis - 60, 57, 120);
    p.setPen(QPen(kWinding.darker(150), 1));
    for (int y = kAxis - 58; y < kAxis + 60; y += 4)
        Line(p, x + 9, y, x + 64, y + 2);
    p.setPen(QPen(kWire, 1));
    p.setBrush(kFlange);
    p.drawRect(x, kAxis - 72, 8, 144);
    p.drawRect(x + 65, kAxis - 72, 8, 144);
}

// 131: the source terminals, the ammeter A1 and the voltmeter V1, and the fixed coil at the right edge
// (its centre at x = 294, where the scale's zero lies).
QImage SourcePiece(int scale) {
    QImage image = WhiteImage(331, 310, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Rod(p, 240, 331);
    Coil(p, 257);
    p.setPen(QPen(kWire, 3));
    Line(p, 20, kTopWire, 294, kTopWire);
    Line(p, 294, kTopWire, 294, kAxis - 72);
    Line(p, 20, kBottomWire, 294, kBottomWire);
    Line(p, 294, kBottomWire, 294, kAxis + 72);
    Line(p, 100, kTopWire, 100, kBottomWire);
    Meter(p, {150, 45}, 36, "A");
    Meter(p, {100, 150}, 36, "V");
    Terminal(p, {20, kTopWire});
    Terminal(p, {20, kBottomWire});
    p.setPen(kWire);
    p.setFont(SansFont(16));
    Write(p, QRect(4, 140, 40, 30), Qt::AlignCenter, "~U");
    return image;
}

// 132: the grey rod across the middle.
QImage RodPiece(int scale) {
    QImage image = WhiteImage(352, 310, scale);
    QPainter p(&image);
    Rod(p, 0, 352);
    return image;
}

// 133: the end of the rod, the movable coil's leads, the voltmeter V2 and the output terminals.
QImage ReceiverPiece(int scale) {
    QImage image = WhiteImage(217, 310, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Rod(p, 0, 30);
    p.setPen(QPen(kWire, 1));
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(28, kAxis - 12, 10, 24);
    p.setPen(QPen(kWire, 3));
    Line(p, 0, kTopWire, 195, kTopWire);
    Line(p, 0, kBottomWire, 195, kBottomWire);
    Line(p, 120, kTopWire, 120, kBottomWire);
    Meter(p, {120, 150}, 40, "V");
    Terminal(p, {195, kTopWire});
    Terminal(p, {195, kBottomWire});
    return image;
}

// 134: the movable coil at the left edge with its leads and the rod over the left 352 pixels.
QImage CoilPiece(int scale) {
    QImage image = WhiteImage(900, 310, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Rod(p, 0, 352);
    Coil(p, 0);
    p.setPen(QPen(kWire, 3));
    Line(p, 37, kAxis - 72, 37, kTopWire);
    Line(p, 37, kTopWire, 352, kTopWire);
    Line(p, 37, kAxis + 72, 37, kBottomWire);
    Line(p, 37, kBottomWire, 352, kBottomWire);
    return image;
}

// Circuit symbols of the scheme.
void SchemeMeter(QPainter& p, QPoint c, const QString& letter) {
    p.setBrush(Qt::white);
    p.drawEllipse(c, 20, 20);
    p.setFont(SansFont(18));
    Write(p, QRect(c.x() - 20, c.y() - 20, 40, 40), Qt::AlignCenter, letter);
}

void Winding(QPainter& p, int x, int top, int bottom, bool rightward) {
    p.setBrush(Qt::NoBrush);
    const int loops = 6;
    const double h = double(bottom - top) / loops;
    for (int i = 0; i < loops; ++i) {
        const QRectF arc(x - h / 2, top + i * h, h, h);
        p.drawArc(arc, 90 * 16, (rightward ? -180 : 180) * 16);
    }
}

// 137: supply through an adjustable transformer, V1, A and a rheostat feeding the first coil; the
// second coil, coupled through M, closed by V2.
QImage Scheme(int scale) {
    QImage image = WhiteImage(600, 400, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    const int top = 80, bottom = 320;
    // Supply terminals.
    p.drawEllipse(QPoint(30, top), 5, 5);
    p.drawEllipse(QPoint(30, bottom), 5, 5);
    // Adjustable transformer: a winding with a sliding contact.
    Line(p, 35, top, 100, top);
    Line(p, 35, bottom, 100, bottom);
    Line(p, 100, top, 100, 140);
    Winding(p, 100, 140, 260, true);
    Line(p, 100, 260, 100, bottom);
    p.drawLine(QPointF(150, 230), QPointF(112, 170));
    p.drawPolygon(QPolygonF({QPointF(112, 170), QPointF(124, 176), QPointF(116, 184)}));
    Line(p, 150, 230, 150, top + 0);
    Line(p, 150, top, 200, top);
    Line(p, 100, bottom, 400, bottom);
    // V1 across the transformer's output.
    Line(p, 190, top, 190, 180);
    Line(p, 190, 220, 190, bottom);
    SchemeMeter(p, {190, 200}, "V1");
    // Ammeter and rheostat in series with the first coil.
    Line(p, 200, top, 240, top);
    SchemeMeter(p, {260, top}, "A");
    Line(p, 280, top, 300, top);
    p.setBrush(Qt::white);
    p.drawRect(300, top - 10, 60, 20);
    p.drawLine(QPointF(310, top + 28), QPointF(350, top - 22));
    p.drawPolygon(QPolygonF({QPointF(350, top - 22), QPointF(349, top - 8), QPointF(340, top - 15)}));
    Line(p, 360, top, 400, top);
    Line(p, 400, top, 400, 140);
    Winding(p, 400, 140, 260, true);
    Line(p, 400, 260, 400, bottom);
    // The second coil and V2.
    Winding(p, 470, 140, 260, false);
    Line(p, 470, 140, 470, top);
    Line(p, 470, top, 560, top);
    Line(p, 470, 260, 470, bottom);
    Line(p, 470, bottom, 560, bottom);
    Line(p, 560, top, 560, 180);
    Line(p, 560, 220, 560, bottom);
    SchemeMeter(p, {560, 200}, "V2");
    // The coupling.
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(405, 150, 60, 100), 60 * 16, 60 * 16);
    p.setFont(SerifFont(24, true));
    Write(p, QRect(415, 110, 40, 40), Qt::AlignCenter, "M");
    p.setFont(SerifFont(18, true));
    Write(p, QRect(355, 190, 40, 30), Qt::AlignCenter, "L1");
    Write(p, QRect(480, 190, 40, 30), Qt::AlignCenter, "L2");
    return image;
}

// One lamp of the quiz, 50 × 50: a disc, optionally with a mark drawn by `mark`.
QImage Lamp(int scale, QColor color, const std::function<void(QPainter&)>& mark = {}) {
    QImage image = WhiteImage(50, 50, scale);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(19, 18), 26);
    glow.setColorAt(0, color.lighter(150));
    glow.setColorAt(1, color);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(glow);
    p.drawEllipse(QRectF(3, 3, 44, 44));
    if (mark)
        mark(p);
    return image;
}

// A thumb pointing up (up = true) or down, in black on a lit lamp.
void Thumb(QPainter& p, bool up) {
    p.save();
    if (!up) {
        p.translate(25, 25);
        p.rotate(180);
        p.translate(-25, -25);
    }
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(14, 24, 8, 15), 2, 2);  // cuff
    p.drawRoundedRect(QRectF(22, 23, 16, 16), 4, 4); // fist
    QPainterPath thumb;
    thumb.moveTo(24, 24);
    thumb.lineTo(26, 11);
    thumb.quadTo(31, 9, 31, 15);
    thumb.lineTo(30, 24);
    p.drawPath(thumb);
    p.restore();
}

void QuestionMark(QPainter& p) {
    p.setPen(Qt::black);
    p.setFont(SansFont(34));
    Write(p, QRect(0, 0, 50, 50), Qt::AlignCenter, "?");
}

// 146: the Earth seen from space, 464 × 464.
QImage Earth(int scale) {
    QImage image = ScaledImage(464, 464, scale);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random(146);
    for (int i = 0; i < 160; ++i) {
        const int v = 120 + random.bounded(136);
        p.setPen(QColor(v, v, v));
        p.drawPoint(random.bounded(464), random.bounded(464));
    }
    const QPointF center(232, 232);
    const double radius = 200;
    QRadialGradient atmosphere(center, radius + 14);
    atmosphere.setColorAt(0.9, QColor(80, 140, 255));
    atmosphere.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(atmosphere);
    p.drawEllipse(center, radius + 14, radius + 14);
    QRadialGradient ocean(center - QPointF(70, 70), radius * 1.6);
    ocean.setColorAt(0, QColor(60, 120, 220));
    ocean.setColorAt(1, QColor(5, 20, 70));
    p.setBrush(ocean);
    p.drawEllipse(center, radius, radius);

    QPainterPath globe;
    globe.addEllipse(center, radius, radius);
    p.setClipPath(globe);
    // Continents and clouds as clusters of blobs, a fixed seed so the picture is reproducible.
    const QColor land[] = {QColor(60, 130, 50), QColor(120, 110, 60), QColor(80, 150, 60)};
    const QPointF continents[] = {{170, 160}, {300, 210}, {210, 320}, {330, 330}};
    for (const QPointF& c : continents) {
        for (int i = 0; i < 40; ++i) {
            const QPointF at = c + QPointF(random.bounded(90) - 45, random.bounded(90) - 45);
            const double r = 8 + random.bounded(18);
            p.setBrush(land[random.bounded(3)]);
            p.drawEllipse(at, r, r * 0.8);
        }
    }
    for (int i = 0; i < 70; ++i) {
        const QPointF at(40 + random.bounded(384), 40 + random.bounded(384));
        p.setBrush(QColor(255, 255, 255, 90 + random.bounded(90)));
        p.drawEllipse(at, 10 + random.bounded(30), 3 + random.bounded(6));
    }
    // Night side.
    QRadialGradient shadow(center - QPointF(90, 90), radius * 2.1);
    shadow.setColorAt(0.45, QColor(0, 0, 0, 0));
    shadow.setColorAt(0.8, QColor(0, 0, 0, 220));
    p.setBrush(shadow);
    p.drawEllipse(center, radius, radius);
    return image;
}

const QColor kCourseCurve(200, 0, 0);
const QColor kExactCurve(0, 70, 220);

// One graph of the formula sheet: f(k²) of the course over [0, kMax] × [0, fMax] with a grid, and
// Maxwell's exact f(k²) under it.
void Graph(QPainter& p, const QRect& box, double kMax, double fMax, int columns, int rows, const char* kLabel,
           const char* fLabel) {
    p.setPen(QPen(QColor(170, 170, 170), 1));
    for (int i = 0; i <= columns; ++i) {
        const int x = box.left() + i * box.width() / columns;
        Line(p, x, box.top(), x, box.bottom());
    }
    for (int j = 0; j <= rows; ++j) {
        const int y = box.bottom() - j * box.height() / rows;
        Line(p, box.left(), y, box.right(), y);
    }
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    p.setFont(SansFont(11, false));
    Write(p, QRect(box.left() - 4, box.bottom() + 2, 30, 14), Qt::AlignLeft, "0");
    Write(p, QRect(box.right() - 40, box.bottom() + 2, 44, 14), Qt::AlignRight, kLabel);
    Write(p, QRect(box.left() - 40, box.top() - 6, 38, 14), Qt::AlignRight, fLabel);
    p.setFont(SerifFont(14, true));
    Write(p, QRect(box.right() - 30, box.bottom() + 14, 40, 18), Qt::AlignRight, "k²");
    Write(p, QRect(box.left() + 4, box.top() + 2, 60, 18), Qt::AlignLeft, "f(k²)");

    p.save();
    p.setClipRect(box);
    p.setPen(QPen(kExactCurve, 2));
    QPolygonF exact;
    for (int x = 0; x <= box.width(); ++x) {
        const double f = CoilModel::ExactFunction(kMax * x / box.width());
        if (std::isfinite(f))
            exact << QPointF(box.left() + x, box.bottom() - f / fMax * box.height());
    }
    p.drawPolyline(exact);
    p.setPen(QPen(kCourseCurve, 2));
    QPolygonF curve;
    for (int x = 0; x <= box.width(); ++x) {
        const double k2 = kMax * x / box.width();
        const std::optional<double> f = CoilModel::ReferenceFunction(k2);
        if (!f)
            continue;
        curve << QPointF(box.left() + x, box.bottom() - *f / fMax * box.height());
    }
    p.drawPolyline(curve);
    p.restore();
}

// 149: the formulas and three graphs of f(k²), 682 × 415.
QImage Formulas(int scale) {
    QImage image = WhiteImage(682, 415, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setFont(SerifFont(24, true));
    Write(p, 20, 40, "k² = [1 + (x / 2R)²]⁻¹");
    Write(p, 250, 40, "M = μ₀·w₁·w₂·R·f(k²)");
    Write(p, 510, 40, "M = U₂ / (ω·I₁)");
    p.setPen(QPen(Qt::black, 1));
    Line(p, 10, 60, 672, 60);
    Graph(p, QRect(50, 90, 170, 280), 0.12, 0.01, 6, 10, "0.12", "0.01");
    Graph(p, QRect(280, 90, 170, 280), 0.5, 0.1, 5, 10, "0.5", "0.1");
    Graph(p, QRect(500, 90, 170, 280), 1.0, 1.0, 5, 10, "1", "1");
    // The key of the two curves, between the formulas and the graphs: the lines, each followed by room
    // for its words (x + 30 to x + 230).
    int x = 60;
    for (const QColor& colour : {kCourseCurve, kExactCurve}) {
        p.setPen(QPen(colour, 2));
        Line(p, x, 74, x + 24, 74);
        x += 230;
    }
    return image;
}

// 152: a picture of the laboratory bench standing in for its photograph, 756 × 504.
QImage BenchPicture(int scale) {
    QImage image = ScaledImage(756, 504, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wall(0, 0, 0, 330);
    wall.setColorAt(0, QColor(214, 208, 190));
    wall.setColorAt(1, QColor(176, 168, 150));
    p.fillRect(0, 0, 756, 330, wall);
    QLinearGradient table(0, 330, 0, 504);
    table.setColorAt(0, QColor(150, 100, 60));
    table.setColorAt(1, QColor(95, 60, 35));
    p.fillRect(0, 330, 756, 174, table);
    QRandomGenerator random(152);
    p.setPen(QPen(QColor(110, 70, 40, 120), 1));
    for (int i = 0; i < 60; ++i) {
        const int y = 335 + random.bounded(165);
        p.drawLine(0, y, 756, y + random.bounded(9) - 4);
    }
    // Supply box with a knob.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(70, 80, 90));
    p.drawRect(30, 230, 150, 130);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QPoint(105, 290), 26, 26);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(QPoint(55, 340), 7, 7);
    p.drawEllipse(QPoint(155, 340), 7, 7);
    // Three instruments with dials.
    const QPoint meters[] = {{250, 250}, {370, 250}, {630, 250}};
    const char* names[] = {"A", "V", "V"};
    for (int i = 0; i < 3; ++i) {
        const QPoint c = meters[i];
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(QColor(40, 40, 40));
        p.drawRect(c.x() - 50, c.y() - 50, 100, 110);
        p.setBrush(QColor(245, 240, 225));
        p.drawChord(QRect(c.x() - 40, c.y() - 40, 80, 80), 20 * 16, 140 * 16);
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawLine(c, c + QPoint(15 - 10 * i, -34));
        p.setPen(Qt::white);
        p.setFont(SansFont(18));
        Write(p, QRect(c.x() - 20, c.y() + 20, 40, 30), Qt::AlignCenter, names[i]);
    }
    // The stand with the rod and the two coils.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(430, 400, 250, 20);
    p.setBrush(QColor(170, 170, 175));
    p.drawRect(440, 372, 232, 10);
    const int coils[] = {470, 570};
    for (int x : coils) {
        p.setBrush(QColor(120, 120, 120));
        p.drawRect(x + 12, 382, 10, 20);
        QLinearGradient copper(x, 0, x + 34, 0);
        copper.setColorAt(0, QColor(150, 80, 30));
        copper.setColorAt(0.5, QColor(220, 140, 70));
        copper.setColorAt(1, QColor(140, 75, 25));
        p.setBrush(copper);
        p.drawRect(x, 320, 34, 110);
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(x - 4, 314, 6, 122);
        p.drawRect(x + 32, 314, 6, 122);
    }
    // Leads.
    p.setPen(QPen(QColor(180, 20, 20), 3));
    p.setBrush(Qt::NoBrush);
    QPainterPath leads;
    leads.moveTo(155, 340);
    leads.cubicTo(200, 420, 240, 330, 250, 310);
    leads.moveTo(250, 310);
    leads.cubicTo(330, 450, 440, 460, 487, 318);
    leads.moveTo(587, 318);
    leads.cubicTo(600, 260, 620, 360, 630, 310);
    p.drawPath(leads);
    p.setPen(QPen(QColor(20, 20, 120), 3));
    QPainterPath returns;
    returns.moveTo(55, 340);
    returns.cubicTo(90, 470, 380, 480, 370, 310);
    returns.moveTo(370, 310);
    returns.cubicTo(420, 470, 500, 470, 480, 430);
    p.drawPath(returns);
    return image;
}

// The 16 colours of the old icons.
const QRgb kPalette[16] = {0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                           0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                           0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};

QImage SixteenColours(const QImage& image) {
    QList<QRgb> table;
    for (QRgb c : kPalette)
        table << c;
    QImage indexed = image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
    // Transparent corners stay transparent.
    QImage result = indexed.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) < 128)
                result.setPixel(x, y, 0);
    return result;
}

// 128: the program, two coils on a rod; 129: a document page with a coil. Both on a 32 × 32 design square.
void DrawProgramIcon(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kPalette[8]));
    p.drawRect(1, 15, 30, 3);
    for (int x : {5, 19}) {
        p.setBrush(QColor(kPalette[1]));
        p.drawRect(x, 6, 8, 21);
        p.setBrush(QColor(kPalette[7]));
        p.drawRect(x - 1, 4, 2, 25);
        p.drawRect(x + 7, 4, 2, 25);
    }
    p.setBrush(QColor(kPalette[9]));
    p.drawRect(13, 2, 6, 2);
}

void DrawDocumentIcon(QPainter& p) {
    p.setPen(QColor(kPalette[0]));
    p.setBrush(QColor(kPalette[15]));
    p.drawPolygon(QPolygon({QPoint(5, 1), QPoint(21, 1), QPoint(27, 7), QPoint(27, 30), QPoint(5, 30)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kPalette[8]));
    p.drawRect(8, 17, 16, 2);
    p.setBrush(QColor(kPalette[1]));
    p.drawRect(12, 10, 8, 16);
    p.setBrush(QColor(kPalette[7]));
    p.drawRect(11, 9, 2, 18);
    p.drawRect(19, 9, 2, 18);
}

QImage Icon(const std::function<void(QPainter&)>& draw, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    p.end();
    return SixteenColours(image);
}

QImage ProgramIcon(int size) {
    return Icon(DrawProgramIcon, size);
}

QImage DocumentIcon(int size) {
    return Icon(DrawDocumentIcon, size);
}

bool SaveSvg(const std::function<void(QPainter&)>& draw, const QDir& dir, const QString& name,
             const QString& title) {
    const QString path = dir.filePath(name);
    if (!dir.mkpath(QFileInfo(name).path())) {
        std::fprintf(stderr, "mutavi_resources: cannot create %s\n", qPrintable(QFileInfo(path).path()));
        return false;
    }
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(32, 32));
    svg.setViewBox(QRect(0, 0, 32, 32));
    svg.setTitle(title);
    QPainter p;
    if (!p.begin(&svg)) {
        std::fprintf(stderr, "mutavi_resources: cannot write %s\n", qPrintable(path));
        return false;
    }
    draw(p);
    return p.end();
}

bool Save(const QImage& image, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    if (!dir.mkpath(QFileInfo(name).path()) || !image.save(path, "PNG")) {
        std::fprintf(stderr, "mutavi_resources: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: mutavi_resources OUTDIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "mutavi_resources: cannot create %s\n", argv[1]);
        return 1;
    }
    const QColor darkGreen(0, 90, 0), darkRed(100, 0, 0), darkYellow(110, 110, 0);
    const std::vector<std::pair<QString, std::function<QImage(int)>>> bitmaps = {
        {"bitmap131", SourcePiece},
        {"bitmap132", RodPiece},
        {"bitmap133", ReceiverPiece},
        {"bitmap134", CoilPiece},
        {"bitmap137", Scheme},
        {"bitmap139", [&](int scale) { return Lamp(scale, darkGreen); }},
        {"bitmap140", [&](int scale) { return Lamp(scale, darkRed); }},
        {"bitmap141", [](int scale) { return Lamp(scale, QColor(240, 220, 0), QuestionMark); }},
        {"bitmap142", [&](int scale) { return Lamp(scale, darkYellow); }},
        {"bitmap143",
         [](int scale) { return Lamp(scale, QColor(230, 0, 0), [](QPainter& p) { Thumb(p, false); }); }},
        {"bitmap144",
         [](int scale) { return Lamp(scale, QColor(0, 200, 0), [](QPainter& p) { Thumb(p, true); }); }},
        {"bitmap146", Earth},
        {"bitmap149", Formulas},
        {"bitmap152", BenchPicture},
    };
    std::vector<std::pair<QString, QImage>> outputs;
    QString words; // one line per bitmap: its name and its texts, separated by tabs
    for (const auto& [name, draw] : bitmaps) {
        DrawnTexts().clear();
        outputs.emplace_back(name + ".png", draw(1));
        outputs.emplace_back(name + "@2x.png", draw(2));
        words += name;
        for (const QString& text : DrawnTexts())
            words += QLatin1Char('\t') + text;
        words += QLatin1Char('\n');
    }
    outputs.emplace_back("icon128_32.png", ProgramIcon(32));
    outputs.emplace_back("icon128_16.png", ProgramIcon(16));
    outputs.emplace_back("icon129_32.png", DocumentIcon(32));
    outputs.emplace_back("icon129_16.png", DocumentIcon(16));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QString("icons/%1x%1/").arg(size);
        outputs.emplace_back(folder + "apps/mutavi.png", ProgramIcon(size));
        outputs.emplace_back(folder + "mimetypes/application-x-mutavi-journal.png", DocumentIcon(size));
    }
    for (const auto& [name, image] : outputs)
        if (!Save(image, dir, name))
            return 1;
    QSaveFile list(dir.filePath("bitmap-words.txt"));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate) || list.write(words.toUtf8()) < 0 ||
        !list.commit()) {
        std::fprintf(stderr, "mutavi_resources: cannot write %s\n", qPrintable(list.fileName()));
        return 1;
    }
    const bool scalable =
        SaveSvg(DrawProgramIcon, dir, "icons/scalable/apps/mutavi.svg", "Mutavi") &&
        SaveSvg(DrawDocumentIcon, dir, "icons/scalable/mimetypes/application-x-mutavi-journal.svg",
                "Mutavi journal");
    return scalable ? 0 : 1;
}

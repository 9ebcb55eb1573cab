// Draws Quellor's bitmaps and icons into a folder (normally quellor/res):
//   bitmap135.png  865 × 524  title picture: field lines and equipotentials of the default line, the
//                             right part (500, 60)–(845, 464) left black for the caption
//   toolbar.png    390 × 15   three grey toolbar button faces
// The bitmaps hold no words: the view writes the title's caption and the frame the buttons' captions
// over them in the program's language (CQuellorView::DrawTitlePicture, ToolbarFaces).
//   icon128.png, icon129.png  32 × 32 application and document icons
//   icons/            the same two icons as a hicolor theme tree: SIZExSIZE/apps/quellor.png and
//                     SIZExSIZE/mimetypes/application-x-quellor.png at every size menus ask for, and
//                     scalable/…/*.svg
// The title picture and the toolbar also at twice the pixels (NAME@2x.png) for high-resolution screens.
// The title picture uses the program's own field model, so it shows the field the student studies.
#include "QuellorDoc.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QColor kFace(192, 192, 192);

// Marks every pixel where the sampled function crosses one of the levels between it and its right or
// lower neighbour.
void DrawLevelCrossings(QImage& image, const QRect& area, const std::function<double(int, int)>& sample,
                        const std::vector<double>& levels, QRgb color) {
    std::vector<double> values(std::size_t(area.width()) * area.height());
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            values[std::size_t(y) * area.width() + x] = sample(area.left() + x, area.top() + y);
    auto at = [&](int x, int y) { return values[std::size_t(y) * area.width() + x]; };
    for (int y = 0; y + 1 < area.height(); ++y)
        for (int x = 0; x + 1 < area.width(); ++x)
            for (double level : levels) {
                const double here = at(x, y) - level;
                if (!std::isfinite(here))
                    continue;
                const double right = at(x + 1, y) - level;
                const double below = at(x, y + 1) - level;
                if ((here < 0) != (right < 0) || (here < 0) != (below < 0)) {
                    image.setPixel(area.left() + x, area.top() + y, color);
                    break;
                }
            }
}

// An image of WIDTH × HEIGHT logical pixels at SCALE device pixels each; a painter on it draws in
// logical pixels.
QImage ScaledImage(int width, int height, int scale, QImage::Format format = QImage::Format_RGB32) {
    QImage image(width * scale, height * scale, format);
    image.setDevicePixelRatio(scale);
    return image;
}

QImage TitlePicture(int pixelScale) {
    QImage image = ScaledImage(865, 524, pixelScale);
    image.fill(Qt::black);
    CQuellorDoc doc;
    doc.OnNewDocument();
    // The left part shows x from 0 to 10 m and y around the wires' height, 48 px per metre; the level
    // crossings are found on the device pixels.
    const QRect area(0, 0, 480 * pixelScale, 524 * pixelScale);
    const double scale = 48.0 * pixelScale;
    const double xCentre = 5.0, yCentre = 4.0;
    auto metresX = [&](int px) { return xCentre + (px - area.center().x()) / scale; };
    auto metresY = [&](int py) { return yCentre - (py - area.center().y()) / scale; };
    std::vector<double> potentials;
    for (double level = -2000; level <= 2000; level += 250)
        if (level != 0)
            potentials.push_back(level);
    DrawLevelCrossings(
        image, area, [&](int px, int py) { return doc.StreamFunctionAt(metresX(px), metresY(py)); },
        std::vector<double>(std::begin(doc.m_streamLevel), std::end(doc.m_streamLevel)), qRgb(255, 0, 0));
    DrawLevelCrossings(
        image, area, [&](int px, int py) { return doc.PotentialAt(metresX(px), metresY(py)); }, potentials,
        qRgb(0, 0, 255));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 2; ++k) {
        const QPointF centre((area.center().x() + (doc.m_wire[k].x - xCentre) * scale) / pixelScale,
                             (area.center().y() - (doc.m_wire[k].y - yCentre) * scale) / pixelScale);
        painter.setPen(QPen(k == 0 ? QColor(255, 0, 0) : QColor(0, 0, 255), 2));
        painter.setBrush(Qt::black);
        painter.drawEllipse(centre, 7, 7);
        painter.drawLine(centre - QPointF(4, 0), centre + QPointF(4, 0));
        if (k == 0)
            painter.drawLine(centre - QPointF(0, 4), centre + QPointF(0, 4));
    }
    return image;
}

QImage Toolbar(int scale) {
    QImage image = ScaledImage(390, 15, scale);
    image.fill(kFace);
    return image;
}

// The application icon (a rounded black square) or the document icon (a page): the field lines and
// equipotentials of a positive and a negative wire, drawn on a 32 × 32 design square.
void DrawIcon(QPainter& painter, bool document) {
    painter.setRenderHint(QPainter::Antialiasing);
    if (document) {
        QPainterPath page;
        page.moveTo(6, 2);
        page.lineTo(21, 2);
        page.lineTo(27, 8);
        page.lineTo(27, 30);
        page.lineTo(6, 30);
        page.closeSubpath();
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawPath(page);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
    }
    const QPointF plus(document ? 12 : 10, 17), minus(document ? 22 : 22, 17);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 255), 1.2));
    for (double r : {4.0, 7.0})
        for (const QPointF& c : {plus, minus})
            painter.drawEllipse(c, r, r);
    painter.setPen(QPen(QColor(255, 0, 0), 1.2));
    painter.drawArc(QRectF(plus.x(), 5, minus.x() - plus.x(), 24), 0, 180 * 16);
    painter.setPen(QPen(QColor(255, 0, 0), 2));
    painter.drawLine(plus - QPointF(2, 0), plus + QPointF(2, 0));
    painter.drawLine(plus - QPointF(0, 2), plus + QPointF(0, 2));
    painter.setPen(QPen(QColor(0, 0, 255), 2));
    painter.drawLine(minus - QPointF(2, 0), minus + QPointF(2, 0));
}

QImage Icon(bool document, int size = 32) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(size / 32.0, size / 32.0);
    DrawIcon(painter, document);
    return image;
}

bool Write(const QImage& image, const QDir& folder, const char* name) {
    const QString path = folder.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "quellor_resources: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The icon in the hicolor layout: icons/SIZExSIZE/CONTEXT/NAME.png at each size,
// icons/scalable/CONTEXT/NAME.svg.
bool WriteThemeIcon(bool document, const QDir& folder) {
    const QString context = document ? "mimetypes" : "apps";
    const QString name = document ? "application-x-quellor" : "quellor";
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString sub = QString("icons/%1x%1/%2").arg(size).arg(context);
        if (!folder.mkpath(sub) ||
            !Write(Icon(document, size), folder, qPrintable(sub + "/" + name + ".png")))
            return false;
    }
    const QString sub = "icons/scalable/" + context;
    const QString path = folder.filePath(sub + "/" + name + ".svg");
    if (!folder.mkpath(sub)) {
        std::fprintf(stderr, "quellor_resources: cannot create %s\n", qPrintable(folder.filePath(sub)));
        return false;
    }
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(32, 32));
    svg.setViewBox(QRect(0, 0, 32, 32));
    svg.setTitle(document ? "Quel Document" : "Quellor");
    QPainter painter;
    if (!painter.begin(&svg)) {
        std::fprintf(stderr, "quellor_resources: cannot write %s\n", qPrintable(path));
        return false;
    }
    DrawIcon(painter, document);
    return painter.end();
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quellor_resources OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const bool written =
        Write(TitlePicture(1), folder, "bitmap135.png") &&
        Write(TitlePicture(2), folder, "bitmap135@2x.png") && Write(Toolbar(1), folder, "toolbar.png") &&
        Write(Toolbar(2), folder, "toolbar@2x.png") && Write(Icon(false), folder, "icon128.png") &&
        Write(Icon(true), folder, "icon129.png") && WriteThemeIcon(false, folder) &&
        WriteThemeIcon(true, folder);
    return written ? 0 : 1;
}

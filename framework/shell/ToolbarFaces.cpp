#include "ToolbarFaces.h"

#include "HighResolutionBitmaps.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

QFont ToolbarFaces::CaptionFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

int ToolbarFaces::ButtonWidth(const ToolbarLayout& toolbar) {
    const QFontMetrics metrics(CaptionFont());
    int width = toolbar.button.width;
    for (const QString& caption : toolbar.captions)
        width = std::max(width, metrics.horizontalAdvance(caption) + 8);
    return width;
}

// The cell of the strip at that scale (its sharper variant when it has one, else its own pixels),
// stretched to the button's width at SCALE device pixels per pixel, with the caption over it.
QImage ToolbarFaces::FaceImage(const ToolbarLayout& toolbar, std::size_t index, int width, int scale) {
    const QImage strip = HighResolutionBitmaps::ForRatio(toolbar.bitmap, scale);
    const int ratio = int(strip.devicePixelRatio());
    const Size button = toolbar.button;
    QImage face =
        strip.copy(int(index) * button.width * ratio, 0, button.width * ratio, button.height * ratio)
            .scaled(width * scale, button.height * scale);
    face.setDevicePixelRatio(scale);
    if (index < toolbar.captions.size()) {
        QPainter painter(&face);
        painter.setFont(CaptionFont());
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, width, button.height), Qt::AlignCenter, toolbar.captions[index]);
    }
    return face;
}

QIcon ToolbarFaces::Face(const ToolbarLayout& toolbar, std::size_t index, int width) {
    QIcon icon(QPixmap::fromImage(FaceImage(toolbar, index, width, 1)));
    icon.addPixmap(QPixmap::fromImage(FaceImage(toolbar, index, width, 2)));
    return icon;
}

#pragma once

#include <QImage>
#include <QString>

// Bitmaps kept at 1 × and 2 ×. The programs hold, place and measure the 1 × image; its 2 × variant
// ("NAME@2x.png" beside "NAME.png", device pixel ratio 2) is registered with it and drawn in its place
// where a logical pixel has more than one device pixel; it is read when it is first asked for.
class HighResolutionBitmaps {
public:
    // PATH (converted to FORMAT unless that is QImage::Format_Invalid), its 2 × variant registered; read
    // once, later calls give the same image.
    static QImage Load(const QString& path, QImage::Format format = QImage::Format_Invalid);
    // What to draw for BITMAP where a logical pixel has RATIO device pixels: above 1 its 2 × variant
    // when one is registered, else BITMAP itself.
    static QImage ForRatio(const QImage& bitmap, qreal ratio);
    // The path of the 2 × variant of PATH: "a/b.png" gives "a/b@2x.png".
    static QString VariantPath(const QString& path);
};

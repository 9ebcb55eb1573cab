#include "HighResolutionBitmaps.h"

#include <QFileInfo>

#include <map>

namespace {

// 2 × variants by the cache key of the 1 × image they stand in for; copies of an image share its key.
std::map<qint64, QImage>& Variants() {
    static std::map<qint64, QImage> variants;
    return variants;
}

QImage Converted(QImage image, QImage::Format format) {
    return format == QImage::Format_Invalid ? image : image.convertToFormat(format);
}

} // namespace

QString HighResolutionBitmaps::VariantPath(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (dot <= slash)
        return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

QImage HighResolutionBitmaps::Load(const QString& path, QImage::Format format) {
    const QImage normal = Converted(QImage(path), format);
    const QString variantPath = VariantPath(path);
    if (!normal.isNull() && QFileInfo::exists(variantPath)) {
        QImage variant = Converted(QImage(variantPath), format);
        variant.setDevicePixelRatio(2);
        if (variant.width() == 2 * normal.width() && variant.height() == 2 * normal.height())
            Variants()[normal.cacheKey()] = variant;
    }
    return normal;
}

QImage HighResolutionBitmaps::ForRatio(const QImage& bitmap, qreal ratio) {
    if (ratio <= 1)
        return bitmap;
    const auto found = Variants().find(bitmap.cacheKey());
    return found == Variants().end() ? bitmap : found->second;
}

#include "HighResolutionBitmaps.h"

#include <QFileInfo>

#include <map>
#include <utility>

namespace {

// A 2 × variant, read when it is first drawn: a window on a 1 × screen never decodes it.
struct Variant {
    QString path;
    QImage::Format format = QImage::Format_Invalid;
    QSize normalSize;
    bool read = false;
    QImage image; // null when it is not twice the 1 × image's size
};

// 2 × variants by the cache key of the 1 × image they stand in for; copies of an image share its key.
std::map<qint64, Variant>& Variants() {
    static std::map<qint64, Variant> variants;
    return variants;
}

QImage Converted(QImage image, QImage::Format format) {
    return format == QImage::Format_Invalid ? image : image.convertToFormat(format);
}

const QImage& Read(Variant& variant) {
    if (!variant.read) {
        variant.read = true;
        QImage image = Converted(QImage(variant.path), variant.format);
        image.setDevicePixelRatio(2);
        if (image.size() == 2 * variant.normalSize)
            variant.image = std::move(image);
    }
    return variant.image;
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
    // Each bitmap is read once: every view made later (the report's pictures) shares it.
    static std::map<std::pair<QString, int>, QImage> loaded;
    const auto [found, inserted] = loaded.try_emplace({path, int(format)});
    if (!inserted)
        return found->second;
    const QImage normal = Converted(QImage(path), format);
    const QString variantPath = VariantPath(path);
    if (!normal.isNull() && QFileInfo::exists(variantPath))
        Variants()[normal.cacheKey()] = {variantPath, format, normal.size(), false, QImage()};
    found->second = normal;
    return normal;
}

QImage HighResolutionBitmaps::ForRatio(const QImage& bitmap, qreal ratio) {
    if (ratio <= 1)
        return bitmap;
    const auto found = Variants().find(bitmap.cacheKey());
    if (found == Variants().end())
        return bitmap;
    const QImage& variant = Read(found->second);
    return variant.isNull() ? bitmap : variant;
}

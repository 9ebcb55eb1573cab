#include "PictureFile.h"

#include <AtomicFile.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>

#include <new>

QString PictureFile::SavePng(const QImage& image, const QString& path) {
    QByteArray bytes;
    try {
        QBuffer buffer(&bytes);
        if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
            return "the picture could not be encoded as PNG";
    } catch (const std::bad_alloc&) {
        return "not enough memory to encode the picture";
    }
    const AtomicFile::Result result = AtomicFile::Write(QFile::encodeName(path).toStdString(),
                                                        bytes.constData(), std::size_t(bytes.size()));
    return result.Ok() ? QString() : QString::fromStdString(AtomicFile::Describe(result));
}

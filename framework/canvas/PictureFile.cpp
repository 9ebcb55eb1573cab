/*
 * Builds a picture's PNG, SVG or PDF bytes in memory and then hands them over to be written in one
 * call, giving back an empty text or a reason. Save picks the format by suffix, and each format
 * passes its own encoder to EndcodeAndSave's shared steps. The vector formats replay the recorded
 * drawing through a PainterCanvas, and refuse an incomplete recording before anything is encoded.
 */
#include "PictureFile.h"

#include "CanvasRecording.h"
#include "CanvasView.h"
#include "CoreMessageText.h"
#include "LocalFileName.h"
#include "PainterCanvas.h"

#include <ByteFileWriter.h>

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <new>
#include <string_view>

namespace {

// A point is 1/72 inch and a pixel here 1/96 inch, so a pixel is 0.75 points.
constexpr qreal kPointsPerPixel = 72.0 / 96.0;

// The texts of this file, in the chosen language.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(PictureFile)
};

QString TooLarge() {
    return Text::tr("the picture holds too much drawing to be saved as vectors");
}

// The drawing on white, one painter unit a pixel; false when the device cannot be painted on.
bool PaintDrawing(QPaintDevice& device, const CanvasRecording& drawing, Size size) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const Rgb white = CanvasView::kBackground;
    painter.fillRect(QRect(0, 0, size.width, size.height), QColor(white.r, white.g, white.b));
    {
        PainterCanvas canvas(painter); // gives back its saved clip state before the painter ends
        drawing.Replay(canvas);
    }
    // Ending the painter completes the document in the device, so its result decides whether the
    // encoding succeeded.
    return painter.end();
}

// The file's bytes made in memory by `encode` (true when it could), then written whole to `path`.
template <typename Encode> QString EncodeAndSave(const char* format, const QString& path, Encode encode) {
    // The bytes are declared outside the try block because they are read after the buffer that
    // fills them is gone.
    QByteArray bytes;
    try {
        QBuffer buffer(&bytes);
        if (!encode(buffer))
            return Text::tr("the picture could not be encoded as %1").arg(QLatin1String(format));
    } catch (const std::bad_alloc&) {
        // The write has not begun at this point, so running out of memory leaves the file at the
        // path untouched.
        return Text::tr("not enough memory to encode the picture");
    }
    return CoreMessageText(
        ByteFileWriter::Write(LocalFileName::Bytes(path).toStdString(),
                              std::string_view(bytes.constData(), std::size_t(bytes.size()))));
}

} // namespace

QString PictureFile::SavePng(const QImage& image, const QString& path) {
    return EncodeAndSave("PNG", path, [&](QBuffer& buffer) {
        return !image.isNull() && buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG");
    });
}

QString PictureFile::SaveSvg(const CanvasRecording& drawing, Size size, const QString& path) {
    if (!drawing.Complete())
        return TooLarge();
    return EncodeAndSave("SVG", path, [&](QBuffer& buffer) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(size.width, size.height));
        // With the view box equal to the size, one painter unit is one pixel of the picture.
        svg.setViewBox(QRect(0, 0, size.width, size.height));
        svg.setResolution(96);
        return PaintDrawing(svg, drawing, size);
    });
}

QString PictureFile::SavePdf(const CanvasRecording& drawing, Size size, const QString& path) {
    if (!drawing.Complete())
        return TooLarge();
    return EncodeAndSave("PDF", path, [&](QBuffer& buffer) {
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(96);
        // A picture of 800 by 400 pixels gets a page of 600 by 300 points, which at a resolution
        // of 96 is again 800 by 400 painter units.
        pdf.setPageSize(QPageSize(QSizeF(size.width, size.height) * kPointsPerPixel, QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        return PaintDrawing(pdf, drawing, size);
    });
}

QString PictureFile::Save(const QImage& image, const CanvasRecording& drawing, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The drawing is measured in canvas pixels, not image pixels: an image 1600 wide with a device
    // pixel ratio of 2 gives a width of 800.
    const Size size{qRound(image.width() / image.devicePixelRatio()),
                    qRound(image.height() / image.devicePixelRatio())};
    if (suffix == "svg")
        return SaveSvg(drawing, size, path);
    if (suffix == "pdf")
        return SavePdf(drawing, size, path);
    return SavePng(image, path);
}

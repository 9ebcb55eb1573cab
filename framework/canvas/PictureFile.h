#pragma once

#include <QString>

class CanvasRecording;
class QImage;
struct Size;

// A picture written as a PNG, SVG or PDF file whole or not at all (ByteFileWriter): on failure the file at
// the path stays as it was. SVG and PDF are vectors, the recorded drawing drawn again onto a white
// picture of the given size in pixels (a PDF page of that size at 96 pixels to the inch).
class PictureFile {
public:
    // Each gives an empty text, or the reason in one line: "not a regular file", "No space left on device".
    static QString SavePng(const QImage& image, const QString& path);
    static QString SaveSvg(const CanvasRecording& drawing, Size size, const QString& path);
    static QString SavePdf(const CanvasRecording& drawing, Size size, const QString& path);
    // By the path's suffix (".svg", ".pdf", else PNG): the image, or its drawing as vectors.
    static QString Save(const QImage& image, const CanvasRecording& drawing, const QString& path);
};

#pragma once

#include <QString>

class QImage;

// A picture written as a PNG file whole or not at all (AtomicFile): on failure the file at the path
// stays as it was.
class PictureFile {
public:
    // An empty text, or the reason in one line: "not a regular file", "No space left on device".
    static QString SavePng(const QImage& image, const QString& path);
};

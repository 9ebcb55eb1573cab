// The painter's state on every drawing path: a scoped save has its restore however the scope is left;
// a painter canvas gives its painter back as it found it, so that a second drawing onto the same
// painter comes out as the first, and a placed one draws its pixels scaled within its size; the vector
// exports leave no saved state over and restore none they did not save (Qt says so in a warning:
// "QPainter::restore: Unbalanced save/restore").
#include "CanvasRecording.h"
#include "ImageCanvas.h"
#include "PainterCanvas.h"
#include "PainterMessages.h"
#include "PainterStateGuard.h"
#include "PictureFile.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A drawing that sets a clip, moves it, clears it, and ends with one set.
void DrawClipped(Canvas& dc) {
    dc.SelectPen(Stock::NullPen());
    dc.SetClipRect(Rect{0, 0, 10, 10});
    dc.FillRect({0, 0, 40, 20}, Stock::SolidBrush({255, 0, 0}));
    dc.SetClipRect(Rect{10, 0, 20, 10});
    dc.FillRect({0, 0, 40, 20}, Stock::SolidBrush({0, 0, 255}));
    dc.SetClipRect(std::nullopt);
    dc.FillRect({0, 15, 40, 20}, Stock::SolidBrush({0, 128, 0}));
    dc.SetClipRect(Rect{30, 0, 40, 10});
    dc.SelectPen({PenStyle::Solid, 2, {0, 0, 0}});
    dc.MoveTo(0, 5);
    dc.LineTo(40, 5);
}

TEST(PainterStateGuard, ARestoreOnEveryWayOut) {
    const PainterMessages messages;
    QImage image(8, 8, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.translate(1, 0);
    try {
        const PainterStateGuard keep(painter);
        painter.translate(5, 5);
        painter.setClipRect(QRect(0, 0, 2, 2));
        throw std::runtime_error("left");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(painter.transform(), QTransform::fromTranslate(1, 0));
    EXPECT_FALSE(painter.hasClipping());
    painter.end();
    EXPECT_EQ(PainterMessages::Received(), QStringList());
}

// The same clipped drawing twice onto one painter, the second moved 40 pixels to the right by the
// caller: both halves alike, the caller's own clip and transform kept, nothing unbalanced.
TEST(PainterCanvasTest, GivesItsPainterBackForTheNextDrawing) {
    const PainterMessages messages;
    QImage image(80, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    CanvasRecording drawing;
    {
        QImage scratch(40, 20, QImage::Format_RGB32);
        DrawClipped(*drawing.Tee(std::make_unique<ImageCanvas>(scratch)));
    }
    {
        QPainter painter(&image);
        painter.setClipRect(QRect(0, 0, 80, 20));
        for (int half = 0; half < 2; ++half) {
            {
                PainterCanvas dc(painter);
                drawing.Replay(dc);
            }
            EXPECT_EQ(painter.clipBoundingRect(), QRectF(-40 * half, 0, 80, 20));
            painter.translate(40, 0);
        }
    }
    EXPECT_EQ(PainterMessages::Received(), QStringList());
    EXPECT_EQ(image.copy(0, 0, 40, 20), image.copy(40, 0, 40, 20));
    EXPECT_EQ(image.pixelColor(5, 2), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(15, 2), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(25, 2), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(25, 17), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(35, 5), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(25, 5), QColor(Qt::white)); // the line outside its clip
}

// A placed canvas's pixel (x, y) covers the painter's square from origin + scale · (x, y), side scale,
// nothing beyond its size even where its own clip is none; one placed inside another is placed in that
// one's pixels; both give the painter back as it was.
TEST(PainterCanvasTest, PlacedCanvasesDrawTheirPixelsScaledWithinTheirSizes) {
    const PainterMessages messages;
    QImage image(30, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        {
            PainterCanvas outer(painter, QPointF(4, 6), 2, {5, 5}); // image pixels 4..13 × 6..15
            outer.FillRect({0, 0, 20, 20}, Stock::SolidBrush({255, 0, 0}));
            {
                PainterCanvas inner(painter, QPointF(1, 1), 1, {2, 3}); // image pixels 6..9 × 8..13
                inner.SetClipRect(std::nullopt);
                inner.FillRect({0, 0, 20, 20}, Stock::SolidBrush({0, 0, 255}));
            }
            outer.FillRect({4, 4, 20, 20}, Stock::SolidBrush({0, 128, 0})); // image pixels 12..13 × 14..15
        }
        EXPECT_EQ(painter.transform(), QTransform());
        EXPECT_FALSE(painter.hasClipping());
    }
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            QColor want = Qt::white;
            if (x >= 4 && x < 14 && y >= 6 && y < 16)
                want = QColor(255, 0, 0);
            if (x >= 6 && x < 10 && y >= 8 && y < 14)
                want = QColor(0, 0, 255);
            if (x >= 12 && x < 14 && y >= 14 && y < 16)
                want = QColor(0, 128, 0);
            EXPECT_EQ(image.pixelColor(x, y), want) << x << "," << y;
        }
    EXPECT_EQ(PainterMessages::Received(), QStringList());
}

// SVG and PDF twice over: no warning, and the SVG the same bytes both times.
TEST(PainterStateGuard, VectorExportsLeaveThePainterBalanced) {
    const PainterMessages messages;
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    CanvasRecording drawing;
    DrawClipped(*drawing.Tee(std::make_unique<ImageCanvas>(image)));
    const QTemporaryDir folder;
    QByteArray svg[2];
    for (int i = 0; i < 2; ++i) {
        const QString name = folder.filePath(QString("p%1.svg").arg(i));
        ASSERT_EQ(PictureFile::Save(image, drawing, name), "");
        ASSERT_EQ(PictureFile::Save(image, drawing, folder.filePath(QString("p%1.pdf").arg(i))), "");
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        svg[i] = file.readAll();
    }
    EXPECT_EQ(PainterMessages::Received(), QStringList());
    EXPECT_EQ(svg[0], svg[1]);
    EXPECT_TRUE(svg[0].contains(R"(viewBox="0 0 40 20")"));
}

} // namespace

// The recording of a canvas's drawing and its replay: what is replayed onto a fresh canvas is what was
// drawn, pixel for pixel; a drawing beyond the memory limit is dropped whole and cannot be saved as
// vectors; a view records what was drawn since its last erasing; the painter canvas draws vectors.
#include "CanvasRecording.h"
#include "CanvasView.h"
#include "ImageCanvas.h"
#include "PainterCanvas.h"
#include "PictureFile.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

QImage WhiteImage(int width = 120, int height = 90) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage Checker() {
    QImage bitmap(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            bitmap.setPixel(x, y, (x + y) % 2 ? qRgb(0, 128, 0) : qRgb(255, 255, 0));
    return bitmap;
}

// Every primitive with changing objects, as the views draw them.
void DrawScene(Canvas& dc) {
    dc.Rectangle(2, 2, 40, 30);
    dc.SelectPen({PenStyle::Solid, 2, {0, 0, 255}});
    dc.SelectBrush(Stock::SolidBrush({255, 0, 0}));
    dc.Ellipse(10, 10, 34, 28);
    dc.Ellipses({{50, 5, 52, 7}, {50, 5, 52, 7}, {55, 8, 57, 10}, {60, 5, 70, 15}});
    dc.FillRect({80, 2, 100, 12}, Stock::SolidBrush({0, 200, 200}));
    dc.SelectPen({PenStyle::Dash, 1, {100, 100, 100}});
    dc.MoveTo(0, 40);
    dc.LineTo(119, 40);
    dc.SelectPen(Stock::BlackPen());
    dc.LineTo(60, 80);
    dc.SelectPen(Stock::NullPen());
    dc.Rectangle(70, 50, 90, 60);
    dc.SetBkColor({0, 255, 0});
    dc.TextOut(5, 60, "Потенциал 1.5");
    dc.SetBkMode(BkMode::Transparent);
    dc.SelectFont({"Times New Roman", 18, 300, true, false});
    dc.TextOut(60, 65, "X, m");
    dc.StretchBlt({100, 70, 116, 86}, Checker(), {0, 0, 4, 4});
}

TEST(CanvasRecordingTest, ReplayDrawsWhatWasDrawnPixelForPixel) {
    QImage drawn = WhiteImage();
    CanvasRecording recording;
    {
        std::unique_ptr<Canvas> tee = recording.Tee(std::make_unique<ImageCanvas>(drawn));
        DrawScene(*tee);
    }
    QImage direct = WhiteImage();
    {
        ImageCanvas dc(direct);
        DrawScene(dc);
    }
    EXPECT_EQ(drawn, direct) << "recording changes nothing of the drawing";

    QImage replayed = WhiteImage();
    {
        ImageCanvas dc(replayed);
        recording.Replay(dc);
    }
    EXPECT_TRUE(recording.Complete());
    EXPECT_EQ(replayed, drawn);
}

TEST(CanvasRecordingTest, DrawingBeyondTheLimitIsDroppedWholeAndRefusedAsVectors) {
    QImage image = WhiteImage();
    CanvasRecording recording(4096);
    {
        std::unique_ptr<Canvas> tee = recording.Tee(std::make_unique<ImageCanvas>(image));
        std::vector<Rect> dots;
        for (int i = 0; i < 1000; ++i)
            dots.push_back({i % 100, i / 100, i % 100 + 2, i / 100 + 2});
        tee->Ellipses(dots);
        tee->Rectangle(0, 0, 10, 10); // after the limit: not recorded either
    }
    EXPECT_FALSE(recording.Complete());
    EXPECT_TRUE(recording.Empty());
    EXPECT_LE(recording.Bytes(), 4096u);

    const QTemporaryDir folder;
    const QString path = folder.filePath("old.svg");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    for (const char* name : {"old.svg", "new.pdf"}) {
        EXPECT_FALSE(PictureFile::Save(image, recording, folder.filePath(name)).isEmpty()) << name;
    }
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
    EXPECT_FALSE(QFile::exists(folder.filePath("new.pdf")));

    recording.Clear();
    EXPECT_TRUE(recording.Complete());
}

class SceneView : public CanvasView {
protected:
    void OnDraw(Canvas& dc) override { dc.Rectangle(1, 1, 20, 20); }
};

TEST(CanvasRecordingTest, ViewRecordsWhatWasDrawnSinceItsLastErasing) {
    SceneView view;
    view.setDevicePixelRatio(1);
    ASSERT_TRUE(view.setClientSize(120, 90));
    DrawScene(*view.windowDC());
    QImage replayed = WhiteImage();
    {
        ImageCanvas dc(replayed);
        view.drawing().Replay(dc);
    }
    EXPECT_EQ(replayed, view.image());

    view.invalidate(); // erased: only OnDraw's rectangle again
    replayed = WhiteImage();
    {
        ImageCanvas dc(replayed);
        view.drawing().Replay(dc);
    }
    EXPECT_EQ(replayed, view.image());
}

// Vectors: lines through the centres of their pixels, fills over whole pixels, so that a page scaled
// by an integer shows the picture's pixels as blocks.
TEST(PainterCanvasTest, ThinLinesAndFillsCoverTheirPixelsAtAnyScale) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(4, 4);
        PainterCanvas dc(painter);
        dc.MoveTo(1, 2);
        dc.LineTo(8, 2);
        dc.FillRect({3, 5, 5, 7}, Stock::SolidBrush({255, 0, 0}));
    }
    // The line runs from the centre of pixel (1, 2) to that of (8, 2), one pixel wide: device rows 8..11.
    for (int x = 4 * 1 + 2; x < 4 * 8 + 2; ++x)
        for (int y = 4 * 2; y < 4 * 3; ++y)
            EXPECT_EQ(image.pixelColor(x, y), Qt::black) << x << "," << y;
    EXPECT_EQ(image.pixelColor(4 * 1, 4 * 2 + 2), Qt::white);
    EXPECT_EQ(image.pixelColor(4 * 4, 4 * 3 + 1), Qt::white);
    // The fill covers device pixels 12..19 by 20..27.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 12 && x < 20 && y >= 20 && y < 28;
            if (inside) {
                EXPECT_EQ(image.pixelColor(x, y), QColor(255, 0, 0)) << x << "," << y;
            }
        }
    EXPECT_EQ(image.pixelColor(11, 24), Qt::white);
    EXPECT_EQ(image.pixelColor(20, 24), Qt::white);
}

// A clip limits the drawing, within any clip the painter came with, and is given back when the canvas
// ends: the painter's own transform and clip are as they were.
TEST(PainterCanvasTest, ClipStaysWithinThePaintersOwnAndIsGivenBack) {
    QImage image = WhiteImage(40, 40);
    QPainter painter(&image);
    painter.translate(2, 0);
    painter.setClipRect(QRect(0, 0, 20, 40));
    {
        PainterCanvas dc(painter);
        dc.SetClipRect(Rect{10, 0, 30, 10});
        dc.FillRect({0, 0, 40, 40}, Stock::SolidBrush({255, 0, 0}));
    }
    EXPECT_EQ(painter.transform(), QTransform::fromTranslate(2, 0));
    EXPECT_EQ(painter.clipBoundingRect(), QRectF(0, 0, 20, 40));
    painter.end();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool red = x >= 12 && x < 22 && y < 10; // the canvas's clip within the painter's
            EXPECT_EQ(image.pixelColor(x, y), red ? QColor(255, 0, 0) : QColor(Qt::white)) << x << "," << y;
        }
}

} // namespace

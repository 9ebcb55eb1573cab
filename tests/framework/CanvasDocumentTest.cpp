// A laid-out rich text drawn through a canvas (DocumentOut): the part from the source corner onto the
// destination, as the document draws itself with the painter moved there, nothing beside the
// destination; recorded as one call and replayed to the same pixels.
#include "CanvasRecording.h"
#include "ImageCanvas.h"
#include "RecordingCanvas.h"

#include <QPainter>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Two black cells of one text line each, a line apart, on a 60-pixel-wide page.
void LayOutBlocks(QTextDocument& document) {
    document.setDocumentMargin(0);
    document.setTextWidth(60);
    document.setHtml("<table cellspacing=0 cellpadding=0><tr><td bgcolor=black width=20></td></tr>"
                     "<tr><td></td></tr><tr><td bgcolor=black width=20>x</td></tr></table>");
}

// The rows where a black cell starts in column 0 of the document drawn by itself at the origin.
std::vector<int> CellTops(QTextDocument& document) {
    QImage image(60, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        document.drawContents(&painter);
    }
    std::vector<int> tops;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(0, y) == QColor(Qt::black) &&
            (y == 0 || image.pixelColor(0, y - 1) != Qt::black))
            tops.push_back(y);
    return tops;
}

QImage White() {
    QImage image(80, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(CanvasDocument, ThePartFromTheSourceLandsOnTheDestinationAlone) {
    QTextDocument document;
    LayOutBlocks(document);
    const std::vector<int> tops = CellTops(document);
    ASSERT_EQ(tops.size(), 2u);
    const int source = tops[1] - 4; // the part starts below the first cell's top, above the second's
    ASSERT_GT(source, tops[0]);
    // The document's own drawing of its part from (0, source), 60 × 40, moved to (10, 5).
    QImage expected = White();
    {
        QPainter painter(&expected);
        painter.setClipRect(QRect(10, 5, 60, 40));
        painter.translate(10, 5 - source);
        document.drawContents(&painter, QRectF(0, source, 60, 40));
    }
    QImage drawn = White();
    {
        ImageCanvas dc(drawn);
        dc.DocumentOut({10, 5, 70, 45}, document, {0, source});
    }
    EXPECT_EQ(drawn, expected);
    // The second cell's top-left corner 4 rows into the destination; nothing above or left of it.
    EXPECT_EQ(drawn.pixelColor(10, 9), QColor(Qt::black));
    EXPECT_EQ(drawn.pixelColor(10, 8), QColor(Qt::white));
    EXPECT_EQ(drawn.pixelColor(9, 9), QColor(Qt::white));
    for (int x = 0; x < 80; ++x)
        EXPECT_EQ(drawn.pixelColor(x, 4), QColor(Qt::white)) << x;
}

TEST(CanvasDocument, RecordedAsOneCallAndReplayedAlike) {
    QTextDocument document;
    LayOutBlocks(document);
    QImage first = White();
    CanvasRecording drawing;
    Recording calls;
    {
        RecordingCanvas dc(calls, drawing.Tee(std::make_unique<ImageCanvas>(first)));
        dc.DocumentOut({0, 0, 60, 50}, document, {0, 10});
    }
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, DrawCall::Kind::Document);
    EXPECT_EQ(calls[0].rect, (Rect{0, 0, 60, 50}));
    EXPECT_EQ(calls[0].source, (Rect{0, 10, 60, 60}));
    EXPECT_EQ(calls[0].text, document.toPlainText());

    document.clear(); // the recording keeps its own copy
    QImage again = White();
    {
        ImageCanvas dc(again);
        drawing.Replay(dc);
    }
    EXPECT_EQ(again, first);
    EXPECT_FALSE(first == White());
}

} // namespace

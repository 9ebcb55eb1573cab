// The toolbar's faces: the caption written on the strip's grey cell at one and two device pixels per
// pixel, centred; a caption too wide for the strip's button widens every button alike.
#include "ToolbarFaces.h"

#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

ToolbarLayout Strip(std::vector<QString> captions) {
    QImage strip(390, 15, QImage::Format_RGB32);
    strip.fill(QColor(192, 192, 192));
    return {strip, {130, 15}, {1, 2, 3}, "Toolbar", std::move(captions)};
}

// The columns of a face that hold a black pixel.
std::pair<int, int> InkColumns(const QImage& face) {
    int first = face.width(), last = -1;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (face.pixelColor(x, y) == QColor(0, 0, 0)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

TEST(ToolbarFacesTest, CaptionsWrittenCentredOnTheGreyFace) {
    const ToolbarLayout toolbar = Strip({"Start Work", "Delete Point", "Delete All Points"});
    ASSERT_EQ(ToolbarFaces::ButtonWidth(toolbar), 130);
    for (std::size_t i = 0; i < 3; ++i) {
        const QIcon icon = ToolbarFaces::Face(toolbar, i, 130);
        const QImage face = icon.pixmap(QSize(130, 15), 1.0).toImage();
        ASSERT_EQ(face.size(), QSize(130, 15));
        EXPECT_EQ(face.pixelColor(0, 0), QColor(192, 192, 192));
        const auto [first, last] = InkColumns(face);
        ASSERT_LE(first, last) << i;                       // the caption is there
        EXPECT_LE(std::abs(first - (129 - last)), 3) << i; // and centred
        // Twice the pixels where a pixel has two device pixels.
        const QImage sharp = icon.pixmap(QSize(130, 15), 2.0).toImage();
        EXPECT_EQ(sharp.size(), QSize(260, 30));
    }
}

TEST(ToolbarFacesTest, AWideCaptionWidensEveryButton) {
    const QString wide = QString(40, QLatin1Char('W'));
    const int textWidth = QFontMetrics(ToolbarFaces::CaptionFont()).horizontalAdvance(wide);
    ASSERT_GT(textWidth, 130 - 8);
    const ToolbarLayout toolbar = Strip({"Start", wide, "End"});
    EXPECT_EQ(ToolbarFaces::ButtonWidth(toolbar), textWidth + 8);
    const QImage face =
        ToolbarFaces::Face(toolbar, 1, textWidth + 8).pixmap(QSize(textWidth + 8, 15), 1.0).toImage();
    const auto [first, last] = InkColumns(face);
    EXPECT_GE(first, 2);
    EXPECT_LE(last, textWidth + 8 - 3);
}

} // namespace

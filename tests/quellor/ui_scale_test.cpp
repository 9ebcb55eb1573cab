// The view at two device pixels per logical pixel draws the same picture at twice the pixels: every
// line and dot of the 1 × picture covers its 2 × 2 block at the doubled place. Texts and the larger
// ellipses (wire rings) are drawn at the finer resolution, so their boxes are left out of the
// comparison.
#include "ImageCanvas.h"
#include "QuellorDoc.h"
#include "QuellorView.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ScaleCase {
    const char* name;
    void (*command)(CQuellorView&);
};

// The boxes of what the finer resolution draws differently: texts (half a cell either side for
// overhanging glyphs) and ellipses above dot size, with their pens' reach.
std::vector<QRect> SharpBoxes(const Recording& recording) {
    QImage scratch(1, 1, QImage::Format_RGB32);
    ImageCanvas measure(scratch);
    std::vector<QRect> boxes;
    for (const DrawCall& call : recording) {
        if (call.kind == DrawCall::Kind::Text) {
            measure.SelectFont(call.font);
            const Size extent = measure.GetTextExtent(call.text);
            boxes.emplace_back(call.rect.left - extent.height / 2, call.rect.top,
                               extent.width + extent.height, extent.height);
        } else if (call.kind == DrawCall::Kind::Ellipse &&
                   (call.rect.width() > 4 || call.rect.height() > 4)) {
            const int reach = call.pen.width;
            boxes.emplace_back(QPoint(call.rect.left - reach, call.rect.top - reach),
                               QPoint(call.rect.right + reach, call.rect.bottom + reach));
        }
    }
    return boxes;
}

QImage Render(qreal ratio, const ScaleCase& c, Recording* recording) {
    CQuellorDoc doc;
    doc.OnNewDocument();
    CQuellorView view(doc);
    view.setDevicePixelRatio(ratio);
    view.setRecording(recording);
    view.setClientSize(1000, 700);
    c.command(view);
    view.setRecording(nullptr);
    return view.image();
}

class ScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleTest, EveryLineAndDotCoversItsDoubledBlock) {
    Recording recording;
    const QImage single = Render(1, GetParam(), &recording);
    const QImage twice = Render(2, GetParam(), nullptr);
    ASSERT_EQ(twice.size(), QSize(2000, 1400));
    const std::vector<QRect> sharp = SharpBoxes(recording);
    int compared = 0, misplaced = 0;
    QString first;
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x) {
            const QRgb pixel = single.pixel(x, y);
            if (pixel == qRgb(255, 255, 255) ||
                std::any_of(sharp.begin(), sharp.end(), [&](const QRect& r) { return r.contains(x, y); }))
                continue;
            ++compared;
            for (int d = 0; d < 4; ++d)
                if (twice.pixel(2 * x + d % 2, 2 * y + d / 2) != pixel) {
                    if (misplaced++ == 0)
                        first = QStringLiteral("(%1, %2)").arg(x).arg(y);
                    break;
                }
        }
    EXPECT_GT(compared, 10000);
    EXPECT_EQ(misplaced, 0) << "first at " << first.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pictures, ScaleTest,
                         ::testing::Values(ScaleCase{"Work", [](CQuellorView& v) { v.OnStartWork(); }},
                                           ScaleCase{"Equipotentials",
                                                     [](CQuellorView& v) {
                                                         v.OnStartWork();
                                                         v.OnDrawEquipotentials();
                                                     }}),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

TEST(ScaleTest, ImageHasTheRatioTimesTheClientSize) {
    CQuellorDoc doc;
    doc.OnNewDocument();
    CQuellorView view(doc);
    view.setDevicePixelRatio(1.5);
    view.setClientSize(640, 481);
    EXPECT_EQ(view.image().size(), QSize(960, 722));
    EXPECT_EQ(view.clientRect(), (Rect{0, 0, 640, 481}));
}

} // namespace

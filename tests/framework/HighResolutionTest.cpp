// The canvas and the view at more device pixels than logical ones: what is written pixel by pixel
// covers each logical pixel's device block, bitmaps are drawn from their 2 × variant, and a drawing
// through windowDC() repaints only the rectangle it touched.
#include "CanvasView.h"
#include "HighResolutionBitmaps.h"
#include "ImageCanvas.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

QImage WhiteImage(int width, int height, qreal ratio) {
    QImage image(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

using Drawing = std::function<void(Canvas&)>;

struct PixelCase {
    const char* name;
    Drawing draw;
};

void BlueDots(Canvas& canvas) {
    canvas.SelectPen({PenStyle::Solid, 2, {0, 0, 255}});
    canvas.SelectBrush(Stock::SolidBrush({0, 0, 255}));
    canvas.Ellipses({{10, 10, 12, 12}, {20, 5, 22, 7}, {0, 0, 2, 2}, {38, 28, 40, 30}, {15, 20, 19, 24}});
}

void SlantedLines(Canvas& canvas) {
    canvas.MoveTo(1, 1);
    canvas.LineTo(37, 23);
    canvas.MoveTo(39, 0);
    canvas.LineTo(2, 29);
}

void Fills(Canvas& canvas) {
    canvas.FillRect({3, 4, 17, 9}, Stock::SolidBrush({255, 0, 0}));
    canvas.Rectangle(20, 10, 35, 25);
    canvas.MoveTo(5, 27);
    canvas.LineTo(30, 27);
}

class DevicePixels : public ::testing::TestWithParam<std::tuple<PixelCase, qreal>> {};

// Each logical pixel of the 1 × drawing is the colour of every device pixel of its block
// [round(x·r), round((x + 1)·r)) at ratio r, and nothing else is drawn.
TEST_P(DevicePixels, EachLogicalPixelFillsItsDeviceBlock) {
    const auto& [c, ratio] = GetParam();
    QImage single = WhiteImage(40, 30, 1);
    QImage scaled = WhiteImage(40, 30, ratio);
    {
        ImageCanvas canvas(single);
        c.draw(canvas);
    }
    {
        ImageCanvas canvas(scaled);
        c.draw(canvas);
    }
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            for (int dy = qRound(y * ratio); dy < qRound((y + 1) * ratio); ++dy)
                for (int dx = qRound(x * ratio); dx < qRound((x + 1) * ratio); ++dx)
                    ASSERT_EQ(scaled.pixel(dx, dy), single.pixel(x, y))
                        << "logical (" << x << ", " << y << ") device (" << dx << ", " << dy << ")";
}

INSTANTIATE_TEST_SUITE_P(All, DevicePixels,
                         ::testing::Combine(::testing::Values(PixelCase{"Dots", BlueDots},
                                                              PixelCase{"SlantedLines", SlantedLines},
                                                              PixelCase{"Fills", Fills}),
                                            ::testing::Values(1.0, 1.5, 2.0)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "At" +
                                    std::to_string(int(std::get<1>(info.param) * 10));
                         });

TEST(HighResolutionBitmaps, TheVariantIsDrawnAtRatioTwoAndTheBitmapAtOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage normal(4, 2, QImage::Format_RGB32);
    normal.fill(Qt::red);
    QImage twice(8, 4, QImage::Format_RGB32);
    twice.fill(Qt::red);
    twice.setPixel(1, 0, qRgb(0, 0, 255)); // a detail only the 2 × variant has
    const QString path = dir.filePath("b.png");
    ASSERT_TRUE(normal.save(path) && twice.save(dir.filePath("b@2x.png")));
    EXPECT_EQ(HighResolutionBitmaps::VariantPath(path), dir.filePath("b@2x.png"));

    const QImage loaded = HighResolutionBitmaps::Load(path, QImage::Format_RGB32);
    EXPECT_EQ(loaded.size(), QSize(4, 2));
    EXPECT_EQ(HighResolutionBitmaps::ForRatio(loaded, 1).size(), QSize(4, 2));
    EXPECT_EQ(HighResolutionBitmaps::ForRatio(loaded, 1.5).devicePixelRatio(), 2);

    QImage scaled = WhiteImage(10, 10, 2);
    QImage single = WhiteImage(10, 10, 1);
    for (QImage* target : {&scaled, &single}) {
        ImageCanvas canvas(*target);
        canvas.BitBlt({2, 2, 6, 4}, loaded, {0, 0});
    }
    EXPECT_EQ(scaled.pixel(5, 4), qRgb(0, 0, 255));
    EXPECT_EQ(scaled.pixel(4, 4), qRgb(255, 0, 0));
    EXPECT_EQ(scaled.pixel(11, 7), qRgb(255, 0, 0));
    EXPECT_EQ(scaled.pixel(12, 8), qRgb(255, 255, 255));
    EXPECT_EQ(single.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(single.pixel(5, 3), qRgb(255, 0, 0));
    EXPECT_EQ(single.pixel(6, 3), qRgb(255, 255, 255));
}

// A shown view that keeps the regions its paint events were asked to repaint.
class PaintedRegionsView : public CanvasView {
public:
    QRegion painted;

protected:
    void OnDraw(Canvas&) override {}
    void paintEvent(QPaintEvent* event) override {
        painted += event->region();
        CanvasView::paintEvent(event);
    }
};

TEST(CanvasView, WindowDcRepaintsOnlyTheRectangleItDrewOn) {
    PaintedRegionsView view;
    view.resize(400, 300);
    view.show();
    QCoreApplication::processEvents();
    view.painted = QRegion();
    {
        auto dc = view.windowDC();
        dc->FillRect({100, 50, 140, 70}, Stock::SolidBrush({255, 0, 0}));
        dc->TextOut(200, 200, QStringLiteral("12.5"));
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.painted.contains(QRect(100, 50, 40, 20)));
    QImage scratch = WhiteImage(1, 1, 1);
    const Size text = ImageCanvas(scratch).GetTextExtent(QStringLiteral("12.5"));
    EXPECT_TRUE(view.painted.contains(QRect(200, 200, text.width, text.height)));
    EXPECT_LT(view.painted.boundingRect().width() * view.painted.boundingRect().height(), 400 * 300 / 4);
    EXPECT_FALSE(view.painted.contains(QPoint(10, 10)));
    EXPECT_FALSE(view.painted.contains(QPoint(390, 290)));

    view.painted = QRegion();
    view.invalidate();
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.painted.contains(QRect(0, 0, 400, 300)));
}

// The picture does not show the focus: a menu or a dialog closing over the view (the focus coming back)
// or opening (the focus leaving) repaints nothing of it, while a repaint asked for still comes.
TEST(CanvasView, GainingOrLosingTheFocusRepaintsNothing) {
    PaintedRegionsView view;
    view.setFocusPolicy(Qt::StrongFocus);
    view.resize(400, 300);
    view.show();
    QCoreApplication::processEvents();
    view.painted = QRegion();
    for (const QEvent::Type type : {QEvent::FocusIn, QEvent::FocusOut, QEvent::FocusIn}) {
        QFocusEvent event(type, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(&view, &event);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(view.painted.isEmpty());
    view.update(QRect(10, 10, 5, 5));
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.painted.contains(QRect(10, 10, 5, 5)));
}

} // namespace

// Small ellipses above the dots' size at a whole-number ratio are stamped from a stamp painted at the
// ratio: the same device pixels as QPainter paints each (an RGB888 image has no stamped path), also
// across the image's edge and within a clip rectangle.
TEST(HighResolutionEllipses, StampedAtAWholeRatioAsThePainterPaintsThem) {
    const std::vector<Rect> ellipses = {{3, 3, 9, 9},     {10, 4, 17, 12},  {-3, 20, 5, 28},
                                        {36, 25, 44, 33}, {12, 12, 44, 44}, {20, 2, 27, 9}};
    for (const qreal ratio : {2.0, 3.0})
        for (const int width : {1, 2})
            for (const bool clipped : {false, true}) {
                QImage painted = WhiteImage(40, 30, ratio).convertToFormat(QImage::Format_RGB888);
                painted.setDevicePixelRatio(ratio);
                QImage stamped = WhiteImage(40, 30, ratio);
                for (QImage* image : {&painted, &stamped}) {
                    ImageCanvas canvas(*image);
                    canvas.SelectPen({PenStyle::Solid, width, {0, 0, 255}});
                    canvas.SelectBrush(Stock::SolidBrush({255, 0, 0}));
                    if (clipped)
                        canvas.SetClipRect(Rect{5, 5, 30, 24});
                    canvas.Ellipses(ellipses);
                }
                EXPECT_EQ(painted.convertToFormat(QImage::Format_RGB32), stamped)
                    << "ratio " << ratio << " pen " << width << (clipped ? " clipped" : "");
                EXPECT_EQ(QColor(stamped.pixel(int(6 * ratio), int(6 * ratio))), QColor(255, 0, 0));
            }
}

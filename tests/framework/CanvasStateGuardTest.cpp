// The scoped canvas state: a guard gives back the pen, brush, font, colours, background mode and clip it
// found, at the end of its scope however the scope is left; guards nest.
#include "CanvasStateGuard.h"
#include "ImageCanvas.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const Rgb kRed{255, 0, 0};
const Rgb kBlue{0, 0, 255};

// A state where every member differs from a fresh canvas's.
const Canvas::State kFirst{{PenStyle::Dash, 1, {10, 20, 30}},
                           Stock::SolidBrush({40, 50, 60}),
                           {"Liberation Serif", 20, 400, true, false},
                           {70, 80, 90},
                           {100, 110, 120},
                           BkMode::Transparent,
                           Rect{1, 2, 30, 40}};

// And another, differing from both in every member.
void SelectSecond(Canvas& dc) {
    dc.SelectPen({PenStyle::Solid, 3, kRed});
    dc.SelectBrush(Stock::NullBrush());
    dc.SelectFont({"Liberation Mono", 12, 700, false, true});
    dc.SetTextColor(kBlue);
    dc.SetBkColor(kRed);
    dc.SetBkMode(BkMode::Opaque);
    dc.SetClipRect(Rect{5, 5, 15, 15});
}

TEST(CanvasStateGuard, NestedGuardsEachGiveBackWhatTheyFound) {
    Recording calls;
    RecordingCanvas dc(calls);
    const Canvas::State fresh = dc.state();
    {
        const CanvasStateGuard outer(dc);
        dc.SetState(kFirst);
        {
            const CanvasStateGuard inner(dc);
            SelectSecond(dc);
            dc.MoveTo(0, 0);
            dc.LineTo(9, 0);
        }
        EXPECT_EQ(dc.state(), kFirst);
        dc.LineTo(9, 9);
    }
    EXPECT_EQ(dc.state(), fresh);
    dc.LineTo(0, 9);

    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].pen, (Pen{PenStyle::Solid, 3, kRed}));
    EXPECT_EQ(calls[0].clip, (Rect{5, 5, 15, 15}));
    EXPECT_EQ(calls[1].pen, kFirst.pen);
    EXPECT_EQ(calls[1].font, kFirst.font);
    EXPECT_EQ(calls[1].clip, kFirst.clip);
    EXPECT_EQ(calls[2].pen, Stock::BlackPen());
    EXPECT_EQ(calls[2].brush, Stock::WhiteBrush());
    EXPECT_EQ(calls[2].bkMode, BkMode::Opaque);
    EXPECT_EQ(calls[2].clip, std::nullopt);
    // The current position is the drawing's own: the lines joined up across the guards' ends.
    EXPECT_EQ(calls[1].from(), (Point{9, 0}));
    EXPECT_EQ(calls[2].from(), (Point{9, 9}));
    EXPECT_EQ(dc.position(), (Point{0, 9}));
}

// A drawing step that leaves early, or by an exception, still gives back the state it found.
void Step(Canvas& dc, int leaveAt) {
    const CanvasStateGuard keep(dc);
    dc.SelectPen({PenStyle::Solid, 2, kRed});
    if (leaveAt == 1)
        return;
    dc.SetClipRect(Rect{0, 0, 4, 4});
    if (leaveAt == 2)
        throw std::runtime_error("left");
    SelectSecond(dc);
}

TEST(CanvasStateGuard, StateIsGivenBackOnEveryWayOut) {
    for (int leaveAt : {1, 2, 3}) {
        Recording calls;
        RecordingCanvas dc(calls);
        dc.SetState(kFirst);
        if (leaveAt == 2)
            EXPECT_THROW(Step(dc, leaveAt), std::runtime_error);
        else
            Step(dc, leaveAt);
        EXPECT_EQ(dc.state(), kFirst) << "left at " << leaveAt;
    }
}

// On an image a clip set inside a guard ends with it: a fill after the guard covers the whole image,
// drawn with the brush the guard found, and the pixels inside the guard's clip were drawn with its own.
TEST(CanvasStateGuard, ClipAndObjectsEndWithTheGuardOnAnImage) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        ImageCanvas dc(image);
        dc.SelectPen(Stock::NullPen());
        dc.SelectBrush(Stock::SolidBrush(kBlue));
        {
            const CanvasStateGuard keep(dc);
            dc.SetClipRect(Rect{0, 0, 5, 10});
            dc.SelectBrush(Stock::SolidBrush(kRed));
            dc.Rectangle(0, 0, 21, 11); // the null pen's fill: (0, 0) to (19, 9) inclusive
        }
        dc.Rectangle(10, 0, 21, 11);
    }
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            const QColor want = x < 5 ? QColor(255, 0, 0) : x >= 10 ? QColor(0, 0, 255) : QColor(Qt::white);
            EXPECT_EQ(image.pixelColor(x, y), want) << x << "," << y;
        }
}

} // namespace

/*
 * Pins the bench's geometry, the coil's steps and the formatted readings to fixed numbers. Most
 * tests get their layout from LaidOut, which sets the scale length and runs Prepare; they then
 * compare rectangles, ruler marks and distances. One rule links the distances: the band's width
 * plus the coil's shift, in pixels, times the scale length over the ruler's width. Prepare has to
 * run before the geometry is read, and again after steps if the model is to hold the new distance.
 */
#include "BenchLayout.h"
#include "BenchTexts.h"
#include "CoilModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Laid {
    CoilModel model;
    BenchLayout layout;
};

Laid LaidOut(int width, double scaleLength = 20) {
    Laid laid;
    // Set before Prepare, which derives the centimetres per pixel from it.
    laid.layout.m_scaleLength = scaleLength;
    laid.layout.Prepare(width, 700, laid.model);
    return laid;
}

} // namespace

TEST(BenchLayout, NinehundredPixelsWide) {
    const Laid laid = LaidOut(900);
    const BenchLayout& l = laid.layout;
    EXPECT_EQ(l.m_scale, 1.0f);
    EXPECT_EQ(l.m_sourcePiece.rect, (Rect{0, 0, 331, 310}));
    EXPECT_EQ(l.m_rodPiece.rect, (Rect{331, 0, 683, 310}));
    EXPECT_EQ(l.m_coilPiece.rect, (Rect{331, 0, 683, 310}));
    EXPECT_EQ(l.m_receiverPiece.rect, (Rect{683, 0, 900, 310}));
    // The ruler is 640 − 295 = 345 pixels wide, the divisor in the distances below; the band's 405
    // − 331 = 74 pixels are the distance at the start.
    EXPECT_EQ(l.m_rulerRect, (Rect{295, 310, 640, 340}));
    EXPECT_EQ(l.m_bandRect, (Rect{331, 0, 405, 310}));
    EXPECT_EQ(l.DistanceTextX(), 195);
    EXPECT_EQ(l.DistanceTextY(), 310);
    EXPECT_EQ((std::vector<int>{l.m_v1TextPos.x, l.m_v1TextPos.y}), (std::vector<int>{80, 136}));
    EXPECT_EQ((std::vector<int>{l.m_a1TextPos.x, l.m_a1TextPos.y}), (std::vector<int>{128, 32}));
    EXPECT_EQ((std::vector<int>{l.m_v2TextPos.x, l.m_v2TextPos.y}), (std::vector<int>{776, 137}));
    EXPECT_DOUBLE_EQ(l.m_cmPerPixel, 20.0 / 345);
    EXPECT_DOUBLE_EQ(l.m_x0, 74 * 20.0 / 345);
    EXPECT_DOUBLE_EQ(laid.model.m_distance, l.m_x0);
    EXPECT_EQ(BenchTexts::Distance(l.m_x0), "X =   4.29  ");
}

// Each size is scaled by 1022/900 and rounded by itself: 331 gives 375.9, so 376; 352 gives 400;
// 217 gives 246. Here the three widths still add up to 1022.
TEST(BenchLayout, TenTwentyTwoPixelsWide) {
    const BenchLayout l = LaidOut(1022).layout;
    EXPECT_EQ(l.m_scale, 1022.0f / 900.0f);
    const std::vector<int> widths = {l.m_sourcePiece.width, l.m_rodPiece.width, l.m_coilPiece.width,
                                     l.m_receiverPiece.width};
    EXPECT_EQ(widths, (std::vector<int>{376, 400, 400, 246}));
    for (const ScenePiece* piece : {&l.m_sourcePiece, &l.m_rodPiece, &l.m_coilPiece, &l.m_receiverPiece})
        EXPECT_EQ(piece->height, 352);
    EXPECT_EQ(l.m_rulerRect, (Rect{335, 352, 335 + 392, 352 + 34}));
    EXPECT_EQ(l.m_bandSize.width, 84);
    EXPECT_EQ(l.m_receiverPiece.rect, (Rect{776, 0, 1022, 352}));
    // The divisor is the rounded ruler width, 392, not the unrounded 391.8.
    EXPECT_DOUBLE_EQ(l.m_cmPerPixel, 20.0 / 392);
    EXPECT_DOUBLE_EQ(l.m_x0, 84 * 20.0 / 392);
}

TEST(BenchLayout, HalvesRoundUp) {
    BenchLayout layout;
    layout.m_scale = 0.5f;
    EXPECT_EQ(layout.Scaled(331), 166); // 165.5
    EXPECT_EQ(layout.Scaled(217), 109); // 108.5
    EXPECT_EQ(layout.Scaled(30), 15);
}

// The spacing is a tenth of the ruler's width, rounded: 34.5 gives 35 and 39.2 gives 39. It
// doesn't depend on the scale length, which changes only the label values.
TEST(BenchLayout, RulerTicksAndLabelsForEachScale) {
    struct Case {
        int width;
        double length;
        int spacing;
        int firstLabel;
    };
    for (const Case& c :
         {Case{900, 20, 35, 2}, Case{900, 10, 35, 1}, Case{900, 30, 35, 3}, Case{1022, 20, 39, 2}}) {
        const BenchLayout l = LaidOut(c.width, c.length).layout;
        const std::vector<RulerTick> ticks = l.RulerTicks();
        const std::vector<RulerLabel> labels = l.RulerLabels();
        ASSERT_EQ(ticks.size(), 10u);
        ASSERT_EQ(labels.size(), 9u);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(ticks[i].x, l.m_rulerRect.left + i * c.spacing);
            EXPECT_EQ(ticks[i].top, l.m_rulerRect.top);
            EXPECT_EQ(ticks[i].bottom, l.m_rulerRect.top + l.m_rulerSize.height / 3);
        }
        // The tick at the left border has no label, so label i belongs to tick i + 1: on the 20 cm
        // scale they run 2, 4, up to 18.
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(labels[i].x, ticks[i + 1].x - 8);
            EXPECT_EQ(labels[i].y, ticks[i].bottom + 2);
            EXPECT_EQ(labels[i].value, (i + 1) * c.firstLabel);
        }
        EXPECT_LT(ticks.back().x, l.m_rulerRect.right - 1); // the right border gets no tick
    }
    const BenchLayout l = LaidOut(900).layout;
    EXPECT_EQ(l.RulerTicks().back().x, 610);
    EXPECT_EQ(l.RulerTicks()[0].bottom, 320);
    EXPECT_EQ(l.RulerLabels()[0].y, 322);
    EXPECT_EQ(BenchTexts::RulerLabel(2), " 2 ");
    EXPECT_EQ(BenchTexts::RulerLabel(18), "18 ");
}

TEST(BenchLayout, RightStepsUpToTheEndAndBack) {
    Laid laid = LaidOut(900);
    BenchLayout& l = laid.layout;
    std::vector<int> shifts = {l.m_coilShift};
    while (l.StepRight())
        shifts.push_back(l.m_coilShift);
    // The start and 28 steps of 10 pixels, shifts 0 to 280.
    ASSERT_EQ(shifts.size(), 29u);
    for (int i = 0; i < 29; ++i)
        EXPECT_EQ(shifts[i], 10 * i);
    // After a step the band's rectangle spans the old place and the new: from the left edge at
    // shift 270 to the right edge at 280, and 2 pixels more.
    EXPECT_EQ(l.m_bandRect, (Rect{331 + 270, 0, 331 + 74 + 280 + 2, 310}));
    EXPECT_FALSE(l.StepRight());
    EXPECT_EQ(l.m_coilShift, 280);
    // (74 + 280) · 20 / 345 = 20.52.
    EXPECT_EQ(BenchTexts::Distance(l.Distance()), "X =  20.52  ");

    int lefts = 0;
    while (l.StepLeft())
        ++lefts;
    EXPECT_EQ(lefts, 28);
    EXPECT_EQ(l.m_coilShift, 0);
    // Going left, the old place is on the right: its edge at shift 10, plus 2, makes the 12.
    EXPECT_EQ(l.m_bandRect, (Rect{331, 0, 331 + 74 + 12, 310}));
    EXPECT_FALSE(l.StepLeft());
    EXPECT_EQ(l.m_coilShift, 0);
}

TEST(BenchLayout, TenStepsGiveTheSecondWorkedPoint) {
    Laid laid = LaidOut(900);
    for (int i = 0; i < 10; ++i)
        laid.layout.StepRight();
    // Prepare keeps the shift of 100 pixels and hands the model the new distance, (74 + 100) · 20
    // / 345 = 10.09.
    laid.layout.Prepare(900, 700, laid.model); // the next paint
    EXPECT_DOUBLE_EQ(laid.model.m_distance, 174 * 20.0 / 345);
    EXPECT_EQ(BenchTexts::Distance(laid.model.m_distance), "X =  10.09  ");
}

TEST(BenchLayout, ScaleLengthChangesOnlyCentimetresPerPixel) {
    const BenchLayout a = LaidOut(900, 20).layout;
    const BenchLayout b = LaidOut(900, 30).layout;
    EXPECT_EQ(a.m_rulerRect, b.m_rulerRect);
    EXPECT_DOUBLE_EQ(b.m_cmPerPixel, 30.0 / 345);
    EXPECT_DOUBLE_EQ(b.m_x0, 74 * 30.0 / 345);
}

// The blanks belong to the format: the first coil's readings end in one, the second's are padded
// on the left to six characters.
TEST(BenchTexts, ReadingFormats) {
    EXPECT_EQ(BenchTexts::Voltage1(0), "0.00 ");
    EXPECT_EQ(BenchTexts::Current1(0.954), "0.95 ");
    EXPECT_EQ(BenchTexts::Voltage2(2.8), "  2.80");
    EXPECT_EQ(BenchTexts::Voltage2(0), "  0.00");
}

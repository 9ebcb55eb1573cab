/*
 * Scales the design sizes by the client's width, sets the pieces out from left to right and
 * derives the centimetres per pixel from the scaled ruler. Prepare has to run first, because the
 * steps, ticks, labels and Distance read what it computes. A step changes only the shift and the
 * band to repaint; the model's distance is written in Prepare, so after a step the caller takes
 * the new X from Distance.
 */
#include "BenchLayout.h"

#include "CoilModel.h"

#include <cmath>

BenchLayout::BenchLayout() {
    m_sourcePiece.baseWidth = 331;
    m_sourcePiece.baseHeight = 310;
    m_rodPiece.baseWidth = 352;
    m_rodPiece.baseHeight = 310;
    m_coilPiece.baseWidth = 352;
    m_coilPiece.baseHeight = 310;
    m_receiverPiece.baseWidth = 217;
    m_receiverPiece.baseHeight = 310;
    m_rulerSize.baseWidth = 345;
    m_rulerSize.baseHeight = 30;
    m_rulerOrigin.baseX = 295;
    m_rulerOrigin.baseY = 310;
    m_bandSize.baseWidth = 74;
    m_bandSize.baseHeight = 310;
    m_v1TextPos.baseY = 136;
    m_v1TextPos.baseX = 80;
    m_a1TextPos.baseY = 32;
    m_a1TextPos.baseX = 128;
    m_v2TextPos.baseY = 137;
    m_v2TextPos.baseX = 776;
}

// Rounds halves up: on a client 450 pixels wide the factor is 0.5, and 331 gives floor(165.5 +
// 0.5) = 166.
int BenchLayout::Scaled(int n) const {
    // The product is formed in single precision, as the scale factor is held.
    const double value = std::floor(n * m_scale + 0.5);
    // Converting an infinity or NaN to int is undefined, so such a product counts as 0.
    return std::isfinite(value) ? static_cast<int>(value) : 0;
}

void BenchLayout::ScalePiece(ScenePiece& piece) const {
    piece.width = Scaled(piece.baseWidth);
    piece.height = Scaled(piece.baseHeight);
}

void BenchLayout::ScaleSize(ScaledSize& size) const {
    size.width = Scaled(size.baseWidth);
    size.height = Scaled(size.baseHeight);
}

void BenchLayout::ScalePlace(TextPlace& place) const {
    place.y = Scaled(place.baseY);
    place.x = Scaled(place.baseX);
}

void BenchLayout::Prepare(int clientWidth, int clientHeight, CoilModel& model) {
    m_client = {0, 0, clientWidth, clientHeight};
    // Both sides are cast because an integer division would give 0 for a client narrower than 900.
    m_scale = static_cast<float>(clientWidth) / static_cast<float>(m_baseWidth);

    ScalePiece(m_sourcePiece);
    ScalePiece(m_rodPiece);
    ScalePiece(m_coilPiece);
    ScalePiece(m_receiverPiece);
    ScaleSize(m_rulerSize);
    m_rulerOrigin.x = Scaled(m_rulerOrigin.baseX);
    m_rulerOrigin.y = Scaled(m_rulerOrigin.baseY);
    ScalePlace(m_v1TextPos);
    ScalePlace(m_a1TextPos);
    ScalePlace(m_v2TextPos);
    ScaleSize(m_bandSize);

    const int left = m_client.left;
    const int top = m_client.top;
    m_sourcePiece.rect = {left, top, left + m_sourcePiece.width, top + m_sourcePiece.height};
    // Each piece starts at the right edge of the one before, so rounding leaves no gap between
    // them. The rounded widths need not add up to the client's: at 450 pixels they are 166, 176
    // and 109, 451 in all.
    const int rodLeft = m_sourcePiece.rect.right;
    m_rodPiece.rect = {rodLeft, top, rodLeft + m_rodPiece.width, top + m_rodPiece.height};
    m_coilPiece.rect = m_rodPiece.rect;
    const int receiverLeft = m_rodPiece.rect.right;
    m_receiverPiece.rect = {receiverLeft, top, receiverLeft + m_receiverPiece.width,
                            top + m_receiverPiece.height};
    m_rulerRect = {m_rulerOrigin.x, m_rulerOrigin.y, m_rulerOrigin.x + m_rulerSize.width,
                   m_rulerOrigin.y + m_rulerSize.height};
    m_bandRect = {rodLeft, top, rodLeft + m_bandSize.width, top + m_bandSize.height};

    // The ruler and the coil must be scaled by now, and the model's values below need m_x0. On a
    // 900 pixel client with a 20 cm scale this is 20 / 345 ≈ 0.058 cm per pixel, and X0 is 74
    // times that, about 4.29 cm.
    m_cmPerPixel = m_scaleLength / m_rulerSize.width;
    m_x0 = m_bandSize.width * m_cmPerPixel;
    model.m_distance = Distance();
    model.m_windingLength = WindingLength();
    model.m_windingDepth = WindingDepth();
}

bool BenchLayout::StepRight() {
    // With a ruler of 345 and a coil of 74 the limit is 271: a shift of 270 still steps to 280,
    // and the next press is refused.
    if (m_coilShift > m_rulerSize.width - m_bandSize.width)
        return false;
    m_coilShift += kStep;
    const int left = m_sourcePiece.rect.right;
    // The band spans the coil's old and new places, with 2 pixels to spare on the right: the first
    // step repaints from 0 to 86, for a coil that went from 0–74 to 10–84.
    m_bandRect = {left + m_coilShift - kStep, m_client.top, left + m_bandSize.width + m_coilShift + 2,
                  m_client.top + m_bandSize.height};
    return true;
}

bool BenchLayout::StepLeft() {
    // Keeps the shift from going below 0.
    if (m_coilShift < kStep)
        return false;
    m_coilShift -= kStep;
    const int left = m_sourcePiece.rect.right;
    // Here the new place is the left one, so the right edge adds the step just taken back and the
    // same 2 pixels.
    m_bandRect = {left + m_coilShift, m_client.top, left + m_bandSize.width + m_coilShift + 12,
                  m_client.top + m_bandSize.height};
    return true;
}

std::vector<RulerTick> BenchLayout::RulerTicks() const {
    // The spacing is a whole number of pixels, so the ticks can drift from the ruler's true
    // tenths: 345 gives 35, and the tenth tick stands at 315 instead of 310.5.
    const int spacing = static_cast<int>(std::floor(m_rulerSize.width / 10.0 + 0.5));
    const int bottom = m_rulerRect.top + m_rulerSize.height / 3;
    std::vector<RulerTick> ticks;
    for (int i = 1, x = m_rulerRect.left; i <= 10; ++i, x += spacing)
        ticks.push_back({x, m_rulerRect.top, bottom});
    return ticks;
}

std::vector<RulerLabel> BenchLayout::RulerLabels() const {
    // Must stay the same formula as in RulerTicks, or the labels move away from their ticks.
    const int spacing = static_cast<int>(std::floor(m_rulerSize.width / 10.0 + 0.5));
    const double step = std::floor(m_scaleLength / 10 + 0.5);
    // A huge or NaN length fails this comparison and gives 0, which keeps the cast defined. A
    // length of 20 gives 2, so the labels run 2, 4, …, 18.
    const int labelStep = std::fabs(step) < 1e6 ? static_cast<int>(step) : 0;
    const int y = m_rulerRect.top + m_rulerSize.height / 3 + 2;
    std::vector<RulerLabel> labels;
    for (int i = 1; i <= 9; ++i)
        labels.push_back({m_rulerRect.left + i * spacing - 8, y, i * labelStep});
    return labels;
}

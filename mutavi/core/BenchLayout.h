#pragma once

#include "Geometry.h"

#include <string>
#include <vector>

class CoilModel;

// A part of a bench bitmap: its size on the 900 × 310 design canvas, scaled, and where it goes.
struct ScenePiece {
    int baseWidth = 0;
    int baseHeight = 0;
    int width = 0;
    int height = 0;
    Rect rect;
};

struct ScaledSize {
    int baseWidth = 0;
    int baseHeight = 0;
    int width = 0;
    int height = 0;
};

struct ScaledPoint {
    int baseX = 0;
    int baseY = 0;
    int x = 0;
    int y = 0;
};

// A reading's place, y first.
struct TextPlace {
    int baseY = 0;
    int y = 0;
    int baseX = 0;
    int x = 0;
};

struct RulerTick {
    int x = 0;
    int top = 0;
    int bottom = 0; // the line runs from (x, top) to (x, bottom)
};

struct RulerLabel {
    int x = 0;
    int y = 0;
    int value = 0;
};

// The bench picture scaled to the client width: four pieces side by side, the measuring scale under
// them, the places of the readings, and the movable coil's shift along the scale.
class BenchLayout {
public:
    static constexpr int kStep = 10; // px the coil moves per arrow press

    BenchLayout();

    // The largest X the Right arrow reaches on any client: the coil stops at most one step past the
    // scale's end, X ≤ (ruler + kStep) / ruler · L, and the narrowest ruler is one pixel wide (cm).
    static double FarthestDistance(double scaleLength) { return (1 + kStep) * scaleLength; }

    // ⌊n·m_scale + 0.5⌋: a base value on the client.
    int Scaled(int n) const;
    // Lays the bench out on a client of that size and sets the model's X from the coil shift.
    void Prepare(int clientWidth, int clientHeight, CoilModel& model);
    // X = X0 + shift · cm per pixel, in centimetres.
    double Distance() const { return m_x0 + m_coilShift * m_cmPerPixel; }
    // The winding of either coil as the bench draws it, in cm on its scale: of the coil's 74 design
    // pixels (X0) the winding takes the 57 between the two flanges, and it is drawn 53 pixels deep,
    // from the rod up to the flanges' shoulders.
    static constexpr int kCoilWidth = 74;
    static constexpr int kWindingLength = 57;
    static constexpr int kWindingDepth = 53;
    double WindingLength() const { return m_x0 * kWindingLength / kCoilWidth; }
    double WindingDepth() const { return m_x0 * kWindingDepth / kCoilWidth; }

    // One Right arrow press: the shift grows by kStep while it is at most the scale's width less the
    // coil's (tested before the step); the band to repaint follows. False when it did not move.
    bool StepRight();
    // One Left arrow press: the shift falls by kStep while it is at least kStep.
    bool StepLeft();

    // Ten ticks from the scale's left border, one tick spacing apart, a third of the scale high.
    std::vector<RulerTick> RulerTicks() const;
    // Nine labels n, 2n, …, 9n under the second to tenth ticks, n = ⌊length / 10 + 0.5⌋.
    std::vector<RulerLabel> RulerLabels() const;
    // Where "X = …" is written: 100 pixels left of the scale's origin.
    int DistanceTextX() const { return m_rulerOrigin.x - 100; }
    int DistanceTextY() const { return m_rulerOrigin.y; }

    Rect m_client;
    double m_x0 = 0;            // X at coil shift 0, cm
    double m_scaleLength = 20;  // cm: 10, 20 or 30
    ScenePiece m_sourcePiece;   // bitmap 131
    ScenePiece m_rodPiece;      // bitmap 132
    ScenePiece m_coilPiece;     // left part of bitmap 134
    ScenePiece m_receiverPiece; // bitmap 133
    ScaledSize m_rulerSize;
    ScaledPoint m_rulerOrigin;
    Rect m_rulerRect;
    ScaledSize m_bandSize; // the movable coil itself
    Rect m_bandRect;       // repainted when the coil moves
    int m_baseWidth = 900; // px of the design canvas
    float m_scale = 1;     // client width / m_baseWidth
    int m_coilShift = 0;   // px to the right of the starting place, a multiple of 10
    TextPlace m_v1TextPos;
    TextPlace m_a1TextPos;
    TextPlace m_v2TextPos;
    double m_cmPerPixel = 0;

private:
    void ScalePiece(ScenePiece& piece) const;
    void ScaleSize(ScaledSize& size) const;
    void ScalePlace(TextPlace& place) const;
};

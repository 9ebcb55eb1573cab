#pragma once

#include "FieldModel.h"
#include "PlotMapping.h"

#include <optional>
#include <vector>

class CQuellorDoc;

// The geometry and the panel values of the field-strength vector plots at the given point: the field
// of each wire charge and each mirror image, their resultants, the arrows' pixel offsets on a common
// scale, the dashed lines to the charges or images, and the numbers of the five panel boxes.
//
// The cases where the picture cannot show arrows are decided here and never reach an integer
// conversion: a value that is not finite, M = 0 (no field at all) or a given point without a pixel
// gives no arrows; a charges' resultant of zero pixels (L = 0, also for d = 0) leaves the scale
// missing; a magnitude that is not finite is missing too.
//
// The boxes per command (4 to 8): the scale, then
//   resultant: |S_t|, |S_c|, |S_i|, box 8 unused;
//   charges:   |S_c|, |E_1|, |E_2|, |E_3|;
//   images:    |S_i|, |E'_1|, |E'_2|, |E'_3|.
class VectorPlot {
public:
    enum class Command { Resultant, Charges, Images }; // 32781, 32782, 32783
    enum class ArrowPen { Default, Green, Blue, Red };

    struct Vector {
        double x = 0; // V/m, to the right
        double y = 0; // V/m, downward
        double Modulus() const;
    };
    struct Arrow {
        ArrowPen pen = ArrowPen::Default;
        Point offset; // from the given point's pixel
    };
    struct BoxValue {
        bool used = false;           // false: the box pair stays without text
        std::optional<double> value; // nothing: the value is missing
    };
    struct Barbs {
        Point first; // ends of the two barbs (s = −0.015, then +0.015)
        Point second;
    };

    static constexpr int kFirstBox = 4;
    static constexpr int kBoxCount = 5; // panel boxes 4 to 8

    // In the exact model a given point in a conductor (inside a wire, in the ground) has no field.
    VectorPlot(const CQuellorDoc& doc, const PlotMapping& mapping, Command command,
               FieldModel model = FieldModel::Course);

    // DrawArrow's barb ends for an arrow from (x, y) by (dx, dy): the offset turned by ∓0.015 rad and
    // shortened to 0.97, each component truncated toward zero.
    static Barbs BarbEnds(int x, int y, int dx, int dy);

    Command command;
    std::optional<Point> point;    // P, rounded mapping
    std::optional<Point> wire[3];  // W_k, truncated mapping
    std::optional<Point> image[3]; // W'_k
    int room = 0;                  // d, px from P to the nearest edge of the plot square
    Vector charge[3];
    Vector imageField[3];
    Vector chargeSum;   // S_c
    Vector imageSum;    // S_i
    Vector total;       // S_t
    double largest = 0; // M, the largest |component| of the 18
    bool drawsArrows = false;
    float scaleFactor = 0;            // k, px per V/m, kept in single precision
    std::vector<Point> dashedTargets; // in drawing order
    std::vector<Arrow> arrows;        // in drawing order
    double scaleLength = 0;           // L, px, of the charges' resultant
    std::optional<double> arrowScale; // V/m per metre of arrow
    BoxValue box[kBoxCount];          // panel boxes 4 to 8

private:
    void ComputeFields(const CQuellorDoc& doc, FieldModel model);
    void ComputeArrows(const CQuellorDoc& doc, const PlotMapping& mapping);
    void ComputeBoxes();
    std::optional<Point> Offset(const Vector& v) const;
};

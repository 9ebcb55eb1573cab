/*
 * Works out a whole vector plot at construction, so that drawing only has to read the members. The
 * order of the three steps matters: the fields come first, the arrows take their common scale from
 * the largest field component, and the boxes show the field magnitudes and the scale found with
 * the arrows. A step that stops early leaves the members' defaults, zeros and empty optionals,
 * which stand for "no arrows" and "value missing".
 */
#include "VectorPlot.h"

#include "Complex.h"
#include "QuellorDoc.h"

#include <algorithm>
#include <cmath>

namespace {

using Rounding = PlotMapping::Rounding;

constexpr double kBarbAngle = 0.015; // rad
constexpr double kBarbLength = 0.97;

// A magnitude, or nothing for one that is not finite.
std::optional<double> Magnitude(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

VectorPlot::Vector Sum(std::initializer_list<VectorPlot::Vector> vectors) {
    VectorPlot::Vector sum;
    for (const auto& v : vectors) {
        sum.x += v.x;
        sum.y += v.y;
    }
    return sum;
}

} // namespace

// The squares overflow for a component beyond about 1.3e154, so a finite vector can have an
// infinite modulus; ComputeBoxes then gives the value as missing.
double VectorPlot::Vector::Modulus() const {
    return std::sqrt(x * x + y * y);
}

VectorPlot::VectorPlot(const CQuellorDoc& doc, const PlotMapping& mapping, Command command, FieldModel model)
    : command(command) {
    ComputeFields(doc, model);
    ComputeArrows(doc, mapping);
    ComputeBoxes();
}

// E_k and E'_k in the order E_1, E'_1, E_2, E'_2, E_3, E'_3, then the resultants.
void VectorPlot::ComputeFields(const CQuellorDoc& doc, FieldModel model) {
    const double x = doc.m_pointX;
    const double y = doc.m_pointY;
    // The zero fields make M = 0, so ComputeArrows stops before the scale: no arrows, a missing
    // scale and magnitudes of 0 in the boxes. Dashed lines are still listed.
    if (model == FieldModel::Exact && doc.InConductor(x, y))
        return; // every field zero
    for (int k = 0; k < 3; ++k) {
        const double xq = doc.m_wire[k].x;
        const double yq = doc.m_wire[k].y;
        const double tau = doc.m_tau[k + 1];
        charge[k] = {doc.ChargeFieldX(x, y, xq, yq, tau), doc.ChargeFieldY(x, y, xq, yq, tau)};
        // The conducting ground is replaced by a mirror charge: a wire at height 10 with charge
        // tau has its image at −10 with −tau.
        imageField[k] = {doc.ChargeFieldX(x, y, xq, -yq, -tau), doc.ChargeFieldY(x, y, xq, -yq, -tau)};
    }
    chargeSum = Sum({charge[0], charge[1], charge[2]});
    imageSum = Sum({imageField[0], imageField[1], imageField[2]});
    // Added from the six fields and not from the two resultants, so the last digits may differ
    // from chargeSum + imageSum.
    total = Sum({charge[0], charge[1], charge[2], imageField[0], imageField[1], imageField[2]});
}

// Needs scaleFactor, so ComputeArrows must set it first. If either component has no pixel value,
// the whole arrow is dropped.
std::optional<Point> VectorPlot::Offset(const Vector& v) const {
    const auto dx = PlotMapping::Round(v.x * double(scaleFactor), Rounding::HalfUp);
    const auto dy = PlotMapping::Round(v.y * double(scaleFactor), Rounding::HalfUp);
    if (!dx || !dy)
        return std::nullopt;
    return Point{*dx, *dy};
}

void VectorPlot::ComputeArrows(const CQuellorDoc& doc, const PlotMapping& mapping) {
    const Rect& square = mapping.Square();
    point = mapping.PixelOf(doc.m_pointX, doc.m_pointY, Rounding::HalfUp);
    for (int k = 0; k < 3; ++k) {
        wire[k] = mapping.PixelOf(doc.m_wire[k].x, doc.m_wire[k].y, Rounding::Truncate);
        image[k] = mapping.PixelOf(doc.m_wire[k].x, -doc.m_wire[k].y, Rounding::Truncate);
    }
    // The dashed lines are collected before the checks on the fields, so they remain when no arrow
    // can be drawn. A charge or image without a pixel is skipped, and the resultant's command has
    // none.
    if (point) {
        if (command == Command::Charges || command == Command::Images)
            for (const auto& target : command == Command::Charges ? wire : image)
                if (target)
                    dashedTargets.push_back(*target);
        // With edges at 0 and 400 and P at (100, 250) the distances are 300, 100, 150 and 250, so
        // room is 100.
        const Point p = *point;
        room = std::min({std::abs(square.right - p.x), std::abs(p.x - square.left),
                         std::abs(p.y - square.top), std::abs(p.y - square.bottom)});
    }

    // All nine vectors count whatever the command, so the three plots of a study share practically
    // one scale and their arrows can be compared.
    const Vector* all[9] = {&charge[0],     &imageField[0], &charge[1], &imageField[1], &charge[2],
                            &imageField[2], &chargeSum,     &imageSum,  &total};
    // Kept apart from largest because comparisons with a NaN are false, so the maximum alone could
    // hide one.
    bool finite = true;
    largest = std::fabs(charge[0].x);
    for (const Vector* v : all) {
        finite = finite && std::isfinite(v->x) && std::isfinite(v->y);
        largest = std::max({largest, std::fabs(v->x), std::fabs(v->y)});
    }
    if (!point || !finite || !(largest > 0))
        return;
    // k = |d / M · 0.95|, the 0.95 in single precision for the charges' command.
    const double factor = command == Command::Charges ? double(0.95f) : 0.95;
    // With room 100 px and M = 50 V/m, k = 1.9 px per V/m: the largest component takes 95 px, so
    // no arrow leaves the square.
    scaleFactor = float(std::fabs(room / largest * factor));

    struct Planned {
        const Vector* vector;
        ArrowPen pen;
    };
    std::vector<Planned> planned;
    switch (command) {
    case Command::Resultant:
        planned = {{&chargeSum, ArrowPen::Green}, {&imageSum, ArrowPen::Blue}, {&total, ArrowPen::Red}};
        break;
    case Command::Charges:
        planned = {{&charge[0], ArrowPen::Default},
                   {&charge[1], ArrowPen::Default},
                   {&charge[2], ArrowPen::Default},
                   {&chargeSum, ArrowPen::Green}};
        break;
    case Command::Images:
        planned = {{&imageField[0], ArrowPen::Default},
                   {&imageField[1], ArrowPen::Default},
                   {&imageField[2], ArrowPen::Default},
                   {&imageSum, ArrowPen::Blue}};
        break;
    }
    for (const Planned& arrow : planned)
        if (const auto offset = Offset(*arrow.vector))
            arrows.push_back({arrow.pen, *offset});
    drawsArrows = !arrows.empty();

    // The scale from the charges' resultant: ℓ = (xMax − xMin) · L / Wp metres of arrow.
    if (const auto c = Offset(chargeSum)) {
        // Widened before multiplying, since 50000 · 50000 would already overflow an int.
        const long long squares = (long long)(c->x) * c->x + (long long)(c->y) * c->y;
        scaleLength = std::sqrt(double(squares));
        const float width = mapping.Field().xMax - mapping.Field().xMin;
        // For a field 40 m wide on 400 px, L = 50 px is 5 m; a resultant of 20 V/m then gives 4
        // V/m per metre. L = 0 divides by zero, and the test below leaves the scale missing.
        const double metres = double(width) * scaleLength / square.width();
        const double scale = chargeSum.Modulus() / metres;
        if (scaleLength > 0 && std::isfinite(scale))
            arrowScale = scale;
    }
}

void VectorPlot::ComputeBoxes() {
    box[0] = {true, arrowScale};
    double values[4] = {};
    int used = 4;
    switch (command) {
    case Command::Resultant:
        values[0] = total.Modulus();
        values[1] = chargeSum.Modulus();
        values[2] = imageSum.Modulus();
        // Fills box[1] to box[3] only; box[4], panel box 8, keeps used = false, which differs from
        // a used box whose value is missing.
        used = 3;
        break;
    case Command::Charges:
        values[0] = chargeSum.Modulus();
        for (int k = 0; k < 3; ++k)
            values[k + 1] = charge[k].Modulus();
        break;
    case Command::Images:
        values[0] = imageSum.Modulus();
        for (int k = 0; k < 3; ++k)
            values[k + 1] = imageField[k].Modulus();
        break;
    }
    for (int n = 0; n < used; ++n)
        box[n + 1] = {true, Magnitude(values[n])};
}

VectorPlot::Barbs VectorPlot::BarbEnds(int x, int y, int dx, int dy) {
    Point ends[2];
    const double angles[2] = {-kBarbAngle, kBarbAngle};
    // Turned about the arrow's start, not its tip: for the offset (200, 0) the ends lie at (193,
    // −2) and (193, 2) from the start, cut from about 193.98 and ∓2.91.
    for (int i = 0; i < 2; ++i) {
        const Complex barb = Complex(dx, dy) * Complex::Polar(angles[i]) * kBarbLength;
        // |barb| < |(dx, dy)|, so the truncated components fit an int.
        ends[i] = {x + int(std::trunc(barb.Re())), y + int(std::trunc(barb.Im()))};
    }
    return {ends[0], ends[1]};
}

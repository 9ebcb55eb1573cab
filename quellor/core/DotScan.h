#pragma once

#include "FieldModel.h"
#include "PlotMapping.h"

#include <vector>

class CQuellorDoc;

// The dot scans of the field pictures: the work field of the mapping is sampled on a grid of S × S steps
// and a dot is set wherever the normalised potential (or field-line function) lies strictly inside the
// band of half-width 0.0005 around one of the levels. The result is the dots' pixel centres in scan order
// (rows from the bottom up, each row left to right), a repeat of the previous dot's pixel left out,
// exactly as the view draws them.
class DotScan {
public:
    enum class Function { Potential, StreamFunction };
    static constexpr int kMaxLevels = 8;
    static constexpr float kBandHalfWidth = 0.0005f;

    struct Request {
        PlotMapping mapping; // the work field sampled and its plot square
        int steps = 0;       // S, per axis
        Function function = Function::Potential;
        float rangeMin = 0; // Fmin, Fmax of the normalisation
        float rangeMax = 0;
        int levelCount = 0;
        float levels[kMaxLevels] = {}; // un-normalised
        double exclusionHalfWidth = 0; // m, around every wire centre; 0: none
        // Exact: the exact potential, and no dot in a conductor (inside a wire, in the ground).
        FieldModel model = FieldModel::Course;
    };

    // The scans of the field picture: the eight equipotential levels on 2500 steps with the exclusion
    // squares of 14 wire radii, the eight field-line levels on 2000 steps, and the equipotential
    // through the given point on 3000 steps.
    static Request Equipotentials(const CQuellorDoc& doc, const PlotMapping& mapping);
    static Request FieldLines(const CQuellorDoc& doc, const PlotMapping& mapping);
    static Request PointEquipotential(const CQuellorDoc& doc, const PlotMapping& mapping);
    // The scans of a picture in either model: the course's are the requests above; the exact model's
    // equipotentials take its levels from the exact extremes (CQuellorDoc::ExactPotentialLevels), the
    // given point's line is at its exact potential, and its field lines are no scan (no levels): they
    // are traced along E (ExactFieldLines).
    enum class Scan { Equipotentials, FieldLines, PointEquipotential };
    static Request For(Scan scan, const CQuellorDoc& doc, const PlotMapping& mapping, FieldModel model);

    // The straightforward scan: the document's PotentialAt or StreamFunctionAt (ExactPotentialAt in the
    // exact model) at every point.
    static std::vector<Point> Scalar(const CQuellorDoc& doc, const Request& request);

    // The same dots, rows in parallel on all cores: a single-precision vector evaluation decides every
    // point that lies clearly away from the band edges, the exact formula the rest.
    enum class Kernel { Best, Generic };
    static std::vector<Point> Fast(const CQuellorDoc& doc, const Request& request,
                                   Kernel kernel = Kernel::Best);
};

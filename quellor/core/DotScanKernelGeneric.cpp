/*
 * Sorts one row of grid points in plain scalar code into no dot, certain dot and recompute. The
 * row's vertical distances are prepared once; then Potential or StreamFunction gives each point a
 * value with its error bound, which is normalised and compared with the band edges.
 * ClassifyRowAvx2 applies the same tests eight lanes at a time, so a change to a formula or margin
 * belongs in both.
 */
#include "DotScanKernel.h"

#include <cmath>

namespace {

// F and its error bound at one point.
void Potential(const DotKernelParams& p, const float* dyCharge2, const float* dyImage2, float x, float& value,
               float& bound, bool& undecided) {
    value = 0;
    bound = 0;
    for (int k = 0; k < p.wireCount; ++k) {
        const float dx = x - p.wire[k].x;
        const float r2 = dx * dx + dyCharge2[k];
        const float R2 = dx * dx + dyImage2[k];
        // The negated form also catches a NaN, for which each comparison is false. The flag is
        // only ever set here, so a mark from the caller survives.
        if (!(r2 > kSmallestSquare && r2 < kLargestSquare && R2 > kSmallestSquare && R2 < kLargestSquare))
            undecided = true;
        const float logarithm = std::log(R2 / r2);
        value += p.wire[k].weight * logarithm;
        bound += std::fabs(p.wire[k].weight) * (std::fabs(logarithm) + 1);
    }
    bound *= kTermError;
}

void StreamFunction(const DotKernelParams& p, const float* dy, float x, float& value, float& bound) {
    value = 0;
    for (int k = 0; k < p.wireCount; ++k) {
        const float re = p.wire[k].mirrored ? p.wire[k].x - x : x - p.wire[k].x;
        value -= p.wire[k].weight * (p.pi - std::atan2(dy[k], re));
    }
    bound = kTermError * p.weightSum;
}

} // namespace

int ClassifyRowGeneric(const DotKernelParams& p, const float* xs, int n, const unsigned char* groups, float y,
                       int* columns, unsigned char* kinds) {
    float dyCharge2[3], dyImage2[3], dy[3];
    bool rowUndecided = false;
    for (int k = 0; k < p.wireCount; ++k) {
        dy[k] = y - p.wire[k].y;
        const float dyImage = y + p.wire[k].y;
        dyCharge2[k] = dy[k] * dy[k];
        dyImage2[k] = dyImage * dyImage;
        if (p.streamFunction && dy[k] == 0)
            rowUndecided = true; // on the branch cut of arg z the sign of zero decides
    }
    int count = 0;
    for (int j = 0; j < n; ++j) {
        if (!groups[j / 8]) {
            // Together with the loop's own increment this moves on eight columns, say from 8 to
            // 16. An unset group is met at its first column, as j otherwise advances one by one.
            j += 7;
            continue;
        }
        bool undecided = rowUndecided;
        float value, bound;
        if (p.streamFunction)
            StreamFunction(p, dy, xs[j], value, bound);
        else
            Potential(p, dyCharge2, dyImage2, xs[j], value, bound, undecided);
        const float u = (value - p.rangeMin) * p.inverseRange;
        // The error in F is scaled to normalised units, then the rounding of u and the edges is
        // added.
        const float margin = (bound + kRoundingError * (std::fabs(value) + std::fabs(p.rangeMin))) *
                                 std::fabs(p.inverseRange) +
                             kRoundingError * (std::fabs(u) + p.edgeMagnitude + 1);
        bool inside = false;
        for (int e = 0; e < p.levelCount; ++e) {
            inside = inside || (p.bandLow[e] < u && u < p.bandHigh[e]);
            // Written so that a NaN counts as undecided.
            undecided = undecided || !(std::fabs(u - p.bandLow[e]) > margin) ||
                        !(std::fabs(u - p.bandHigh[e]) > margin);
        }
        if (undecided || inside) {
            columns[count] = j;
            // A point inside a band but within the margin of an edge is still recomputed.
            kinds[count] = undecided ? kDotRecompute : kDotCertain;
            ++count;
        }
    }
    return count;
}

// The row kernel on eight lanes of AVX2 with SLEEF's vector logarithm and arc tangent. This file is
// compiled with -mavx2 -mfma when SLEEF is found; ClassifyRowAvx2 is only called after the processor
// has been asked (Avx2KernelAvailable). It uses plain arrays only, so no inline function of another
// header is compiled here with the wider instruction set.
#include "DotScanKernel.h"

#if defined(QUELLOR_AVX2_KERNEL)

#include <immintrin.h>
#include <sleef.h>

namespace {

// The constant -0.0f has only its sign bit set, so the and-not clears the sign of each lane and
// keeps the rest; a NaN stays a NaN.
__m256 Abs(__m256 v) {
    return _mm256_andnot_ps(_mm256_set1_ps(-0.0f), v);
}

// Lanes where a > b is false or unordered (NaN): the undecided test.
__m256 NotGreater(__m256 a, __m256 b) {
    return _mm256_cmp_ps(a, b, _CMP_NGT_UQ);
}

} // namespace

// Both features are asked for because the kernel uses fused multiply-adds as well as 256-bit
// lanes; a processor lacking either would stop at an illegal instruction.
bool Avx2KernelAvailable() {
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}

// What is constant along the row is spread over whole vectors first, then the columns are taken
// eight at a time. Nothing limits the output but n, so columns and kinds need room for n entries:
// a row on a branch cut can send back every point. Columns come out in ascending order. The arrays
// hold three wires and kMaxEdges levels, which wireCount and levelCount must not exceed.
int ClassifyRowAvx2(const DotKernelParams& p, const float* xs, int n, const unsigned char* groups, float y,
                    int* columns, unsigned char* kinds) {
    __m256 wireX[3], weight[3], absWeight[3], dyCharge2[3], dyImage2[3], dy[3];
    bool rowUndecided = false;
    for (int k = 0; k < p.wireCount; ++k) {
        const float dyCharge = y - p.wire[k].y;
        const float dyImage = y + p.wire[k].y;
        wireX[k] = _mm256_set1_ps(p.wire[k].x);
        weight[k] = _mm256_set1_ps(p.wire[k].weight);
        absWeight[k] = Abs(weight[k]);
        dy[k] = _mm256_set1_ps(dyCharge);
        dyCharge2[k] = _mm256_set1_ps(dyCharge * dyCharge);
        dyImage2[k] = _mm256_set1_ps(dyImage * dyImage);
        if (p.streamFunction && dyCharge == 0)
            rowUndecided = true; // on the branch cut of arg z the sign of zero decides
    }
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 termError = _mm256_set1_ps(kTermError);
    const __m256 roundingError = _mm256_set1_ps(kRoundingError);
    const __m256 smallest = _mm256_set1_ps(kSmallestSquare);
    const __m256 largest = _mm256_set1_ps(kLargestSquare);
    const __m256 pi = _mm256_set1_ps(p.pi);
    const __m256 rangeMin = _mm256_set1_ps(p.rangeMin);
    const __m256 absRangeMin = Abs(rangeMin);
    const __m256 inverseRange = _mm256_set1_ps(p.inverseRange);
    const __m256 absInverseRange = Abs(inverseRange);
    // The extra 1 keeps the rounding margin above zero even where u and the edges are close to 0.
    const __m256 edgeTerm = _mm256_set1_ps(p.edgeMagnitude + 1);
    const __m256 streamBound = _mm256_set1_ps(kTermError * p.weightSum);
    __m256 low[DotKernelParams::kMaxEdges], high[DotKernelParams::kMaxEdges];
    for (int e = 0; e < p.levelCount; ++e) {
        low[e] = _mm256_set1_ps(p.bandLow[e]);
        high[e] = _mm256_set1_ps(p.bandHigh[e]);
    }

    int count = 0;
    for (int j0 = 0; j0 < n; j0 += 8) {
        if (!groups[j0 / 8])
            continue;
        // Eight floats are read even at the end of the row: with n = 10 the second load touches
        // xs[8] to xs[15], hence the padding asked of xs.
        const __m256 x = _mm256_loadu_ps(xs + j0);
        __m256 value = _mm256_setzero_ps();
        __m256 bound;
        // All bits set marks a lane as undecided; on a branch cut the whole row starts that way
        // and stays so, since later tests only add lanes.
        __m256 undecided = rowUndecided ? _mm256_castsi256_ps(_mm256_set1_epi32(-1)) : _mm256_setzero_ps();
        if (p.streamFunction) {
            for (int k = 0; k < p.wireCount; ++k) {
                const __m256 re =
                    p.wire[k].mirrored ? _mm256_sub_ps(wireX[k], x) : _mm256_sub_ps(x, wireX[k]);
                const __m256 theta = _mm256_sub_ps(pi, Sleef_atan2f8_u35avx2(dy[k], re));
                value = _mm256_fnmadd_ps(weight[k], theta, value);
            }
            // The angle π − arg z stays between 0 and 2π, so the error can be bounded by the
            // weights alone, the same for the whole row.
            bound = streamBound;
        } else {
            bound = _mm256_setzero_ps();
            for (int k = 0; k < p.wireCount; ++k) {
                const __m256 dx = _mm256_sub_ps(x, wireX[k]);
                const __m256 r2 = _mm256_fmadd_ps(dx, dx, dyCharge2[k]);
                const __m256 R2 = _mm256_fmadd_ps(dx, dx, dyImage2[k]);
                // At a wire centre r2 is 0 and the quotient below is useless. The lane is only
                // flagged, not skipped, so the arithmetic runs on and its result is overruled by
                // the undecided bit.
                const __m256 outOfRange =
                    _mm256_or_ps(_mm256_or_ps(NotGreater(r2, smallest), NotGreater(largest, r2)),
                                 _mm256_or_ps(NotGreater(R2, smallest), NotGreater(largest, R2)));
                undecided = _mm256_or_ps(undecided, outOfRange);
                const __m256 logarithm = Sleef_logf8_u35avx2(_mm256_div_ps(R2, r2));
                value = _mm256_fmadd_ps(weight[k], logarithm, value);
                // A relative error in the quotient shifts its logarithm by about the same absolute
                // amount, even where the logarithm is near 0; the added one covers that.
                bound = _mm256_fmadd_ps(absWeight[k], _mm256_add_ps(Abs(logarithm), one), bound);
            }
            bound = _mm256_mul_ps(bound, termError);
        }
        const __m256 u = _mm256_mul_ps(_mm256_sub_ps(value, rangeMin), inverseRange);
        const __m256 valueRounding = _mm256_mul_ps(roundingError, _mm256_add_ps(Abs(value), absRangeMin));
        // The bound is in the units of F, so it is scaled by |1 / (Fmax − Fmin)| like the value
        // itself; the second term covers rounding in u and in the edges. With u = 0.5 and
        // edgeMagnitude = 1 that term is 1e-6 · 2.5 = 2.5e-6, small beside the band half-width of
        // 0.0005.
        const __m256 margin = _mm256_fmadd_ps(_mm256_add_ps(bound, valueRounding), absInverseRange,
                                              _mm256_mul_ps(roundingError, _mm256_add_ps(Abs(u), edgeTerm)));
        __m256 inside = _mm256_setzero_ps();
        for (int e = 0; e < p.levelCount; ++e) {
            // Ordered comparisons are false for a NaN, so such a lane is never inside; the two
            // tests below catch it as undecided.
            inside = _mm256_or_ps(inside, _mm256_and_ps(_mm256_cmp_ps(low[e], u, _CMP_LT_OQ),
                                                        _mm256_cmp_ps(u, high[e], _CMP_LT_OQ)));
            // With a band from 0.4995 to 0.5005 and a margin of 0.00001, u = 0.4997 is a certain
            // dot, while u = 0.499505 is too near the lower edge and goes back to the caller.
            undecided = _mm256_or_ps(undecided, NotGreater(Abs(_mm256_sub_ps(u, low[e])), margin));
            undecided = _mm256_or_ps(undecided, NotGreater(Abs(_mm256_sub_ps(u, high[e])), margin));
        }
        const int lanes = n - j0 < 8 ? n - j0 : 8;
        // Drops the lanes that lie in the padding: for n = 10 the second group has 2 lanes and the
        // mask is binary 11.
        const unsigned laneMask = (1u << lanes) - 1;
        const unsigned undecidedBits = unsigned(_mm256_movemask_ps(undecided)) & laneMask;
        unsigned bits = (unsigned(_mm256_movemask_ps(inside)) & laneMask) | undecidedBits;
        while (bits) {
            const int lane = __builtin_ctz(bits);
            // Clears the lowest set bit, so bits = 10100 in binary yields lanes 2 and 4, in that
            // order.
            bits &= bits - 1;
            columns[count] = j0 + lane;
            // Undecided outranks inside, because a lane may pass the band test and still be within
            // the margin of an edge.
            kinds[count] = (undecidedBits >> lane) & 1 ? kDotRecompute : kDotCertain;
            ++count;
        }
    }
    return count;
}

#else

bool Avx2KernelAvailable() {
    return false;
}

// Without the vector build the same signature still links and passes the row to the scalar kernel,
// whose output has the same form.
int ClassifyRowAvx2(const DotKernelParams& p, const float* xs, int n, const unsigned char* groups, float y,
                    int* columns, unsigned char* kinds) {
    return ClassifyRowGeneric(p, xs, n, groups, y, columns, kinds);
}

#endif

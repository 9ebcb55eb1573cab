#pragma once

// The inner loop of the fast dot scans: one row of grid points evaluated in single precision with an
// error bound, and sorted into points that certainly get no dot, points that certainly get one, and
// points too close to a band edge (or not finite) to decide, which the caller recomputes exactly.
// Plain data only: the AVX2 variant is compiled with its own instruction set.

struct DotKernelWire {
    float x = 0;           // m
    float y = 0;           // m
    float weight = 0;      // potential: ½·tau/(2π ε0) in V; field-line function: |w|/(2π)
    bool mirrored = false; // field-line function: real part xk − x instead of x − xk
};

struct DotKernelParams {
    static constexpr int kMaxEdges = 8;
    bool streamFunction = false; // false: potential Σ ½·c·ln(R²/r²); true: Σ −|w|/(2π)·(π − arg z)
    int wireCount = 0;
    DotKernelWire wire[3];
    float pi = 0;           // the document's single-precision π
    float rangeMin = 0;     // Fmin
    float inverseRange = 0; // 1 / (Fmax − Fmin)
    float weightSum = 0;    // Σ weight of the field-line wires
    int levelCount = 0;
    float bandLow[kMaxEdges] = {}; // normalised band edges ℓ − t and ℓ + t
    float bandHigh[kMaxEdges] = {};
    float edgeMagnitude = 0; // the largest |edge|
};

// Error bounds of the single-precision evaluation against the exact double formula, with a wide safety
// margin over the few float roundings (2^-24 each) and the vector functions' 3.5 ulp:
// potential |ΔF| ≤ kTermError · Σ |c_k|·(|ln(R²/r²)| + 1); field-line function |ΔF| ≤ kTermError · Σ
// |w_k|/(2π); normalising and comparing adds kRoundingError relative to the values involved.
inline constexpr float kTermError = 1e-5f;
inline constexpr float kRoundingError = 1e-6f;
// Squared distances outside this range (underflow, overflow) are left to the exact formula.
inline constexpr float kSmallestSquare = 1e-30f;
inline constexpr float kLargestSquare = 1e30f;

enum DotKind : unsigned char { kDotCertain = 1, kDotRecompute = 2 };

// Points (xs[j], y) for j in [0, n) whose group of eight columns (j / 8) is set in groups; xs must be
// readable up to a multiple of 8 past n. Writes the column and kind of every point that gets a dot or
// must be recomputed; returns how many were written.
int ClassifyRowGeneric(const DotKernelParams& params, const float* xs, int n, const unsigned char* groups,
                       float y, int* columns, unsigned char* kinds);
int ClassifyRowAvx2(const DotKernelParams& params, const float* xs, int n, const unsigned char* groups,
                    float y, int* columns, unsigned char* kinds);
// Whether this build and processor can run ClassifyRowAvx2.
bool Avx2KernelAvailable();

#include "DotScan.h"

#include "DotScanKernel.h"
#include "QuellorDoc.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

using Rounding = PlotMapping::Rounding;

constexpr int kMaxSteps = 100000;
constexpr int kRowsPerTask = 8;

struct Bands {
    int count = 0;
    double low[DotScan::kMaxLevels] = {};
    double high[DotScan::kMaxLevels] = {};
};

// ℓk = (λk − Fmin) / (Fmax − Fmin) in single precision; the band is ℓk − t < u < ℓk + t.
Bands NormalisedBands(const DotScan::Request& r) {
    Bands bands;
    bands.count = r.levelCount;
    for (int k = 0; k < r.levelCount; ++k) {
        const float level = (r.levels[k] - r.rangeMin) / (r.rangeMax - r.rangeMin);
        bands.low[k] = double(level) - double(DotScan::kBandHalfWidth);
        bands.high[k] = double(level) + double(DotScan::kBandHalfWidth);
    }
    return bands;
}

double Sample(const CQuellorDoc& doc, const DotScan::Request& r, float x, float y) {
    switch (r.function) {
    case DotScan::Function::Potential:
        return doc.PotentialAt(x, y, r.model);
    case DotScan::Function::StreamFunction:
        return doc.StreamFunctionAt(x, y);
    }
    return 0;
}

// u = (F − Fmin) / (Fmax − Fmin) in double precision.
double Normalised(double value, const DotScan::Request& r) {
    return (value - double(r.rangeMin)) / (double(r.rangeMax) - double(r.rangeMin));
}

// Whether some value can lie inside a band: not when every band is empty or not a number, as after a
// normalisation by a zero range.
bool AnyBandOpen(const Bands& bands) {
    for (int k = 0; k < bands.count; ++k)
        if (bands.low[k] < bands.high[k])
            return true;
    return false;
}

bool InAnyBand(double u, const Bands& bands) {
    for (int k = 0; k < bands.count; ++k)
        if (bands.low[k] < u && u < bands.high[k])
            return true;
    return false;
}

// Strictly inside the square of half-side h around a wire centre.
bool Excluded(const CQuellorDoc& doc, double h, float x, float y) {
    if (h <= 0)
        return false;
    for (const auto& wire : doc.m_wire)
        if (wire.x - h < x && x < wire.x + h && wire.y - h < y && y < wire.y + h)
            return true;
    return false;
}

// No dot here: inside an exclusion square, or in a conductor of the exact model.
bool Skipped(const CQuellorDoc& doc, const DotScan::Request& r, float x, float y) {
    return Excluded(doc, r.exclusionHalfWidth, x, y) ||
           (r.model == FieldModel::Exact && doc.InConductor(x, y));
}

bool Scannable(const PlotMapping& mapping, const DotScan::Request& r) {
    return mapping.IsUsable() && r.steps >= 2 && r.steps <= kMaxSteps && r.levelCount >= 0 &&
           r.levelCount <= DotScan::kMaxLevels;
}

// Appends a dot unless it repeats the pixel of the previous one.
void AddDot(std::vector<Point>& dots, const std::optional<Point>& pixel) {
    if (pixel && (dots.empty() || dots.back() != *pixel))
        dots.push_back(*pixel);
}

// The interior grid coordinates min + dv, min + 2·dv, ... (S − 1 of them), by repeated single-precision
// addition; padded with copies of the last one to a whole number of eight-lane vectors.
std::vector<float> GridCoordinates(float min, float max, int steps) {
    const float step = (max - min) / float(steps);
    std::vector<float> values;
    values.reserve(steps + 8);
    float v = min;
    for (int i = 1; i < steps; ++i) {
        v = v + step;
        values.push_back(v);
    }
    while (values.size() % 8 != 0 || values.size() < std::size_t(steps - 1) + 8)
        values.push_back(v);
    return values;
}

int WorkerCount() {
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

DotKernelParams KernelParams(const CQuellorDoc& doc, const DotScan::Request& r, const Bands& bands) {
    DotKernelParams p;
    p.pi = doc.m_pi;
    if (r.function == DotScan::Function::Potential) {
        p.wireCount = 3;
        for (int k = 0; k < 3; ++k)
            p.wire[k] = {doc.m_wire[k].x, doc.m_wire[k].y,
                         float(0.5 * doc.m_tau[k + 1] / (2 * doc.m_pi * doc.m_eps0)), false};
    } else {
        p.streamFunction = true;
        for (int k = 0; k < 3; ++k) {
            const double w = doc.m_streamWeight[k];
            if (w == 0)
                continue; // adds exactly ±0 to the exact sum
            const float weight = float(std::fabs(w) / (2 * doc.m_pi));
            p.wire[p.wireCount++] = {doc.m_wire[k].x, doc.m_wire[k].y, weight, !(w > 0)};
            p.weightSum += weight;
        }
    }
    p.rangeMin = r.rangeMin;
    p.inverseRange = float(1.0 / (double(r.rangeMax) - double(r.rangeMin)));
    p.levelCount = bands.count;
    for (int e = 0; e < bands.count; ++e) {
        p.bandLow[e] = float(bands.low[e]);
        p.bandHigh[e] = float(bands.high[e]);
        p.edgeMagnitude = std::max({p.edgeMagnitude, std::fabs(p.bandLow[e]), std::fabs(p.bandHigh[e])});
        if (!std::isfinite(p.bandLow[e]) || !std::isfinite(p.bandHigh[e]))
            p.edgeMagnitude = INFINITY; // every point to the exact formula
    }
    return p;
}

// The field in double precision for deciding whole blocks of grid points at once: the value at one
// grid point of the block and a bound of its slope over the block's box decide whether any point of
// the box can reach a band.
class BlockModel {
public:
    BlockModel(const CQuellorDoc& doc, const DotScan::Request& r, const Bands& bands) : m_bands(bands) {
        m_stream = r.function == DotScan::Function::StreamFunction;
        m_groundExcluded = r.model == FieldModel::Exact;
        m_pi = doc.m_pi;
        for (int k = 0; k < 3; ++k) {
            Wire& wire = m_wire[m_wireCount];
            wire.x = doc.m_wire[k].x;
            wire.y = doc.m_wire[k].y;
            if (m_stream) {
                const double w = doc.m_streamWeight[k];
                if (w == 0)
                    continue;
                wire.weight = std::fabs(w) / (2 * doc.m_pi);
                wire.mirrored = !(w > 0);
            } else {
                wire.weight = 0.5 * doc.m_tau[k + 1] / (2 * doc.m_pi * doc.m_eps0);
            }
            ++m_wireCount;
        }
        m_rangeMin = r.rangeMin;
        m_inverseRange = 1.0 / (double(r.rangeMax) - double(r.rangeMin));
    }

    // Whether a point of the box [xa, xb] × [ya, yb] can lie in a band; (xc, yc) is a point of the box.
    bool MayHaveDots(double xa, double xb, double ya, double yb, double xc, double yc) const {
        if (m_groundExcluded && yb < 0)
            return false; // wholly in the ground
        double value = 0; // F at (xc, yc)
        double terms = 0; // Σ of the terms' magnitudes, for the rounding of value
        double slope = 0; // bound of |∇F| over the box
        for (int k = 0; k < m_wireCount; ++k) {
            const Wire& w = m_wire[k];
            const double dx = xc - w.x;
            const double gapX = std::max({xa - w.x, w.x - xb, 0.0});
            const double gapY = std::max({ya - w.y, w.y - yb, 0.0});
            const double distance = std::sqrt(gapX * gapX + gapY * gapY); // box to the wire
            if (m_stream) {
                // arg z jumps by 2π across the ray of its branch cut.
                if (ya <= w.y && w.y <= yb && (w.mirrored ? xb >= w.x : xa <= w.x))
                    return true;
                const double re = w.mirrored ? -dx : dx;
                value -= w.weight * (m_pi - std::atan2(yc - w.y, re));
                terms += w.weight * 8;
                slope += w.weight / distance; // |∇ arg z| = 1/r
            } else {
                const double gapImageY = std::max({ya + w.y, -w.y - yb, 0.0});
                const double imageDistance = std::sqrt(gapX * gapX + gapImageY * gapImageY);
                const double r2 = dx * dx + (yc - w.y) * (yc - w.y);
                const double R2 = dx * dx + (yc + w.y) * (yc + w.y);
                const double logarithm = std::log(R2 / r2);
                value += w.weight * logarithm;
                terms += std::fabs(w.weight) * (std::fabs(logarithm) + 1);
                slope += std::fabs(w.weight) * 2 * (1 / distance + 1 / imageDistance); // |∇ ln r²| = 2/r
            }
        }
        const double reachX = std::max(xc - xa, xb - xc);
        const double reachY = std::max(yc - ya, yb - yc);
        const double reach = slope * std::sqrt(reachX * reachX + reachY * reachY) * (1 + 1e-6) + 1e-9 * terms;
        const double u = (value - m_rangeMin) * m_inverseRange;
        const double halfWidth = reach * std::fabs(m_inverseRange) + 1e-12 * (1 + std::fabs(u));
        const double low = u - halfWidth;
        const double high = u + halfWidth;
        for (int k = 0; k < m_bands.count; ++k)
            if (!(high < m_bands.low[k] || low > m_bands.high[k])) // a NaN keeps the block
                return true;
        return false;
    }

private:
    struct Wire {
        double x = 0;
        double y = 0;
        double weight = 0;
        bool mirrored = false;
    };
    Bands m_bands;
    bool m_stream = false;
    bool m_groundExcluded = false;
    int m_wireCount = 0;
    Wire m_wire[3];
    double m_pi = 0;
    double m_rangeMin = 0;
    double m_inverseRange = 0;
};

// Marks the groups of eight columns first..last (of these rows, ya..yb) that a band may reach. A span
// that no band can reach is cleared whole, the others are halved down to single groups: the bands are
// thin curves, so most of a row is decided by a few wide spans.
void MarkGroups(const BlockModel& blocks, const std::vector<float>& xs, int points, double ya, double yb,
                double yc, int first, int last, unsigned char* groups) {
    const int firstColumn = first * 8;
    const int lastColumn = std::min(points, last * 8 + 8) - 1;
    const double xa = std::min(xs[firstColumn], xs[lastColumn]);
    const double xb = std::max(xs[firstColumn], xs[lastColumn]);
    if (!blocks.MayHaveDots(xa, xb, ya, yb, xs[(firstColumn + lastColumn) / 2], yc)) {
        std::fill(groups + first, groups + last + 1, 0);
        return;
    }
    if (first == last) {
        groups[first] = 1;
        return;
    }
    const int middle = first + (last - first) / 2;
    MarkGroups(blocks, xs, points, ya, yb, yc, first, middle, groups);
    MarkGroups(blocks, xs, points, ya, yb, yc, middle + 1, last, groups);
}

} // namespace

DotScan::Request DotScan::Equipotentials(const CQuellorDoc& doc, const PlotMapping& mapping) {
    Request r;
    r.mapping = mapping;
    r.steps = 2500;
    r.function = Function::Potential;
    r.rangeMin = doc.m_potentialMin;
    r.rangeMax = doc.m_potentialMax;
    r.levelCount = 8;
    std::copy(std::begin(doc.m_potentialLevel), std::end(doc.m_potentialLevel), r.levels);
    r.exclusionHalfWidth = 14.0 * doc.m_wireRadius;
    return r;
}

DotScan::Request DotScan::FieldLines(const CQuellorDoc& doc, const PlotMapping& mapping) {
    Request r;
    r.mapping = mapping;
    r.steps = 2000;
    r.function = Function::StreamFunction;
    r.rangeMin = doc.m_streamMin;
    r.rangeMax = doc.m_streamMax;
    r.levelCount = 8;
    std::copy(std::begin(doc.m_streamLevel), std::end(doc.m_streamLevel), r.levels);
    return r;
}

DotScan::Request DotScan::PointEquipotential(const CQuellorDoc& doc, const PlotMapping& mapping) {
    // The equipotential scan on a finer grid, with the given point's own potential as its one level.
    Request r = Equipotentials(doc, mapping);
    r.steps = 3000;
    r.levelCount = 1;
    r.levels[0] = float(doc.PotentialAt(doc.m_pointX, doc.m_pointY));
    return r;
}

DotScan::Request DotScan::For(Scan scan, const CQuellorDoc& doc, const PlotMapping& mapping,
                              FieldModel model) {
    Request r = scan == Scan::Equipotentials ? Equipotentials(doc, mapping)
                : scan == Scan::FieldLines   ? FieldLines(doc, mapping)
                                             : PointEquipotential(doc, mapping);
    if (model == FieldModel::Course)
        return r;
    r.model = model;
    if (scan == Scan::FieldLines) {
        r.levelCount = 0; // traced along E (ExactFieldLines), not scanned
        return r;
    }
    const CQuellorDoc::PotentialLevels levels = doc.ExactPotentialLevels();
    r.rangeMin = float(levels.min);
    r.rangeMax = float(levels.max);
    if (scan == Scan::Equipotentials)
        std::copy(std::begin(levels.level), std::end(levels.level), r.levels);
    else
        r.levels[0] = float(doc.ExactPotentialAt(doc.m_pointX, doc.m_pointY));
    return r;
}

std::vector<Point> DotScan::Scalar(const CQuellorDoc& doc, const Request& r) {
    const PlotMapping& mapping = r.mapping;
    const WorkField& field = mapping.Field();
    std::vector<Point> dots;
    if (!Scannable(mapping, r))
        return dots;
    const Bands bands = NormalisedBands(r);
    const float dx = (field.xMax - field.xMin) / float(r.steps);
    const float dy = (field.yMax - field.yMin) / float(r.steps);
    float y = field.yMin;
    for (int i = 1; i < r.steps; ++i) {
        y = y + dy;
        float x = field.xMin;
        for (int j = 1; j < r.steps; ++j) {
            x = x + dx;
            if (Skipped(doc, r, x, y))
                continue;
            const double u = Normalised(Sample(doc, r, x, y), r);
            for (int k = 0; k < bands.count; ++k)
                if (bands.low[k] < u && u < bands.high[k])
                    AddDot(dots, mapping.PixelOf(x, y, Rounding::Truncate));
        }
    }
    return dots;
}

std::vector<Point> DotScan::Fast(const CQuellorDoc& doc, const Request& r, Kernel kernel) {
    const PlotMapping& mapping = r.mapping;
    const WorkField& field = mapping.Field();
    if (!Scannable(mapping, r))
        return {};
    const Bands bands = NormalisedBands(r);
    if (!AnyBandOpen(bands))
        return {};
    const DotKernelParams params = KernelParams(doc, r, bands);
    const auto classify =
        kernel == Kernel::Best && Avx2KernelAvailable() ? ClassifyRowAvx2 : ClassifyRowGeneric;

    const int points = r.steps - 1;
    const std::vector<float> xs = GridCoordinates(field.xMin, field.xMax, r.steps);
    const std::vector<float> ys = GridCoordinates(field.yMin, field.yMax, r.steps);
    std::vector<std::optional<int>> columnPixel(points), rowPixel(points);
    for (int j = 0; j < points; ++j)
        columnPixel[j] = mapping.PixelX(xs[j], Rounding::Truncate);
    for (int i = 0; i < points; ++i)
        rowPixel[i] = mapping.PixelY(ys[i], Rounding::Truncate);

    const BlockModel blocks(doc, r, bands);
    const int groupCount = (points + 7) / 8;

    const int tasks = (points + kRowsPerTask - 1) / kRowsPerTask;
    std::vector<std::vector<Point>> taskDots(tasks);
    std::atomic<int> nextTask{0};
    auto work = [&] {
        std::vector<int> columns(points);
        std::vector<unsigned char> kinds(points);
        std::vector<unsigned char> groups(groupCount);
        for (int task; (task = nextTask.fetch_add(1)) < tasks;) {
            std::vector<Point>& dots = taskDots[task];
            const int begin = task * kRowsPerTask;
            const int end = std::min(points, begin + kRowsPerTask);
            // Blocks of these rows and eight columns that no band can reach are not evaluated.
            const double ya = std::min(ys[begin], ys[end - 1]);
            const double yb = std::max(ys[begin], ys[end - 1]);
            const double yc = ys[(begin + end - 1) / 2];
            MarkGroups(blocks, xs, points, ya, yb, yc, 0, groupCount - 1, groups.data());
            for (int i = begin; i < end; ++i) {
                const float y = ys[i];
                const int count =
                    classify(params, xs.data(), points, groups.data(), y, columns.data(), kinds.data());
                for (int c = 0; c < count; ++c) {
                    const int j = columns[c];
                    const float x = xs[j];
                    if (Skipped(doc, r, x, y))
                        continue;
                    if (kinds[c] == kDotRecompute && !InAnyBand(Normalised(Sample(doc, r, x, y), r), bands))
                        continue;
                    if (columnPixel[j] && rowPixel[i])
                        AddDot(dots, Point{*columnPixel[j], *rowPixel[i]});
                }
            }
        }
    };
    const int workers = std::min(WorkerCount(), tasks);
    std::vector<std::thread> threads;
    for (int t = 1; t < workers; ++t)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();

    std::vector<Point> dots;
    std::size_t total = 0;
    for (const auto& part : taskDots)
        total += part.size();
    dots.reserve(total);
    for (const auto& part : taskDots) {
        // Each part has no repeats of its own: only its first dot can repeat the previous part's last.
        auto from = part.begin();
        if (from != part.end() && !dots.empty() && dots.back() == *from)
            ++from;
        dots.insert(dots.end(), from, part.end());
    }
    return dots;
}
